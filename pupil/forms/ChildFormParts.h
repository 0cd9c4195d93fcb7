#pragma once

#include "engine/cell/CellSheet.h"

class QWidget;

// What the child's own windows share: their light green colour and the title bar.
namespace vnt::pupil {

inline constexpr TColor kChildFormColor = 0xDAFEEB;

// The title bar of the child's windows: dark green text on a light green bar.
inline constexpr CellStyle kChildTitleBar = [] {
    CellStyle style = CellStyle{}.withColours(0xD6FFA8, 0x0069D200);
    style.align = taCenterLeft;
    style.textHMarge = 16;
    style.fontPixels = 24;
    style.bold = true;
    style.fontColor = 0x006000;
    return style;
}();

// The place of the title cell across a window of that width.
constexpr QRect ChildTitlePlace(int clientWidth) {
    return {-1, -2, clientWidth + 2, 43};
}

// Gives a window the children's colour and its fixed size.
void SetUpChildForm(QWidget& form, int width, int height);

} // namespace vnt::pupil
