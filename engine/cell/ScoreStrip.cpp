#include "engine/cell/ScoreStrip.h"

#include <QPainter>
#include <algorithm>

namespace vnt {

ScoreStrip::ScoreStrip(QWidget* parent, Look look) : QWidget(parent), look_(look) {
}

void ScoreStrip::setColumns(int count) {
    colours_ = QList<TColor>(count, clWhite);
    setFixedSize(std::max(1, count * (look_.columnWidth + 1) + look_.trailing), look_.height);
    update();
}

void ScoreStrip::setColumn(int index, TColor colour) {
    if (index < 0 || index >= colours_.size())
        return;
    colours_[index] = colour;
    update();
}

void ScoreStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < colours_.size(); ++i) {
        const QRect cell(i * (look_.columnWidth + 1), 0, look_.columnWidth, look_.cellHeight);
        painter.fillRect(cell, colorFromBgr(colours_[i]));
        painter.setPen(colorFromBgr(clGray));
        painter.drawRect(cell);
    }
}

} // namespace vnt
