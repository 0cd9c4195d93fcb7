/*
 * Paints the fishing screen's three pictures in code. The scene is built back to front: sky and
 * water, then the ice, the igloo, the eskimo with the rod, and the waves. Its figures stand at
 * fixed coordinates, so another size changes the extent of sky and water but moves no figure. The
 * fish is drawn mostly in fractions of its size, with a few fixed pixel measures.
 */
#include "plugins/lists/fishing/ui/FishingPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vnt::lists {

namespace {
// Sky, water and waves follow from this value, but the ice and the figures have their own numbers
// and must be moved along with it by hand.
constexpr int kWaterLine = 400; // in the scene's own coordinates

void drawEskimo(QPainter& painter) {
    // Sitting on the ice at the hole, the rod reaching out over the water.
    painter.setPen(QPen(QColor(60, 40, 30), 2));
    painter.setBrush(QColor(200, 120, 60)); // the parka
    painter.drawRoundedRect(QRectF(180, 290, 80, 100), 30, 30);
    painter.setBrush(QColor(245, 240, 230)); // the fur of the hood
    painter.drawEllipse(QPointF(220, 265), 38, 38);
    painter.setBrush(QColor(240, 200, 160)); // the face
    painter.drawEllipse(QPointF(220, 268), 24, 24);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(212, 262), 3, 3);
    painter.drawEllipse(QPointF(228, 262), 3, 3);
    painter.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock: from 200
    // over 140 degrees is the lower part of the ellipse, a smile.
    painter.drawArc(QRectF(210, 266, 20, 12), 200 * 16, 140 * 16);
    // The arm and the rod; the line goes down to where the fish come up.
    painter.setPen(QPen(QColor(200, 120, 60), 12, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(245, 320), QPointF(275, 305));
    painter.setPen(QPen(QColor(110, 70, 30), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(270, 310), QPointF(330, 190));
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    // The line ends 40 below the water line. The form places the scene at (6, 6), so the end is at
    // (330, 446) there: the middle of the fish's width, just below its top at 438 when it is up.
    painter.drawLine(QPointF(330, 190), QPointF(324, 440));
}

void drawIgloo(QPainter& painter) {
    painter.setPen(QPen(QColor(150, 170, 190), 2));
    painter.setBrush(QColor(250, 252, 255));
    painter.drawChord(QRectF(20, 250, 150, 150), 0, 180 * 16);
    painter.setBrush(QColor(60, 70, 90));
    painter.drawChord(QRectF(70, 300, 50, 100), 0, 180 * 16);
    for (int row = 0; row < 3; ++row)
        painter.drawLine(QPointF(30 + row * 8, 300 + row * 25),
                         QPointF(160 - row * 8, 300 + row * 25));
}
} // namespace

QImage FishingScenePicture(QSize size) {
    // A new QImage holds undefined pixels, so the sky and water fills must together cover the
    // whole picture.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kWaterLine);
    sky.setColorAt(0, QColor(150, 200, 245));
    sky.setColorAt(1, QColor(225, 240, 252));
    painter.fillRect(QRect(0, 0, size.width(), kWaterLine), sky);
    QLinearGradient water(0, kWaterLine, 0, size.height());
    water.setColorAt(0, QColor(60, 140, 200));
    water.setColorAt(1, QColor(15, 55, 110));
    painter.fillRect(QRect(0, kWaterLine, size.width(), size.height() - kWaterLine), water);
    // The ice floe the eskimo sits on, ending left of the fishing place.
    QPainterPath ice;
    ice.moveTo(0, 380);
    ice.lineTo(280, 380);
    ice.lineTo(300, 405);
    ice.lineTo(270, 430);
    ice.lineTo(0, 430);
    ice.closeSubpath();
    painter.setPen(QPen(QColor(170, 200, 220), 2));
    painter.setBrush(QColor(240, 248, 255));
    painter.drawPath(ice);
    drawIgloo(painter);
    drawEskimo(painter);
    // Waves along the water line.
    painter.setPen(QPen(QColor(230, 245, 255), 2));
    // Starts right of the ice, whose tip is at 300; arcs 30 wide every 60 leave gaps as wide as
    // themselves.
    for (int x = 310; x < size.width(); x += 60)
        painter.drawArc(QRectF(x, kWaterLine - 6, 30, 12), 0, 180 * 16);
    return image;
}

QImage SeaFloorPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(12, 45, 90));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(140, 120, 80));
    // Humps 120 wide every 90 overlap by 30 and join into one strip. The picture's lower edge cuts
    // them off after 18 of their 40 pixels.
    for (int x = 0; x < size.width(); x += 90)
        painter.drawEllipse(QRectF(x, size.height() - 18, 120, 40));
    return image;
}

QImage FishPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Without this the background would be undefined; the scene has to show through round the
    // fish.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // Hanging head up from the hook, its tail down.
    QPainterPath body;
    body.moveTo(w / 2, 4);
    body.cubicTo(w - 4, h * 0.2, w - 6, h * 0.6, w / 2, h * 0.78);
    body.cubicTo(6, h * 0.6, 4, h * 0.2, w / 2, 4);
    QPainterPath tail;
    tail.moveTo(w / 2, h * 0.72);
    tail.lineTo(w * 0.15, h - 2);
    tail.lineTo(w * 0.85, h - 2);
    tail.closeSubpath();
    painter.setPen(QPen(QColor(150, 60, 0), 1.5));
    painter.setBrush(QColor(255, 150, 40));
    // The tail goes first: it starts at 0.72 of the height and the body reaches 0.78, so the body
    // covers the joint.
    painter.drawPath(tail);
    painter.drawPath(body);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(w * 0.38, h * 0.2), 5, 5);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(w * 0.38, h * 0.2), 2.5, 2.5);
    painter.setPen(QPen(QColor(200, 90, 10), 1.5));
    for (int i = 1; i <= 3; ++i)
        painter.drawArc(QRectF(w * 0.25, h * (0.25 + i * 0.1), w * 0.5, 10), 200 * 16, 140 * 16);
    return image;
}

} // namespace vnt::lists
