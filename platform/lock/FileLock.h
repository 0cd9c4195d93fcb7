#pragma once

#include <QString>
#include <cstdint>

namespace vnt {

// Byte-range locks on one lock file, held by an open file description (F_OFD_SETLK):
// two openers conflict even inside one process, so each database session, program or
// plug-in is its own holder; the kernel drops every lock of a crashed process.
//
// Byte 0 stands for the table: shared while a session has the table open, exclusive
// while one session has it to itself. Each row has its own byte beyond kRowBase, locked
// exclusively while that row is edited.
class FileLock {
public:
    enum class Mode { Shared, Exclusive };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;

    // Opens the lock file, creating it when needed with read and write for every class of
    // accounts that may write its folder (not by the umask). A link or anything but a
    // regular file is refused. False with errorString() on failure.
    bool open(const QString& path);
    bool isOpen() const { return fd_ >= 0; }
    void close();
    // Lets go of every lock this description holds; the file stays open for reuse.
    void unlockAll();
    // Whether the open file is still the one at path (not removed or replaced since).
    bool isFileAt(const QString& path) const;
    QString errorString() const { return error_; }

    // Non-blocking: false when another holder's lock conflicts.
    bool tryLockTable(Mode mode);
    void unlockTable();
    bool tryLockRow(std::int64_t rowKey);
    void unlockRow(std::int64_t rowKey);
    // True when another holder has the row locked; takes no lock itself.
    bool isRowLockedByOther(std::int64_t rowKey) const;
    // True when another holder has the table open in a mode that conflicts with mode.
    bool isTableLockedByOther(Mode mode) const;

    static constexpr std::int64_t kRowBase = std::int64_t(1) << 32;

private:
    bool trySet(std::int64_t start, short type);
    bool conflicts(std::int64_t start, short type) const;

    int fd_ = -1;
    QString error_;
};

} // namespace vnt
