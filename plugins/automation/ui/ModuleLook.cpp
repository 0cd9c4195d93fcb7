/*
 * Paints one of six quiet background pictures into a given rectangle. PaintModuleMotif picks the
 * helper by motif, and that helper derives its measures from the rectangle, so the picture moves
 * and mostly scales with it. The helpers set their own pen and brush before they draw and share
 * only the translucent colours, so none depends on what another left in the painter.
 */
#include "plugins/automation/ui/ModuleLook.h"

#include <QPainter>
#include <QPainterPath>

namespace vnt::automation {

namespace {

// The fourth number of each colour is its opacity out of 255: 70 lets most of the background
// through.
const QColor kLine(60, 60, 90, 70);
const QColor kFill(255, 255, 255, 150);
const QColor kMark(200, 70, 70, 90);
const QColor kMarkSoft(70, 110, 200, 80);

// In a place of 240 by 190 the face is 190 - 20 = 170 wide and a dot has a radius of about 24. A
// place whose shorter side is 20 or less leaves no face to draw.
void dice(QPainter& p, const QRect& r) {
    const int side = std::min(r.width(), r.height()) - 20;
    const QRectF face(r.center().x() - side / 2.0, r.center().y() - side / 2.0, side, side);
    p.setPen(QPen(kLine, 3));
    p.setBrush(kFill);
    p.drawRoundedRect(face, 24, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(kMark);
    const qreal dot = side / 7.0;
    for (const QPointF& at : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.5, 0.5),
                              QPointF(0.25, 0.75), QPointF(0.75, 0.75)})
        p.drawEllipse(QPointF(face.left() + at.x() * side, face.top() + at.y() * side), dot, dot);
}

// The tighter direction sets the cell: 240 by 190 gives min(48, 95) - 4 = 44, a frame of 220 by 88
// around the centre.
void tenFrame(QPainter& p, const QRect& r) {
    const qreal cell = std::min(r.width() / 5.0, r.height() / 2.0) - 4;
    const QPointF origin(r.center().x() - 2.5 * cell, r.center().y() - cell);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col) {
            const QRectF box(origin.x() + col * cell, origin.y() + row * cell, cell, cell);
            p.setPen(QPen(kLine, 2));
            p.setBrush(kFill);
            p.drawRect(box);
            p.setPen(Qt::NoPen);
            p.setBrush(row == 0 ? kMark : kMarkSoft);
            p.drawEllipse(box.center(), cell / 3, cell / 3);
        }
}

void beadFrame(QPainter& p, const QRect& r) {
    // Eleven parts for ten beads put the first and the last centre one part from the ends. The
    // radius of 0.45 part keeps neighbouring beads just apart.
    const qreal bead = r.width() / 11.0;
    p.setPen(QPen(kLine, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(2, 30, -2, -30));
    for (int row = 0; row < 2; ++row) {
        const qreal y = r.center().y() + (row == 0 ? -bead * 0.8 : bead * 0.8);
        p.setPen(QPen(kLine, 2));
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 10; ++i) {
            // The colour changes after five beads, so a row can be read as five and five.
            p.setBrush(i < 5 ? kMark : kFill);
            p.drawEllipse(QPointF(r.left() + bead * (i + 1), y), bead * 0.45, bead * 0.45);
        }
    }
}

void jumpOverTen(QPainter& p, const QRect& r) {
    const qreal step = r.width() / 20.0;
    // In MotifPlace a step is 12 pixels, so 8, 10 and 15 lie 96, 120 and 180 pixels from the left.
    const qreal base = r.bottom() - 40;
    p.setPen(QPen(kLine, 3));
    p.drawLine(QPointF(r.left(), base), QPointF(r.right(), base));
    for (int i = 0; i <= 20; ++i) {
        const qreal x = r.left() + i * step;
        // Ten is tested before five, because a multiple of ten is also one of five and would
        // otherwise get the shorter tick.
        const qreal tick = i % 10 == 0 ? 16 : i % 5 == 0 ? 10 : 6;
        p.drawLine(QPointF(x, base - tick), QPointF(x, base + tick));
    }
    // Two hops that meet at the ten: 8 to 10, then 10 to 15.
    p.setPen(QPen(kMark, 4, Qt::SolidLine, Qt::RoundCap));
    // Without this a brush left in the painter would fill the area under the hops.
    p.setBrush(Qt::NoBrush);
    QPainterPath hops(QPointF(r.left() + 8 * step, base - 8));
    // The middle point of quadTo pulls the curve without lying on it: heights of 8, 70 and 8 give
    // a top of 39 above the line, and the larger hop reaches 64.
    hops.quadTo(QPointF(r.left() + 9 * step, base - 70), QPointF(r.left() + 10 * step, base - 8));
    hops.quadTo(QPointF(r.left() + 12.5 * step, base - 120),
                QPointF(r.left() + 15 * step, base - 8));
    p.drawPath(hops);
}

void hundredSquare(QPainter& p, const QRect& r) {
    const qreal cell = std::min(r.width(), r.height()) / 10.0;
    const QPointF origin(r.center().x() - 5 * cell, r.center().y() - 5 * cell);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            p.setPen(QPen(kLine, 1));
            // The last column and the last row are tinted, 19 cells with the shared corner counted
            // once.
            p.setBrush(col == 9 || row == 9 ? kMarkSoft : kFill);
            p.drawRect(QRectF(origin.x() + col * cell, origin.y() + row * cell, cell, cell));
        }
}

void dotArray(QPainter& p, const QRect& r) {
    const int rows = 4;
    const int cols = 6;
    const qreal gap = std::min(r.width() / qreal(cols), r.height() / qreal(rows));
    // This is the centre of the first dot, not a corner, hence one gap less than there are dots in
    // each direction. The border below starts half a gap further out and so encloses whole dots.
    const QPointF origin(r.center().x() - gap * (cols - 1) / 2.0,
                         r.center().y() - gap * (rows - 1) / 2.0);
    p.setPen(QPen(kLine, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(origin.x() - gap / 2, origin.y() - gap / 2, gap * cols, gap * rows),
                      12, 12);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            p.setBrush(row % 2 == 0 ? kMark : kMarkSoft);
            p.drawEllipse(QPointF(origin.x() + col * gap, origin.y() + row * gap), gap / 4,
                          gap / 4);
        }
}

} // namespace

void PaintModuleMotif(QPainter& painter, ModuleMotif motif, const QRect& place) {
    // Save and restore keep the pen, brush and antialiasing set here from reaching what the caller
    // paints next. With no default case, a motif without a case of its own draws nothing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (motif) {
    case ModuleMotif::Dots:
        dice(painter, place);
        break;
    case ModuleMotif::Blocks:
        tenFrame(painter, place);
        break;
    case ModuleMotif::Ladder:
        beadFrame(painter, place);
        break;
    case ModuleMotif::Bridge:
        jumpOverTen(painter, place);
        break;
    case ModuleMotif::Hundred:
        hundredSquare(painter, place);
        break;
    case ModuleMotif::Grid:
        dotArray(painter, place);
        break;
    }
    painter.restore();
}

} // namespace vnt::automation
