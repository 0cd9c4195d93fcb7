#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <sys/types.h>

// Files in folders other accounts may write: the status lists in lst/, the exported maps in
// export/, the data folders, a homework stick. Any account that may write such a folder can
// put a link under a name the programs use, pointing at a file of whoever comes next. So a
// name there is never followed: a file is read only when it is a plain file, and a file is
// written into a fresh file of the folder, made exclusively under a name nobody can take in
// advance, and renamed onto its name once it is complete; whatever stood there, a link
// included, is replaced, never written through.
namespace vnt {

// The rights of a file made in folder: read and write for its owner; for the group and the
// others read where they may list the folder and write where they may write in it (a folder
// 0777 gives 0666, 02770 gives 0660, 02775 gives 0664, 0700 gives 0600).
mode_t FolderSharingFileMode(const QString& folder);

// Whether path names a plain file: not a link, a folder or anything else.
bool IsPlainFile(const QString& path);

// The bytes of a plain file, at most maxBytes (the first maxBytes of a longer one); nothing
// when the name holds a link or anything but a plain file, when the file has a second name
// (a hard link planted to another account's file), or when it is missing or unreadable.
std::optional<QByteArray> ReadPlainFile(const QString& path, qint64 maxBytes = -1);

// A file written beside its name and put in place whole, in two steps for callers that put
// it in place only after other work succeeded.
class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile(); // discards a file that was staged and not put in place
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes bytes into a fresh hidden file of path's folder and flushes it to the disk. It
    // gets the rights of FolderSharingFileMode (where the file system keeps rights) and, when
    // modified is valid, that modification time. False with errorString() when it fails;
    // nothing is left behind then.
    bool stage(const QString& path, const QByteArray& bytes, const QDateTime& modified = {});
    // Renames the staged file onto its name. False with errorString() when it fails; the
    // staged file is removed then.
    bool commit();
    // Removes the staged file; nothing when none is staged.
    void discard();

    bool isStaged() const { return !staged_.isEmpty(); }
    QString stagedPath() const { return staged_; }
    QString errorString() const { return error_; }

private:
    QString target_;
    QString staged_;
    QString error_;
};

// Stages and commits at once: path holds bytes whole, or stays as it was. False with the
// reason (the system's, for the log) when it fails.
bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                 const QDateTime& modified = {});

} // namespace vnt
