#include "foundation/practice/TempListFile.h"

#include "foundation/XDos.h"
#include "platform/text/Win1252.h"

#include <QFile>
#include <QFileInfo>

namespace vnt {

int CleanListFile(const QString& folder, const QString& name,
                  const std::function<bool(const QString&)>& removeFile) {
    const QString path = folder + "/" + name;
    const QString copyPath = folder + "/_" + name;
    if (!IsFile(path))
        return 0;

    bool ok = false;
    const QStringList lines = readWin1252Lines(path, &ok);
    if (!ok)
        return -1;
    QStringList kept;
    for (const QString& line : lines) {
        if (!line.isEmpty() && !line.contains(u'{'))
            kept.append(line);
    }
    // The copy takes the place of the list file, so it gets that file's mode before any
    // line is in it: a private list stays private (the writer keeps an existing file's mode).
    QFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !copy.setPermissions(QFileInfo(path).permissions())) {
        QFile::remove(copyPath);
        return -1;
    }
    copy.close();
    if (!writeWin1252Lines(copyPath, kept)) {
        QFile::remove(copyPath);
        return -1;
    }

    const bool removed = removeFile ? removeFile(path) : QFile::remove(path);
    if (!removed) {
        // The list file keeps its lines; a half-done clean-up must not look like a cleaned
        // list.
        QFile::remove(copyPath);
        return -1;
    }
    // Should the rename fail, the cleaned lines stay in the copy rather than be lost.
    if (!QFile::rename(copyPath, path))
        return -1;
    return static_cast<int>(kept.size());
}

int CleanTempListFile(const QString& name) {
    return CleanListFile(GetTempDir(), name);
}

} // namespace vnt
