/*
 * Draws the program's own pictures in code, saves them as BMP files and draws times onto clock
 * pictures. Each drawing starts on a white canvas from `WhiteImage` and uses coordinates fixed for
 * that canvas, so changing a size means changing its numbers too. Later shapes cover earlier ones,
 * which makes the painting order part of each picture. `WriteSheetDrawings` saves the whole set,
 * while `DrawAnalogueTime` and `DrawDigitalTime` change the picture they are given.
 */
#include "common/sheets/presentation/SheetPictures.h"

#include "common/sheets/presentation/SheetRules.h"
#include "engine/core/ClockGeometry.h"
#include "platform/print/PrintFonts.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace vnt::sheets {

namespace {

// A new QImage holds undefined pixels, so the fill is needed before anything is drawn.
QImage WhiteImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QFont FaceFont(const char* family, int pixels, bool bold = true) {
    // The fonts must be installed before text is drawn, or Qt may put another family in place of
    // the named one.
    print::InstallPrintFonts();
    QFont font(QString::fromLatin1(family));
    // A size in pixels keeps the text the same on the image whatever its resolution setting.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QImage Star() {
    QImage image = WhiteImage({120, 120});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    // Ten corners, 36 degrees apart, lie in turn on the outer (56) and inner (23) circle.
    // Subtracting a quarter turn puts the first tip straight up: corner 0 is at (60, 62 - 56) =
    // (60, 6).
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? 56 : 23;
        const double angle = point * std::numbers::pi / 5 - std::numbers::pi / 2;
        star << QPointF(60 + radius * std::cos(angle), 62 + radius * std::sin(angle));
    }
    painter.setPen(QPen(QColor(200, 140, 0), 3));
    painter.setBrush(QColor(255, 210, 40));
    painter.drawPolygon(star);
    return image;
}

QImage Apple() {
    QImage image = WhiteImage({110, 120});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 20, 20), 3));
    painter.setBrush(QColor(220, 40, 40));
    painter.drawEllipse(QRectF(8, 28, 94, 86));
    painter.setPen(QPen(QColor(90, 60, 20), 5));
    // The stem starts at y = 32, inside the body that begins at 28, so no gap shows between them.
    painter.drawLine(QPointF(55, 32), QPointF(60, 8));
    painter.setPen(QPen(QColor(30, 110, 30), 2));
    painter.setBrush(QColor(60, 170, 60));
    painter.drawEllipse(QRectF(60, 8, 30, 16));
    return image;
}

QImage House() {
    QImage image = WhiteImage({130, 120});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(QColor(240, 220, 170));
    painter.drawRect(QRectF(20, 55, 90, 60));
    painter.setBrush(QColor(190, 50, 40));
    // Painted after the walls because its base at y = 58 overlaps their top edge at 55. The door
    // ends on the floor line: 80 + 35 = 55 + 60 = 115.
    painter.drawPolygon(QPolygonF({QPointF(8, 58), QPointF(65, 8), QPointF(122, 58)}));
    painter.setBrush(QColor(110, 70, 30));
    painter.drawRect(QRectF(55, 80, 22, 35));
    painter.setBrush(QColor(150, 200, 255));
    painter.drawRect(QRectF(30, 68, 18, 16));
    painter.drawRect(QRectF(85, 68, 18, 16));
    return image;
}

QImage Sun() {
    QImage image = WhiteImage({120, 120});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(240, 160, 0), 5, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 12; ++ray) {
        const double angle = ray * std::numbers::pi / 6;
        // A ray runs from 38 to 56 pixels from the centre, just outside the disc of radius 32. The
        // disc keeps the rays' pen for its outline.
        painter.drawLine(QPointF(60 + 38 * std::cos(angle), 60 + 38 * std::sin(angle)),
                         QPointF(60 + 56 * std::cos(angle), 60 + 56 * std::sin(angle)));
    }
    painter.setBrush(QColor(255, 220, 50));
    painter.drawEllipse(QPointF(60, 60), 32, 32);
    return image;
}

} // namespace

QImage SheetClockFace() {
    QImage image = WhiteImage({345, 345});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The circle reaches 165 plus half the pen, 168, which fits within the 172 pixels from the
    // centre to the edge.
    const QPointF centre(172, 172);
    const double radius = 165;
    painter.setPen(QPen(Qt::black, 6));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    for (int mark = 0; mark < 60; ++mark) {
        const double angle = mark * 2 * std::numbers::pi / 60;
        const bool hour = mark % 5 == 0;
        const double outer = radius - 8;
        const double inner = outer - (hour ? 20 : 8);
        painter.setPen(QPen(Qt::black, hour ? 6 : 2, Qt::SolidLine, Qt::FlatCap));
        // Sine for x and minus cosine for y make the angle run clockwise from the top, as y grows
        // downwards. Mark 15 is a quarter turn and lies due right. Hour marks span 137 to 157 from
        // the centre, the others 149 to 157.
        painter.drawLine(centre + QPointF(inner * std::sin(angle), -inner * std::cos(angle)),
                         centre + QPointF(outer * std::sin(angle), -outer * std::cos(angle)));
    }
    painter.setPen(Qt::black);
    painter.setFont(FaceFont("Arial", 30));
    // 115 from the centre, inside the hour marks that end at 137. The 3 is centred on (287, 172).
    const double numbers = radius - 50;
    for (int hour = 1; hour <= 12; ++hour) {
        const double angle = hour * 2 * std::numbers::pi / 12;
        const QPointF at = centre + QPointF(numbers * std::sin(angle), -numbers * std::cos(angle));
        painter.drawText(QRectF(at.x() - 30, at.y() - 20, 60, 40), Qt::AlignCenter,
                         QString::number(hour));
    }
    return image;
}

QImage SheetAlarmClock() {
    QImage image = WhiteImage({253, 80});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRoundedRect(QRectF(4, 4, 245, 72), 14, 14);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    // The white field covers the middle of the grey case and leaves a rim of 14 pixels at the
    // sides and 6 above and below.
    painter.drawRoundedRect(QRectF(18, 10, 217, 60), 6, 6);
    return image;
}

QImage DiplomaDrawing() {
    QImage image = WhiteImage({170, 340});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor gold(230, 180, 30);
    const QColor edge(150, 100, 10);
    painter.setPen(QPen(edge, 4));
    painter.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(30, 40);
    cup.lineTo(140, 40);
    // The second curve mirrors the first about x = 85 and ends at the starting point, so the
    // outline closes.
    cup.cubicTo(140, 150, 110, 180, 85, 185);
    cup.cubicTo(60, 180, 30, 150, 30, 40);
    painter.drawPath(cup);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(edge, 8));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This handle runs
    // from the top by the left to the bottom, the next one from the bottom by the right to the
    // top.
    painter.drawArc(QRectF(4, 55, 40, 60), 90 * 16, 180 * 16);
    painter.drawArc(QRectF(126, 55, 40, 60), 270 * 16, 180 * 16);
    painter.setPen(QPen(edge, 4));
    painter.setBrush(gold);
    // Stem, plate and base stack without gaps (185 to 240, 262 and 322) and share the cup's
    // middle, x = 85.
    painter.drawRect(QRectF(75, 185, 20, 55));
    painter.drawRect(QRectF(40, 240, 90, 22));
    painter.setBrush(QColor(120, 70, 30));
    painter.drawRect(QRectF(25, 262, 120, 60));
    painter.setPen(QPen(Qt::white, 1));
    painter.setFont(FaceFont("Arial", 22));
    painter.drawText(QRectF(25, 262, 120, 60), Qt::AlignCenter, QStringLiteral("1"));
    return image;
}

// Each call draws the pictures anew; the names serve as file names in "plaatjes".
QList<NamedPicture> SheetPlaatjes() {
    return {{QStringLiteral("appel.bmp"), Apple()},
            {QStringLiteral("huis.bmp"), House()},
            {QStringLiteral("ster.bmp"), Star()},
            {QStringLiteral("zon.bmp"), Sun()}};
}

bool WriteSheetDrawings(const QString& programFolder) {
    const QDir folder(programFolder);
    // mkpath also succeeds for a folder that exists, so a second run gets past this and saves the
    // files again.
    if (!folder.mkpath(QStringLiteral("schermen")) || !folder.mkpath(QStringLiteral("plaatjes")))
        return false;
    bool written =
        SheetClockFace().save(folder.filePath(QStringLiteral("schermen/klok.bmp")), "BMP");
    // The save stands before `&& written`: the other way round, one failed file would skip all
    // later ones. This way each file is tried and the result is true only if all were saved.
    written =
        SheetAlarmClock().save(folder.filePath(QStringLiteral("schermen/wekker.bmp")), "BMP") &&
        written;
    written =
        DiplomaDrawing().save(folder.filePath(QStringLiteral("diploma.bmp")), "BMP") && written;
    for (const NamedPicture& plaatje : SheetPlaatjes())
        written = plaatje.picture.save(folder.filePath(QStringLiteral("plaatjes/") + plaatje.name),
                                       "BMP") &&
                  written;
    return written;
}

void DrawAnalogueTime(QImage& picture, const QString& time) {
    if (picture.isNull())
        return;
    // QPainter cannot draw on an indexed picture, and a mono one has just two colours, too few for
    // the red and blue hands.
    if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    const ClockTime parsed = ParseClockTime(time);
    const ClockHandEnds hands = ClockHands(parsed.hours, parsed.minutes, picture.size(),
                                           SheetMinuteHandLength, SheetHourHandLength);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), ClockHandWidth));
    painter.drawLine(hands.centre, hands.minuteEnd);
    // The hour hand is drawn second, so it lies on top where the hands overlap.
    painter.setPen(QPen(QColor(0, 0, 255), ClockHandWidth));
    painter.drawLine(hands.centre, hands.hourEnd);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // A QRect made from two corners includes both, so the hub is 2 * radius + 1 pixels wide and
    // has the centre pixel in its middle.
    painter.drawEllipse(QRect(hands.centre - QPoint(ClockHubRadius, ClockHubRadius),
                              hands.centre + QPoint(ClockHubRadius, ClockHubRadius)));
}

void DrawDigitalTime(QImage& picture, const QString& time) {
    if (picture.isNull())
        return;
    if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    // 32 points on the picture's 96 pixels an inch.
    const QFont font = FaceFont("Century Gothic", 43, false);
    // The width is measured with the same font that draws the text, so the place suits the time
    // given.
    const QFontMetrics metrics(font);
    const QPoint place = SheetDigitalTextPlace(picture.width(), metrics.horizontalAdvance(time));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline, while `place` is the top of the text; the ascent makes up the
    // difference.
    painter.drawText(place + QPoint(0, metrics.ascent()), time);
}

} // namespace vnt::sheets
