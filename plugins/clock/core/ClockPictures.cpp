/*
 * Paints the pictures of the clock screens into RGB32 images with QPainter. The day-part picture
 * is put together from shared helpers for sky, sun and hills, and each drawing works from back to
 * front, so a shape covers what was painted before it and the order of the calls matters. Scenery
 * is mostly placed by fractions of the width and height, while the panels behind the clocks have
 * fixed pixel places that do not move with the size. Nothing is kept between calls.
 */
#include "plugins/clock/core/ClockPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace vnt::clock {

namespace {

// Twelve rays, 30 degrees apart, run from r + 4 to r + 12, which leaves a gap of 4 around the
// disc. The painter is left without a pen and with the sun's colour as its brush, so the next
// drawing has to set its own.
void Sun(QPainter& p, QPointF at, double r, QColor colour) {
    p.setPen(QPen(colour, 3));
    for (int ray = 0; ray < 12; ++ray) {
        const double a = ray * std::numbers::pi / 6;
        p.drawLine(at + QPointF(std::cos(a), std::sin(a)) * (r + 4),
                   at + QPointF(std::cos(a), std::sin(a)) * (r + 12));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, r, r);
}

// Two curves meet at the middle of the picture at 0.22 of the height, and the path is closed along
// the bottom edge. Called after Sun, so the land hides the low part of the disc: in the morning
// picture the disc reaches down to 0.78 of the height, while the hill there starts near 0.66.
void Hills(QPainter& p, const QRectF& r, QColor colour) {
    QPainterPath hills;
    hills.moveTo(r.left(), r.bottom());
    hills.lineTo(r.left(), r.bottom() - r.height() * 0.25);
    hills.quadTo(r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.45, r.center().x(),
                 r.bottom() - r.height() * 0.22);
    hills.quadTo(r.right() - r.width() * 0.2, r.bottom() - r.height() * 0.05, r.right(),
                 r.bottom() - r.height() * 0.3);
    hills.lineTo(r.right(), r.bottom());
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(hills);
}

void Sky(QPainter& p, const QRectF& r, QColor top, QColor bottom) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(r, sky);
}

} // namespace

QImage DayPartPicture(int part, QSize size) {
    // A new QImage holds undefined pixels, so the sky has to fill the whole rectangle before
    // anything is drawn on it.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    const double w = r.width();
    const double h = r.height();
    switch (part) {
    case 2: // morning: the sun comes up
        Sky(p, r, QColor(150, 200, 255), QColor(255, 220, 160));
        Sun(p, QPointF(w * 0.3, h * 0.62), h * 0.16, QColor(255, 170, 30));
        Hills(p, r, QColor(90, 170, 80));
        break;
    case 3: // afternoon: the sun high up
        Sky(p, r, QColor(60, 150, 255), QColor(170, 220, 255));
        Sun(p, QPointF(w * 0.5, h * 0.3), h * 0.16, QColor(255, 215, 0));
        Hills(p, r, QColor(80, 180, 70));
        break;
    case 4: // evening: the sun goes down in red
        Sky(p, r, QColor(120, 80, 160), QColor(255, 120, 60));
        Sun(p, QPointF(w * 0.72, h * 0.7), h * 0.16, QColor(230, 70, 40));
        Hills(p, r, QColor(60, 90, 60));
        break;
    // Any number other than 2, 3 and 4 ends here, not just 1.
    default: { // night: the moon and the stars
        Sky(p, r, QColor(10, 15, 60), QColor(40, 50, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 200));
        // Places are fractions of the picture, but the dots keep a radius of 2 pixels at any size:
        // at 172 by 92 the first one stands at 17.2, 18.4.
        const QPointF stars[] = {{0.1, 0.2},  {0.25, 0.1},  {0.45, 0.25}, {0.6, 0.12},
                                 {0.85, 0.3}, {0.35, 0.45}, {0.9, 0.1}};
        for (const QPointF& s : stars)
            p.drawEllipse(QPointF(s.x() * w, s.y() * h), 2, 2);
        QPainterPath moon;
        moon.addEllipse(QPointF(w * 0.7, h * 0.4), h * 0.2, h * 0.2);
        // A disc of the moon's own size, shifted right and up, is cut out and leaves a crescent
        // open to the upper right. Cutting the path keeps the sky's gradient visible there, which
        // painting over with one colour would not.
        QPainterPath bite;
        bite.addEllipse(QPointF(w * 0.7 + h * 0.1, h * 0.4 - h * 0.05), h * 0.2, h * 0.2);
        p.drawPath(moon.subtracted(bite));
        Hills(p, r, QColor(20, 40, 30));
        break;
    }
    }
    return image;
}

QImage StationBackground(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    Sky(p, QRectF(0, 0, w, h * 0.7), QColor(140, 195, 245), QColor(225, 240, 255));
    // The station hall: a roof on posts, the platform and the rails.
    p.fillRect(QRectF(0, h * 0.7, w, h * 0.3), QColor(150, 150, 150));
    p.fillRect(QRectF(0, h * 0.86, w, h * 0.14), QColor(110, 90, 70));
    p.setPen(QPen(QColor(70, 70, 80), 6));
    for (double y : {h * 0.9, h * 0.97})
        p.drawLine(QPointF(0, y), QPointF(w, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 90));
    p.drawRect(QRectF(0, h * 0.05, w, h * 0.06));
    // The posts run from the underside of the roof (0.05 + 0.06 of the height) to the platform at
    // 0.7. At a width of 1010 they stand at 40, 280, 520, 760 and 1000, the last one cut off by
    // the edge.
    for (double x = 40; x < w; x += 240)
        p.drawRect(QRectF(x, h * 0.11, 14, h * 0.59));
    // The board of departures with the clock's own space.
    p.setBrush(QColor(20, 40, 120));
    p.drawRoundedRect(QRectF(100, 80, 380, 190), 12, 12);
    p.setBrush(QColor(235, 235, 225));
    // Set in by 15 pixels on each side of the blue board; change both rectangles together.
    p.drawRoundedRect(QRectF(115, 95, 350, 160), 8, 8);
    // A train waits on the right.
    p.setBrush(QColor(250, 200, 30));
    // The body ends at 1.05 of the width, so its right-hand corners fall outside the picture and
    // the train seems to run on.
    p.drawRoundedRect(QRectF(w * 0.55, h * 0.52, w * 0.5, h * 0.33), 30, 30);
    p.setBrush(QColor(40, 60, 120));
    for (double x = w * 0.6; x < w; x += 95)
        p.drawRect(QRectF(x, h * 0.57, 70, 60));
    return image;
}

QImage BedroomBackground(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    p.fillRect(QRectF(0, 0, w, h * 0.72), QColor(200, 225, 250));        // the wall
    p.fillRect(QRectF(0, h * 0.72, w, h * 0.28), QColor(190, 150, 100)); // the floor
    // A window with curtains at the top right.
    p.setPen(QPen(QColor(250, 250, 250), 10));
    p.setBrush(QColor(120, 170, 230));
    p.drawRect(QRectF(w * 0.66, 40, 200, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 110, 110));
    // The curtains come after the window and overlap it by 10 pixels on either side, which hides
    // the upright parts of its white frame.
    p.drawRect(QRectF(w * 0.66 - 30, 30, 40, 200));
    p.drawRect(QRectF(w * 0.66 + 190, 30, 40, 200));
    // The bed.
    p.setBrush(QColor(140, 90, 50));
    p.drawRect(QRectF(w * 0.05, h * 0.62, w * 0.55, h * 0.2));
    p.setBrush(QColor(120, 160, 220));
    p.drawRoundedRect(QRectF(w * 0.07, h * 0.55, w * 0.5, h * 0.12), 20, 20);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(w * 0.08, h * 0.51, w * 0.12, h * 0.08), 16, 16);
    // The alarm clock on the bedside table, where the digital time stands.
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(160, 300, 310, 30));
    p.setBrush(QColor(40, 40, 50));
    // The case reaches down to 305, 5 pixels into the table top that starts at 300, so no gap
    // shows between them.
    p.drawRoundedRect(QRectF(175, 170, 270, 135), 18, 18);
    p.setBrush(QColor(220, 240, 220));
    p.drawRoundedRect(QRectF(190, 185, 240, 105), 10, 10);
    return image;
}

} // namespace vnt::clock
