/*
 * Holds what lock managers have in common: the default way to draw numbers and the two refusals,
 * which are returned for the caller to throw. It also has the manager that grants everything,
 * whose locks keep no state.
 */
#include "platform/db/LockManager.h"

#include "platform/db/Session.h"

namespace vnt::db {

namespace {
class FreeTableLock final : public TableLock {
public:
    void lockRow(std::int64_t) override {}
    void unlockRow(std::int64_t) override {}
    bool isRowLockedByOther(std::int64_t) const override { return false; }
};
} // namespace

int LockManager::drawNumbers(Database& database, const QString& table, const QString& field,
                             int count) {
    // held must live until the raise has finished; the return value is computed before it is
    // dropped. How exclusive the hold is depends on the manager's own openTable.
    const auto held = openTable(database, table, OpenMode::Exclusive);
    return database.drawNumbers(table, field, count);
}

DbError tableInUseError(const QString& table) {
    return DbError(
        DbError::Code::TableInUse,
        QStringLiteral("De tabel \"%1\" is in gebruik door een ander programma.").arg(table));
}

DbError recordLockedError(const QString& table) {
    return DbError(DbError::Code::RecordLocked,
                   QStringLiteral("Dit record van de tabel \"%1\" wordt op het ogenblik door een "
                                  "andere gebruiker bewerkt.")
                       .arg(table));
}

std::unique_ptr<TableLock> UncoordinatedLockManager::openTable(Database&, const QString&,
                                                               OpenMode) {
    return std::make_unique<FreeTableLock>();
}

} // namespace vnt::db
