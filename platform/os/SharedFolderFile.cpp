/*
 * Reads and writes files by descriptor, so that what was checked is also what is used. A write
 * goes through StagedFile: stage() fills and flushes a temporary file and commit() renames it into
 * place, while ReplaceFile() does both in one call. A non-empty staged_ means this object owns a
 * temporary file, which discard(), the destructor or a failed commit() removes.
 */
#include "platform/os/SharedFolderFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vnt {

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// write() may take only part of the bytes or be interrupted by a signal, so the loop goes on from
// what was really written.
bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

// A folder that cannot be examined gives 0600, the narrowest result. Write permission brings read
// along: a folder 0730 gives 0660, though its group may not list it.
mode_t FolderSharingFileMode(const QString& folder) {
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return 0600;
    mode_t mode = 0600;
    if (st.st_mode & S_IRGRP)
        mode |= 0040;
    if (st.st_mode & S_IWGRP)
        mode |= 0060;
    if (st.st_mode & S_IROTH)
        mode |= 0004;
    if (st.st_mode & S_IWOTH)
        mode |= 0006;
    return mode;
}

bool IsPlainFile(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<QByteArray> ReadPlainFile(const QString& path, qint64 maxBytes) {
    // Without following a link, and without waiting on a pipe planted under the name.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    // The checks look at the opened file rather than the name, so a swap of the name after open()
    // cannot change what is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    char block[65536];
    for (;;) {
        // With maxBytes 100000 the reads ask for at most 65536 and then 34464 bytes, and the next
        // round stops at 0. A negative maxBytes means no limit; 0 gives an empty array, not
        // nullopt.
        qint64 want = qint64(sizeof block);
        if (maxBytes >= 0)
            want = std::min(want, maxBytes - bytes.size());
        if (want <= 0)
            break;
        const ssize_t n = ::read(fd, block, size_t(want));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(block, n);
    }
    ::close(fd);
    return bytes;
}

StagedFile::~StagedFile() {
    discard();
}

// staged_ is exchanged for an empty string so that the source no longer owns the file and its
// destructor does not remove it.
StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)), staged_(std::exchange(other.staged_, QString())),
      error_(std::move(other.error_)) {
}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        // The file this object still holds goes first; once staged_ is overwritten nothing would
        // remove it.
        discard();
        target_ = std::move(other.target_);
        staged_ = std::exchange(other.staged_, QString());
        error_ = std::move(other.error_);
    }
    return *this;
}

bool StagedFile::stage(const QString& path, const QByteArray& bytes, const QDateTime& modified) {
    discard();
    error_.clear();
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // mkostemp makes the file with O_CREAT | O_EXCL under a random name: nothing standing in
    // the folder is opened, and no name can be claimed for it in advance.
    QByteArray name = QFile::encodeName(folder + QStringLiteral("/.") + info.fileName() +
                                        QStringLiteral(".XXXXXX"));
    // The call writes the chosen name over the X's in the array, so from here on name holds the
    // real path.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error_ = systemError(errno);
        return false;
    }
    // The error number comes in as an argument because close() and unlink() may change errno
    // before it is turned into text.
    const auto fail = [&](int error) {
        error_ = systemError(error);
        ::close(fd);
        ::unlink(name.constData());
        return false;
    };
    // A stick's file system may keep no rights; the file is whole all the same.
    (void)::fchmod(fd, FolderSharingFileMode(folder));
    if (!writeAll(fd, bytes))
        return fail(errno ? errno : EIO);
    if (modified.isValid()) {
        const qint64 ms = modified.toMSecsSinceEpoch();
        // Only the modification time is set; UTIME_OMIT leaves the access time alone. 1500 ms
        // becomes 1 s and 500000000 ns.
        struct timespec times[2];
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT;
        times[1].tv_sec = time_t(ms / 1000);
        times[1].tv_nsec = long(ms % 1000) * 1000000L;
        (void)::futimens(fd, times);
    }
    // The bytes must reach the disk before commit() renames the file, or a crash could leave the
    // final name on incomplete contents.
    if (::fsync(fd) != 0)
        return fail(errno);
    // close() can still report a failed write. This path does not use fail(), which would close
    // the descriptor a second time.
    if (::close(fd) != 0) {
        error_ = systemError(errno);
        ::unlink(name.constData());
        return false;
    }
    // Set only now that the file is complete, so a failed stage() leaves nothing for commit() to
    // put in place.
    target_ = info.absoluteFilePath();
    staged_ = QFile::decodeName(name);
    return true;
}

bool StagedFile::commit() {
    if (staged_.isEmpty()) {
        error_ = QStringLiteral("nothing staged");
        return false;
    }
    // rename() replaces the name itself: a link standing there goes, its target stays.
    if (::rename(QFile::encodeName(staged_).constData(), QFile::encodeName(target_).constData()) !=
        0) {
        error_ = systemError(errno);
        discard();
        return false;
    }
    // The temporary name no longer exists; clearing it ends the ownership, so the destructor
    // leaves the folder alone.
    staged_.clear();
    return true;
}

void StagedFile::discard() {
    if (staged_.isEmpty())
        return;
    ::unlink(QFile::encodeName(staged_).constData());
    staged_.clear();
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* error,
                 const QDateTime& modified) {
    StagedFile file;
    if (file.stage(path, bytes, modified) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace vnt
