/*
 * Supplies the starting lists for pages 18 to 22 and the PNG pictures that go with them. The
 * memory list and its pictures come from one table of amounts, so their names agree; the articles
 * are drawn by small functions and named by hand in both the lists and the figures. Every call
 * builds its result anew and touches no database.
 */
#include "plugins/money/core/MoneySeeds.h"

#include "plugins/money/core/MoneyPictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vnt::money {

namespace {

// Ties the name shown in the list and used for the picture to the amount that MoneyPicture draws.
struct Amount {
    const char* name;
    int cents;
};
// Ten amounts, two more than the pairs of one memory game, so a shuffled list can bring other
// amounts each time. Each value must have a row in the coin or note table of MoneyPictures, or its
// picture would be empty.
const Amount kMemoryAmounts[] = {
    {"5 cent", 5},   {"10 cent", 10}, {"20 cent", 20},   {"50 cent", 50},   {"1 euro", 100},
    {"2 euro", 200}, {"5 euro", 500}, {"10 euro", 1000}, {"20 euro", 2000}, {"50 euro", 5000},
};

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes and has to be open before the image is saved to it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The articles share this square, transparent ground of 160 pixels, so they come out at one scale.
// QImage starts with undefined pixels, which is why it is filled first.
QImage Canvas() {
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Book() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 30, 10), 2));
    p.setBrush(QColor(180, 40, 40));
    p.drawRect(QRectF(30, 20, 100, 125));
    p.setBrush(QColor(120, 20, 20));
    // The spine goes over the left 14 pixels of the cover, so it must be drawn after it.
    p.drawRect(QRectF(30, 20, 14, 125));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(58, 45, 58, 22));
    return image;
}

QImage Pen() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the middle of the canvas before the turn, so the pen rotates about its
    // own centre and can be drawn as if it lay flat. Minus 40 degrees turns it anticlockwise,
    // which points the tip to the upper right.
    p.translate(80, 80);
    p.rotate(-40);
    p.setPen(QPen(QColor(20, 20, 60), 2));
    p.setBrush(QColor(40, 80, 200));
    p.drawRect(QRectF(-60, -8, 100, 16));
    // The tip starts at x = 40, where the barrel from -60 to 40 ends.
    QPainterPath tip;
    tip.moveTo(40, -8);
    tip.lineTo(62, 0);
    tip.lineTo(40, 8);
    tip.closeSubpath();
    p.setBrush(QColor(220, 220, 220));
    p.drawPath(tip);
    return image;
}

QImage Ball() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(20, 20, 120, 120));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(62, 60, 36, 36));
    p.drawEllipse(QRectF(30, 40, 22, 22));
    p.drawEllipse(QRectF(108, 40, 22, 22));
    p.drawEllipse(QRectF(45, 108, 22, 22));
    p.drawEllipse(QRectF(93, 108, 22, 22));
    return image;
}

QImage Apple() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(100, 0, 0), 2));
    p.setBrush(QColor(210, 30, 30));
    p.drawEllipse(QRectF(25, 40, 110, 105));
    // The thick pen is for the stem alone; it is switched off afterwards so that the leaf gets no
    // outline.
    p.setPen(QPen(QColor(90, 60, 20), 5));
    p.drawLine(QPointF(80, 45), QPointF(88, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 150, 40));
    p.drawEllipse(QRectF(90, 18, 34, 16));
    return image;
}

QImage Cap() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(10, 40, 10), 2));
    p.setBrush(QColor(40, 140, 60));
    // Qt counts angles in sixteenths of a degree, so 180 * 16 is half a turn and gives the upper
    // half of the circle. Its flat side lies at y = 95, and the peak from 88 to 102 is laid across
    // that edge.
    p.drawChord(QRectF(25, 40, 110, 110), 0, 180 * 16);
    p.drawRoundedRect(QRectF(95, 88, 55, 14), 6, 6);
    return image;
}

QImage IceCream() {
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cone;
    cone.moveTo(48, 70);
    cone.lineTo(112, 70);
    cone.lineTo(80, 150);
    cone.closeSubpath();
    p.setPen(QPen(QColor(120, 70, 20), 2));
    p.setBrush(QColor(220, 170, 90));
    p.drawPath(cone);
    // The scoop reaches down to y = 82 and the cone begins at 70, so drawing it last hides the
    // cone's straight top.
    p.setBrush(QColor(250, 190, 210));
    p.drawEllipse(QRectF(44, 20, 72, 62));
    return image;
}

} // namespace

QList<MoneySeedList> MoneySeedLists() {
    QStringList memory;
    for (const Amount& amount : kMemoryAmounts)
        memory << QString::fromLatin1(amount.name);
    // Each page has its own line form. Page 18 names amounts, page 19 gives article=price, and
    // page 21 adds the sum paid, so pen=1,20:2,00 asks for 0,80 back. On page 20 a number in
    // braces stands before each group of pieces, as {3} before 5,00, 2,00 and 1,00. On page 22 the
    // pieces left of the equals sign add up to the amount on the right. Prices use a decimal
    // comma.
    return {
        {18, QStringLiteral("geld18"), QStringLiteral("Geld herkennen"), memory},
        {19,
         QStringLiteral("geld19"),
         QStringLiteral("Betalen"),
         {QStringLiteral("{euro}"), QStringLiteral("{briefjes=ja}"), QStringLiteral("boek=3,50"),
          QStringLiteral("pen=1,20"), QStringLiteral("bal=7,50"), QStringLiteral("appel=0,45"),
          QStringLiteral("pet=12,00"), QStringLiteral("ijsje=2,25")}},
        {20,
         QStringLiteral("geld20"),
         QStringLiteral("Wat ligt hier?"),
         {QStringLiteral("{euro}"), QStringLiteral("{1}"), QStringLiteral("1,00"),
          QStringLiteral("0,50"), QStringLiteral("{2}"), QStringLiteral("2,00"),
          QStringLiteral("1,00"), QStringLiteral("{3}"), QStringLiteral("5,00"),
          QStringLiteral("2,00"), QStringLiteral("1,00"), QStringLiteral("{4}"),
          QStringLiteral("0,20"), QStringLiteral("0,20"), QStringLiteral("0,05"),
          QStringLiteral("{5}"), QStringLiteral("10,00"), QStringLiteral("5,00"),
          QStringLiteral("2,00")}},
        {21,
         QStringLiteral("geld21"),
         QStringLiteral("Wisselgeld geven"),
         {QStringLiteral("{euro}"), QStringLiteral("{briefjes=ja}"),
          QStringLiteral("pen=1,20:2,00"), QStringLiteral("appel=0,45:1,00"),
          QStringLiteral("boek=3,50:5,00"), QStringLiteral("bal=7,50:10,00"),
          QStringLiteral("ijsje=2,25:5,00")}},
        {22,
         QStringLiteral("geld22"),
         QStringLiteral("Geld wisselen"),
         {QStringLiteral("Wissel in"), QStringLiteral("1,00+1,00=2,00"),
          QStringLiteral("0,50+0,50=1,00"), QStringLiteral("0,20+0,20+0,10=0,50"),
          QStringLiteral("2,00+2,00+1,00=5,00"), QStringLiteral("5,00+5,00=10,00"),
          QStringLiteral("0,05+0,05=0,10")}},
    };
}

QList<NamedFigure> MoneySeedFigures() {
    QList<NamedFigure> figures;
    for (const Amount& amount : kMemoryAmounts)
        figures << NamedFigure{QString::fromLatin1(amount.name), Png(MoneyPicture(amount.cents))};
    // These names have to match the text before the equals sign in the lists of pages 19 and 21; a
    // new article needs a line there and a picture here.
    figures << NamedFigure{QStringLiteral("boek"), Png(Book())}
            << NamedFigure{QStringLiteral("pen"), Png(Pen())}
            << NamedFigure{QStringLiteral("bal"), Png(Ball())}
            << NamedFigure{QStringLiteral("appel"), Png(Apple())}
            << NamedFigure{QStringLiteral("pet"), Png(Cap())}
            << NamedFigure{QStringLiteral("ijsje"), Png(IceCream())};
    return figures;
}

} // namespace vnt::money
