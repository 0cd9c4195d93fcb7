// Five in a row without a screen: the board as a recording view keeps it, clicked by index.
#include "plugins/lists/fiveinarow/core/FiveInARowSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/plugins/lists/ListTestRuns.h"
#include "tests/support/SeededRandomSource.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::lists::fiveinarow;
using namespace vnt::test;

namespace {

// Tests the board rules, the search for five in a line and the session, with a view that keeps the
// board as plain data. begin makes a session from a list of sums and starts it, which fills the
// board and shows a number. clickRight then plays as a pupil would: it works out the sums on the
// recorded board and clicks one that fits. Cells are known by their index, counted down the first
// column first, and Stop leaves the result in the recording store.
class BoardRecorder final : public FiveInARowView {
public:
    FrameRecord frame;
    QStringList board;
    // Empty while no number is shown, which is how the tests see that no sums are left to ask for.
    std::optional<int> number;
    QSet<int> green;
    QList<int> flashed;
    int flashes = 0;
    bool enabled = true;

    void showBalloon(const QString& text) override { frame.balloons << text; }
    void closeWindow() override { frame.closed = true; }
    void setUpBoard(const QStringList& texts) override { board = texts; }
    void showNumber(int value) override { number = value; }
    void clearNumber() override { number.reset(); }
    void markGreen(int index) override { green.insert(index); }
    void flashCells(const QList<int>& indexes, int count) override {
        flashed = indexes;
        flashes = count;
    }
    void setBoardEnabled(bool on) override { enabled = on; }
};

class FiveInARowTest : public ::testing::Test {
protected:
    void SetUp() override { DoSaveWorkReports = true; }
    // All lines are asked for as items, the ones that cannot be worked out too; the session itself
    // has to drop those.
    void begin(const QStringList& items, bool testing = false) {
        ListSettings s = settingsFor(items, int(items.size()));
        s.screen = 55;
        s.testing = testing;
        s.header = "{h}Vijf op een rij - 2-3-2026";
        session = std::make_unique<FiveInARowSession>(std::move(s), plist, view, store);
        session->start();
    }
    // Clicks the first open sum among the indexes that makes the number shown.
    bool clickRight(const QList<int>& among) {
        // Sums with the same outcome are equally good, so the first open one is taken. False means
        // that no open sum fits, and this ends the loops that play a board to its end.
        for (int index : among)
            if (!session->isGreen(index) &&
                WorkOut(SumOf(view.board.value(index)), session->boardOperator()) ==
                    session->number()) {
                session->sumClicked(index);
                return true;
            }
        return false;
    }

    SeededRandomSource random{11};
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    BoardRecorder view;
    RecordingStore store;
    // Last member, so it goes before the plist, view and store it was built with.
    std::unique_ptr<FiveInARowSession> session;
};

QList<int> allCells() {
    QList<int> cells;
    for (int k = 0; k < kCells; ++k)
        cells << k;
    return cells;
}

} // namespace

TEST(FiveInARowRules, SumsAreWorkedOutSafely) {
    struct Case {
        const char* sum;
        char op;
        std::optional<int> outcome;
    };
    // Division keeps the whole part, so 12:5 is 2, and 10-12 may go below zero. There is no
    // outcome for a division by zero, text that is no number, an operator other than the one asked
    // for, or a result too big for an int: 99999x99999 is 9999800001.
    const Case cases[] = {
        {"3+4", '+', 7},
        {"9-4", '-', 5},
        {"3x4", 'x', 12},
        {"12:5", ':', 2},
        {"7:0", ':', std::nullopt},
        {"a+1", '+', std::nullopt},
        {"", '+', std::nullopt},
        {"3+4", '-', std::nullopt},
        {"2147483647+1", '+', std::nullopt},
        {"99999x99999", 'x', std::nullopt},
        {"10-12", '-', -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkOut(c.sum, QChar(c.op)), c.outcome) << c.sum;
    // The board text loses its spaces and the equals sign but keeps the bracketed answer; SumOf
    // drops that too, leaving what WorkOut can read.
    EXPECT_EQ(BoardText("3 + 4 = [7]"), "3+4[7]");
    EXPECT_EQ(SumOf("3 + 4 = [7]"), "3+4");
    // The first line with an operator decides: 10 has none, so 5-3 gives the minus although a plus
    // comes later.
    EXPECT_EQ(BoardOperator({"10", "5-3", "2+2"}), QChar('-'));
    EXPECT_EQ(BoardOperator({"6:3x2"}), QChar('x')) << "in the order + - x :";
    EXPECT_TRUE(BoardOperator({"10", "12"}).isNull());
}

TEST(FiveInARowRules, FiveInEveryDirectionAndNotFour) {
    struct Case {
        QList<QPoint> green;
        int flashes; // 0: none found
    };
    // Points are column and row, counted from 1. Five along a row flash 6 times, five down a
    // column or on a slant 10 times. The last three rows must fail: four only, five with a gap at
    // column 3, and three at the end of row 1 followed by two at the start of row 2, which do not
    // join up.
    const Case cases[] = {
        {{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, 6},
        {{{6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 10}}, 6},
        {{{4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}}, 10},
        {{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 10},
        {{{6, 10}, {7, 9}, {8, 8}, {9, 7}, {10, 6}}, 10},
        {{{1, 3}, {2, 3}, {3, 3}, {4, 3}}, 0},
        {{{1, 3}, {2, 3}, {4, 3}, {5, 3}, {6, 3}}, 0},
        {{{8, 1}, {9, 1}, {10, 1}, {1, 2}, {2, 2}}, 0},
    };
    for (const Case& c : cases) {
        const std::optional<FiveFound> found = FindFiveInARow(
            [&](int column, int row) { return c.green.contains(QPoint(column, row)); });
        EXPECT_EQ(found ? found->flashes : 0, c.flashes) << c.green.first().x();
        // Compared as sets, since the order in which the cells are found does not matter.
        if (found)
            EXPECT_EQ(QSet<QPoint>(found->cells.begin(), found->cells.end()),
                      QSet<QPoint>(c.green.begin(), c.green.end()));
    }
}

TEST_F(FiveInARowTest, TheBoardFillsColumnByColumnAndTheNumbersCycle) {
    // The outcomes are 2, 2, 6 and 8, so two cells fit the number 2.
    begin({"1 + 1 = [2]", "2 + 0", "3 + 3", "4 + 4"});
    EXPECT_EQ(view.board.mid(0, 4), (QStringList{"1+1[2]", "2+0", "3+3", "4+4"}));
    EXPECT_EQ(view.frame.balloons.last(),
              "Maak 5 op een rij, recht of schuin.\rKijk naar het getal. Welke som hoort erbij?");
    ASSERT_TRUE(view.number);
    // An empty cell, a wrong sum and a green one.
    session->sumClicked(50);
    // Picks a cell that cannot be right: cell 3 makes 8 when 6 is asked, and cell 2 makes 6 when 2
    // or 8 is asked.
    const int wrong = *view.number == 6 ? 3 : 2;
    session->sumClicked(wrong);
    EXPECT_TRUE(view.green.isEmpty());
    ASSERT_TRUE(clickRight({0, 1, 2, 3}));
    // Exactly one cell is green at this point, so the first in the set is the one just clicked.
    const int picked = *view.green.begin();
    session->sumClicked(picked);
    EXPECT_EQ(view.frame.balloons.last(), "Die heb je al gekozen.");
    // Whatever comes next has an open sum, until every sum is green.
    while (clickRight({0, 1, 2, 3})) {
    }
    EXPECT_EQ(view.green.size(), 4);
    EXPECT_FALSE(view.number);
    EXPECT_EQ(view.frame.balloons.last(),
              "Er zijn geen sommen meer over.\r\nKlik op de knop Stop.");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    // Four sums can never make a line of five, so a board played to its end without a line counts
    // as aborted.
    EXPECT_EQ(store.written->afgebroken, 1);
    EXPECT_FALSE(store.written->resultsOK);
}

TEST_F(FiveInARowTest, FiveInAColumnFinishesAndStopWritesAWonPractice) {
    QStringList items;
    for (int k = 1; k <= 5; ++k)
        items << QString("%1 + 0").arg(k);
    // Asks for a test on purpose, to see that the session turns it into practice.
    begin(items, true);
    EXPECT_EQ(session->settings().testing, false) << "the game knows no test";
    // Every sum has an outcome of its own, so each number has one cell that fits, and the fifth
    // click completes the column whatever the order.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(clickRight({0, 1, 2, 3, 4}));
    EXPECT_TRUE(session->finished());
    EXPECT_EQ(view.flashes, 10);
    EXPECT_EQ(QSet<int>(view.flashed.begin(), view.flashed.end()), (QSet<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(view.enabled);
    EXPECT_TRUE(view.frame.balloons.last().endsWith(" Je bent klaar. Klik op Stop."));
    // Still answered after the game is over, and it adds the {i} line to the report checked below.
    session->helpClicked();
    EXPECT_EQ(view.frame.balloons.last(), "\r\nKlik op de knop Stop.");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->afgebroken, 0);
    EXPECT_TRUE(store.written->resultsOK);
    EXPECT_EQ(store.written->status, "Oefenen");
    EXPECT_TRUE(store.written->leaveSettingsRecord);
    EXPECT_EQ(store.written->itemCount, session->done());
    EXPECT_EQ(store.written->percCorrect, 0);
    EXPECT_EQ(store.written->correctCount, 0);
    EXPECT_EQ(store.written->report, "{h}Vijf op een rij - 2-3-2026\r\n"
                                     "Bij deze oefening heb ik geen fouten genoteerd, omdat \r\n"
                                     "het spelelement bij deze oefening daarvoor te groot is. \r\n"
                                     "{i}Anna vraagt om uitleg van de oefening\r\n");
}

TEST_F(FiveInARowTest, LinesThatCannotBeWorkedOutAreNoItemsAndNotOnTheBoard) {
    // Four lines fall away: a division by zero, an x for a number, a number too big for an int and
    // one with a comma. Left are 4:2, 9:3 and 6:3, with the outcomes 2, 3 and 2.
    begin({"8 : 0", "4 : 2", "x + 1", "9 : 3", "99999999999 : 3", "3,5 : 1", "6 : 3"});
    EXPECT_EQ(session->boardOperator(), QChar(':'));
    // Only the sums that can be worked out fill the board, in the list's order, so every
    // line of five on it can be made.
    EXPECT_EQ(view.board, (QStringList{"4:2", "9:3", "6:3"}));
    EXPECT_EQ(session->numbers().size(), 3);
    QSet<int> shown;
    // The check on view.number comes first, because it is read in the body. Three sums are clicked
    // but the set holds two numbers, as 2 is shown twice.
    for (int i = 0; i < 3 && view.number; ++i) {
        shown.insert(*view.number);
        ASSERT_TRUE(clickRight({0, 1, 2}));
    }
    EXPECT_EQ(shown, (QSet<int>{2, 3}));
    EXPECT_FALSE(view.number);
}

TEST_F(FiveInARowTest, AListOfSumsThatCannotBeWorkedOutHasNothingToPractise) {
    begin({"tien", "elf"});
    EXPECT_TRUE(view.frame.balloons.last().startsWith("Bij deze oefening staan geen sommen."));
    // With no sums at all there is no result to keep, unlike a board that was stopped without a
    // line, which is written as aborted.
    session->stopClicked();
    EXPECT_FALSE(store.written);
}

TEST_F(FiveInARowTest, OnlyTheHundredSumsOnTheBoardGiveNumbers) {
    QStringList items;
    // The outcomes run from 1001 to 1101 and all differ. The 101st sum falls outside the hundred
    // cells, so a number made from it could never be answered.
    for (int k = 1; k <= 101; ++k)
        items << QString("%1 + 1000").arg(k);
    begin(items);
    EXPECT_EQ(view.board.size(), 100);
    EXPECT_EQ(session->numbers().size(), 100);
    EXPECT_FALSE(session->numbers().contains("101+1000")) << "it has no cell to click";
}
