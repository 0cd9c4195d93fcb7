#pragma once

#include <QString>

namespace vnt {

// The plug-in file that implements a screen: the clock screens 13 to 17 share
// "exc_13.so", the money screens 18 to 22 share "exc_14.so", 8 and 9 share "exc_8.so",
// every other screen n has "exc_<n>.so".
QString PluginFileName(int screenNo);

// The full path of that file in the given folder.
QString PluginFilePath(const QString& programDir, int screenNo);
// The full path of that file in the program folder (MainDir).
QString PluginFilePath(int screenNo);

// The picture of a screen as its plug-in draws it: schermen/<screen>.png in the program
// folder. vnt_screenpictures makes one for every screen whose plug-in is there, and the
// setup stores it with the screen, so a teacher sees what the child will see.
QString ScreenPicturePath(const QString& programDir, int screenNo);

} // namespace vnt
