/*
 * Works out where clock hands end and where digital text stands, without keeping any state. The
 * short overload passes the screen's hand lengths to the long one, which finds the centre and the
 * angles and has one helper round both hand ends.
 */
#include "engine/core/ClockGeometry.h"

#include <cmath>
#include <numbers>

namespace vnt {

namespace {
QPoint HandEnd(QPoint centre, int length, double angle) {
    return centre + QPoint(int(std::lround(length * std::cos(angle))),
                           int(std::lround(length * std::sin(angle))));
}
} // namespace

ClockHandEnds ClockHands(int hours, int minutes, QSize box) {
    return ClockHands(hours, minutes, box, MinuteHandLength, HourHandLength);
}

ClockHandEnds ClockHands(int hours, int minutes, QSize box, int minuteLength, int hourLength) {
    constexpr double fullCircle = 2 * std::numbers::pi;
    ClockHandEnds ends;
    ends.centre = QPoint(box.width() / 2, box.height() / 2);
    // Angle 0 points right (3 o'clock, 15 minutes): 45 minutes or 9 hours on is straight up.
    ends.minuteEnd = HandEnd(ends.centre, minuteLength, (minutes + 45) * fullCircle / 60);
    // At 3:30 this is 12.5 / 12 of a circle, 15 degrees past the right. Dividing by 60.0 keeps the
    // half hour, which whole-number division would drop.
    ends.hourEnd = HandEnd(ends.centre, hourLength, (hours + 9 + minutes / 60.0) * fullCircle / 12);
    return ends;
}

QPoint SheetDigitalTextPlace(int pictureWidth, int textWidth) {
    return {pictureWidth - textWidth - 25, 14};
}

QPoint DigitalClockPlace(bool stationPicture) {
    return stationPicture ? QPoint(153, 109) : QPoint(199, 192);
}

} // namespace vnt
