/*
 * Paints three small pictures with QPainter, each on a fresh transparent image that is returned by
 * value. Later shapes cover earlier ones, and pen and brush stay set until changed, so the order
 * of the calls matters.
 */
#include "pupil/forms/StartScreenPictures.h"

#include "engine/cell/CellSheet.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace vnt::pupil {

namespace {
QImage transparentImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without the fill they would show wherever nothing
    // is painted.
    image.fill(Qt::transparent);
    return image;
}
} // namespace

QImage TeacherKeyPicture() {
    QImage image = transparentImage(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor gold(0xE0, 0xA8, 0x20);
    const QColor dark(0x80, 0x58, 0x10);
    painter.setPen(QPen(dark, 1.5));
    painter.setBrush(gold);
    painter.drawEllipse(QRectF(3, 3, 13, 13));
    painter.setBrush(Qt::white);
    // Both circles have their centre at (9.5, 9.5), so the white one leaves a gold ring. The hole
    // is white, not transparent.
    painter.drawEllipse(QRectF(7, 7, 5, 5));
    painter.setBrush(gold);
    QPainterPath shaft;
    shaft.moveTo(14, 13);
    shaft.lineTo(28, 27);
    shaft.lineTo(26, 29);
    shaft.lineTo(12, 15);
    shaft.closeSubpath();
    painter.drawPath(shaft);
    painter.drawRect(QRectF(21, 23, 4, 2).translated(0, 0));
    // The teeth run along (-3, 3), at right angles to the shaft's (14, 14).
    painter.setPen(QPen(dark, 2.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(22, 21), QPointF(19, 24));
    painter.drawLine(QPointF(25, 24), QPointF(22, 27));
    return image;
}

QImage TitleEmblemPicture() {
    QImage image = transparentImage(34, 34);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
    painter.setBrush(QColor(0xFF, 0xD7, 0x00));
    painter.drawEllipse(QRectF(2, 2, 30, 30));
    painter.setFont(FormFont(18, true));
    painter.setPen(QColor(0x00, 0x60, 0x00));
    painter.drawText(QRectF(2, 2, 30, 30), Qt::AlignCenter, QStringLiteral("+"));
    return image;
}

QImage BoardPicture() {
    QImage image = transparentImage(276, 230);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The easel legs behind the board.
    painter.setPen(QPen(QColor(0x8B, 0x5A, 0x2B), 6, Qt::SolidLine, Qt::RoundCap));
    // The legs start at y 150 while the frame reaches down to 160, so the board painted next hides
    // their upper ends.
    painter.drawLine(QPointF(110, 150), QPointF(90, 225));
    painter.drawLine(QPointF(220, 150), QPointF(240, 225));
    // The board: a wooden frame around a green surface, with chalk sums on it.
    const QRectF frame(70, 10, 196, 150);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xA0, 0x6A, 0x35));
    painter.drawRoundedRect(frame, 6, 6);
    painter.setBrush(QColor(0x2E, 0x6B, 0x3F));
    // Nine pixels less on each side leave a green surface of 178 by 132 inside the wooden edge.
    painter.drawRect(frame.adjusted(9, 9, -9, -9));
    painter.setFont(FormFont(22, true));
    painter.setPen(QColor(0xF4, 0xF4, 0xEC));
    // The point is the start of the text's baseline, not its top; the sums stand 32 pixels apart.
    painter.drawText(QPointF(96, 52), QStringLiteral("3 + 4 = 7"));
    painter.drawText(QPointF(96, 84), QStringLiteral("6 x 2 = 12"));
    painter.drawText(QPointF(96, 116), QStringLiteral("9 - 5 = 4"));
    // A piece of chalk on the ledge.
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(200, 146, 22, 6), 2, 2);
    return image;
}

} // namespace vnt::pupil
