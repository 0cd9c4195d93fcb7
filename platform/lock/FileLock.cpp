#include "platform/lock/FileLock.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vnt {

namespace {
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
    fd_ = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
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
