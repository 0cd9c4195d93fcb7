#include "platform/lock/FileLock.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vnt {

namespace {

// A lock file serves every account that may use its folder: read and write for each class
// (owner, group, others) that may write the folder, whatever the umask of the account that
// happened to come first.
mode_t lockFileMode(const QString& path) {
    struct stat folder;
    const QByteArray native = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(native.constData(), &folder) != 0)
        return 0600;
    mode_t mode = 0600;
    if (folder.st_mode & S_IWGRP)
        mode |= 0060;
    if (folder.st_mode & S_IWOTH)
        mode |= 0006;
    return mode;
}

struct flock rangeOf(std::int64_t start, short type) {
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = 1;
    lock.l_pid = 0; // required by OFD locks
    return lock;
}
} // namespace

FileLock::~FileLock() {
    close();
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(std::move(other.error_)) {
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool FileLock::open(const QString& path) {
    close();
    const QByteArray native = QFile::encodeName(path);
    const mode_t mode = lockFileMode(path);
    // Links are never followed: a link planted in a shared folder would otherwise have
    // this account open, and change the mode of, a file of the link's choosing.
    constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW;
    bool created = false;
    for (int attempt = 0; attempt < 3 && fd_ < 0; ++attempt) {
        fd_ = ::open(native.constData(), kFlags | O_CREAT | O_EXCL, mode);
        created = fd_ >= 0;
        if (fd_ < 0 && errno == EEXIST)
            fd_ = ::open(native.constData(), kFlags);
        if (fd_ < 0 && errno != ENOENT) // ENOENT: removed in between, so create it again
            break;
    }
    if (fd_ < 0) {
        error_ = errno == ELOOP ? QStringLiteral("het slotbestand is een koppeling")
                                : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat file;
    if (::fstat(fd_, &file) != 0 || !S_ISREG(file.st_mode)) {
        close();
        error_ = QStringLiteral("het slotbestand is geen gewoon bestand");
        return false;
    }
    // A new file gets the mode above; one of this account made before with a narrower
    // mode is widened, so the accounts it shut out may use the table again. Only a file of
    // one name is changed: a hard link planted here may name another file of this account.
    const bool own = file.st_uid == ::geteuid() && file.st_nlink == 1;
    if (created || (own && (file.st_mode & mode) != mode))
        (void)::fchmod(fd_, mode); // the account's own file: only a read-only disk refuses
    error_.clear();
    return true;
}

void FileLock::close() {
    if (fd_ >= 0) {
        ::close(fd_); // releases every lock of this description
        fd_ = -1;
    }
}

void FileLock::unlockAll() {
    if (fd_ < 0)
        return;
    struct flock lock = rangeOf(0, F_UNLCK);
    lock.l_len = 0; // to the end of every range
    ::fcntl(fd_, F_OFD_SETLK, &lock);
}

bool FileLock::isFileAt(const QString& path) const {
    struct stat open {};
    struct stat named {};
    return fd_ >= 0 && ::fstat(fd_, &open) == 0 &&
           ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool FileLock::trySet(std::int64_t start, short type) {
    if (fd_ < 0)
        return false;
    struct flock lock = rangeOf(start, type);
    if (::fcntl(fd_, F_OFD_SETLK, &lock) == 0)
        return true;
    error_ = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool FileLock::conflicts(std::int64_t start, short type) const {
    if (fd_ < 0)
        return false;
    struct flock lock = rangeOf(start, type);
    if (::fcntl(fd_, F_OFD_GETLK, &lock) != 0)
        return false;
    return lock.l_type != F_UNLCK;
}

bool FileLock::tryLockTable(Mode mode) {
    return trySet(0, mode == Mode::Shared ? F_RDLCK : F_WRLCK);
}

void FileLock::unlockTable() {
    trySet(0, F_UNLCK);
}

bool FileLock::tryLockRow(std::int64_t rowKey) {
    return trySet(kRowBase + rowKey, F_WRLCK);
}

void FileLock::unlockRow(std::int64_t rowKey) {
    trySet(kRowBase + rowKey, F_UNLCK);
}

bool FileLock::isRowLockedByOther(std::int64_t rowKey) const {
    return conflicts(kRowBase + rowKey, F_WRLCK);
}

bool FileLock::isTableLockedByOther(Mode mode) const {
    return conflicts(0, mode == Mode::Shared ? F_RDLCK : F_WRLCK);
}

} // namespace vnt
