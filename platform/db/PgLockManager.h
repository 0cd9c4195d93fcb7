#pragma once

#include "platform/db/LockManager.h"

#include <QtGlobal>
#include <memory>

namespace vnt::db {

// Databases on the PostgreSQL server: session advisory locks, held by the connection of
// the database in the cursor's own session, so that another session (another module or
// program, on any computer) is another holder and a program that dies lets go of them
// with its connection. A table is one 64-bit key made from the database and the table;
// a row is the two-key form (table, row key), which never meets the table keys.
// Cursors that share one connection are told apart here, so that two cursors of one
// session conflict just as they do on a local database. A shared hold outlives its last
// cursor until the program is idle, so that reopening a table costs no round trip.
class PgAdvisoryLockManager final : public LockManager {
public:
    PgAdvisoryLockManager();
    ~PgAdvisoryLockManager() override;

    std::unique_ptr<TableLock> openTable(Database& database, const QString& table,
                                         OpenMode mode) override;
    // One statement: the raise takes the table's lock for its own length (a lock of the
    // statement's transaction), so no lock call goes before or after it.
    int drawNumbers(Database& database, const QString& table, const QString& field,
                    int count) override;

    // A connection that closed holds nothing any more on the server.
    static void connectionClosed(quint64 connectionId);

    // Stable over programs and computers (no per-process hash seed).
    static qint64 tableKey(const QString& database, const QString& table);
    static qint32 rowClassKey(const QString& database, const QString& table);

    struct Registry;

private:
    std::shared_ptr<Registry> registry_;
};

} // namespace vnt::db
