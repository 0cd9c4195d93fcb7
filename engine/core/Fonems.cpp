/*
 * Fills three global phoneme strings from Windows-1252 text files. The strings are empty until
 * ReadFonemStrings has run, and each call replaces all three.
 */
#include "engine/core/Fonems.h"

#include "foundation/XDos.h"
#include "platform/text/Win1252.h"

#include <QFileInfo>

namespace vnt {

QString ConsonantStr;
QString VowelStr;
QString UserDefStr;

namespace {

QString readFonemFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return {};
    QString result = " ";
    // The cut follows each added line, so a list that reaches FonemStrMax can end inside a line,
    // without its closing blank.
    for (const QString& line : readWin1252Lines(path))
        result = (result + line + " ").left(FonemStrMax);
    return result;
}

} // namespace

void ReadFonemStrings(const QString& folder) {
    ConsonantStr = readFonemFile(folder + "/consonan.fon");
    VowelStr = readFonemFile(folder + "/vowels.fon");
    UserDefStr = readFonemFile(folder + "/userdef.fon");
}

void ReadFonemStrings() {
    ReadFonemStrings(MainDir());
}

} // namespace vnt
