// The falling-stacks game without a screen: a recording view stands in for the blocks and
// the timers, and the test ticks the fall itself.
#include "plugins/lists/stacks/core/StacksSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/plugins/lists/ListTestRuns.h"
#include "tests/support/SeededRandomSource.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::lists::stacks;
using namespace vnt::test;

namespace {

// Blocks are known by their tag: the list keeps the order in which they came, and the map keeps
// the latest place of each. Target and score start at -1, so that a shown 0 differs from nothing
// shown.
class StacksRecorder final : public StacksView {
public:
    FrameRecord frame;
    int target = -1;
    int score = -1;
    bool steering = false;
    QList<int> blocks;
    QMap<int, QPoint> places;
    QList<int> flashed;
    int timer = 0; // the running fall timer's interval, 0 when stopped
    int pause = 0;

    void showBalloon(const QString& text) override { frame.balloons << text; }
    void closeWindow() override { frame.closed = true; }
    void showTarget(int value) override { target = value; }
    void showScore(int value) override { score = value; }
    void setSteeringEnabled(bool enabled) override { steering = enabled; }
    void newBlock(int tag, const QString&, QPoint place) override {
        blocks << tag;
        places[tag] = place;
    }
    void moveBlock(int tag, QPoint place) override { places[tag] = place; }
    void flashBlocks(const QList<int>& tags) override { flashed = tags; }
    void startTimer(int ms) override { timer = ms; }
    void stopTimer() override { timer = 0; }
    void startPause(int ms) override { pause = ms; }
};

class StacksTest : public ::testing::Test {
protected:
    void SetUp() override { DoSaveWorkReports = true; }
    void begin(const QStringList& lines, int itemCount = 1) {
        ListSettings s = settingsFor(lines, itemCount);
        s.screen = 31;
        s.header = "{h}Stapelen - 2-3-2026";
        session = std::make_unique<StacksSession>(std::move(s), plist, view, store);
        session->start();
    }
    // Lets the falling block fall until it lands (and the next one comes).
    void fallUntilLanded() {
        // Tag 0 means that no block is falling, and then nothing is ticked. Otherwise ticking
        // stops once another tag, or none, is falling. From 140 to 490 in steps of 25 takes 14
        // ticks, so the limit of 40 is ample and only prevents an endless loop.
        const int tag = session->fallingTag();
        for (int i = 0; i < 40 && session->fallingTag() == tag && tag != 0; ++i)
            session->tick();
    }
    // A new block hangs over column 1, so column 3 takes two steps to the right. Down puts the
    // block at its landing place, and the tick after it makes it land.
    void dropInColumn(int column) {
        for (int c = 1; c < column; ++c)
            session->steer(StacksSession::Steer::Right);
        session->steer(StacksSession::Steer::Down);
        session->tick();
    }

    // A fixed seed repeats the same draws. The lists played in these tests have one value on the
    // line in use, so the blocks do not depend on the seed.
    SeededRandomSource random{3};
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    StacksRecorder view;
    RecordingStore store;
    std::unique_ptr<StacksSession> session;
};

} // namespace

// The column runs from bottom to top, so adding starts at its end: {9, 1, 4} with target 5 gives
// 4, then 5, a group of 2. {3, 3, 5} with target 10 gives 5, 8, 11 and no group. In {2, 8, 1} the
// lower two make 10, but they are not on top.
TEST(StacksRules, TheTopBlocksThatMakeTheTarget) {
    struct Case {
        QList<int> column;
        int target;
        int group;
    };
    const Case cases[] = {
        {{3, 7}, 10, 2}, {{3, 3, 4}, 10, 3}, {{3, 3, 5}, 10, 0}, {{5, 10}, 10, 1},
        {{}, 10, 0},     {{9, 1, 4}, 5, 2},  {{2, 8, 1}, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopGroupSize(c.column, c.target), c.group) << c.column.size();
}

TEST(StacksRules, LinesAreWholeNumbersApartByBlanks) {
    EXPECT_EQ(ReadStackLine("10 1 2 3")->values, (QList<int>{1, 2, 3}));
    const std::optional<StackLine> spaced = ReadStackLine("  12   4  8 ");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->target, 12);
    EXPECT_EQ(spaced->values, (QList<int>{4, 8}));
    // Refused are a target without values, an empty line, letters, a decimal and a number too
    // large for an int.
    for (const char* bad : {"10", "", "10 a 2", "10 2,5", "tien 1 2", "99999999999 1"})
        EXPECT_FALSE(ReadStackLine(bad)) << bad;
    // Lines that cannot be played are passed over, so the second line is the one used.
    EXPECT_EQ(FirstStackLine({"x y", "7 3 4"})->target, 7);
}

// The columns are 90 apart, starting at 427. A block is 50 high and the lowest one has its top at
// 490, so on three blocks the next lands at 490 - 3 * 50 = 340.
TEST(StacksRules, ColumnsAndLanding) {
    EXPECT_EQ(ColumnOf(427), 1);
    EXPECT_EQ(ColumnOf(517), 2);
    EXPECT_EQ(ColumnOf(607), 3);
    EXPECT_EQ(LeftOf(3), 607);
    EXPECT_EQ(LandingTop(0), 490);
    EXPECT_EQ(LandingTop(3), 340);
}

// Follows two blocks of 5: the first falls step by step, the second is dropped onto it. Together
// they make 10, flash, and disappear after the pause, and a third block comes.
TEST_F(StacksTest, ABlockFallsLandsAndTwoFivesMakeTen) {
    begin({"10 5"});
    EXPECT_EQ(view.target, 10);
    EXPECT_EQ(view.frame.balloons.last(),
              "Maak stapels van 10.\rGebruik de pijltjestoetsen of de knoppen.\r\nKlik hier om "
              "te beginnen.");
    session->steer(StacksSession::Steer::Down);
    EXPECT_TRUE(view.blocks.isEmpty()) << "nothing before the balloon was clicked";
    session->balloonClicked();
    ASSERT_EQ(view.blocks, (QList<int>{101}));
    EXPECT_EQ(view.places[101], QPoint(427, 140));
    EXPECT_EQ(view.timer, 1700);
    EXPECT_TRUE(view.steering);
    session->tick();
    EXPECT_EQ(view.places[101], QPoint(427, 165));
    // The first wait is longer, 1700 ms, to give the pupil time to steer. After the first step of
    // 25 the block falls every 400 ms.
    EXPECT_EQ(view.timer, 400);
    fallUntilLanded();
    EXPECT_EQ(view.places[101], QPoint(427, 490));
    EXPECT_EQ(session->column(1), (QList<int>{5}));
    ASSERT_EQ(view.blocks.size(), 2);

    session->steer(StacksSession::Steer::Down);
    EXPECT_FALSE(view.steering);
    // One block lies in the column, so the landing place is 490 - 50 = 440. Steering goes off at
    // once, but the block only counts as landed at the next tick.
    EXPECT_EQ(view.places[102], QPoint(427, 440)) << "dropped at once onto the stack";
    session->tick();
    EXPECT_EQ(view.flashed, (QList<int>{101, 102}));
    EXPECT_EQ(view.pause, 500);
    EXPECT_EQ(session->fallingTag(), 0);
    // While the stack flashes, the landed block is not steered.
    session->steer(StacksSession::Steer::Right);
    EXPECT_EQ(view.places[102], QPoint(427, 440));
    // The test ends the pause itself, as the view only records its length. Only now is the group
    // removed, the score raised and the next block started.
    session->pauseOver();
    EXPECT_EQ(session->score(), 8);
    EXPECT_EQ(view.score, 8);
    EXPECT_TRUE(session->column(1).isEmpty());
    EXPECT_EQ(session->fallingTag(), 103);
}

TEST_F(StacksTest, SteeringStopsAtTheSidesAndAtHigherStacks) {
    begin({"50 2"});
    session->balloonClicked();
    dropInColumn(2);
    dropInColumn(2);
    dropInColumn(2);
    ASSERT_EQ(session->column(2).size(), 3);
    // A new block over column 1 cannot pass the stack of column 2 while it is above it.
    session->steer(StacksSession::Steer::Left);
    EXPECT_EQ(session->fallingPlace(), QPoint(427, 140));
    session->steer(StacksSession::Steer::Right);
    EXPECT_EQ(session->fallingPlace(), QPoint(517, 140)) << "340 is below the block";
    session->steer(StacksSession::Steer::Right);
    session->steer(StacksSession::Steer::Right);
    EXPECT_EQ(session->fallingPlace(), QPoint(607, 140));
    session->steer(StacksSession::Steer::Left);
    session->steer(StacksSession::Steer::Left);
    // Nine steps of 25 bring the block from 140 to 365. That is lower than the top of the stack at
    // 340, so the move to the right must be refused.
    for (int i = 0; i < 9; ++i)
        session->tick(); // down to 365, below the top of column 2 (340)
    EXPECT_EQ(session->fallingPlace(), QPoint(427, 365));
    session->steer(StacksSession::Steer::Right);
    EXPECT_EQ(session->fallingPlace(), QPoint(427, 365)) << "the stack is higher than the block";
}

// The seven blocks have their tops at 490 down to 190. An eighth would have to land at 140,
// exactly where new blocks appear, so the game ends when it is due.
TEST_F(StacksTest, AFullStackEndsTheGameAsItsOneItemWhateverTheListHolds) {
    // Two lines and MaxItems 5: still one game, done when column 1 is full.
    begin({"50 1", "20 2 3"}, 5);
    EXPECT_EQ(session->itemCount(), 1);
    session->balloonClicked();
    for (int i = 0; i < 7; ++i)
        dropInColumn(1);
    EXPECT_TRUE(session->over());
    EXPECT_EQ(session->done(), 1);
    EXPECT_EQ(view.blocks.size(), 7) << "the seventh landing does not end it, the next block does";
    EXPECT_FALSE(view.steering);
    EXPECT_EQ(view.frame.balloons.last(),
              "De stapel is vol! Je hebt 0 punten. \r\nKlik op de knop Stop.");
    session->steer(StacksSession::Steer::Left);
    // Help after the end no longer explains the game; it only repeats how to leave.
    session->helpClicked();
    EXPECT_EQ(view.frame.balloons.last(), "\r\nKlik op de knop Stop.");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->itemCount, 1);
    EXPECT_EQ(store.written->afgebroken, 0);
    // Reaching the end is enough to pass, even though the correct count and the percentage are 0.
    EXPECT_TRUE(store.written->resultsOK);
    EXPECT_EQ(store.written->correctCount, 0);
    EXPECT_EQ(store.written->percCorrect, 0);
    EXPECT_EQ(store.written->denkTijd, "");
    EXPECT_EQ(store.written->report,
              "{h}Stapelen - 2-3-2026\r\n"
              "Bij deze oefening heb ik geen fouten genoteerd, omdat \r\n"
              "het spelelement bij deze oefening daarvoor te groot is. \r\n");
    EXPECT_TRUE(view.frame.closed);
}

// Unlike the other games, which may first give advice, stopping here ends the run at once. The row
// is aborted, has no items and does not pass, and the report shows that the pupil asked for help.
TEST_F(StacksTest, StopWhilePlayingWritesAnAbortedRunAtOnceThatDoesNotPass) {
    begin({"10 5"});
    session->balloonClicked();
    session->helpClicked();
    EXPECT_EQ(view.frame.balloons.last(),
              "Maak stapels van 10.\rGebruik de pijltjestoetsen of de knoppen.");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->afgebroken, 1);
    EXPECT_FALSE(store.written->resultsOK);
    EXPECT_EQ(store.written->itemCount, 0);
    EXPECT_TRUE(store.written->report.contains("{i}Anna vraagt om uitleg van de oefening\r\n"
                                               "{b}Oefening afgebroken!"));
    EXPECT_EQ(view.timer, 0);
    EXPECT_TRUE(view.frame.closed);
    const int blocks = int(view.blocks.size());
    // A timer tick that still arrives after the stop must not bring a new block.
    session->tick();
    EXPECT_EQ(view.blocks.size(), blocks);
}

// No line can be read, so clicking the balloon starts nothing. Stopping closes the window without
// writing a row.
TEST_F(StacksTest, AListWithoutAPlayableLineHasNothingToPractise) {
    begin({"tien een twee"});
    EXPECT_EQ(view.frame.balloons.last(),
              "Bij deze oefening staan geen sommen. Vertel het aan je juf of meester.\r\nKlik op "
              "de knop Stop.");
    session->balloonClicked();
    EXPECT_TRUE(view.blocks.isEmpty());
    session->stopClicked();
    EXPECT_FALSE(store.written);
    EXPECT_TRUE(view.frame.closed);
}
