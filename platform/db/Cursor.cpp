#include "platform/db/Cursor.h"

#include "platform/db/Session.h"

namespace vnt::db {

void openWith(Table& table, const OpenOptions& options) {
    table.setReadOnly(options.readOnly);
    table.setExclusive(options.exclusive);
    if (!options.indexName.isEmpty())
        table.setIndexName(options.indexName);
    else if (!options.indexFieldNames.isEmpty())
        table.setIndexFieldNames(options.indexFieldNames);
    if (!options.rangeLow.isEmpty() || !options.rangeHigh.isEmpty())
        table.setRange(options.rangeLow, options.rangeHigh);
    if (!options.filter.isEmpty()) {
        table.setFilter(options.filter);
        table.setFiltered(true);
    }
    if (!options.readFields.isEmpty())
        table.setReadFields(options.readFields);
    table.open();
}

std::unique_ptr<Table> openTable(Session& session, const QString& alias, const QString& table,
                                 const OpenOptions& options) {
    auto opened = std::make_unique<Table>(session, alias, table);
    openWith(*opened, options);
    return opened;
}

namespace {

// The table, not open yet, opened for reading on the key's range; null when the key has no
// record. The view is not read: the look-up by key reads the one row and no more.
std::unique_ptr<Table> readByKey(std::unique_ptr<Table> table, const QString& keyFields,
                                 const QVariantList& key) {
    openWith(*table, OpenOptions().forReading().byFields(keyFields).inRange(key, key));
    if (!table->findKey(key))
        return nullptr;
    return table;
}

} // namespace

std::unique_ptr<Table> readRecord(Session& session, const QString& alias, const QString& table,
                                  const QString& keyFields, const QVariantList& key) {
    return readByKey(std::make_unique<Table>(session, alias, table), keyFields, key);
}

std::unique_ptr<Table> readRecord(Database& database, const QString& table,
                                  const QString& keyFields, const QVariantList& key) {
    return readByKey(std::make_unique<Table>(database, table), keyFields, key);
}

KeepPosition::KeepPosition(Table& table)
    : table_(table), mark_(table.isEmpty() ? kNoBookmark : table.bookmark()) {
}

KeepPosition::~KeepPosition() {
    try {
        if (mark_ != kNoBookmark && table_.bookmarkValid(mark_))
            table_.gotoBookmark(mark_);
        else if (!table_.isEmpty())
            table_.first();
    } catch (...) {
        // A cursor that cannot go back stays where the walk left it.
    }
}

void forEachRecord(Table& table, const std::function<void(Table&)>& visit) {
    if (table.isEmpty())
        return;
    // Declared in this order so that the cursor is back before the controls come back:
    // the details then see one move at most.
    ControlsDisabled still(table);
    KeepPosition keep(table);
    for (table.first(); !table.eof(); table.next())
        visit(table);
}

} // namespace vnt::db
