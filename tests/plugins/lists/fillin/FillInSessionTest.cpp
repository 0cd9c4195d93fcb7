// The fill-in game and the frame under it without a screen: a recording view types like
// the cell does, a recording store keeps what the end writes, and time runs on a manual
// clock.
#include "plugins/lists/fillin/core/FillInSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/plugins/lists/ListTestRuns.h"
#include "tests/support/ManualClock.h"

#include <QMap>
#include <gtest/gtest.h>
#include <optional>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

// Runs FillInSession against a recorded view, a recording store and a stepped clock, and checks
// the balloons, the score, the report and the row written at the end. A key goes from keyPressed()
// to the view's passKeyToSum(), which collects the text and on Enter calls answer() on the
// session, so the view needs a pointer back. A turn runs from begin() through a space or click
// that starts it and the answers to Stop. Tests that loop call begin() again on the same view and
// reset the recorded frame themselves.
class FillInRecorder final : public FillInView {
public:
    FillInSession* session = nullptr;
    FrameRecord frame;
    QString typed;
    bool entering = false;
    bool cross = false;
    bool pencil = false;
    int progress = -1;
    bool timerPanel = false;

    void showBalloon(const QString& text) override { frame.balloons << text; }
    void setScoreColumn(int index, TColor colour) override { frame.score[index] = colour; }
    // True stands for a child who clicked OK, upon which the session starts the first sum.
    bool showHardestSums() override {
        ++frame.hardestShown;
        return true;
    }
    void closeWindow() override { frame.closed = true; }
    // A new sum and a second try both open the input with empty text and no cross. The text of the
    // sum is not kept; the tests tell a personal sum by its pencil.
    void showSum(const QString&, bool personal) override {
        typed.clear();
        entering = true;
        cross = false;
        pencil = personal;
    }
    void retrySum(bool personal) override {
        typed.clear();
        entering = true;
        cross = false;
        pencil = personal;
    }
    void showCross(bool shown) override { cross = shown; }
    void showPencil(bool shown) override { pencil = shown; }
    void endInput() override { entering = false; }
    void passKeyToSum(QChar key) override {
        // Keys that come after Enter or endInput() are dropped until a sum is shown or tried
        // again.
        if (!entering)
            return;
        if (key == kEnter) {
            // Closed before the call, because answer() can show the next sum at once and open the
            // input again; the other way round that would be undone.
            entering = false;
            session->answer(typed);
        } else if (key == QChar(8)) {
            typed.chop(1);
        } else {
            typed += key;
        }
    }
    // A wrong answer stays readable here, since the text is cleared when a sum is shown or retried
    // and not at Enter.
    QString typedText() const override { return typed; }
    void setProgress(int percent) override { progress = percent; }
    void setTimerPanelVisible(bool visible) override { timerPanel = visible; }
};

class FillInTest : public ::testing::Test {
protected:
    void SetUp() override {
        DoSavePSums = true;
        DoSaveWorkReports = true;
    }
    void begin(ListSettings s) {
        session = std::make_unique<FillInSession>(std::move(s), plist, view, store);
        // Set before start(), for Enter calls back through this pointer; a session from an earlier
        // begin() is already gone here.
        view.session = session.get();
        session->start();
    }
    void type(const QString& keys) {
        for (QChar key : keys)
            session->keyPressed(key);
    }
    void answer(const QString& keys) {
        type(keys);
        session->keyPressed(kEnter);
    }

    // Declared first, so it outlives the session whose time it steps.
    test::ManualClock clock;
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    FillInRecorder view;
    RecordingStore store;
    std::unique_ptr<FillInSession> session;
};

} // namespace

TEST_F(FillInTest, AWholeTurnRightWrongLateAndTheResultsRow) {
    // The earlier wrong answer makes this a personal sum, so the pencil must appear when it comes
    // up as the second item.
    plist.AddSum("9 - [4] = 5", "3");
    begin(settingsFor({"3 + [4] = 7", "9 - [4] = 5", "[6] + 2 = 8", "2 [x] 3 = 6"}, 4));
    EXPECT_EQ(view.frame.balloons.last(),
              "Vul het goede antwoord in en druk dan op Enter.\rKlik hier om te beginnen.");
    session->keyPressed(' ');
    EXPECT_TRUE(session->stopwatchRunning());
    EXPECT_FALSE(view.pencil);

    // Right after one wrong try: the retry balloon blocks typing until it is clicked.
    answer("5");
    EXPECT_EQ(view.frame.balloons.last(),
              "Dat is niet goed.\rProbeer nog eens.\rKlik hier om verder te gaan.");
    EXPECT_TRUE(view.cross);
    type("4");
    EXPECT_EQ(view.typed, "5") << "typing waits for the balloon";
    session->balloonClicked();
    // Nothing is clicked after a right answer: the next sum is already up, which is why its pencil
    // can be checked right away.
    answer("4");
    EXPECT_EQ(session->done(), 1);
    EXPECT_EQ(session->correct(), 1);
    EXPECT_EQ(view.frame.score[0], clGreen);
    EXPECT_TRUE(view.pencil) << "9 - 4 is one of Anna's personal sums";

    // Skipped after the second wrong try.
    answer("3");
    session->keyPressed(' ');
    answer("6");
    EXPECT_EQ(view.frame.balloons.last(),
              "Die som slaan we over. Het antwoord moet zijn: 4\rKlik hier om verder te gaan.");
    EXPECT_EQ(view.frame.score[1], clRed);
    // A click on this balloon brings the next sum, not a new try.
    EXPECT_EQ(session->action(), "SetNewSum");

    // Late: ten seconds run out, also while the retry balloon is shown.
    session->keyPressed(' ');
    answer("1");
    // The clock keeps running through the wrong try: 9000 of 10000 ms gives 90 percent, and one
    // more second ends the sum without the balloon being clicked.
    clock.advance(9000);
    EXPECT_EQ(view.progress, 90);
    clock.advance(1000);
    EXPECT_EQ(view.frame.balloons.last(),
              "Je denktijd is om, Anna, het moet zijn 6.\rKlik hier om verder te gaan.");
    EXPECT_EQ(session->outOfTime(), 1);
    EXPECT_EQ(view.frame.score[2], clRed);
    EXPECT_FALSE(session->timerRunning());

    session->keyPressed(' ');
    type("x");
    session->keyPressed(kEnter);
    EXPECT_EQ(view.frame.balloons.last(), "Je bent klaar, je hebt er 2 goed. Je mag stoppen.");
    // After the last sum help points to Stop and leaves no line in the report, as the full text
    // below shows.
    session->helpClicked();
    EXPECT_EQ(view.frame.balloons.last(), "\r\nKlik op de knop Stop.");
    session->timerButtonClicked(); // hides the bar; the next run keeps it hidden
    session->stopClicked();
    EXPECT_TRUE(view.frame.closed);

    ASSERT_TRUE(store.written);
    const ListOutcome& out = *store.written;
    EXPECT_EQ(out.itemCount, 4);
    // The first sum came right on its second try and the last at once. The skipped and the late
    // sum count as done but not as right.
    EXPECT_EQ(out.correctCount, 2);
    EXPECT_EQ(out.percCorrect, 50);
    EXPECT_FALSE(out.resultsOK);
    EXPECT_EQ(out.bt, 1);
    EXPECT_EQ(out.afgebroken, 0);
    EXPECT_EQ(out.status, "Oefenen");
    EXPECT_EQ(out.denkTijd, "10");
    EXPECT_EQ(out.herkansingen, 2);
    EXPECT_TRUE(out.storeShowTimer);
    EXPECT_FALSE(out.showTimer);
    // Wrong tries follow the sum, parted by blanks. The late sum's try of 1 is not listed.
    EXPECT_EQ(out.report, "{h}Ontbrekend deel - 2-3-2026\r\n"
                          "3 + [4] = 7 5\r\n"
                          "{w}9 - [4] = 5 3 6 (overgeslagen)\r\n"
                          "{w}[6] + 2 = 8 (buiten de tijd)\r\n"
                          "2 [x] 3 = 6 \r\n"); // every line ends with CR LF
    // 9 - 4 stays with its new wrong answers, 6 + 2 came in late, 3 + 4 was never there.
    EXPECT_TRUE(out.personalSums.contains("9 - = 5|"));
    EXPECT_TRUE(out.personalSums.contains("+ 2 = 8|"));
    EXPECT_FALSE(out.personalSums.contains("3 + = 7"));
}

TEST_F(FillInTest, SkipAfterThreeTriesKeepsThreeAnswersSeparatedByBlanks) {
    begin(settingsFor({"3 + [4] = 7"}, 1, 3));
    session->keyPressed(' ');
    // The space closes the retry balloon, so the next key reaches the sum again. The third wrong
    // answer is the one that skips.
    for (const char* wrong : {"1", "2"}) {
        answer(wrong);
        session->keyPressed(' ');
    }
    answer("3");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_TRUE(store.written->report.endsWith("{w}3 + [4] = 7 1 2 3 (overgeslagen)\r\n"));
}

TEST_F(FillInTest, ThinkingTimeOfZeroIsUntimed) {
    begin(settingsFor({"3 + [4] = 7"}, 1, 2, 0));
    session->keyPressed(' ');
    // Ten minutes pass without the sum being closed, and it can still be answered.
    clock.advance(600000);
    EXPECT_EQ(session->outOfTime(), 0);
    EXPECT_EQ(session->done(), 0);
    answer("4");
    EXPECT_EQ(session->correct(), 1);
}

TEST_F(FillInTest, KeysAndSymbolsCountOnlyWhileASumRuns) {
    begin(settingsFor({"3 [+] 4 = 7"}, 1));
    type("+");
    EXPECT_EQ(view.typed, "") << "between items a sign does nothing";
    session->keyPressed(' ');
    type("a+");
    EXPECT_EQ(view.typed, "+") << "letters are ignored";
    session->keyPressed(QChar(8));
    // The backspace emptied the text, and the session must hold this Enter back itself; in the
    // recorder it would close the input and the + below would not arrive.
    session->keyPressed(kEnter);
    EXPECT_EQ(session->done(), 0) << "Enter without typed text does nothing";
    // Position 3 of SymbolKeys, counted from 0, is the +.
    answer(FillInSession::SymbolKeys.mid(3, 1));
    EXPECT_EQ(session->correct(), 1);
    EXPECT_EQ(FillInSession::SymbolKeys, "><=+-x:");
}

TEST_F(FillInTest, TheTimerButtonWorksOnlyWhenTheBarWasShownAtTheStart) {
    ListSettings s = settingsFor({"3 + [4] = 7"}, 1);
    s.showTimer = false;
    begin(s);
    EXPECT_FALSE(view.timerPanel);
    session->timerButtonClicked();
    EXPECT_FALSE(view.timerPanel);
    EXPECT_FALSE(session->timerButtonEnabled());
}

TEST_F(FillInTest, StopEarlyAbortsOrAdvises) {
    // With no answer given, Stop breaks off even when canAbort is false. After one answer canAbort
    // decides: false gives advice and the run goes on, true writes the row.
    const struct {
        int answered;
        bool canAbort;
        bool written;
        int afgebroken;
        int itemCount;
    } cases[] = {{0, false, true, 1, 0}, {1, false, false, 0, 0}, {1, true, true, 1, 1}};
    for (const auto& c : cases) {
        store = RecordingStore();
        view.frame = FrameRecord();
        ListSettings s = settingsFor({"3 + [4] = 7", "2 + [2] = 4", "1 + [1] = 2"}, 3);
        s.canAbort = c.canAbort;
        begin(s);
        session->keyPressed(' ');
        if (c.answered)
            answer("4");
        session->stopClicked();
        EXPECT_EQ(store.written.has_value(), c.written) << c.answered << c.canAbort;
        EXPECT_EQ(view.frame.closed, c.written);
        if (!c.written) {
            EXPECT_TRUE(view.frame.balloons.last().contains("Anna")) << "the stop advice";
            EXPECT_TRUE(session->timerRunning());
            continue;
        }
        EXPECT_EQ(store.written->afgebroken, c.afgebroken);
        // An aborted run stores no right answers: in the last case 3 + 4 = 7 was answered right,
        // yet the count is 0.
        EXPECT_EQ(store.written->correctCount, 0);
        EXPECT_EQ(store.written->itemCount, c.itemCount);
        EXPECT_TRUE(store.written->report.endsWith("{b}Oefening afgebroken!\r\n"));
        EXPECT_FALSE(session->timerRunning());
    }
}

TEST_F(FillInTest, AFailedWriteIsTriedAgainThenToldAndTheNextStopCloses) {
    store.failure = "results row: disk full";
    begin(settingsFor({"3 + [4] = 7"}, 1));
    session->keyPressed(' ');
    answer("4");
    session->stopClicked();
    EXPECT_TRUE(session->isSaving());
    EXPECT_FALSE(view.frame.closed);
    const int balloons = int(view.frame.balloons.size());
    session->stopClicked(); // ignored while the end is written
    // Trying again ends after five seconds in all; at four the child has not been told anything.
    clock.advance(4000);
    EXPECT_EQ(view.frame.balloons.size(), balloons) << "nothing told while it is tried again";
    clock.advance(1000);
    EXPECT_FALSE(session->isSaving());
    EXPECT_GT(store.writes, 5);
    EXPECT_EQ(view.frame.balloons.last(),
              "Je resultaten konden niet worden bewaard. Vertel het aan je juf of meester."
              "\r\nKlik op de knop Stop.");
    EXPECT_FALSE(view.frame.closed);
    EXPECT_TRUE(session->canClose());
    // Once the session has given up, Stop closes the window without another attempt, so this
    // number must not grow.
    const int writes = store.writes;
    session->stopClicked();
    EXPECT_TRUE(view.frame.closed);
    EXPECT_EQ(store.writes, writes);
}

TEST_F(FillInTest, AWriteThatSucceedsOnALaterTryClosesTheWindow) {
    store.failure = "results row: table in use";
    begin(settingsFor({"3 + [4] = 7"}, 1));
    session->keyPressed(' ');
    answer("4");
    session->stopClicked();
    clock.advance(1000);
    store.failure.clear();
    // The failure is gone, and the next try falls within this half second.
    clock.advance(500);
    EXPECT_TRUE(view.frame.closed);
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->correctCount, 1);
    EXPECT_FALSE(view.frame.balloons.last().startsWith("Je resultaten"));
}

TEST_F(FillInTest, ARunWithNothingToPractiseWritesNoRow) {
    const struct {
        Missing what;
        const char* text;
    } cases[] = {
        {Missing::Pupil, "Je naam is niet gevonden. Vertel het aan je juf of meester."
                         "\r\nKlik op de knop Stop."},
        {Missing::Exercise, "Deze oefening is niet gevonden. Vertel het aan je juf of meester."
                            "\r\nKlik op de knop Stop."},
        {Missing::Sums, "Bij deze oefening staan geen sommen. Vertel het aan je juf of meester."
                        "\r\nKlik op de knop Stop."},
        {Missing::ItemCount, "Het aantal sommen van deze oefening staat op 0. Vertel het aan je "
                             "juf of meester.\r\nKlik op de knop Stop."},
    };
    for (const auto& c : cases) {
        // The store is not reset here, so writes must stay 0 across all four cases.
        view.frame = FrameRecord();
        ListSettings s = settingsFor({}, 0);
        s.missing = MissingText(c.what);
        begin(s);
        EXPECT_EQ(view.frame.balloons.last(), c.text);
        EXPECT_TRUE(session->canClose());
        // Without sums, a key, help and the offer of the hardest sums must neither open that
        // window nor lead to a write.
        session->keyPressed(' ');
        session->helpClicked();
        session->offerHardestSums();
        EXPECT_EQ(view.frame.hardestShown, 0);
        session->stopClicked();
        EXPECT_TRUE(view.frame.closed);
        EXPECT_EQ(store.writes, 0);
    }
}

TEST_F(FillInTest, HelpIsLoggedWhileItemsRemain) {
    begin(settingsFor({"3 + [4] = 7"}, 1));
    session->helpClicked();
    EXPECT_EQ(view.frame.balloons.last(), "Vul het goede antwoord in en druk dan op Enter.");
    EXPECT_EQ(session->reportLines().last(), "{i}Anna vraagt om uitleg van de oefening");
}

TEST_F(FillInTest, TheHardestSumsWindowShowsOnceAndStartsTheRun) {
    plist.AddSum("3 + [4] = 7", "8");
    begin(settingsFor({"3 + [4] = 7", "1 + [1] = 2"}, 2));
    session->offerHardestSums();
    session->offerHardestSums();
    EXPECT_EQ(view.frame.hardestShown, 1);
    EXPECT_TRUE(session->stopwatchRunning()) << "OK starts the first item";
    EXPECT_TRUE(view.pencil);

    // Not shown when the personal sum lies beyond the run's items.
    view.frame = FrameRecord();
    // The personal sum is second in the list but the run takes one item, so there is nothing to
    // show.
    begin(settingsFor({"1 + [1] = 2", "3 + [4] = 7"}, 1));
    session->offerHardestSums();
    EXPECT_EQ(view.frame.hardestShown, 0);
}
