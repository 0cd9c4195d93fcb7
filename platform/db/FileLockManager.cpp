#include "platform/db/FileLockManager.h"

#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/lock/FileLock.h"

#include <QDir>
#include <QFile>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>

namespace vnt::db {

namespace {

// Which file a path names: its device and inode, unknown when nothing is there.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool known = false;

    static FileIdentity at(const QByteArray& nativePath) {
        struct stat named {};
        if (::stat(nativePath.constData(), &named) != 0)
            return {};
        return {named.st_dev, named.st_ino, true};
    }
    bool sameAs(const FileIdentity& other) const {
        return known && other.known && device == other.device && inode == other.inode;
    }
};

} // namespace

// Open lock files that hold no lock, one at most per path, each with the file it is.
struct FileLockManager::IdleFiles {
    struct File {
        FileLock lock;
        QByteArray nativePath;
        FileIdentity identity;
    };
    std::mutex mutex;
    std::unordered_map<QString, File> files;

    // The file kept for the path, or one with a closed lock. One look at the path tells
    // whether the file there is still the one kept: removed, replaced or moved away since
    // (a folder made anew, say), it locks nothing the others lock.
    File take(const QString& path) {
        File file;
        {
            std::lock_guard guard(mutex);
            const auto it = files.find(path);
            if (it == files.end())
                return file;
            file = std::move(it->second);
            files.erase(it);
        }
        if (!FileIdentity::at(file.nativePath).sameAs(file.identity))
            file.lock.close();
        return file;
    }
    // A file whose identity is known stays open for the next open; another is closed.
    void give(const QString& path, File file) {
        if (!file.identity.known)
            return;
        file.lock.unlockAll();
        std::lock_guard guard(mutex);
        files.try_emplace(path, std::move(file));
    }
};

namespace {

class FileTableLock final : public TableLock {
public:
    FileTableLock(FileLockManager::IdleFiles::File file, const QString& table, const QString& path,
                  std::shared_ptr<FileLockManager::IdleFiles> idle)
        : file_(std::move(file)), table_(table), path_(path), idle_(std::move(idle)) {}
    ~FileTableLock() override { idle_->give(path_, std::move(file_)); }

    void lockRow(std::int64_t rowKey) override {
        if (!file_.lock.tryLockRow(rowKey))
            throw recordLockedError(table_);
    }
    void unlockRow(std::int64_t rowKey) override { file_.lock.unlockRow(rowKey); }
    bool isRowLockedByOther(std::int64_t rowKey) const override {
        return file_.lock.isRowLockedByOther(rowKey);
    }

private:
    FileLockManager::IdleFiles::File file_;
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
    IdleFiles::File file = idle_->take(path);
    if (!file.lock.isOpen()) {
        if (!file.lock.open(path))
            throw DbError(DbError::Code::Other,
                          QStringLiteral("Het slotbestand van de tabel \"%1\" kan niet geopend "
                                         "worden in de map \"%2\".")
                              .arg(table, database.folder()),
                          file.lock.errorString());
        // The file at the path, once the file opened is known to be that one (the path may
        // name another by the time it is looked at); unknown, it is not kept after use.
        file.nativePath = QFile::encodeName(path);
        file.identity = FileIdentity::at(file.nativePath);
        if (!file.lock.isFileAt(path))
            file.identity = {};
    }
    if (!file.lock.tryLockTable(mode == OpenMode::Exclusive ? FileLock::Mode::Exclusive
                                                            : FileLock::Mode::Shared)) {
        idle_->give(path, std::move(file));
        throw tableInUseError(table);
    }
    return std::make_unique<FileTableLock>(std::move(file), table, path, idle_);
}

} // namespace vnt::db
