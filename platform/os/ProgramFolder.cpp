/*
 * Asks Qt for the folder when an application object exists, which Qt needs to answer; otherwise
 * resolves /proc/self/exe and drops the file name.
 */
#include "platform/os/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vnt {

QString programFolder() {
    QString dir;
    if (QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    else
        dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section('/', 0, -2);
    dir = QDir::cleanPath(dir);
    if (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

} // namespace vnt
