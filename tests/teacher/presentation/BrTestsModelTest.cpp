// The layout of the test sheets on plain values: blocks of sums, of clocks and of money on
// the 4 x 4 and 4 x 2 sheets, the count of blocks and the level numbers above them.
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

TestBlock Money(int level) {
    return {20,
            level,
            {"1,00 + 0,50 = [150 eurocent]", "2,00 + 1,00 = [3 euro]",
             "10,00 + 5,00 + 2,00 = [17 euro]"}};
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

// A money block puts its questions in a grid and the room for the amounts in the grid
// beside it, from an even grid on, the same on both sheets; the answer sheet has the
// amounts in that room, beside the questions.
TEST(BrTestsModel, MoneyBlockTakesTwoGridsSideBySide) {
    const QStringList questions = {
        "6.", "1,00 + 0,50 =", "2,00 + 1,00 =", "10,00 + 5,00 + 2,00 =", "", ""};
    const QStringList answers = {"", "150 eurocent", "3 euro", "17 euro", "", ""};
    const QStringList empty(6, QString());
    const struct {
        TestSheetKind kind;
        QList<TestBlock> blocks;
        int firstGrid; // of the money block
    } cases[] = {
        // After one block of sums the second grid stays empty on either sheet.
        {TestSheetKind::Grid4x4, {Sums(5), Money(6), Sums(7)}, 2},
        {TestSheetKind::Grid4x2, {Sums(5), Money(6), Sums(7)}, 2},
        // After two blocks the pair follows at once.
        {TestSheetKind::Grid4x4, {Sums(4), Sums(5), Money(6), Sums(7)}, 2},
        {TestSheetKind::Grid4x2, {Sums(4), Sums(5), Money(6), Sums(7)}, 2},
        {TestSheetKind::Grid4x4, {Money(6), Sums(7)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstGrid + 10 * int(c.kind) + 100 * int(c.blocks.size()));
        const TestSheetLayout layout = LayoutTestSheet(c.blocks, c.kind, 16, true);
        EXPECT_EQ(layout.blocks, c.blocks.size());
        ASSERT_EQ(layout.grids.size(), c.firstGrid + 3);
        if (c.firstGrid == 2 && c.blocks.size() == 3) {
            EXPECT_TRUE(layout.grids[1].sheetRows.isEmpty()); // the empty grid
            EXPECT_TRUE(layout.grids[1].answerRows.isEmpty());
        }
        const TestGrid& left = layout.grids[c.firstGrid];
        const TestGrid& right = layout.grids[c.firstGrid + 1];
        EXPECT_FALSE(left.clockItem);
        EXPECT_EQ(left.sheetRows, questions);
        EXPECT_EQ(left.answerRows, questions);
        EXPECT_EQ(right.sheetRows, empty);
        EXPECT_EQ(right.answerRows, answers);
        EXPECT_EQ(layout.grids[c.firstGrid + 2].sheetRows.first(), QStringLiteral("7."));
    }
    // Without the number box the level goes from the question grid too.
    EXPECT_EQ(LayoutTestSheet({Money(6)}, TestSheetKind::Grid4x4, 1, false).grids[0].sheetRows[0],
              QString());
}

TEST(BrTestsModel, MoneyBlockThatFindsNoPairOfGridsLeftIsNotLaidOut) {
    QList<TestBlock> blocks;
    for (int level = 1; level <= 7; ++level)
        blocks << Sums(level);
    blocks << Money(8);
    // The 4 x 2 sheet has one grid left after seven blocks of sums.
    const TestSheetLayout wide = LayoutTestSheet(blocks, TestSheetKind::Grid4x2, 8, true);
    EXPECT_EQ(wide.grids.size(), 7);
    EXPECT_EQ(wide.blocks, 7);
    // The 4 x 4 sheet lays it out in its ninth and tenth grids, after an empty eighth.
    const TestSheetLayout narrow = LayoutTestSheet(blocks, TestSheetKind::Grid4x4, 16, true);
    ASSERT_EQ(narrow.grids.size(), 10);
    EXPECT_EQ(narrow.blocks, 8);
    EXPECT_EQ(narrow.grids[8].sheetRows.first(), QStringLiteral("8."));
}

TEST(BrTestsModel, TitlesOfTheAnswerSheets) {
    EXPECT_EQ(TestSheetTitle(QStringLiteral("Kop")), QStringLiteral("Uitkomstenblad Kop"));
}
