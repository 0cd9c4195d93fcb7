#pragma once

#include <QFont>

namespace vnt {

// How large a title is drawn: a factor of the font it starts from, so that it grows with
// the desktop's text size, or a fixed size in points where a form's design fixes one.
struct TitleSize {
    static constexpr TitleSize times(qreal factor) { return {factor, 0}; }
    static constexpr TitleSize points(qreal points) { return {1, points}; }

    qreal factor = 1;
    qreal pointSize = 0; // 0: the factor applies
};

// The font of a form's title or heading: font in bold, at size. A form gives the font its
// title would have (`label->font()`) or the family its design names.
QFont TitleFont(QFont font, TitleSize size);

} // namespace vnt
