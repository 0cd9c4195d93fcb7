// The layout of the test sheets on plain values: blocks of sums and of clocks on the 4 x 4
// and 4 x 2 sheets, the count of blocks and the level numbers above them.
#include "teacher/presentation/BrTestsModel.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;
using sheets::TestBlock;

namespace {

TestBlock Sums(int level, int count = 5) {
    TestBlock block{3, level, {}};
    for (int n = 0; n < 5; ++n)
        block.Items << (n < count
                            ? QStringLiteral("%1 + %2 = [%3]").arg(level).arg(n).arg(level + n)
                            : QString());
    return block;
}

TestBlock Clocks(int screen, int level) {
    return {screen,
            level,
            {"kwart over drie [3:15]", "twaalf uur [12:00]", "half zeven [6:30]",
             "kwart voor tien [9:45]", "tien over twee [2:10]"}};
}

} // namespace

TEST(BrTestsModel, CountOfBlocksDecidesHowManyAreLaidOut) {
    QList<TestBlock> blocks;
    for (int level = 1; level <= 20; ++level)
        blocks << Sums(level);
    const struct {
        int count;
        TestSheetKind kind;
        int grids;
    } cases[] = {
        {1, TestSheetKind::Grid4x4, 1},   {3, TestSheetKind::Grid4x4, 3},
        {16, TestSheetKind::Grid4x4, 16}, {16, TestSheetKind::Grid4x2, 8},
        {3, TestSheetKind::Grid4x2, 3},
    };
    for (const auto& c : cases) {
        const TestSheetLayout layout = LayoutTestSheet(blocks, c.kind, c.count, true);
        EXPECT_EQ(layout.grids.size(), c.grids) << c.count;
        EXPECT_EQ(layout.grids.last().sheetRows.first(), QString::number(c.grids) + ".");
    }
    EXPECT_EQ(LayoutTestSheet(blocks.mid(0, 5), TestSheetKind::Grid4x4, 3, true).grids.size(), 3);
    EXPECT_EQ(ClampTestBlockCount(0, TestSheetKind::Grid4x4), 1);
    EXPECT_EQ(ClampTestBlockCount(20, TestSheetKind::Grid4x4), 16);
    EXPECT_EQ(ClampTestBlockCount(12, TestSheetKind::Grid4x2), 8);
}

TEST(BrTestsModel, SumsBlockShowsBlanksOnTheSheetAndAnswersBesideTheLevel) {
    const TestSheetLayout layout =
        LayoutTestSheet({Sums(7, 2), Sums(8)}, TestSheetKind::Grid4x4, 16, true);
    ASSERT_EQ(layout.grids.size(), 2);
    const TestGrid& shortBlock = layout.grids[0];
    EXPECT_EQ(shortBlock.sheetRows, QStringList({"7.", "7 + 0 =    ", "7 + 1 =    ", "", "", ""}));
    EXPECT_EQ(shortBlock.answerRows, QStringList({"7.", "7", "8", "", "", ""}));
    EXPECT_EQ(layout.grids[1].answerRows.first(), QStringLiteral("8."));
    // Without the number box the levels go from both sheets.
    const TestSheetLayout plain = LayoutTestSheet({Sums(7)}, TestSheetKind::Grid4x4, 16, false);
    EXPECT_EQ(plain.grids[0].sheetRows.first(), QString());
    EXPECT_EQ(plain.grids[0].answerRows.first(), QString());
}

TEST(BrTestsModel, ClockBlockTakesAGridAndAPictureForEachItem) {
    const TestSheetLayout layout =
        LayoutTestSheet({Clocks(13, 4), Sums(5)}, TestSheetKind::Grid4x4, 16, true);
    ASSERT_EQ(layout.grids.size(), 6);
    for (int g = 0; g < 5; ++g) {
        const TestGrid& grid = layout.grids[g];
        EXPECT_TRUE(grid.clockItem);
        EXPECT_EQ(grid.pictureNo, g + 1);
        EXPECT_EQ(grid.picture, TestClock::Analogue);
        EXPECT_TRUE(grid.drawHands);
        EXPECT_EQ(grid.lineText, QStringLiteral("__________________"));
        EXPECT_EQ(grid.sheetRows, QStringList{g == 0 ? QStringLiteral("4.") : QString()});
    }
    EXPECT_EQ(layout.grids[0].time, QStringLiteral("3:15"));
    // The child writes the time the clock shows: that time is the answer.
    EXPECT_EQ(layout.grids[0].answerRows, QStringList{QStringLiteral("3:15")});
    EXPECT_FALSE(layout.grids[5].clockItem); // the next block starts at the sixth grid
    EXPECT_EQ(layout.grids[5].sheetRows.first(), QStringLiteral("5."));
}

TEST(BrTestsModel, ClockScreensChooseTheirPictureAndLine) {
    const struct {
        int screen;
        TestClock picture;
        bool hands, time;
        QString line;
    } cases[] = {
        {13, TestClock::Analogue, true, false, "__________________"},
        {14, TestClock::Analogue, false, false, "kwart over drie"},
        {15, TestClock::Digital, false, true, "__________________"},
        {16, TestClock::Digital, false, false, "kwart over drie"},
        {17, TestClock::Digital, false, true, "in welk deel van de dag valt dit"},
    };
    for (const auto& c : cases) {
        const TestGrid grid =
            LayoutTestSheet({Clocks(c.screen, 1)}, TestSheetKind::Grid4x4, 1, true).grids.first();
        EXPECT_EQ(grid.picture, c.picture) << c.screen;
        EXPECT_EQ(grid.drawHands, c.hands) << c.screen;
        EXPECT_EQ(grid.drawTime, c.time) << c.screen;
        EXPECT_EQ(grid.lineText, c.line) << c.screen;
    }
    // On the 4 x 2 sheet a clock block is a block of sums; so are the sum screens above 17.
    EXPECT_FALSE(
        LayoutTestSheet({Clocks(13, 1)}, TestSheetKind::Grid4x2, 1, true).grids[0].clockItem);
    EXPECT_FALSE(
        LayoutTestSheet({Clocks(40, 1)}, TestSheetKind::Grid4x4, 1, true).grids[0].clockItem);
}

TEST(BrTestsModel, ClockBlockFromTheThirteenthGridStopsWhereTheSheetEnds) {
    QList<TestBlock> blocks;
    for (int level = 1; level <= 12; ++level)
        blocks << Sums(level);
    blocks << Clocks(14, 13) << Sums(14);
    const TestSheetLayout layout = LayoutTestSheet(blocks, TestSheetKind::Grid4x4, 16, true);
    ASSERT_EQ(layout.grids.size(), 16);
    EXPECT_TRUE(layout.grids[12].clockItem);
    EXPECT_EQ(layout.grids[15].answerRows, QStringList{QStringLiteral("kwart voor tien")});
    EXPECT_EQ(layout.grids[15].pictureNo, 4);
    EXPECT_EQ(layout.blocks, 13);
}

TEST(BrTestsModel, TitlesOfTheAnswerSheets) {
    EXPECT_EQ(TestSheetTitle(QStringLiteral("Kop")), QStringLiteral("Uitkomstenblad Kop"));
}
