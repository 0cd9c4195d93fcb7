// The fishing game without a screen: a recording view lets the fish arrive when the test
// says so and types like the answer box does.
#include "plugins/lists/fishing/core/FishingSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/plugins/lists/ListTestRuns.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

// Tests the fishing rules and session with a view that records calls instead of drawing. The
// fixture's begin builds the session and starts it, haul reports the arrivals a screen would
// report, and answer sends keys to the session, which hands them back to the recorder's answer
// box. Enter there calls the session again with the typed text, so the recorder and the session
// point at each other and begin must connect them before keys are sent. Stop puts the result in
// the recording store, where the tests read it.
class FishingRecorder final : public FishingView {
public:
    // Not owned: begin sets it once the session exists, and Enter in passKeyToAnswer uses it
    // without a null check.
    FishingSession* session = nullptr;
    FrameRecord frame;
    QStringList fish; // every number sent up
    int interval = -1;
    int answerIns = 0;
    bool entering = false;
    QString typed;

    void showBalloon(const QString& text) override { frame.balloons << text; }
    void setScoreColumn(int index, TColor colour) override { frame.score[index] = colour; }
    void closeWindow() override { frame.closed = true; }
    // Only notes the fish. It does not arrive until the test calls fishArrived, so a test can look
    // at the state in between.
    void sendFish(const QString& number, int intervalMs) override {
        fish << number;
        interval = intervalMs;
    }
    void answerIn() override { ++answerIns; }
    void startAnswerInput() override {
        entering = true;
        typed.clear();
    }
    void endAnswer() override { entering = false; }
    void clearAnswer() override { typed.clear(); }
    bool answerEntering() const override { return entering; }
    QString typedAnswer() const override { return typed; }
    void passKeyToAnswer(QChar key) override {
        if (!entering)
            return;
        if (key == kEnter) {
            // The box is closed before the session is told. The session can then open it again
            // from within answer, as it does for an empty total; closing afterwards would undo
            // that.
            entering = false;
            session->answer(typed);
        } else if (key == QChar(8)) {
            // Backspace; chopping an empty text leaves it empty.
            typed.chop(1);
        } else {
            typed += key;
        }
    }
};

class FishingTest : public ::testing::Test {
protected:
    void SetUp() override {
        DoSavePSums = true;
        DoSaveWorkReports = true;
    }
    void begin(QStringList lines, int maxItems = 10, int skip = 2, int speed = 3) {
        ListSettings s = settingsFor(lines, 0, skip, speed);
        s.screen = kFishingScreen;
        // The number of items is capped here, before the session gets its settings: nine numbers
        // in threes give 3 items, and a maxItems of 2 makes that 2.
        s.itemCount = std::min(maxItems, ReadFishingList(lines).groupCount());
        session = std::make_unique<FishingSession>(std::move(s), plist, view, store);
        // Connected before start, so the view can already reach the session when the first calls
        // come in.
        view.session = session.get();
        session->start();
    }
    // Every fish of the item comes up, then the answer box.
    void haul() {
        // Needs an item under way with its first fish sent. Each arrival but the last sends the
        // next fish: with 1 up, three arrivals make the list 1, 2, 3 and then bring in the answer
        // box, whose own arrival opens it for typing.
        for (int i = 0; i < session->fishCount(); ++i)
            session->fishArrived();
        session->answerArrived();
    }
    // Goes through keyPressed and not straight to the session's answer, so the passing of keys to
    // the box is tested as well.
    void answer(const QString& keys) {
        for (QChar key : keys)
            session->keyPressed(key);
        session->keyPressed(kEnter);
    }

    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    FishingRecorder view;
    RecordingStore store;
    // Declared last so that it is destroyed first, while the plist, view and store it was built
    // with still exist.
    std::unique_ptr<FishingSession> session;
};

} // namespace

TEST(FishingRulesTest, ReadingTheListIntoItems) {
    struct Row {
        QStringList lines;
        int fishCount;
        int groups;
        QStringList firstItem;
        QStringList lastItem;
    };
    // Twelve numbers in the usual threes give 4 items. A {4} counts wherever it stands in the
    // list, and the eight numbers around it give 2 items of four. Blank lines, {twee} and {0} are
    // passed over and leave the size at 3, while { 2 } with spaces inside is accepted.
    const Row rows[] = {
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
         3,
         4,
         {"1", "2", "3"},
         {"10", "11", "12"}},
        {{"5", "{4}", "6", "7", "8", "9", "10", "11", "12"},
         4,
         2,
         {"5", "6", "7", "8"},
         {"9", "10", "11", "12"}},
        // Five numbers are one item of three: nothing past the end is read.
        {{"5", "6", "7", "8", "9"}, 3, 1, {"5", "6", "7"}, {"5", "6", "7"}},
        {{" 4 ", "", "  ", "{twee}", "{0}", "6", "7"}, 3, 1, {"4", "6", "7"}, {"4", "6", "7"}},
        {{"1", "{ 2 }", "2"}, 2, 1, {"1", "2"}, {"1", "2"}},
        {{}, 3, 0, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lines.join('|').toStdString());
        const FishingList list = ReadFishingList(row.lines);
        EXPECT_EQ(list.fishCount, row.fishCount);
        EXPECT_EQ(list.groupCount(), row.groups);
        EXPECT_EQ(list.item(0), row.firstItem);
        // For the empty list this asks for item -1, so an index below zero must give an empty
        // list, just like the one past the end on the next line.
        EXPECT_EQ(list.item(row.groups - 1), row.lastItem);
        EXPECT_EQ(list.item(row.groups), QStringList());
    }
    EXPECT_EQ(FishSumText({"3", "4", "5"}), "3 + 4 + 5");
}

TEST(FishingRulesTest, WhatAFishAddsAndHowFastItComes) {
    // The whole trimmed text must be one number: " 7 " gives 7, but 3+4 is not worked out and adds
    // 0.
    const std::pair<const char*, int> values[] = {{"5", 5},   {" 7 ", 7}, {"-3", -3},
                                                  {"3+4", 0}, {"abc", 0}, {"", 0}};
    for (const auto& [text, value] : values)
        EXPECT_EQ(FishValue(text), value) << text;
    // 20 ms for each point of speed, with anything below 1 read as 1: 3 gives 60, and both 0 and
    // -4 give 20.
    const int speeds[][2] = {{1, 20}, {3, 60}, {5, 100}, {0, 20}, {-4, 20}};
    for (const auto& row : speeds)
        EXPECT_EQ(FishGlideInterval(row[0]), row[1]) << row[0];
}

TEST_F(FishingTest, RightRetryThenRightAndSkipped) {
    begin({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(view.frame.balloons.last(),
              "Kijk goed en tel alles op dat de eskimo opvist.\r\nKlik hier om te beginnen.");
    // The opening balloon waits for a click, and the space bar counts as one. It sends up the
    // first fish.
    session->keyPressed(' ');
    EXPECT_EQ(view.fish, (QStringList{"1"}));
    EXPECT_EQ(view.interval, 60);
    session->keyPressed(' ');
    EXPECT_EQ(view.fish.size(), 1) << "no balloon waits for a click";
    haul();
    EXPECT_EQ(view.fish, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(view.answerIns, 1);
    answer("6");
    EXPECT_EQ(session->correct(), 1);
    EXPECT_EQ(view.frame.score[0], clGreen);
    EXPECT_EQ(view.fish.last(), "4") << "the next item starts at once";

    haul();
    // 4 + 5 + 6 is 15, so 14 is a first mistake. The total goes back to 0 because the same fish
    // will be added again.
    answer("14");
    EXPECT_EQ(view.frame.balloons.last(), "Probeer nog eens.\rKlik hier om door te gaan.");
    EXPECT_EQ(session->total(), 0);
    session->balloonClicked();
    EXPECT_EQ(view.fish.last(), "4") << "the same fish again from the first";
    haul();
    answer("15");
    EXPECT_EQ(session->correct(), 2);

    // 7 + 8 + 9 is 24, so 23 and 25 are two mistakes, and that is the skip count begin sets by
    // default.
    haul();
    answer("23");
    session->keyPressed(' ');
    haul();
    answer("25");
    EXPECT_EQ(view.frame.balloons.last(), "Die slaan we even over, Anna.\rHet moet zijn: 24. "
                                          "\rKlik hier om verder te gaan.");
    EXPECT_EQ(view.frame.score[2], clRed);
    // The skipped item was the third of three, so closing its balloon leads to the closing text
    // and not to a new fish.
    session->balloonClicked();
    EXPECT_EQ(view.frame.balloons.last(),
              "Je bent klaar. Je had er 2 goed,Anna. \r\nKlik op de knop Stop.");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    // Wrong totals follow the equals sign in the order they were typed. A right one is not listed,
    // and {w} stands before the skipped item only.
    EXPECT_EQ(store.written->report, "{h}Ontbrekend deel - 2-3-2026\r\n"
                                     "1 + 2 + 3 = \r\n"
                                     "4 + 5 + 6 = 14\r\n"
                                     "{w}7 + 8 + 9 = 23, 25 (overgeslagen)\r\n");
    EXPECT_EQ(store.written->itemCount, 3);
    EXPECT_EQ(store.written->correctCount, 2);
    EXPECT_EQ(store.written->bt, 0);
    EXPECT_EQ(store.written->denkTijd, "");
    EXPECT_EQ(store.written->herkansingen, 0);
    EXPECT_TRUE(store.written->personalSums.contains("|7 + 8 + 9|")) << "the whole item";
    // The last wrong total is kept with the sum.
    EXPECT_TRUE(store.written->personalSums.contains("|25|"));
}

TEST_F(FishingTest, AnEmptyOrHalfTotalIsNotTaken) {
    // The x keeps its place as a fish, so these three lines are one item with the total 2 + 0 + 3
    // = 5.
    begin({"2", "x", "3"}, 10, 1);
    session->keyPressed(' ');
    haul();
    EXPECT_EQ(session->total(), 5) << "a line that is no number adds 0";
    // Enter on nothing or on a lone minus must neither count as a mistake nor finish the item;
    // with a skip count of 1 a counted mistake would raise done at once.
    for (const QString& keys : {QString(), QString("-")}) {
        answer(keys);
        EXPECT_TRUE(view.entering) << "the box stays open";
        EXPECT_EQ(session->done(), 0);
    }
    session->keyPressed(QChar(8));
    session->keyPressed('a');
    session->keyPressed(' ');
    EXPECT_EQ(view.fish.size(), 3) << "the space bar sends up no fish while the total is typed";
    // 4 is wrong for 5, yet done goes up, because a skipped item is finished too.
    answer("4");
    EXPECT_EQ(session->done(), 1) << "SkipWordCount 1 skips at once";
    EXPECT_EQ(view.typed, "");
}

TEST_F(FishingTest, MaxItemsLimitsTheItemsAndStopHalfWayAdvises) {
    begin({"1", "1", "1", "2", "2", "2", "3", "3", "3"}, 2);
    EXPECT_EQ(session->itemCount(), 2);
    session->keyPressed(' ');
    haul();
    answer("3");
    // One of two items is done. Stop writes nothing here and the run goes on, so the second item
    // can still be hauled and answered.
    session->stopClicked();
    EXPECT_FALSE(store.written);
    haul();
    answer("6");
    EXPECT_EQ(view.frame.balloons.last(),
              "Je bent klaar. Je had er 2 goed,Anna. \r\nKlik op de knop Stop.");
}
