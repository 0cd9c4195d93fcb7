/*
 * Turns colour numbers and names into usable colours and picks a text colour that stands out. Text
 * is looked up as a name first and then read as a number. The contrast functions resolve their
 * colours through colorFromBgr, so a system colour is judged by its scheme value and not by its
 * raw number.
 */
#include "engine/core/Colors.h"

#include "engine/script/ScriptError.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace vnt {

namespace {

struct NamedColor {
    const char* name;
    TColor color;
};

// IdentToColor takes the first match, so a second entry with the same name would never be found.
// Two names may share one value, as clLtGray and clSilver do.
constexpr std::array kNamedColors{
    NamedColor{"clBlack", clBlack},
    NamedColor{"clMaroon", clMaroon},
    NamedColor{"clGreen", clGreen},
    NamedColor{"clOlive", clOlive},
    NamedColor{"clNavy", clNavy},
    NamedColor{"clPurple", clPurple},
    NamedColor{"clTeal", clTeal},
    NamedColor{"clGray", clGray},
    NamedColor{"clSilver", clSilver},
    NamedColor{"clRed", clRed},
    NamedColor{"clLime", clLime},
    NamedColor{"clYellow", clYellow},
    NamedColor{"clBlue", clBlue},
    NamedColor{"clFuchsia", clFuchsia},
    NamedColor{"clAqua", clAqua},
    NamedColor{"clWhite", clWhite},
    NamedColor{"clLtGray", clLtGray},
    NamedColor{"clDkGray", clDkGray},
    NamedColor{"clMoneyGreen", clMoneyGreen},
    NamedColor{"clSkyBlue", clSkyBlue},
    NamedColor{"clCream", clCream},
    NamedColor{"clMedGray", clMedGray},
    NamedColor{"clScrollBar", clScrollBar},
    NamedColor{"clBackground", clBackground},
    NamedColor{"clActiveCaption", clActiveCaption},
    NamedColor{"clInactiveCaption", clInactiveCaption},
    NamedColor{"clMenu", clMenu},
    NamedColor{"clWindow", clWindow},
    NamedColor{"clWindowFrame", clWindowFrame},
    NamedColor{"clMenuText", clMenuText},
    NamedColor{"clWindowText", clWindowText},
    NamedColor{"clCaptionText", clCaptionText},
    NamedColor{"clActiveBorder", clActiveBorder},
    NamedColor{"clInactiveBorder", clInactiveBorder},
    NamedColor{"clAppWorkSpace", clAppWorkSpace},
    NamedColor{"clHighlight", clHighlight},
    NamedColor{"clHighlightText", clHighlightText},
    NamedColor{"clBtnFace", clBtnFace},
    NamedColor{"clBtnShadow", clBtnShadow},
    NamedColor{"clGrayText", clGrayText},
    NamedColor{"clBtnText", clBtnText},
    NamedColor{"clInactiveCaptionText", clInactiveCaptionText},
    NamedColor{"clBtnHighlight", clBtnHighlight},
    NamedColor{"cl3DDkShadow", cl3DDkShadow},
    NamedColor{"cl3DLight", cl3DLight},
    NamedColor{"clInfoText", clInfoText},
    NamedColor{"clInfoBk", clInfoBk},
    NamedColor{"clNone", clNone},
    NamedColor{"clDefault", clDefault},
};

// The classic desktop scheme, as $BBGGRR, indexed by system colour element.
constexpr std::array<quint32, 25> kSystemScheme{
    0xC8C8C8, // scroll bar
    0x000000, // desktop
    0xD1B499, // active caption
    0xDBCDBF, // inactive caption
    0xF0F0F0, // menu
    0xFFFFFF, // window
    0x646464, // window frame
    0x000000, // menu text
    0x000000, // window text
    0x000000, // caption text
    0xB4B4B4, // active border
    0xFCF7F4, // inactive border
    0xABABAB, // application workspace
    0xD77800, // highlight
    0xFFFFFF, // highlight text
    0xF0F0F0, // button face
    0xA0A0A0, // button shadow
    0x6D6D6D, // grey text
    0x000000, // button text
    0x000000, // inactive caption text
    0xFFFFFF, // button highlight
    0x696969, // 3D dark shadow
    0xE3E3E3, // 3D light
    0x000000, // tooltip text
    0xE1FFFF, // tooltip background
};

} // namespace

QColor colorFromBgr(TColor color) {
    // Tested first because the high byte of clNone is 0x1F: it would miss the system colour test
    // and come out as opaque white.
    if (color == clNone)
        return QColor(0, 0, 0, 0);
    // System colours are negative as TColor, so the mask test needs the unsigned form. clBtnFace
    // is 0xFF00000F and picks entry 15, 0xF0F0F0. An element past the table gets the last entry.
    quint32 bgr = quint32(color);
    // The low three bytes of clDefault are zero, so without this case it would turn black instead
    // of white.
    if (color == clDefault)
        bgr = 0xFFFFFF;
    else if ((bgr & 0xFF000000u) == 0xFF000000u)
        bgr = kSystemScheme[std::min<size_t>(bgr & 0xFFu, kSystemScheme.size() - 1)];
    // Red sits in the low byte: clMaroon, 0x000080, gives red 128, green 0, blue 0.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

namespace {
// The relative luminance of a colour on the sRGB scale (0 black to 1 white).
double luminance(TColor color) {
    const QColor rgb = colorFromBgr(color);
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Undoes the sRGB curve, which is a straight line near black and a power above it. A
        // channel of 255 gives 1, and the three weights below add up to 1, so white has luminance
        // 1.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}
} // namespace

double ContrastRatio(TColor a, TColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The larger luminance goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero; black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ReadableTextColour(TColor background) {
    // A tie goes to black. On clRed, luminance 0.2126, black reaches about 5.25 and white about
    // 4.0, so black is chosen.
    return ContrastRatio(background, clBlack) >= ContrastRatio(background, clWhite) ? clBlack
                                                                                    : clWhite;
}

// Leaves color untouched when no name matches.
bool IdentToColor(const QString& name, TColor& color) {
    for (const NamedColor& named : kNamedColors) {
        if (name.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
            color = named.color;
            return true;
        }
    }
    return false;
}

TColor StringToColor(const QString& text) {
    TColor color = 0;
    if (IdentToColor(text, color))
        return color;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression hex(QStringLiteral("^\\$[0-9A-Fa-f]{1,8}$"));
    bool ok = false;
    if (decimal.match(text).hasMatch()) {
        const qint64 value = text.toLongLong(&ok);
        // Accepts the signed and the unsigned 32-bit range, since a system colour can be written
        // either way: -16777201 and 4278190095 are both clBtnFace. A number outside it falls
        // through to the error.
        if (ok && value >= -2147483648LL && value <= 0xFFFFFFFFLL)
            return TColor(quint32(value));
    } else if (hex.match(text).hasMatch()) {
        // The pattern allows at most eight digits, so the value fits 32 bits and ok needs no
        // check. "$FF0000" is blue.
        return TColor(text.mid(1).toUInt(&ok, 16));
    }
    throw ScriptError(QStringLiteral("'%1' is geen geldige kleur").arg(text));
}

} // namespace vnt
