/*
 * Deletes a table's current record after an optional question; a No and a refused delete both come
 * back as false.
 */
#include "platform/dbwidgets/RecordDelete.h"

#include "platform/core/Prompter.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DbFailure.h"

namespace vnt::db {

bool deleteRecordAfterConfirmation(Table& table, bool confirm) {
    if (confirm && !askYesNo(QStringLiteral("Record verwijderen?")))
        return false;
    return tryChange([&] { table.deleteRecord(); });
}

} // namespace vnt::db
