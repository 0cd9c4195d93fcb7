#pragma once

#include <QPoint>
#include <QSize>

// Where the hands of a drawn clock end for a time, and where a digital clock's text stands;
// the exercise screens and the printed sheets draw the same clocks from it.
namespace vnt {

struct ClockHandEnds {
    QPoint centre;
    QPoint minuteEnd;
    QPoint hourEnd;
};

inline constexpr int MinuteHandLength = 117; // 90 % of a 130-pixel radius
inline constexpr int HourHandLength = 77;    // 70 % of 110
inline constexpr int ClockHandWidth = 9;
inline constexpr int ClockHubRadius = 8;

// The hands of hours:minutes on a box whose centre is the clock's centre. The minute hand
// turns a full circle an hour, the hour hand in twelve hours and on with the minutes, so
// 3:30 puts it halfway between 3 and 4. Screen y grows downwards; 12 is straight up. Each
// end is rounded to the nearest whole pixel.
ClockHandEnds ClockHands(int hours, int minutes, QSize box);
// The same with hands of the given lengths.
ClockHandEnds ClockHands(int hours, int minutes, QSize box, int minuteLength, int hourLength);

// The printed sheets' clocks (a 345-pixel face) have shorter hands.
inline constexpr int SheetMinuteHandLength = 90;
inline constexpr int SheetHourHandLength = 52;
// The top left of the time written on a digital clock picture of a sheet: its right end
// 25 pixels from the picture's right edge, 14 pixels from the top.
QPoint SheetDigitalTextPlace(int pictureWidth, int textWidth);

// The top left of the digital clock's text on a clock screen: the station picture has its
// own place, the bedroom the other.
QPoint DigitalClockPlace(bool stationPicture);

} // namespace vnt
