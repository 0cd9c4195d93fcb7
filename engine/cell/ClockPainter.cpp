/*
 * Draws an analogue clock in two independent passes, first the face and then the hands over it.
 * Both passes measure from a centre point, and angles run clockwise from twelve o'clock. Each pass
 * saves and restores the painter, so the caller's pen, brush and font survive.
 */
#include "engine/cell/ClockPainter.h"

#include "engine/cell/CellSheet.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace vnt {

void PaintClockFace(QPainter& painter, const QRect& face) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // QRectF gives the true middle: a face 300 wide starting at 0 has its centre at 150, where the
    // integer QRect::center() gives 149.
    const QPointF centre = QRectF(face).center();
    // The ring's pen is 8 wide and half of it falls outside the ellipse, so 4 pixels are taken off
    // to keep the ring within the face.
    const double radius = std::min(face.width(), face.height()) / 2.0 - 4;
    painter.setPen(QPen(QColor(40, 60, 110), 8));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    for (int mark = 0; mark < 60; ++mark) {
        const double angle = mark * 2 * std::numbers::pi / 60;
        const bool hour = mark % 5 == 0;
        const double outer = radius - 10;
        const double inner = outer - (hour ? 18 : 8);
        painter.setPen(QPen(QColor(40, 40, 40), hour ? 5 : 2, Qt::SolidLine, Qt::RoundCap));
        // Sine for x and negated cosine for y put angle 0 at the top, as y grows downward. Mark 15
        // has a quarter turn, sine 1 and cosine 0, and lies due right.
        painter.drawLine(centre + QPointF(inner * std::sin(angle), -inner * std::cos(angle)),
                         centre + QPointF(outer * std::sin(angle), -outer * std::cos(angle)));
    }
    painter.setPen(QColor(30, 30, 30));
    painter.setFont(FormFont(int(radius / 6), true));
    const double numbers = radius - 52;
    for (int hour = 1; hour <= 12; ++hour) {
        const double angle = hour * 2 * std::numbers::pi / 12;
        const QPointF at = centre + QPointF(numbers * std::sin(angle), -numbers * std::cos(angle));
        painter.drawText(QRectF(at.x() - 30, at.y() - 20, 60, 40), Qt::AlignCenter,
                         QString::number(hour));
    }
    painter.restore();
}

void PaintClockHands(QPainter& painter, const ClockHandEnds& hands) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), ClockHandWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hands.centre, hands.minuteEnd);
    painter.setPen(QPen(QColor(0, 0, 255), ClockHandWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hands.centre, hands.hourEnd);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::yellow);
    // Painted last, so that the hub covers the place where the hands meet.
    painter.drawEllipse(hands.centre, ClockHubRadius, ClockHubRadius);
    painter.restore();
}

} // namespace vnt
