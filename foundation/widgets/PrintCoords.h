#pragma once

class QPainter;

namespace vnt {

// A coordinate converted from the painter's logical units to device units (printer dots).
int LogicalToDeviceX(const QPainter& painter, int x);
int LogicalToDeviceY(const QPainter& painter, int y);

} // namespace vnt
