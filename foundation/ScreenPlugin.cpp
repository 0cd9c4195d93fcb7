/*
 * Builds the names and paths of screen plug-ins and pictures from a screen number, without
 * checking that the files exist. Plug-in paths go through the number mapping first, while a
 * picture keeps its own screen number: screen 15 gives exc_13.so but schermen/15.png.
 */
#include "foundation/ScreenPlugin.h"

#include "foundation/XDos.h"

#include <QDir>

namespace vnt {

namespace {

int pluginNumber(int screenNo) {
    if (screenNo == 8 || screenNo == 9)
        return 8;
    if (screenNo >= 13 && screenNo <= 17)
        return 13;
    if (screenNo >= 18 && screenNo <= 22)
        return 14;
    return screenNo;
}

} // namespace

QString PluginFileName(int screenNo) {
    return QStringLiteral("exc_%1.so").arg(pluginNumber(screenNo));
}

QString PluginFilePath(const QString& programDir, int screenNo) {
    return QDir(programDir).filePath(PluginFileName(screenNo));
}

QString ScreenPicturePath(const QString& programDir, int screenNo) {
    return QDir(programDir).filePath(QStringLiteral("schermen/%1.png").arg(screenNo));
}

QString PluginFilePath(int screenNo) {
    return PluginFilePath(MainDir(), screenNo);
}

} // namespace vnt
