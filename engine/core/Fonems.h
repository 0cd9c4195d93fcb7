#pragma once

#include <QString>

namespace vnt {

// The phoneme lists, read from consonan.fon, vowels.fon and userdef.fon in the program
// folder: one blank, then every line of the file followed by one blank, kept to at most
// FonemStrMax characters. A missing file leaves its list empty.
extern QString ConsonantStr;
extern QString VowelStr;
extern QString UserDefStr;

constexpr int FonemStrMax = 125;

// Fills the three lists from the files in the program folder (MainDir).
void ReadFonemStrings();
// The same from the files in the given folder.
void ReadFonemStrings(const QString& folder);

} // namespace vnt
