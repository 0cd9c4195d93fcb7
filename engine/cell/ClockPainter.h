#pragma once

#include "engine/core/ClockGeometry.h"

#include <QRect>

class QPainter;

namespace vnt {

// The drawn analogue clock: a white face with its ring, hour marks and numbers 1 to 12,
// centred in face; and the hands of a time over it (red minute hand, blue hour hand, a
// yellow hub). Hands are painted from the time alone, so a repaint never needs the hands
// that were there before.
void PaintClockFace(QPainter& painter, const QRect& face);
void PaintClockHands(QPainter& painter, const ClockHandEnds& hands);

} // namespace vnt
