/*
 * Turns a mount path into the stick folder and the files in it, and reads, writes, copies and
 * removes those files. Each access first looks up the state of the folder and then the kind of
 * entry that holds the name, before any bytes move. Nothing is remembered between calls, so a
 * stick that was pulled out or changed is seen afresh by the next one. The writers throw
 * StickError on a folder they may not use, whereas the readers and the removal quietly give
 * nothing. A writer does not make the folder itself, so MakeStickFolder has to come first on a new
 * stick.
 */
#include "common/homework/presentation/StickFiles.h"

#include "platform/ini/MemIniFile.h"
#include "platform/os/SharedFolderFile.h"
#include "platform/text/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace vnt::homework {

namespace {

// The identity file is a few lines; anything larger is not ours.
constexpr qint64 kMaxIdentityBytes = 4096;

const QString kCannotWriteText =
    QStringLiteral("Ik kan niet schrijven op de usb-stick. Staat de usb-stick er nog in, en is "
                   "hij niet vol of beveiligd tegen schrijven?");

QString refusedFolderText() {
    return QStringLiteral("Op de usb-stick staat \"%1\", maar dat is geen gewone map. Ik schrijf "
                          "er niets in.")
        .arg(kStickFolderName);
}

QString refusedFileText(const QString& name) {
    return QStringLiteral("Op de usb-stick is \"%1\" geen gewoon bestand. Ik schrijf er niets "
                          "in.")
        .arg(name);
}

// A name in the folder that is not a plain file: a link (even to a file), a folder, ...
bool isForeignEntry(const QFileInfo& info) {
    // The link test stands apart because exists() follows a link: one whose target is gone reports
    // false and would pass as a free name.
    return info.isSymLink() || (info.exists() && !info.isFile());
}

void requireFolder(const QString& mount) {
    if (StickFolderStateOf(mount) != StickFolderState::Folder)
        throw StickError(refusedFolderText());
}

void requireWritableName(const QString& mount, const QString& name) {
    requireFolder(mount);
    if (isForeignEntry(QFileInfo(StickFile(mount, name))))
        throw StickError(refusedFileText(name));
}

} // namespace

QString StickFolder(const QString& mount) {
    // cleanPath drops a trailing slash, so "/media/stick/" gives "/media/stick/vennolt".
    return QDir::cleanPath(mount) + QLatin1Char('/') + kStickFolderName;
}

QString StickFile(const QString& mount, const QString& name) {
    return StickFolder(mount) + QLatin1Char('/') + name;
}

QString ListFileName(int i) {
    return QString::number(i) + QStringLiteral(".txt");
}

StickFolderState StickFolderStateOf(const QString& mount) {
    const QFileInfo info(StickFolder(mount));
    // Has to come before exists(): a link to nothing would otherwise count as Missing, and one to
    // a folder as Folder.
    if (info.isSymLink())
        return StickFolderState::Refused;
    if (!info.exists())
        return StickFolderState::Missing;
    return info.isDir() ? StickFolderState::Folder : StickFolderState::Refused;
}

void MakeStickFolder(const QString& mount) {
    switch (StickFolderStateOf(mount)) {
    case StickFolderState::Folder:
        return;
    case StickFolderState::Refused:
        throw StickError(refusedFolderText());
    case StickFolderState::Missing:
        // mkdir makes one level only and fails when something has taken the name since the state
        // was read; both end in the same sentence.
        if (!QFileInfo(mount).isDir() || !QDir(mount).mkdir(kStickFolderName))
            throw StickError(kCannotWriteText);
        return;
    }
}

void WriteStickFile(const QString& mount, const QString& name, const QByteArray& bytes) {
    requireWritableName(mount, name);
    // A fresh file renamed onto the name: a pulled stick never leaves half a file under the
    // real name, and a link put there after the check above is replaced, not written through.
    if (!ReplaceFile(StickFile(mount, name), bytes))
        throw StickError(kCannotWriteText);
}

void CopyToStick(const QString& source, const QString& mount, const QString& name) {
    requireWritableName(mount, name);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw StickError(kCannotWriteText);
    const QByteArray bytes = in.readAll();
    // readAll hands back what it had when a read fails, so the error is checked before the name on
    // the stick is replaced; otherwise a cut-off copy would take the place of the old file.
    if (in.error() != QFileDevice::NoError ||
        !ReplaceFile(StickFile(mount, name), bytes, nullptr, QFileInfo(source).lastModified()))
        throw StickError(kCannotWriteText);
}

void RemoveStickFile(const QString& mount, const QString& name) {
    if (StickFolderStateOf(mount) != StickFolderState::Folder)
        return;
    const QFileInfo info(StickFile(mount, name));
    // isFile() looks at the target, so a link to a folder or to nothing is caught only by
    // isSymLink(). A real folder of that name stays.
    if (info.isSymLink() || info.isFile())
        QFile::remove(info.filePath()); // a link goes itself; its target stays
}

bool StickFileExists(const QString& mount, const QString& name) {
    if (StickFolderStateOf(mount) != StickFolderState::Folder)
        return false;
    const QFileInfo info(StickFile(mount, name));
    // A link to a plain file also passes isFile(), hence the second test.
    return info.isFile() && !info.isSymLink();
}

bool OpenStickFile(const QString& mount, const QString& name, QFile& file) {
    if (!StickFileExists(mount, name))
        return false;
    file.setFileName(StickFile(mount, name));
    return file.open(QIODevice::ReadOnly);
}

std::optional<QByteArray> ReadStickFile(const QString& mount, const QString& name,
                                        qint64 maxBytes) {
    QFile file;
    if (!OpenStickFile(mount, name, file))
        return std::nullopt;
    // An empty result can mean an empty file as well as a failed read; the error state tells them
    // apart, so an empty file gives an empty array and not nullopt.
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QString ReadStickIdentity(const QString& mount) {
    const std::optional<QByteArray> bytes = ReadStickFile(mount, kInfoIniName, kMaxIdentityBytes);
    if (!bytes)
        return {};
    MemIniFile ini;
    // CR LF is the first alternative, so a Windows line end counts as one break and not as two
    // with an empty line between.
    ini.setLines(decodeWin1252(*bytes).split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))));
    return ini.readString(QStringLiteral("info"), QStringLiteral("name"), QString());
}

QByteArray OwnIdentityFile() {
    return encodeWin1252(QStringLiteral("[info]\r\nname=") + kOwnIdentity + QStringLiteral("\r\n"));
}

} // namespace vnt::homework
