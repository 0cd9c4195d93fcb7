/*
 * Builds a caption label and a digit display as children of the given parent, which then owns them
 * both.
 */
#include "plugins/lists/ui/DigitDisplay.h"

#include "engine/cell/CellSheet.h"

#include <QLCDNumber>
#include <QLabel>

namespace vnt::lists {

namespace {
constexpr TColor kOlive = 0x00008080;
constexpr int kWidth = 160;
} // namespace

QLCDNumber* CaptionedDigits(QWidget* parent, const QString& objectName, const QString& caption,
                            QPoint place, int digits) {
    auto* label = new QLabel(caption, parent);
    // The label is 20 wider than the digits and starts 10 further left, so both share one centre:
    // for x = 100 that is 180.
    label->setGeometry(place.x() - 10, place.y(), kWidth + 20, 26);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(FormFont(18, true));
    auto* display = new QLCDNumber(digits, parent);
    display->setObjectName(objectName);
    display->setGeometry(place.x(), place.y() + 28, kWidth, 70);
    display->setSegmentStyle(QLCDNumber::Flat);
    display->setFrameShape(QFrame::Box);
    // Without this a child widget does not paint its Window colour, and the olive would not show.
    display->setAutoFillBackground(true);
    QPalette palette = display->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kOlive));
    palette.setColor(QPalette::WindowText, Qt::white);
    display->setPalette(palette);
    return display;
}

} // namespace vnt::lists
