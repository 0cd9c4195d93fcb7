#include "platform/lock/FileLock.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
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

// Whether this account may put another file in the place of the lock file: it may write in
// the folder, and a sticky folder (where only a file's owner may remove it) does not keep
// the file its owner's.
bool mayReplace(const QByteArray& folder, const struct stat& file) {
    struct stat dir;
    if (::stat(folder.constData(), &dir) != 0 ||
        ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    const uid_t me = ::geteuid();
    return !(dir.st_mode & S_ISVTX) || me == 0 || file.st_uid == me || dir.st_uid == me;
}

// Puts a fresh lock file of the given mode in the place of the file found at path, which
// this account cannot open. The two change places in one step, and only the file that was
// found is removed: should another program have replaced it meanwhile, its file stays.
bool replaceLockFile(const QByteArray& path, const struct stat& found, mode_t mode) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    QByteArray fresh = folder + "/." +
                       QFile::encodeName(QFileInfo(QFile::decodeName(path)).fileName()) + ".XXXXXX";
    const int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    (void)::fchmod(fd, mode);
    ::close(fd);
    if (::renameat2(AT_FDCWD, fresh.constData(), AT_FDCWD, path.constData(), RENAME_EXCHANGE) ==
        0) {
        struct stat swapped;
        const bool same = ::lstat(fresh.constData(), &swapped) == 0 &&
                          swapped.st_dev == found.st_dev && swapped.st_ino == found.st_ino;
        if (!same) // not the file found: it goes back
            (void)::renameat2(AT_FDCWD, fresh.constData(), AT_FDCWD, path.constData(),
                              RENAME_EXCHANGE);
        ::unlink(fresh.constData());
        return true;
    }
    // A file system that cannot exchange two names: the fresh file takes the place.
    const bool replaced =
        (errno == EINVAL || errno == ENOSYS) && ::rename(fresh.constData(), path.constData()) == 0;
    if (!replaced)
        ::unlink(fresh.constData());
    return replaced;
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
    bool replaced = false;
    for (int attempt = 0; attempt < 3 && fd_ < 0; ++attempt) {
        fd_ = ::open(native.constData(), kFlags | O_CREAT | O_EXCL, mode);
        created = fd_ >= 0;
        if (fd_ < 0 && errno == EEXIST)
            fd_ = ::open(native.constData(), kFlags);
        if (fd_ < 0 && errno == EACCES && !replaced) {
            // A lock file this account may not open, made by another account with a narrow
            // mode (by mistake, or to shut the others out): when this account may replace
            // it, a fresh one of the folder's sharing takes its place. Only holders that
            // could open the old file held locks on it.
            struct stat found;
            if (::lstat(native.constData(), &found) != 0 || !S_ISREG(found.st_mode)) {
                errno = EACCES;
                break;
            }
            const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
            if (!mayReplace(folder, found)) {
                error_ = QStringLiteral("deze gebruiker mag het slotbestand niet openen en niet "
                                        "vervangen. Vraag de beheerder om het te verwijderen; "
                                        "dan maakt het programma een nieuw.");
                return false;
            }
            replaced = replaceLockFile(native, found, mode);
            errno = replaced ? ENOENT : EACCES;
        }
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
