#pragma once

#include <QString>

namespace vnt::setup {

// The page of the starter set's web page exercise, inside the program folder so the
// exercise may show it: its address as a sum list holds it, and the file written there.
QString StarterPageAddress();
// Writes the page (and its folder) into the program folder; false when it cannot.
bool WriteStarterPage(const QString& programFolder);

// The backgrounds of the digital clock pages, "schermen/klokTrein03.bmp" (the station) and
// "schermen/klokbed03.bmp" (the bedroom), written into the program folder; false when one
// cannot be written.
bool WriteClockBackgrounds(const QString& programFolder);

} // namespace vnt::setup
