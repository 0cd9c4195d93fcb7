#pragma once

#include "platform/db/Export.h"

#include "platform/db/LockManager.h"

#include <QtGlobal>
#include <memory>

VNT_DB_API_BEGIN
namespace vnt::db {

// Databases on the PostgreSQL server: session advisory locks, held by the connection of
// the database in the cursor's own session, so that another session (another module or
// program, on any computer) is another holder and a program that dies lets go of them
// with its connection. A table is one 64-bit key made from the database and the table;
// a row is the two-key form (table, row key), which never meets the table keys.
// Cursors that share one connection (of one session, or of the sessions of one name in a
// process) are told apart here, so that they conflict just as they do on a local database. A shared
// hold outlives its last cursor until the program is idle, so that reopening a table costs no round
// trip.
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
    // The session of the database lets go of its connection, which other sessions may go
    // on using: what it holds there ends now, its cursors' holds and the shared holds the
    // connection kept after their last close. False when a release failed, so that the
    // connection must be closed to end them.
    static bool sessionEnds(Database& database) noexcept;

    // Stable over programs and computers (no per-process hash seed).
    static qint64 tableKey(const QString& database, const QString& table);
    static qint32 rowClassKey(const QString& database, const QString& table);

    struct Registry;
};

} // namespace vnt::db
VNT_DB_API_END
