#pragma once

#include "platform/db/Export.h"

#include "platform/db/LockManager.h"

#include <memory>

VNT_DB_API_BEGIN
namespace vnt::db {

// Local databases: each open cursor holds its own open file description of
// "<folder>/<table>.lck", so cursors of one session, sessions of one program and
// programs on this computer all conflict with each other, and the kernel drops the
// locks of a program that dies.
//
// A lock file let go of stays open, holding no lock, for the next cursor of the same
// table: a table opened and closed for every number drawn does not open and close its
// lock file each time. The next open looks once at the path to see that the file there
// is still the one kept.
class FileLockManager final : public LockManager {
public:
    FileLockManager();
    ~FileLockManager() override;

    std::unique_ptr<TableLock> openTable(Database& database, const QString& table,
                                         OpenMode mode) override;

    // The lock file of a table of a local database.
    static QString lockFilePath(const Database& database, const QString& table);

    struct IdleFiles;

private:
    std::shared_ptr<IdleFiles> idle_;
};

} // namespace vnt::db
VNT_DB_API_END
