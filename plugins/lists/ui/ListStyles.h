#pragma once

#include "engine/cell/CellSheet.h"

namespace vnt::lists::liststyle {

// Stop, Help and the other command cells of the list screens: the exercise screens'
// command look with the lists' blue frame, darker under the mouse.
inline constexpr CellStyle Button = [] {
    CellStyle style = cellstyle::StopHelpButton.withColours(clWhite, 0x00A05000);
    style.hoverLine = 0x00602000;
    return style;
}();

// The talking balloon of the list screens, its text a little further from the edge.
inline constexpr CellStyle Balloon = [] {
    CellStyle style = cellstyle::Balloon;
    style.textHMarge = 12;
    return style;
}();

} // namespace vnt::lists::liststyle
