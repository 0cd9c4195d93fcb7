#include "engine/cell/ScoreStrip.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

// Every item's square lies inside the strip, no two squares share a pixel, and the strip
// ends before the window's page-number corner, for every list length an exercise has.
TEST(ScoreStrip, AlwaysFitsItsWindowWithEverySquareInside) {
    for (const ScoreStrip::Look look :
         {ScoreStrip::Look{.columnWidth = 15, .cellHeight = 19, .height = 20, .trailing = 0},
          ScoreStrip::Look{.columnWidth = 15, .cellHeight = 15, .height = 17, .trailing = 1}}) {
        QWidget window;
        window.setFixedSize(1024, 768);
        QWidget panel(&window);
        panel.move(12, 673);
        ScoreStrip strip(&panel, look);
        for (int count = 1; count <= 600; ++count) {
            SCOPED_TRACE(count);
            strip.setColumns(count);
            EXPECT_LE(12 + strip.width(), 1024 - look.rightMargin);
            EXPECT_EQ(strip.height(), look.height);
            const QRect inside(0, 0, strip.width(), strip.height());
            QRect previous;
            for (int i = 0; i < count; ++i) {
                // A square's frame is one pixel wider and higher than its fill.
                const QRect square = strip.cellRect(i).adjusted(0, 0, 1, 1);
                ASSERT_TRUE(inside.contains(square)) << i;
                ASSERT_GE(square.width(), ScoreStrip::kMinColumnWidth) << i;
                if (i > 0)
                    ASSERT_FALSE(square.adjusted(0, 0, -1, -1).intersects(previous)) << i;
                previous = square.adjusted(0, 0, -1, -1);
            }
        }
        // Few items keep the full squares on one row; the tables' 121 sums fit on one row
        // of narrower squares.
        strip.setColumns(2);
        EXPECT_EQ(strip.width(), 2 * 16 + look.trailing);
        strip.setColumns(121);
        EXPECT_EQ(strip.rows(), 1);
        EXPECT_LT(strip.cellRect(120).width(), 15);
        strip.setColumns(400);
        EXPECT_GT(strip.rows(), 1);
    }
}

} // namespace
