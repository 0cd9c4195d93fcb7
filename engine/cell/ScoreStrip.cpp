/*
 * Lays out and paints a strip of coloured squares, one per item. setColumns() resets the colours
 * and settles the column width, the squares per row and the number of rows, which cellRect() then
 * turns into positions for paintEvent(). The fit is worked out in setColumns() alone, so the strip
 * must have its place in the window before that call.
 */
#include "engine/cell/ScoreStrip.h"

#include <QPainter>
#include <algorithm>

namespace vnt {

ScoreStrip::ScoreStrip(QWidget* parent, Look look)
    : QWidget(parent), look_(look), columnWidth_(look.columnWidth) {
}

int ScoreStrip::availableWidth() const {
    const QWidget* frame = window();
    if (!frame || frame == this)
        return 0; // no window to fit: as wide as the items need
    // The position counts from the parent, so it is mapped to the window before being taken from
    // the window's width.
    const int left = parentWidget() ? parentWidget()->mapTo(frame, pos()).x() : pos().x();
    return std::max(0, frame->width() - left - look_.rightMargin);
}

void ScoreStrip::setColumns(int count) {
    colours_ = QList<TColor>(count, clWhite);
    columnWidth_ = look_.columnWidth;
    perRow_ = std::max(1, count);
    rows_ = 1;
    const int available = availableWidth() - look_.trailing;
    if (available > 0 && count * (columnWidth_ + 1) > available) {
        // With 200 pixels available, 50 items of 15 do not fit: 200 / 50 - 1 is 3, raised to the
        // minimum of 4. Then 200 / 5 gives 40 per row, and rounding up gives 2 rows.
        columnWidth_ = std::max(kMinColumnWidth, available / count - 1);
        perRow_ = std::max(1, available / (columnWidth_ + 1));
        rows_ = (count + perRow_ - 1) / perRow_;
    }
    const int columns = std::min(perRow_, count);
    setFixedSize(std::max(1, columns * (columnWidth_ + 1) + look_.trailing), look_.height);
    update();
}

void ScoreStrip::setColumn(int index, TColor colour) {
    if (index < 0 || index >= colours_.size())
        return;
    colours_[index] = colour;
    update();
}

QRect ScoreStrip::cellRect(int index) const {
    if (rows_ <= 1)
        return QRect(index * (columnWidth_ + 1), 0, columnWidth_, look_.cellHeight);
    // Several rows share the strip's height, each with a pixel between them.
    const int rowHeight = std::max(2, (look_.height - (rows_ - 1)) / rows_ - 1);
    const int row = index / perRow_;
    // A strip 17 high with 2 rows has rowHeight 7 and rows at y 0 and 9. The frame reaches one
    // pixel past the fill, so the second row ends on pixel 16, the strip's last.
    return QRect((index % perRow_) * (columnWidth_ + 1), row * (rowHeight + 1 + 1), columnWidth_,
                 rowHeight);
}

void ScoreStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < colours_.size(); ++i) {
        const QRect cell = cellRect(i);
        painter.fillRect(cell, colorFromBgr(colours_[i]));
        painter.setPen(colorFromBgr(clGray));
        painter.drawRect(cell);
    }
}

} // namespace vnt
