/*
 * Chooses start folders for file dialogs and makes file names from titles. Folders are remembered
 * per kind in memory, so they last until the program ends.
 */
#include "platform/core/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace vnt {

namespace {

QHash<QString, QString>& lastFolders() {
    static QHash<QString, QString> folders;
    return folders;
}

} // namespace

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString StartFolderFor(const QString& kind, const QString& fallback) {
    // A remembered folder may have vanished since, such as one on a removed stick, so it is
    // checked again before use.
    const QString last = lastFolders().value(kind);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    if (!fallback.isEmpty() && QFileInfo(fallback).isDir())
        return fallback;
    return DocumentsFolder();
}

void RememberFolderFor(const QString& kind, const QString& chosenFile) {
    if (!chosenFile.isEmpty())
        lastFolders().insert(kind, QFileInfo(chosenFile).absolutePath());
}

QString FileNameFromTitle(const QString& title) {
    QString name;
    for (const QChar c : title) {
        if (c.unicode() < 32 || c.category() == QChar::Other_Control)
            continue;
        // The dot is replaced too, so a title cannot bring its own extension: "Les 1.2" becomes
        // "Les 1-2". Control characters were already dropped without a dash.
        name += QStringLiteral("/\\:*?\"<>|.").contains(c) ? QChar(u'-') : c;
    }
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("afdruk") : name;
}

} // namespace vnt
