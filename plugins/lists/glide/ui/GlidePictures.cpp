/*
 * Paints the pictures of the glide screens in code: a laser beam, a shark and two backgrounds. The
 * functions keep no state and each returns a new image. The beam and the shark start out
 * transparent so that the scene shows around them; the backgrounds are opaque and begin with a
 * gradient over the whole image. Later shapes cover earlier ones, so the order of drawing matters.
 */
#include "plugins/lists/glide/ui/GlidePictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace vnt::lists {

QImage LaserBeamPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = size.width();
    const int h = size.height();
    // The emitters at both ends, the beam between them.
    QLinearGradient glow(0, 0, w, 0);
    // The glow runs across the width: clear at both sides, nearly white in the middle.
    glow.setColorAt(0.0, QColor(255, 0, 0, 0));
    glow.setColorAt(0.35, QColor(255, 40, 40, 150));
    glow.setColorAt(0.5, QColor(255, 230, 230, 255));
    glow.setColorAt(0.65, QColor(255, 40, 40, 150));
    glow.setColorAt(1.0, QColor(255, 0, 0, 0));
    // The beam reaches 2 pixels under each emitter so that no gap shows: at a height of 341 it
    // spans 14 to 327, and the lower emitter starts at 325.
    painter.fillRect(QRect(0, 14, w, h - 28), glow);
    painter.setPen(QPen(QColor(60, 60, 70), 1));
    painter.setBrush(QColor(120, 125, 140));
    painter.drawRoundedRect(QRectF(1, 0, w - 2, 16), 4, 4);
    painter.drawRoundedRect(QRectF(1, h - 16, w - 2, 15), 4, 4);
    painter.setBrush(QColor(255, 60, 60));
    painter.drawEllipse(QPointF(w / 2.0, 8), 4, 4);
    painter.drawEllipse(QPointF(w / 2.0, h - 8), 4, 4);
    return image;
}

QImage SharkPicture(QSize size, bool mouthOpen) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The points below lie on a canvas of 433 by 332 that is stretched to the size asked for;
    // another ratio distorts the shark.
    painter.scale(size.width() / 433.0, size.height() / 332.0);
    const QColor back(95, 110, 130);
    const QColor belly(235, 235, 240);
    // The body, swimming to the left with its head towards the sums.
    QPainterPath body;
    // One outline: from the snout along the back, around the notched tail, and along the underside
    // to the start.
    body.moveTo(20, 170);
    body.cubicTo(80, 90, 250, 80, 380, 140);
    body.lineTo(430, 80);
    body.lineTo(415, 170);
    body.lineTo(430, 260);
    body.lineTo(380, 200);
    body.cubicTo(260, 260, 90, 250, 20, 170);
    painter.setPen(QPen(QColor(40, 50, 60), 3));
    painter.setBrush(back);
    painter.drawPath(body);
    QPainterPath fin;
    fin.moveTo(180, 100);
    fin.lineTo(240, 10);
    fin.lineTo(260, 100);
    painter.drawPath(fin);
    QPainterPath lower;
    lower.moveTo(40, 185);
    // Out along one curve and back along a flatter one, which leaves a crescent for the belly.
    lower.cubicTo(110, 240, 250, 245, 360, 195);
    lower.cubicTo(250, 215, 120, 215, 40, 185);
    painter.setBrush(belly);
    painter.drawPath(lower);
    // The eye.
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(95, 140), 13, 13);
    painter.setBrush(Qt::black);
    // The pupil sits 4 units left of the middle of the eye, so the shark looks towards the coming
    // sum.
    painter.drawEllipse(QPointF(91, 140), 6, 6);
    // The mouth: wide open with its teeth, or a grim line.
    if (mouthOpen) {
        // A wedge with its point at (150, 175), painted over the head.
        QPainterPath mouth;
        mouth.moveTo(10, 120);
        mouth.lineTo(150, 175);
        mouth.lineTo(10, 240);
        mouth.closeSubpath();
        painter.setBrush(QColor(150, 20, 40));
        painter.drawPath(mouth);
        painter.setBrush(Qt::white);
        painter.setPen(QPen(QColor(90, 90, 90), 1));
        // Five pairs of teeth follow the jaws as they close. The first pair has its bases at y 125
        // and 235, the fifth at 165 and 187, where the tips (183 and 169) pass each other.
        for (int i = 0; i < 5; ++i) {
            const double x = 20 + i * 24;
            QPolygonF upper({QPointF(x, 125 + i * 10), QPointF(x + 12, 125 + i * 10 + 18),
                             QPointF(x + 20, 128 + i * 10)});
            QPolygonF under({QPointF(x, 235 - i * 12), QPointF(x + 12, 235 - i * 12 - 18),
                             QPointF(x + 20, 232 - i * 12)});
            painter.drawPolygon(upper);
            painter.drawPolygon(under);
        }
    } else {
        painter.setPen(QPen(QColor(40, 40, 50), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(25, 175), QPointF(140, 180));
        painter.setPen(QPen(QColor(250, 250, 250), 3));
        // Six short strokes across the line, 18 units apart, make the clenched teeth.
        for (int i = 0; i < 6; ++i)
            painter.drawLine(QPointF(32 + i * 18, 172), QPointF(38 + i * 18, 183));
    }
    return image;
}

QImage LaserScenePicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient wall(0, 0, 0, size.height());
    wall.setColorAt(0, QColor(40, 48, 72));
    wall.setColorAt(1, QColor(18, 22, 38));
    painter.fillRect(image.rect(), wall);
    // Panels of the wall and the floor.
    painter.setPen(QPen(QColor(70, 80, 110), 1));
    // A seam every 120 pixels, down to the floor at three quarters of the height: 521 for a height
    // of 695.
    for (int x = 0; x < size.width(); x += 120)
        painter.drawLine(x, 0, x, size.height() * 3 / 4);
    painter.fillRect(QRect(0, size.height() * 3 / 4, size.width(), size.height() / 4),
                     QColor(30, 34, 50));
    painter.setPen(QPen(QColor(90, 100, 140), 2));
    painter.drawLine(0, size.height() * 3 / 4, size.width(), size.height() * 3 / 4);
    return image;
}

QImage SeaScenePicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient water(0, 0, 0, size.height());
    water.setColorAt(0, QColor(120, 200, 235));
    water.setColorAt(1, QColor(20, 70, 140));
    painter.fillRect(image.rect(), water);
    // A sandy bottom with a few plants.
    QPainterPath sand;
    sand.moveTo(0, size.height() - 90);
    // The edge of the sand starts 90 pixels above the bottom and ends at 100; the control points
    // at 130 and 60 give it a hump on the left and a dip on the right.
    sand.cubicTo(size.width() / 3.0, size.height() - 130, size.width() * 2 / 3.0,
                 size.height() - 60, size.width(), size.height() - 100);
    sand.lineTo(size.width(), size.height());
    sand.lineTo(0, size.height());
    sand.closeSubpath();
    // Without this the sand would get an outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(225, 200, 140));
    painter.drawPath(sand);
    painter.setPen(QPen(QColor(40, 140, 70), 6, Qt::SolidLine, Qt::RoundCap));
    // One slanted stroke per plant, rooted near the edge of the sand.
    for (int x = 80; x < size.width(); x += 170)
        painter.drawLine(x, size.height() - 95, x + 15, size.height() - 190);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 2));
    painter.setBrush(Qt::NoBrush);
    // Eight rings rise from y 520 to 170, their x and radius repeating every three. These points
    // are fixed, while the water and the sand follow the size.
    for (int i = 0; i < 8; ++i)
        painter.drawEllipse(QPointF(560 + (i % 3) * 14, 520 - i * 50), 5 + i % 3, 5 + i % 3);
    return image;
}

} // namespace vnt::lists
