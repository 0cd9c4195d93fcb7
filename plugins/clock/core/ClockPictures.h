#pragma once

#include <QImage>

// The clock screens' own drawings: the four parts of the day and the two backgrounds
// (a station platform and a bedroom) that the setup program writes to the screens folder.
namespace vnt::clock {

// 1 night, 2 morning, 3 afternoon, 4 evening; size of the pictures on the screen.
QImage DayPartPicture(int part, QSize size = {172, 92});
QImage StationBackground(QSize size = {1010, 695});
QImage BedroomBackground(QSize size = {1010, 695});

} // namespace vnt::clock
