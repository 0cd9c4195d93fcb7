// A title's font: bold, grown by a factor of the font it starts from or set to fixed points.
#include "platform/ui/TitleFont.h"

#include <gtest/gtest.h>

using namespace vnt;

TEST(TitleFont, IsBoldAndGrowsByItsFactorOrTakesItsPoints) {
    QFont base(QStringLiteral("Liberation Sans"));
    base.setPointSizeF(10);
    const struct {
        TitleSize size;
        qreal points;
    } cases[] = {
        {TitleSize::times(1.3), 13},
        {TitleSize::times(1.8), 18},
        {TitleSize::points(14), 14},
        {TitleSize::points(9), 9},
    };
    for (const auto& c : cases) {
        const QFont title = TitleFont(base, c.size);
        EXPECT_TRUE(title.bold());
        EXPECT_DOUBLE_EQ(title.pointSizeF(), c.points);
        EXPECT_EQ(title.family(), base.family());
    }
}
