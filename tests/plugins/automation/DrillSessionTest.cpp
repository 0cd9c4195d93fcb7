/*
 * Runs the drill session in memory, without a window or disk, on a clock stepped by hand. Tests
 * call begin, which fills the status list and starts a session, and then send it keys, clicks and
 * clock steps. The session replies through two recorders: the view keeps balloons, colours and
 * typed text and hands an entered answer back, and the store keeps the outcome it is asked to
 * write. A space closes the start balloon or a feedback balloon before typing counts again. The
 * fixture's canAbort and module are read by begin, so they must be set before it.
 */
#include "plugins/automation/core/DrillSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "plugins/frame/TurnEndSaver.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeededRandomSource.h"

#include <gtest/gtest.h>
#include <optional>

using namespace vnt;
using namespace vnt::automation;

namespace {

// Records what the screen would show and types like the sum cell: keys append, Enter
// hands the typed text to the session.
class RecordingView final : public DrillView {
public:
    // Not owned: begin points it at each new session before start, and it may be used only while
    // that session lives.
    DrillSession* session = nullptr;
    QString typed;
    bool entering = false;
    bool closed = false;
    QStringList balloons;
    QMap<int, TColor> score;
    int progress = -1;
    bool cross = false;
    // Empty means that the session has not set it yet, which the tables test must be able to tell
    // from a plain false.
    std::optional<bool> sumEnabled;

    void showBalloon(const QString& text) override { balloons << text; }
    void showSum(const QString&) override {
        typed.clear();
        entering = true;
    }
    void retrySum() override {
        typed.clear();
        entering = true;
    }
    void endInput() override { entering = false; }
    void showCross(bool shown) override { cross = shown; }
    void setSumEnabled(bool enabled) override { sumEnabled = enabled; }
    void passKeyToSum(QChar key) override {
        if (!entering)
            return;
        if (key == QChar(13)) {
            // Closed before answer is called, since a right answer can make the session show the
            // next sum within that call, and showSum then opens the input again. The other way
            // round, the next sum would be left with its input closed.
            entering = false;
            session->answer(typed);
        } else if (key == QChar(8)) {
            typed.chop(1);
        } else {
            typed += key;
        }
    }
    QString typedText() const override { return typed; }
    void setScoreColumn(int index, TColor colour) override { score[index] = colour; }
    void setProgress(int percent) override { progress = percent; }
    void closeWindow() override { closed = true; }
};

class RecordingStore final : public DrillStore {
public:
    std::optional<DrillOutcome> written;
    QString savedList;
    // An empty text means that the write succeeded; anything else is a failure, which the session
    // retries.
    QString failure;
    int writes = 0;
    QString write(const DrillOutcome& outcome, const TStatusList& list) override {
        ++writes;
        // Filled on a failing write too, so written alone does not prove success; the tests for
        // failures look at isSaving and writes as well.
        written = outcome;
        savedList = list.Text();
        return failure;
    }
};

const AutomationModule& tot100() {
    return *findAutomationModule(45);
}

class DrillSessionTest : public ::testing::Test {
protected:
    // A global outside the fixture, set before each test because several of them count the
    // personal sums in plist.
    void SetUp() override { DoSavePSums = true; }
    void TearDown() override { session.reset(); }

    // A session over the given items; the status list gets a record for each.
    void begin(bool testing, QStringList items, int denkTijd = 5, int skip = 2, int norm = 80,
               int sumNorm = 1) {
        statusList.SetSumCorrectNorm(sumNorm);
        if (testing) {
            items = statusList.PrepareTest(items);
        } else {
            for (const QString& item : items) {
                // A sum that is already in the list keeps its record and its counts. The practice
                // verdicts depend on this: they fill ten records first and then drill "0 + 1 =
                // [1]", which is one of them.
                if (!statusList.LocateSum(item)) {
                    statusList.AddRecord();
                    statusList.SetValueByName("SumStr", item);
                }
            }
        }
        DrillSettings s;
        s.module = module;
        s.testing = testing;
        s.items = items;
        s.denkTijd = denkTijd;
        s.skipWordCount = skip;
        s.percCorrect = norm;
        s.firstName = "Sanne";
        s.canAbort = canAbort;
        s.header = "{h}heading";
        session = std::make_unique<DrillSession>(s, statusList, plist, view, store);
        view.session = session.get();
        session->start();
    }
    void type(const QString& keys) {
        for (QChar key : keys)
            session->keyPressed(key);
    }
    void answer(const QString& text) { type(text + QChar(13)); }
    QStringList itemLines() const { return session->reportLines().mid(1, session->done()); }

    test::ManualClock clock;
    test::SeededRandomSource random{7};
    TStatusList statusList;
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    RecordingView view;
    RecordingStore store;
    bool canAbort = false;
    const AutomationModule* module = &tot100();
    std::unique_ptr<DrillSession> session;
};

} // namespace

TEST_F(DrillSessionTest, TheSpaceBarOnTheStartBalloonStartsAndEarlierDigitsAreIgnored) {
    begin(true, {"30 + 4 = [34]"});
    EXPECT_EQ(view.balloons.last(), tot100().testStartText);
    type("34");
    EXPECT_EQ(view.typed, "");
    EXPECT_EQ(session->balloonAction(), DrillSession::ActionSetNewSum);
    type(" ");
    EXPECT_EQ(session->currentItem(), "30 + 4 = [34]");
    // The view adds whatever it is given, so it is the session that drops the letter and the
    // question mark.
    type("3a4?");
    EXPECT_EQ(view.typed, "34");
    type(QString(QChar(8)));
    EXPECT_EQ(view.typed, "3");
}

TEST_F(DrillSessionTest, ATestCountsRightWrongAndLateAnswers) {
    // Each answer takes another path: 44 is wrong, 15 comes within 5 whole seconds, 18 takes 6 and
    // 34 comes at once. A test does not break off a late sum as practice does, so 18 still counts
    // as correct and 3 of 4 makes 75 percent. Only 34 and 15 become mastered.
    begin(true, {"30 + 4 = [34]", "50 - 5 = [45]", "7 + 8 = [15]", "9 + 9 = [18]"}, 5);
    type(" ");
    // The items come shuffled; answer each by what it is.
    for (int i = 0; i < 4; ++i) {
        const QString item = session->currentItem();
        if (item.startsWith("50")) {
            answer("44");
        } else if (item.startsWith("7")) {
            clock.advance(5900); // 5 whole seconds: still in time
            answer("15");
        } else if (item.startsWith("9")) {
            clock.advance(6000); // 6 whole seconds: late, yet right
            answer("18");
        } else {
            answer("34");
        }
    }
    ASSERT_TRUE(store.written);
    EXPECT_EQ(session->correct(), 3);
    EXPECT_EQ(store.written->correctCount, 3);
    EXPECT_EQ(store.written->bt, 0) << "BT counts practice time-outs only";
    EXPECT_EQ(store.written->percCorrect, 75);
    EXPECT_EQ(store.written->status, "Toetsen");
    EXPECT_EQ(store.written->herkansingen, 0);
    const QStringList lines = store.written->reportLines;
    // In a test, {w} opens the line of a wrong answer and the typed text follows the item; a late
    // but right answer gets the remark without {w}.
    EXPECT_TRUE(lines.contains("{w}50 - 5 = [45] 44"));
    EXPECT_TRUE(lines.contains("7 + 8 = [15]"));
    EXPECT_TRUE(lines.contains("9 + 9 = [18] (buiten de tijd)"));
    EXPECT_TRUE(lines.contains("30 + 4 = [34]"));
    // Wrong and late test answers go to the personal sums.
    EXPECT_EQ(plist.RecordCount(), 2);
    // With a norm of 1 the two in-time answers are mastered.
    EXPECT_EQ(statusList.MasteredCount(), 2);
}

TEST_F(DrillSessionTest, TestAnswersAreComparedInTheirDecimalForm) {
    begin(true, {"3,5 + 3,5 = [7]"});
    type(" ");
    // Comparing the texts would reject this answer: "7,000" and "7" are the same number with the
    // comma as decimal sign.
    answer("7,000");
    EXPECT_EQ(session->correct(), 1);
}

TEST_F(DrillSessionTest, PracticeRetriesThenSkipsAtTheSkipCount) {
    // With a skip count of 2 the first wrong answer leads to a retry and the second to a skip. The
    // thinking time of 20 plays no part, as the clock is not stepped.
    begin(false, {"30 + 4 = [34]"}, 20, 2);
    type(" ");
    answer("33");
    EXPECT_EQ(session->balloonAction(), DrillSession::ActionRetry);
    EXPECT_TRUE(view.balloons.last().endsWith("\r\nKlik hier om verder te gaan."));
    EXPECT_TRUE(view.cross);
    EXPECT_EQ(view.score.value(0), clRed);
    type("5"); // ignored while the balloon waits for a click
    // The wrong text stays until the balloon is closed; the space that follows brings the retry,
    // and with it an empty input.
    EXPECT_EQ(view.typed, "33");
    type(" ");
    answer("35");
    EXPECT_EQ(view.balloons.last(), "Die som slaan we even over.\rKlik hier om verder te gaan.");
    EXPECT_EQ(itemLines(), QStringList({"{w}30 + 4 = [34] 33, 35 (overgeslagen)"}));
    EXPECT_EQ(plist.RecordCount(), 1);
    EXPECT_FALSE(store.written); // the balloon must be clicked first
    type(" ");
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->herkansingen, 2);
    EXPECT_EQ(store.written->status, "Oefenen");
}

TEST_F(DrillSessionTest, PracticeRightAtTheSecondTryIsGreenButNotCorrect) {
    // One wrong try stays under the skip count of 3, so the same sum comes back. The order is
    // shuffled, so both right answers are chosen by the item on show.
    begin(false, {"30 + 4 = [34]", "2 + 2 = [4]"}, 20, 3);
    type(" ");
    const QString first = session->currentItem();
    answer("1");
    type(" ");
    answer(first.startsWith("30") ? "34" : "4");
    EXPECT_EQ(view.score.value(0), clGreen);
    EXPECT_EQ(session->correct(), 0);
    EXPECT_EQ(itemLines(), QStringList({first + " 1"}));
    answer(first.startsWith("30") ? "4" : "34");
    EXPECT_EQ(session->correct(), 1);
    // The line ends in exactly one space, after which wrong tries would have been listed; this sum
    // had none.
    EXPECT_EQ(session->reportLines().at(2), session->reportLines().at(2).trimmed() + " ");
    EXPECT_EQ(store.written->correctCount, 1);
    EXPECT_EQ(store.written->percCorrect, 50);
    EXPECT_EQ(plist.RecordCount(), 0); // tries before a right answer are no personal sums
}

TEST_F(DrillSessionTest, PracticeTimesOutAtTheFirstTickAfterTheThinkingTime) {
    begin(false, {"30 + 4 = [34]"}, 5);
    type(" ");
    type("3");
    clock.advance(4900);
    // Progress moves by whole seconds: 4.9 seconds count as 4 of 5, so 80 percent. The next 100
    // milliseconds complete the fifth second and practice ends the sum there, while a test still
    // takes an answer at 5.9 seconds as in time.
    EXPECT_EQ(view.progress, 80);
    EXPECT_EQ(session->done(), 0);
    clock.advance(100);
    EXPECT_EQ(session->done(), 1);
    EXPECT_EQ(session->outOfTime(), 1);
    EXPECT_FALSE(session->timerRunning());
    EXPECT_EQ(view.balloons.last(),
              "Je denktijd is om, Sanne, het moet zijn 34.\rKlik hier om verder te gaan.");
    // The typed 3 was never entered and is not reported: two spaces stand where the tries would
    // have been.
    EXPECT_EQ(itemLines(), QStringList({"{w}30 + 4 = [34]  (buiten de tijd)"}));
    EXPECT_EQ(plist.RecordCount(), 1);
    type("4" + QString(QChar(13))); // too late: the item is over
    EXPECT_EQ(session->done(), 1);
}

// The tables close the sum with its help cells while the time-out balloon speaks; the
// other modules leave the sum as it is.
TEST_F(DrillSessionTest, TheTablesDisableTheSumAtATimeOut) {
    for (const int page : {5, 45}) {
        SCOPED_TRACE(page);
        module = findAutomationModule(page);
        view.sumEnabled.reset();
        begin(false, {"3 x 4 = [12]", "2 x 5 = [10]"}, 5);
        type(" ");
        EXPECT_EQ(view.sumEnabled, std::optional<bool>(true));
        clock.advance(6000);
        ASSERT_EQ(session->outOfTime(), 1);
        EXPECT_EQ(view.sumEnabled, std::optional<bool>(page != 5));
        type(" "); // the balloon: the next sum opens the sum again
        EXPECT_EQ(view.sumEnabled, std::optional<bool>(true));
        session.reset();
    }
}

TEST_F(DrillSessionTest, AThinkingTimeBelowOneSecondCountsAsOneSecond) {
    // Both values are raised to 1, so the sum is still open at 0.9 seconds and times out at 1.0,
    // with the progress at 100.
    for (int denkTijd : {0, -3}) {
        begin(false, {"30 + 4 = [34]"}, denkTijd);
        EXPECT_EQ(session->denkTijd(), 1);
        type(" ");
        clock.advance(900);
        EXPECT_EQ(session->done(), 0);
        clock.advance(100);
        EXPECT_EQ(session->done(), 1);
        EXPECT_EQ(view.progress, 100);
        // The outcome of the last sum is written only when its time-out balloon is closed.
        type(" ");
        EXPECT_EQ(store.written->denkTijd, "1");
    }
}

TEST_F(DrillSessionTest, StopIsRefusedMidwayUnlessAbortingIsAllowed) {
    const QStringList items = {"1 + 1 = [2]", "2 + 2 = [4]", "3 + 3 = [6]", "4 + 4 = [8]"};
    for (bool allowed : {false, true}) {
        canAbort = allowed;
        store = RecordingStore{};
        view.closed = false;
        begin(true, items);
        type(" ");
        // Doubles the first digit, so "3 + 3 = [6]" is answered with 6. Three of the four sums are
        // answered right, which leaves Stop to be pressed midway.
        for (int i = 0; i < 3; ++i)
            answer(QString::number(2 * session->currentItem().left(1).toInt()));
        session->stopClicked();
        if (!allowed) {
            EXPECT_FALSE(store.written);
            EXPECT_FALSE(view.closed);
            EXPECT_FALSE(session->canClose());
            EXPECT_TRUE(view.balloons.last().contains("Sanne"))
                << view.balloons.last().toStdString();
            continue;
        }
        ASSERT_TRUE(store.written);
        EXPECT_TRUE(view.closed);
        EXPECT_EQ(store.written->afgebroken, 1);
        EXPECT_EQ(store.written->itemCount, 3);
        // Three answers were right, but a test stopped early reports none of them, so the
        // percentage is 0 as well.
        EXPECT_EQ(store.written->correctCount, 0);
        EXPECT_EQ(store.written->percCorrect, 0);
        EXPECT_FALSE(store.written->saveStatusList); // a test stopped early leaves the file
        const QStringList lines = store.written->reportLines;
        // Skips the heading and the three item lines, so the closing text starts at index 4.
        EXPECT_EQ(lines.mid(4), QStringList({"{b}Oefening afgebroken!",
                                             "Niet alle sommen van de test zijn gemaakt.",
                                             "Ik zal Sanne de volgende keer opnieuw toetsen."}));
    }
}

TEST_F(DrillSessionTest, StopBeforeAnythingIsDoneIsAlwaysAllowedAndRecorded) {
    // canAbort is false here, yet Stop is accepted because no item is done; the outcome then
    // records 0 items and afgebroken 1.
    begin(false, {"1 + 1 = [2]", "2 + 2 = [4]"});
    EXPECT_FALSE(session->canClose());
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(store.written->afgebroken, 1);
    EXPECT_EQ(store.written->itemCount, 0);
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(session->canClose());
}

// An exercise without sums (no sum list, and a status list that holds none) has nothing to
// test or practise: the child is told so and may stop, and no row is written, so such a
// turn never counts as a failed one.
TEST_F(DrillSessionTest, ASessionWithoutSumsIsToldAndWritesNoRow) {
    for (const bool testing : {true, false}) {
        SCOPED_TRACE(testing ? "test" : "practice");
        store.written.reset();
        view.closed = false;
        begin(testing, {});
        EXPECT_EQ(view.balloons.last(),
                  "Bij deze oefening staan geen sommen. Vertel het aan je juf of meester.\r\n"
                  "Klik op de knop Stop.");
        EXPECT_TRUE(session->canClose());
        // None of these three inputs may start a sum, write an outcome or close the window; that
        // is left to Stop.
        type(" ");
        session->balloonClicked();
        session->helpClicked();
        EXPECT_FALSE(store.written);
        EXPECT_FALSE(view.closed);
        session->stopClicked();
        EXPECT_TRUE(view.closed);
        EXPECT_EQ(store.writes, 0);
        EXPECT_EQ(statusList.RecordCount(), 0);
    }
}

// A test that asks nothing over a status list that already holds sums (the tables fill an
// empty one from their own file) ends at the first click and plans the practice; it is not
// a failed turn.
TEST_F(DrillSessionTest, ATestWithoutItemsOverFilledStatusListIsNoFailedTurn) {
    // Added before begin, because an empty list together with no items would bring the message
    // about missing sums instead of the start text.
    statusList.AddRecord();
    statusList.SetValueByName("SumStr", "3 x 4 = [12]");
    begin(true, {});
    EXPECT_EQ(view.balloons.last(), tot100().testStartText);
    type(" ");
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->itemCount, 0);
    EXPECT_EQ(store.written->percCorrect, 0);
    EXPECT_TRUE(store.written->resultsOK);
    EXPECT_FALSE(store.written->moveToNextExercise);
    EXPECT_TRUE(store.written->saveStatusList);
    EXPECT_TRUE(session->canClose());
}

TEST_F(DrillSessionTest, AFailedWriteIsToldAndTheWindowMayStillClose) {
    store.failure = "results row: disk full";
    begin(false, {"1 + 1 = [2]", "2 + 2 = [4]"});
    session->stopClicked();
    // It is tried again for a few seconds before the child hears of it; meanwhile the
    // window stays and Stop waits.
    EXPECT_TRUE(session->isSaving());
    EXPECT_FALSE(session->canClose());
    EXPECT_NE(view.balloons.last(), plugin::ResultsNotWrittenText);
    // A second Stop during the retries neither closes the window nor adds a write, as the total of
    // 11 below confirms.
    session->stopClicked();
    clock.advance(4000);
    EXPECT_FALSE(session->canClose());
    clock.advance(1000);
    EXPECT_FALSE(session->isSaving());
    EXPECT_EQ(view.balloons.last(), plugin::ResultsNotWrittenText);
    EXPECT_FALSE(view.closed); // the child reads the message first
    EXPECT_TRUE(session->canClose());
    EXPECT_EQ(store.writes, 11); // at once and every half second for five seconds
    session->stopClicked();
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(store.writes, 11);
    EXPECT_EQ(clock.activeTimerCount(), 0);
}

TEST_F(DrillSessionTest, AWriteThatSucceedsOnARetryClosesAsIfAtOnce) {
    store.failure = "results row: table in use";
    begin(true, {"1 + 1 = [2]"});
    type(" ");
    answer("2");
    // The last answer ends the test; its outcome waits for the table.
    ASSERT_TRUE(session->isSaving());
    // Kept for comparison: if the lists are still equal later, no balloon was added during the
    // retries.
    const QStringList verdict = view.balloons;
    clock.advance(1000);
    store.failure.clear();
    clock.advance(500);
    EXPECT_FALSE(session->isSaving());
    EXPECT_TRUE(session->canClose());
    // The writes at 0, 500 and 1000 milliseconds fail, and the one at 1500 succeeds.
    EXPECT_EQ(store.writes, 4);
    EXPECT_EQ(store.written->itemCount, 1);
    // The child sees the verdict, not a failure, and Stop closes.
    EXPECT_EQ(view.balloons, verdict);
    session->stopClicked();
    EXPECT_TRUE(view.closed);
}

// The verdict of a completed test by the module percentage, the list percentage and the
// test score.
TEST_F(DrillSessionTest, VerdictsOfACompletedTest) {
    // Eight sums, norm 1; the module has 100 sums, so passing it needs a low norm.
    const QStringList items = {"1 + 1 = [2]",  "2 + 2 = [4]",  "3 + 3 = [6]",  "4 + 4 = [8]",
                               "5 + 5 = [10]", "6 + 6 = [12]", "7 + 7 = [14]", "8 + 8 = [16]"};
    // Of eight sums, 7 right is 87.5 percent and passes a norm of 80; 3, 4 and 6 right are 37.5,
    // 50 and 75 percent and fail, each with its own balloon. In the first case 8 mastered sums are
    // 8 percent of the module's 100, enough for a norm of 5, so the whole module is passed.
    const struct {
        int norm;
        int right;
        bool ok;
        bool next;
        const char* balloonStart;
    } cases[] = {
        {5, 8, true, true,
         "Dat ging goed, je kent alle sommen van optellen en aftrekken tot 100. "},
        {80, 7, true, true, "Je hebt de toets goed gemaakt, Sanne, volgende keer"},
        {80, 3, false, false, "Deze sommen moeten we oefenen, Sanne."},
        {80, 4, false, false, "Je bent al goed op weg, maar we oefenen nog even door, Sanne."},
        {90, 6, false, false, "Dat is al prima, maar we oefenen de sommen nog eens kort, Sanne."},
    };
    for (const auto& c : cases) {
        // Sums mastered in the previous case would otherwise raise the module percentage of this
        // one.
        statusList.clear();
        store = RecordingStore{};
        begin(true, items, 5, 2, c.norm);
        type(" ");
        for (int i = 0; i < items.size(); ++i) {
            const int a = session->currentItem().section(' ', 0, 0).toInt();
            // The first c.right questions get 2a and the rest 2a + 1, so the number of right
            // answers does not depend on the shuffle.
            answer(QString::number(i < c.right ? 2 * a : 2 * a + 1));
        }
        ASSERT_TRUE(store.written) << c.norm;
        EXPECT_EQ(store.written->resultsOK, c.ok) << c.norm << " " << c.right;
        EXPECT_EQ(store.written->moveToNextExercise, c.next);
        EXPECT_EQ(store.written->setPassedFlag, c.norm == 5);
        EXPECT_TRUE(store.written->saveStatusList);
        EXPECT_TRUE(view.balloons.last().startsWith(c.balloonStart))
            << view.balloons.last().toStdString();
        EXPECT_TRUE(view.balloons.last().endsWith("\r\nKlik op de knop Stop."));
        const QStringList tail =
            store.written->reportLines.mid(store.written->reportLines.size() - 3);
        // Each mastered sum is one of the module's 100, so the percentage equals c.right.
        EXPECT_EQ(tail.at(0), QString("Nu beheerst Sanne %1% van de module optellen en aftrekken "
                                      "tot 100. ")
                                  .arg(c.right));
        EXPECT_EQ(tail.at(2), "Een som moet daarbij minstens 1 maal achtereen correct en binnen "
                              "de tijd worden gemaakt. ");
    }
}

// The encouragement after practice by the share of the status list still to master.
TEST_F(DrillSessionTest, VerdictsOfAPracticeSession) {
    const struct {
        int mastered; // of 10 records
        const char* balloon;
    } cases[] = {{9, "Je bent er bijna, Sanne."},        {8, "Het gaat nu heel goed."},
                 {7, "We zijn op de goede weg, Sanne."}, {6, "Ga zo door, Sanne."},
                 {5, "Je doet goed je best, Sanne."},    {2, "Houd vol, Sanne."}};
    for (const auto& c : cases) {
        statusList.clear();
        store = RecordingStore{};
        for (int i = 0; i < 10; ++i) {
            statusList.AddRecord();
            statusList.SetValueByName("SumStr", QString("%1 + 1 = [%2]").arg(i).arg(i + 1));
            // Sums 1 up to mastered - 1 start as mastered, and sum 0 is left for the session. For
            // 9 that makes 8 records plus the one answered below, 9 of 10.
            statusList.SetValueByName("CCorrectInTime", i >= 1 && i < c.mastered ? 1 : 0);
        }
        // One more sum is mastered in this session.
        begin(false, {"0 + 1 = [1]"}, 5, 2, 95);
        type(" ");
        answer("1");
        ASSERT_TRUE(store.written);
        EXPECT_EQ(view.balloons.last(), QString(c.balloon) + "\r\nKlik op de knop Stop.");
        // The norm is 95, so even 9 of 10, or 90 percent, is not enough.
        EXPECT_FALSE(store.written->resultsOK);
        EXPECT_EQ(store.written->reportLines.size(), 1 + 1 + 3);
    }
}

TEST_F(DrillSessionTest, EnoughForNowInPracticeMovesThePupilOn) {
    // The list holds this single sum, so mastering it makes 100 percent of the list, above the
    // norm of 80, but only 1 of the module's 100 sums. The pupil therefore moves on while the
    // module is not marked as passed.
    begin(false, {"1 + 1 = [2]"}, 5, 2, 80);
    type(" ");
    answer("2");
    EXPECT_EQ(view.balloons.last(), "Je hebt goed gewerkt, Sanne, volgende keer gaan we een stap "
                                    "verder.\r\nKlik op de knop Stop.");
    EXPECT_TRUE(store.written->resultsOK);
    EXPECT_TRUE(store.written->moveToNextExercise);
    EXPECT_FALSE(store.written->setPassedFlag);
    EXPECT_TRUE(store.written->storeShowTimer);
    // The heading, the item line with its closing space and the conclusion are spelled out; the
    // lines from index 3 on are taken from the outcome itself. This checks that the report is the
    // lines joined, each ended by "\r\n".
    EXPECT_EQ(store.written->report, "{h}heading\r\n1 + 1 = [2] \r\nDe resultaten van deze "
                                     "automatiseringsmodule zijn tot nu toe voldoende.\r\n" +
                                         store.written->reportLines.mid(3).join("\r\n") + "\r\n");
}

TEST_F(DrillSessionTest, HelpAndTheTimerButtonWorkInPracticeOnly) {
    begin(true, {"1 + 1 = [2]"});
    session->helpClicked();
    session->timerButtonClicked();
    EXPECT_EQ(view.balloons.size(), 1);
    EXPECT_FALSE(session->timerBarVisible());

    begin(false, {"1 + 1 = [2]"});
    session->helpClicked();
    EXPECT_EQ(view.balloons.last(), "Vul het antwoord in en druk op Enter.");
    session->timerButtonClicked();
    EXPECT_TRUE(session->timerBarVisible());
    type(" ");
    answer("2");
    session->helpClicked();
    EXPECT_EQ(view.balloons.last(), "\rJe bent klaar.\rKlik op Stop.");
    // What was switched on with the timer button is passed on in the outcome.
    EXPECT_TRUE(store.written->showTimer);
}
