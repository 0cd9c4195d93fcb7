/*
 * Maps each coordinate with the other one at 0, so rotation or shear would lose the other's share.
 */
#include "foundation/widgets/PrintCoords.h"

#include <QPainter>

namespace vnt {

int LogicalToDeviceX(const QPainter& painter, int x) {
    return qRound(painter.combinedTransform().map(QPointF(x, 0)).x());
}

int LogicalToDeviceY(const QPainter& painter, int y) {
    return qRound(painter.combinedTransform().map(QPointF(0, y)).y());
}

} // namespace vnt
