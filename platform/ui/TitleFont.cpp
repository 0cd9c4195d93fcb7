/*
 * Makes a title font: bold, at the fixed point size, else scaled.
 */
#include "platform/ui/TitleFont.h"

namespace vnt {

QFont TitleFont(QFont font, TitleSize size) {
    font.setBold(true);
    font.setPointSizeF(size.pointSize > 0 ? size.pointSize : font.pointSizeF() * size.factor);
    return font;
}

} // namespace vnt
