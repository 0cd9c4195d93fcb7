#include "platform/db/FileLockManager.h"

#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/lock/FileLock.h"

#include <QDir>

namespace vnt::db {

namespace {

class FileTableLock final : public TableLock {
public:
    FileTableLock(FileLock lock, const QString& table) : lock_(std::move(lock)), table_(table) {}

    void lockRow(std::int64_t rowKey) override {
        if (!lock_.tryLockRow(rowKey))
            throw recordLockedError(table_);
    }
    void unlockRow(std::int64_t rowKey) override { lock_.unlockRow(rowKey); }
    bool isRowLockedByOther(std::int64_t rowKey) const override {
        return lock_.isRowLockedByOther(rowKey);
    }

private:
    FileLock lock_;
    QString table_;
};

} // namespace

QString FileLockManager::lockFilePath(const Database& database, const QString& table) {
    return QDir(database.folder())
        .filePath(Database::plainTableName(table) + QStringLiteral(".lck"));
}

std::unique_ptr<TableLock> FileLockManager::openTable(Database& database, const QString& table,
                                                      OpenMode mode) {
    FileLock lock;
    if (!lock.open(lockFilePath(database, table)))
        throw DbError(DbError::Code::Other,
                      QStringLiteral("Het slotbestand van de tabel \"%1\" kan niet geopend "
                                     "worden in de map \"%2\".")
                          .arg(table, database.folder()),
                      lock.errorString());
    if (!lock.tryLockTable(mode == OpenMode::Exclusive ? FileLock::Mode::Exclusive
                                                       : FileLock::Mode::Shared))
        throw tableInUseError(table);
    return std::make_unique<FileTableLock>(std::move(lock), table);
}

} // namespace vnt::db
