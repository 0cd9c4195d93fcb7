// The right-or-wrong game without a screen: the chance is scripted and the clock stepped.
#include "plugins/lists/rightwrong/core/RightWrongSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "plugins/lists/rightwrong/core/RightWrongRules.h"
#include "tests/plugins/lists/ListTestRuns.h"
#include "tests/plugins/lists/ScriptedRandom.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

// Stands in for the screen. Most calls overwrite one field, so a test sees the latest state, while
// balloons and progress are appended to lists so that earlier values can still be checked.
class RightWrongRecorder final : public RightWrongView {
public:
    FrameRecord frame;
    QString sum;
    bool marker = false;
    bool late = false;
    bool choices = false;
    int score = 0;
    QList<int> progress;
    bool panel = false;

    void showBalloon(const QString& text) override { frame.balloons << text; }
    void setScoreColumn(int index, TColor colour) override { frame.score[index] = colour; }
    void closeWindow() override { frame.closed = true; }
    void showSum(const QString& text) override { sum = text; }
    void showMarker(bool shown) override { marker = shown; }
    void markOutOfTime(bool on) override { late = on; }
    void setChoicesEnabled(bool enabled) override { choices = enabled; }
    void setScore(int value) override { score = value; }
    void setProgress(int percent) override { progress << percent; }
    void setTimerPanelVisible(bool visible) override { panel = visible; }
};

class RightWrongTest : public ::testing::Test {
protected:
    void SetUp() override {
        DoSavePSums = true;
        DoSaveWorkReports = true;
    }
    // The settings come by value because the screen number is set here and the whole object is
    // then moved into the session. The random value must be set before the session is built and
    // started, as the shuffle draws from it.
    void begin(ListSettings s) {
        s.screen = 52;
        random.value = 1; // the shuffle moves every item one place on
        session = std::make_unique<RightWrongSession>(std::move(s), plist, view, store);
        session->start();
    }
    // The next item is shown with its own answer (0) or another item's (2).
    void next(int draw) {
        // The draw is set before the click because the click brings the next item and decides at
        // that moment which answer goes with it.
        random.value = draw;
        session->balloonClicked();
    }

    ManualClock clock;
    ScriptedRandom random;
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    RightWrongRecorder view;
    RecordingStore store;
    // Declared last, so it is destroyed first, while the clock, random source, list, view and
    // store above still exist.
    std::unique_ptr<RightWrongSession> session;
};

// The four answers all differ, so an item shown with another item's answer is certain to be a
// false sum.
const QStringList kSums = {"1 + 1 = [2]", "2 + 2 = [4]", "3 + 3 = [6]", "4 + 4 = [8]"};

} // namespace

TEST(RightWrongRules, TheShownSumAndWhetherItIsRight) {
    // Each row gives an item, the item whose answer may be borrowed, and the scripted draw. Draws
    // 0 and 1 keep the item's own answer and 2 borrows the other one: "3 + 4 = [7]" with "9" and
    // draw 2 becomes "3 + 4 = 9". The brackets mark where the answer goes, which may also be at
    // the front, as in the last row.
    struct Row {
        QString item, other;
        int draw;
        QString text, answer;
        bool right;
    } rows[] = {
        {"3 + 4 = [7]", "9", 0, "3 + 4 = 7", "7", true},
        {"3 + 4 = [7]", "9", 1, "3 + 4 = 7", "7", true},
        {"3 + 4 = [7]", "9", 2, "3 + 4 = 9", "9", false},
        // Two items with the same answer: the "false" variant is right after all, also
        // when the answer is written another way.
        {"3 + 4 = [7]", "7", 2, "3 + 4 = 7", "7", true},
        {"3 + 4 = [7]", "7,0", 2, "3 + 4 = 7,0", "7,0", true},
        {"[6] + 2 = 8", "5", 2, "5 + 2 = 8", "5", false},
    };
    ScriptedRandom random;
    for (const Row& row : rows) {
        random.value = row.draw;
        const ShownSum shown = ChooseShownSum(row.item, row.other, random);
        EXPECT_EQ(shown.text, row.text) << row.item.toStdString() << " " << row.draw;
        EXPECT_EQ(shown.answer, row.answer);
        EXPECT_EQ(shown.isRight, row.right) << row.other.toStdString();
    }
}

// The answers stay 2, 4, 6, 8 as in the list, although the items themselves have moved one place.
TEST_F(RightWrongTest, AnswersKeepTheListOrderWhileTheItemsAreShuffled) {
    begin(settingsFor(kSums, 4));
    EXPECT_EQ(session->answers(), (QStringList{"2", "4", "6", "8"}));
    QStringList items = session->settings().items;
    EXPECT_NE(items, kSums) << "always shuffled";
    // kSums is already in alphabetical order, so sorting the shuffled items must give it back
    // exactly. This shows that no item was lost or doubled.
    items.sort();
    EXPECT_EQ(items, kSums);
    EXPECT_EQ(view.frame.balloons.last(),
              "Is de som goed of fout? Klik zo snel mogelijk op goed of fout.\r\nKlik hier om "
              "te beginnen.");
    EXPECT_TRUE(view.panel);
}

// One run of four items: right, wrong, wrong, wrong. The score goes 10, 0 and then stays at 0, and
// the stored row must end with 4 items and 1 correct.
TEST_F(RightWrongTest, JudgementsScoreAndTheBalloonAfterAWrongOne) {
    begin(settingsFor(kSums, 4));
    next(0);
    ASSERT_TRUE(session->itemOnShow());
    EXPECT_TRUE(view.choices);
    const QString first = session->currentItem();
    // With draw 0 the item is shown with its own answer, so the sum on screen is the item without
    // its brackets.
    EXPECT_EQ(view.sum, QString(first).remove('[').remove(']'));
    session->judge(true); // right: the next item at once
    EXPECT_EQ(view.score, 10);
    EXPECT_EQ(view.frame.score[0], clGreen);
    // A right judgement reports the plain item; a wrong one gets "{w}" in front, as checked
    // further down.
    EXPECT_EQ(session->reportLines().last(), first);
    ASSERT_TRUE(session->itemOnShow());

    // "goed" on a false sum: the mark, the right answer, the shown answer kept.
    random.value = 2;
    // The random value is now 2, so a new draw would make the sum false. That isRight() stays true
    // proves that this click drew nothing.
    session->balloonClicked(); // no balloon waits: the item stays as it is
    const QString second = session->currentItem();
    EXPECT_TRUE(session->isRight()) << "not drawn anew";
    session->stopClicked(); // advice only; the item stays
    ASSERT_TRUE(session->itemOnShow());
    session->judge(false); // "fout" on a correct sum
    EXPECT_EQ(view.frame.balloons.last(), "Deze som is goed.\rKlik hier om verder te gaan.");
    EXPECT_EQ(view.score, 0);
    EXPECT_FALSE(view.choices);
    EXPECT_EQ(session->reportLines().last(), "{w}" + second);
    // After a wrong judgement the item is closed until the balloon is clicked. A second judgement
    // must not count again, so done() stays at 2.
    session->judge(true); // the choices are off: nothing happens
    EXPECT_EQ(session->done(), 2);

    next(2);
    const QString third = session->currentItem();
    ASSERT_FALSE(session->isRight()) << "all answers differ";
    // Kept before judging, because this false answer is what must turn up in the mistakes list
    // later.
    const QString shown = session->shownAnswer();
    session->judge(true);
    EXPECT_TRUE(view.marker);
    EXPECT_EQ(view.score, 0) << "never below 0";
    // The expected text takes the right answer from between the brackets: "3 + 3 = [6]" gives "6]"
    // after the first cut and "6" after the second.
    EXPECT_EQ(view.frame.balloons.last(), "Deze som is fout.\rHet moet zijn " +
                                              third.section('[', 1).section(']', 0, 0) +
                                              "\rKlik hier verder te gaan.");
    // The score columns count from 0, so the third item colours column 2.
    EXPECT_EQ(view.frame.score[2], clRed);
    // The pupil's mistake is the answer that was on show.
    EXPECT_TRUE(plist.Text().contains("|" + shown + "|")) << plist.Text().toStdString();

    next(0);
    EXPECT_FALSE(view.marker);
    // The fourth item shows its own answer, so "fout" is wrong here too and the first item remains
    // the only correct one.
    session->judge(false);
    // No items are left, so this click brings the closing text instead of a new sum. Only now does
    // the stop button write the row.
    next(0);
    EXPECT_EQ(view.frame.balloons.last(), "We zijn klaar, Anna. \r\nKlik op de knop Stop.");
    EXPECT_FALSE(view.choices);
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->itemCount, 4);
    EXPECT_EQ(store.written->correctCount, 1);
    EXPECT_EQ(store.written->denkTijd, "10");
    EXPECT_TRUE(store.written->storeShowTimer);
    EXPECT_TRUE(store.written->showTimer);
}

// The bar counts whole seconds of a ten-second limit: nothing at 999 ms, 10 percent at 1000 ms, 90
// at 9000 ms and 100 at 10000 ms, when the item is closed as out of time.
TEST_F(RightWrongTest, TheThinkingTimeRunsOutAfterTenSeconds) {
    begin(settingsFor(kSums, 2));
    next(2);
    const QString item = session->currentItem();
    // Read while the item is still on show, since the balloon after the time is up also tells
    // whether the sum was right.
    const bool right = session->isRight();
    clock.advance(999);
    EXPECT_FALSE(view.progress.contains(10)) << "no whole second yet";
    clock.advance(1);
    EXPECT_EQ(view.progress.last(), 10);
    clock.advance(8000);
    EXPECT_EQ(view.progress.last(), 90);
    EXPECT_TRUE(session->itemOnShow());
    clock.advance(1000);
    EXPECT_EQ(view.progress.last(), 100);
    EXPECT_FALSE(session->itemOnShow());
    EXPECT_TRUE(view.late);
    EXPECT_EQ(session->outOfTime(), 1);
    EXPECT_EQ(session->reportLines().last(), "{w}" + item + " (overgeslagen)");
    EXPECT_EQ(view.frame.balloons.last(),
              QString("Je denktijd is om, Anna") +
                  (right ? ", de som was goed." : ", de som was fout.") +
                  "\rKlik hier om verder te gaan.");
    // Both choices are tried after the time is up. The item already counts as done but not as
    // correct, and neither call may change that.
    session->judge(true);
    session->judge(false);
    EXPECT_EQ(session->done(), 1);
    EXPECT_EQ(session->correct(), 0);
    next(0);
    EXPECT_FALSE(view.late);
    EXPECT_TRUE(session->itemOnShow());
}

// The last argument of settingsFor is the thinking time. With 0 there is no limit, so ten minutes
// pass and the item can still be judged as correct.
TEST_F(RightWrongTest, AThinkingTimeOfZeroLeavesTheItemUntimed) {
    begin(settingsFor(kSums, 2, 2, 0));
    next(0);
    clock.advance(600000);
    EXPECT_TRUE(session->itemOnShow());
    EXPECT_EQ(session->outOfTime(), 0);
    session->judge(true);
    EXPECT_EQ(session->correct(), 1);
}

TEST_F(RightWrongTest, ATestHidesTheBarAndKeepsThePupilsChoice) {
    ListSettings s = settingsFor(kSums, 1);
    // Must be set before begin(), which moves the settings into the session and starts it.
    s.testing = true;
    begin(s);
    EXPECT_FALSE(view.panel);
    EXPECT_FALSE(session->showsScoreBar());
    next(0);
    session->judge(true);
    session->stopClicked();
    ASSERT_TRUE(store.written);
    // In an ordinary run this flag is true; in a test the pupil's own timer choice must not be
    // overwritten, so it is false.
    EXPECT_FALSE(store.written->storeShowTimer);
    // The score bar keeps its designed look in a test: nothing colours it.
    EXPECT_TRUE(view.frame.score.isEmpty());
}
