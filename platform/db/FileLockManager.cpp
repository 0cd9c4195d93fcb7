#include "platform/db/FileLockManager.h"

#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/lock/FileLock.h"

#include <QDir>
#include <mutex>
#include <unordered_map>

namespace vnt::db {

// Open lock files that hold no lock, one at most per path.
struct FileLockManager::IdleFiles {
    std::mutex mutex;
    std::unordered_map<QString, FileLock> files;

    FileLock take(const QString& path) {
        std::lock_guard guard(mutex);
        const auto it = files.find(path);
        if (it == files.end())
            return {};
        FileLock lock = std::move(it->second);
        files.erase(it);
        // A folder made anew since has a new lock file; the old one locks nothing.
        if (!lock.isFileAt(path))
            lock.close();
        return lock;
    }
    void give(const QString& path, FileLock lock) {
        lock.unlockAll();
        std::lock_guard guard(mutex);
        files.try_emplace(path, std::move(lock));
    }
};

namespace {

class FileTableLock final : public TableLock {
public:
    FileTableLock(FileLock lock, const QString& table, const QString& path,
                  std::shared_ptr<FileLockManager::IdleFiles> idle)
        : lock_(std::move(lock)), table_(table), path_(path), idle_(std::move(idle)) {}
    ~FileTableLock() override { idle_->give(path_, std::move(lock_)); }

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
    QString path_;
    std::shared_ptr<FileLockManager::IdleFiles> idle_;
};

} // namespace

FileLockManager::FileLockManager() : idle_(std::make_shared<IdleFiles>()) {
}

FileLockManager::~FileLockManager() = default;

QString FileLockManager::lockFilePath(const Database& database, const QString& table) {
    return QDir(database.folder())
        .filePath(Database::plainTableName(table) + QStringLiteral(".lck"));
}

std::unique_ptr<TableLock> FileLockManager::openTable(Database& database, const QString& table,
                                                      OpenMode mode) {
    const QString path = lockFilePath(database, table);
    FileLock lock = idle_->take(path);
    if (!lock.isOpen() && !lock.open(path))
        throw DbError(DbError::Code::Other,
                      QStringLiteral("Het slotbestand van de tabel \"%1\" kan niet geopend "
                                     "worden in de map \"%2\".")
                          .arg(table, database.folder()),
                      lock.errorString());
    if (!lock.tryLockTable(mode == OpenMode::Exclusive ? FileLock::Mode::Exclusive
                                                       : FileLock::Mode::Shared)) {
        idle_->give(path, std::move(lock));
        throw tableInUseError(table);
    }
    return std::make_unique<FileTableLock>(std::move(lock), table, path, idle_);
}

} // namespace vnt::db
