#pragma once

#include "platform/db/LockManager.h"

namespace vnt::db {

// Local databases: each open cursor holds its own open file description of
// "<folder>/<table>.lck", so cursors of one session, sessions of one program and
// programs on this computer all conflict with each other, and the kernel drops the
// locks of a program that dies.
class FileLockManager final : public LockManager {
public:
    std::unique_ptr<TableLock> openTable(Database& database, const QString& table,
                                         OpenMode mode) override;

    // The lock file of a table of a local database.
    static QString lockFilePath(const Database& database, const QString& table);
};

} // namespace vnt::db
