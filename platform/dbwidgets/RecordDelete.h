#pragma once

namespace vnt::db {

class Table;

// Asks "Record verwijderen?" and deletes the current record on Yes; a refusal is
// reported. True when the record went.
bool deleteRecordAfterConfirmation(Table& table, bool confirm = true);

} // namespace vnt::db
