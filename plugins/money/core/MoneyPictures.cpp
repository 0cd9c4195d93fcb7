/*
 * Draws the euro coins, the notes and both sides of a memory card with QPainter, so no image files
 * are needed. Two tables give the size and colours for each amount; Coin and Note turn a row into
 * a transparent image, and MoneyPicture finds the row and keeps the result for later calls. The
 * card pictures are drawn anew on each call.
 */
#include "plugins/money/core/MoneyPictures.h"

#include "engine/core/MoneyAmounts.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace vnt::money {

namespace {

// One coin's drawing data: size is the image's side in pixels, text the figure on the face. The
// text is separate from cents because 100 and 200 show as 1 and 2.
struct CoinLook {
    int cents;
    int size;
    QColor rim;
    QColor face;
    const char* text;
};

const CoinLook kCoins[] = {
    {1, 48, QColor(150, 80, 40), QColor(200, 120, 70), "1"},
    {2, 53, QColor(150, 80, 40), QColor(200, 120, 70), "2"},
    {5, 58, QColor(150, 80, 40), QColor(200, 120, 70), "5"},
    {10, 57, QColor(170, 140, 40), QColor(230, 200, 90), "10"},
    {20, 63, QColor(170, 140, 40), QColor(230, 200, 90), "20"},
    {50, 68, QColor(170, 140, 40), QColor(230, 200, 90), "50"},
    {100, 70, QColor(200, 170, 60), QColor(200, 200, 205), "1"},
    {200, 75, QColor(190, 190, 195), QColor(220, 190, 80), "2"},
};

struct NoteLook {
    int cents;
    int height;
    QColor colour;
};

// Amounts are in cents and differ from those in kCoins, so an amount fits at most one row of the
// two tables.
const NoteLook kNotes[] = {
    {500, 61, QColor(150, 150, 150)},   {1000, 62, QColor(210, 90, 90)},
    {2000, 63, QColor(80, 120, 210)},   {5000, 64, QColor(230, 150, 60)},
    {10000, 64, QColor(90, 170, 100)},  {20000, 65, QColor(220, 190, 70)},
    {50000, 66, QColor(160, 100, 180)},
};

QImage Coin(const CoinLook& look) {
    QImage image(look.size, look.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free on each side so that the 1.5 pixel outline is not cut off at the
    // image's edge.
    const QRectF outer(1, 1, look.size - 2, look.size - 2);
    p.setPen(QPen(look.rim.darker(140), 1.5));
    p.setBrush(look.rim);
    p.drawEllipse(outer);
    // Coins from 100 cents get a broad ring, the others a narrow rim: on the 70 pixel coin the
    // face starts 11.9 pixels inside the rim, on the 58 pixel coin only 4.64.
    const qreal inset = look.cents >= 100 ? look.size * 0.17 : look.size * 0.08;
    p.setPen(Qt::NoPen);
    p.setBrush(look.face);
    p.drawEllipse(outer.adjusted(inset, inset, -inset, -inset));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(look.size * (look.cents >= 100 ? 0.36 : 0.4)));
    p.setFont(font);
    p.setPen(look.rim.darker(200));
    const QString value = QString::fromLatin1(look.text);
    if (look.cents >= 100) {
        // Only the top of the rectangle moves, so the centred text shifts by half of that: 8.4
        // pixels on a 70 pixel coin lifts the figure by 4.2. The word below is pushed down in the
        // same way.
        p.drawText(outer.adjusted(0, -look.size * 0.12, 0, 0), Qt::AlignCenter, value);
        font.setPixelSize(int(look.size * 0.18));
        p.setFont(font);
        p.drawText(outer.adjusted(0, look.size * 0.34, 0, 0), Qt::AlignCenter,
                   QStringLiteral("EURO"));
    } else {
        p.drawText(outer.adjusted(0, -look.size * 0.1, 0, 0), Qt::AlignCenter, value);
        font.setPixelSize(int(look.size * 0.15));
        p.setFont(font);
        p.drawText(outer.adjusted(0, look.size * 0.36, 0, 0), Qt::AlignCenter,
                   QStringLiteral("CENT"));
    }
    return image;
}

// All notes are 119 pixels wide and only the height varies, so positions near the lower edge are
// counted from look.height.
QImage Note(const NoteLook& look) {
    QImage image(119, look.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF paper(0.5, 0.5, 118, look.height - 1);
    p.setPen(QPen(look.colour.darker(160), 1));
    p.setBrush(look.colour.lighter(150));
    p.drawRoundedRect(paper, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(look.colour);
    p.drawRect(QRectF(8, 8, 44, look.height - 16));
    p.setBrush(look.colour.lighter(120));
    p.drawEllipse(QPointF(86, look.height / 2.0), 18, 18);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(22);
    p.setFont(font);
    p.setPen(look.colour.darker(220));
    p.drawText(QRectF(8, 8, 44, look.height - 16), Qt::AlignCenter,
               QString::number(look.cents / 100));
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(QRectF(60, look.height - 20, 54, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("EURO"));
    p.drawText(QRectF(60, 4, 54, 16), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(look.cents / 100));
    return image;
}

} // namespace

QImage MoneyPicture(int cents) {
    // Filled on first use and kept until the program ends. It has no lock, so calls must not
    // overlap between threads.
    static QHash<int, QImage> drawn;
    const auto found = drawn.constFind(cents);
    if (found != drawn.constEnd())
        return *found;
    QImage image;
    for (const CoinLook& look : kCoins)
        if (look.cents == cents)
            image = Coin(look);
    for (const NoteLook& look : kNotes)
        if (look.cents == cents)
            image = Note(look);
    // An amount found in neither table is stored as well, as a null image; callers can test for it
    // with isNull().
    drawn.insert(cents, image);
    return image;
}

QImage CardBackPicture() {
    QImage image(140, 94, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 50, 110), 2));
    p.setBrush(QColor(40, 90, 170));
    p.drawRoundedRect(QRectF(1, 1, 138, 92), 8, 8);
    p.setPen(QPen(QColor(120, 160, 220), 1));
    // Each pass draws two crossing diagonals, 78 across and 78 down. The loop starts far left of
    // the card because a line that begins outside may still enter it: x = -82 starts at -74 and
    // ends at 4.
    for (int x = -94; x < 140; x += 12) {
        p.drawLine(QPointF(x + 8, 8), QPointF(x + 8 + 78, 86));
        p.drawLine(QPointF(x + 8 + 78, 8), QPointF(x + 8, 86));
    }
    // Drawn after the lattice so that the white frame lies over the lines crossing it.
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6, 6, 128, 82), 6, 6);
    return image;
}

QImage CardFacePicture() {
    QImage image(140, 94, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.setBrush(QColor(255, 252, 235));
    p.drawRoundedRect(QRectF(1, 1, 138, 92), 8, 8);
    return image;
}

} // namespace vnt::money
