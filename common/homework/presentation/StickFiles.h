#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <stdexcept>

// The files of a homework stick: the folder "vennolt" on the mounted stick and the files in
// it. Both programs write a stick and the teacher program reads it back; the stick may hold
// anything, so every file is reached only inside that folder, links are never followed, and
// each file is written whole or not at all.
namespace vnt::homework {

inline const QString kStickFolderName = QStringLiteral("vennolt");
inline const QString kPupilDatName = QStringLiteral("pupil.dat");
inline const QString kInfoIniName = QStringLiteral("info.ini");
inline const QString kResultsName = QStringLiteral("results.txt");
inline const QString kHomeProgramName = QStringLiteral("hvnt.exe");
inline const QString kHomeHelpName = QStringLiteral("hvnt.hlp");
// The identity in info.ini [info] name of a stick of this system.
inline const QString kOwnIdentity = QStringLiteral("vennolt");
// At most this many sum lists on a stick: 0.txt to 9.txt.
inline constexpr int kMaxStickLists = 10;

// A failure on the stick, with the Dutch sentence for the user.
class StickError : public std::runtime_error {
public:
    explicit StickError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// mount + "/vennolt".
QString StickFolder(const QString& mount);
// A file in the stick folder.
QString StickFile(const QString& mount, const QString& name);
// The name of sum list number i: "0.txt" .. "9.txt".
QString ListFileName(int i);

enum class StickFolderState {
    Missing, // nothing of that name: the folder may be made
    Folder,  // a plain folder
    Refused, // a file, a link or anything else: never used
};
StickFolderState StickFolderStateOf(const QString& mount);

// Makes the stick folder when it is missing. Raises StickError when a file or a link holds
// its place, or when it cannot be made (a read-only or pulled-out stick).
void MakeStickFolder(const QString& mount);

// Writes a file of the stick folder under a temporary name and renames it to its name once
// all is written, so the file is the new one or the old one, never a part. Raises
// StickError when a link or a folder holds its name or when the write fails.
void WriteStickFile(const QString& mount, const QString& name, const QByteArray& bytes);
// Copies a file of the program folder onto the stick the same way, with its date. Raises
// StickError when the copy fails; the source must exist.
void CopyToStick(const QString& source, const QString& mount, const QString& name);
// Removes a stick file when it is there; a link is removed itself, never what it points
// to. Failures are ignored: an old file that stays is written over or read as before.
void RemoveStickFile(const QString& mount, const QString& name);

// Whether a plain file (not a link) of that name is in a plain stick folder.
bool StickFileExists(const QString& mount, const QString& name);
// Opens a plain stick file for reading; false when it is missing, a link, or unreadable.
bool OpenStickFile(const QString& mount, const QString& name, QFile& file);
// Reads a plain stick file of at most maxBytes bytes (the first maxBytes when it is
// longer); nothing when it is missing, a link, or unreadable.
std::optional<QByteArray> ReadStickFile(const QString& mount, const QString& name, qint64 maxBytes);

// info.ini [info] name of the stick; empty when the stick has no folder, no identity file
// or no name in it. Reading never writes anything on the stick.
QString ReadStickIdentity(const QString& mount);
// The identity file the writers put on a stick when the program folder lacks its own.
QByteArray OwnIdentityFile();

} // namespace vnt::homework
