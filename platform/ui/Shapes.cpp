/*
 * Paints simple figures and bevel lines as widgets. The setters store a value and call update(),
 * which only schedules a repaint; paintEvent later draws from the stored fields, with the geometry
 * worked out by static functions that need no widget.
 */
#include "platform/ui/Shapes.h"

#include <QPainter>

namespace vnt {

TShape::TShape(QWidget* parent) : QWidget(parent) {
}

void TShape::SetShape(ShapeType shape) {
    shape_ = shape;
    update();
}

void TShape::SetPen(const QPen& pen) {
    pen_ = pen;
    update();
}

void TShape::SetBrush(const QBrush& brush) {
    brush_ = brush;
    update();
}

// Square figures take the shorter side and split the rest evenly: bounds at 0,0 of 99 by 49 give
// side 49 at left 25, top 0.
QRect TShape::FigureRect(ShapeType shape, const QRect& bounds) {
    if (shape != stSquare && shape != stRoundSquare && shape != stCircle)
        return bounds;
    const int side = qMin(bounds.width(), bounds.height());
    return {bounds.left() + (bounds.width() - side) / 2,
            bounds.top() + (bounds.height() - side) / 2, side, side};
}

int TShape::CornerRadius(const QRect& figure) {
    return qMin(figure.width(), figure.height()) / 4;
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(pen_);
    painter.setBrush(brush_);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height; without the shrink the right and bottom edges would be cut off.
    const QRect figure = FigureRect(shape_, rect().adjusted(0, 0, -1, -1));
    switch (shape_) {
    case stRectangle:
    case stSquare:
        painter.drawRect(figure);
        break;
    case stRoundRect:
    case stRoundSquare:
        painter.drawRoundedRect(figure, CornerRadius(figure), CornerRadius(figure));
        break;
    case stEllipse:
    case stCircle:
        painter.drawEllipse(figure);
        break;
    }
}

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
}

void TBevel::SetShape(BevelShape shape) {
    shape_ = shape;
    update();
}

QLine TBevel::EdgeLine(BevelShape shape, const QRect& r) {
    switch (shape) {
    case bsTopLine:
        return {r.topLeft(), r.topRight()};
    case bsBottomLine:
        return {r.bottomLeft(), r.bottomRight()};
    case bsLeftLine:
        return {r.topLeft(), r.bottomLeft()};
    case bsRightLine:
        return {r.topRight(), r.bottomRight()};
    // bsBox, bsFrame and bsSpacer land here; paintEvent draws the first two itself and leaves the
    // spacer empty.
    default:
        return {};
    }
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (shape_ == bsBox || shape_ == bsFrame)
        painter.drawRect(r);
    else if (const QLine line = EdgeLine(shape_, r); !line.isNull())
        painter.drawLine(line);
}

} // namespace vnt
