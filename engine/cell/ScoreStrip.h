#pragma once

#include "engine/core/Colors.h"

#include <QList>
#include <QWidget>

namespace vnt {

// The row of small squares under an exercise: one per item, white until the item is
// answered, then coloured (green right, red wrong or late). The exercises draw their
// squares at different heights, so the look is given at construction.
//
// The strip always fits its window: it ends rightMargin pixels before the window's right
// edge (where the exercises show the page number). When the items do not fit at the
// look's width, the squares become narrower, down to kMinColumnWidth; when even those do
// not fit, the squares go on in further rows within the strip's height.
class ScoreStrip final : public QWidget {
public:
    struct Look {
        int columnWidth = 15;
        int cellHeight = 15;  // of a square's fill, its frame one pixel more
        int height = 17;      // of the whole strip
        int trailing = 1;     // pixels after the last column, so its frame shows
        int rightMargin = 56; // pixels of the window kept free right of the strip
    };
    static constexpr int kMinColumnWidth = 4;

    ScoreStrip(QWidget* parent, Look look);

    void setColumns(int count);
    void setColumn(int index, TColor colour);
    TColor column(int index) const { return colours_.value(index, clWhite); }

    // Where the square of an item lies in the strip.
    QRect cellRect(int index) const;
    int rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int availableWidth() const;

    Look look_;
    QList<TColor> colours_;
    int columnWidth_ = 15;
    int perRow_ = 1;
    int rows_ = 1;
};

} // namespace vnt
