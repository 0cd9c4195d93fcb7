#pragma once

#include "foundation/MakeRtf.h"

#include <QList>

// The six routines the overview's sections write their report with, always at the end.
namespace vnt::overview {

inline void RichAppendText(TMakeRTF& rich, const QString& text) {
    rich.AddText(text);
}
inline void RichAppendStyledText(TMakeRTF& rich, const QString& text, TFontStyles style) {
    rich.AddStyledText(text, style);
}
inline void RichAppendLine(TMakeRTF& rich, const QString& text) {
    rich.AddLine(text);
}
// The styled text, then an unstyled line end.
inline void RichAppendStyledLine(TMakeRTF& rich, const QString& text, TFontStyles style) {
    rich.AddStyledLine(text, style);
}
// An empty name or a size of 0 keeps the current one; the colour ($BBGGRR, -1 the default)
// is always taken.
inline void RichSetFont(TMakeRTF& rich, const QString& name, int size, int colour) {
    rich.SetFont(name, size, colour);
}
// Tab stops in points for the current paragraph and those after it.
inline void RichSetTabs(TMakeRTF& rich, const QList<int>& points) {
    rich.SetTabs(points);
}

// The colours the report uses.
inline constexpr int kRichBlack = 0x000000;
inline constexpr int kRichBlue = 0xFF0000;
inline constexpr int kRichDefault = -1;

} // namespace vnt::overview
