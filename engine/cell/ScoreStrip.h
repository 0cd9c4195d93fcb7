#pragma once

#include "engine/core/Colors.h"

#include <QList>
#include <QWidget>

namespace vnt {

// The row of small squares under an exercise: one per item, white until the item is
// answered, then coloured (green right, red wrong or late). The exercises draw their
// squares at different heights, so the look is given at construction.
class ScoreStrip final : public QWidget {
public:
    struct Look {
        int columnWidth = 15;
        int cellHeight = 15; // of a square's fill, its frame one pixel more
        int height = 17;     // of the whole strip
        int trailing = 1;    // pixels after the last column, so its frame shows
    };
    ScoreStrip(QWidget* parent, Look look);

    void setColumns(int count);
    void setColumn(int index, TColor colour);
    TColor column(int index) const { return colours_.value(index, clWhite); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Look look_;
    QList<TColor> colours_;
};

} // namespace vnt
