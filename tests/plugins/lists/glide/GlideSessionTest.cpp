// The glide games without a screen: a recording view types like the sum cell does, a
// recording store keeps what the end writes, and the pauses run on a manual clock.
#include "plugins/lists/glide/core/GlideSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/plugins/lists/ListTestRuns.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

// Plays the glide rules against a fake screen, with time moved by hand. Keys go into the session,
// which filters them and passes the accepted ones to this recorder; on Enter the recorder hands
// the typed text back to the session's answer, closing the loop that the real sum cell makes.
// Glides never end by themselves here, so a test calls arrived when the sum should hit the laser
// or shark. The view must know its session before the first Enter, which begin sees to, and the
// store holds a result only once the session has written one.
class GlideRecorder final : public GlideView {
public:
    GlideSession* session = nullptr;
    FrameRecord frame;
    // Glides, markers and the typing calls are not listed here, so order checks cover just the
    // balloon, the enabling and the sum.
    QStringList calls; // what the screen was asked, in order
    QString item;
    QString typed;
    // Separate from enabled: this says whether keys are taken now, and it drops at each Enter
    // while the cell itself can stay enabled.
    bool entering = false;
    bool enabled = false;
    int glides = 0;
    // The -1 tells "never glided" apart from an interval of 0.
    int lastInterval = -1;
    bool gliding = false;
    SumMarker marker = SumMarker::None;
    bool mouthOpen = false;
    int beeps = 0;

    void showBalloon(const QString& text) override {
        frame.balloons << text;
        calls << "balloon";
    }
    void hideBalloon() override { calls << "hide"; }
    void setScoreColumn(int index, TColor colour) override { frame.score[index] = colour; }
    bool showHardestSums() override {
        ++frame.hardestShown;
        return true;
    }
    void closeWindow() override { frame.closed = true; }
    void setSumEnabled(bool on) override {
        enabled = on;
        calls << (on ? "enable" : "disable");
    }
    // Typing opens only if the cell was enabled beforehand, so a session that showed the sum first
    // would leave it deaf to keys. Text and marker of the previous sum are dropped here too.
    void showSum(const QString& shown, bool personal) override {
        item = shown;
        typed.clear();
        entering = enabled;
        marker = personal ? SumMarker::Pencil : SumMarker::None;
        calls << "sum";
    }
    void glideSum(int intervalMs) override {
        ++glides;
        lastInterval = intervalMs;
        gliding = true;
    }
    void stopSum() override { gliding = false; }
    void setSumMarker(SumMarker m) override { marker = m; }
    void resumeTyping() override { entering = true; }
    void endInput() override { entering = false; }
    bool sumEntering() const override { return entering; }
    QString typedText() const override { return typed; }
    // Enter closes typing before it calls answer, because the session may call resumeTyping from
    // inside that call; closing it afterwards would undo that. The typed text is kept after a
    // wrong answer, so a test has to backspace it away before the next try.
    void passKeyToSum(QChar key) override {
        if (!entering)
            return;
        if (key == kEnter) {
            entering = false;
            session->answer(typed);
        } else if (key == QChar(8)) {
            // On an empty text chop does nothing, so a surplus backspace does no harm.
            typed.chop(1);
        } else {
            typed += key;
        }
    }
    void setMouthOpen(bool open) override { mouthOpen = open; }
    void beep() override { ++beeps; }
};

class GlideTest : public ::testing::Test {
protected:
    // Both flags are globals outside the fixture, so a value left by another test would otherwise
    // decide whether personal sums and the report are written.
    void SetUp() override {
        DoSavePSums = true;
        DoSaveWorkReports = true;
    }
    void begin(int screen, QStringList items, int skip = 2, int denkTijd = 3) {
        ListSettings s = settingsFor(std::move(items), 0, skip, denkTijd);
        // The count comes from s.items because items itself has been moved from by now.
        s.itemCount = int(s.items.size());
        s.screen = screen;
        // A second begin in one test replaces the session but keeps plist, view and store, so what
        // the earlier run recorded is still there.
        session = std::make_unique<GlideSession>(std::move(s), plist, view, store);
        view.session = session.get();
        session->start();
    }
    // Keys go through the session and not straight into the view, so its key filter is tested
    // along the way.
    void type(const QString& keys) {
        for (QChar key : keys)
            session->keyPressed(key);
    }
    void answer(const QString& keys) {
        type(keys);
        session->keyPressed(kEnter);
    }

    ManualClock clock;
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    GlideRecorder view;
    RecordingStore store;
    // Declared last and so destroyed first, while the list, view and store it was built with still
    // exist.
    std::unique_ptr<GlideSession> session;
};

} // namespace

TEST(GlideRulesTest, TheTwoScreensDifferAsTheirTableSays) {
    struct Row {
        int screen;
        int minCollision, pauseMs;
        bool crossOnArrival, beep, hideFirst;
        int awayMargin, hardestX;
        const char* opening;
        const char* help;
        const char* end;
    };
    // The values follow the field order of Row. Three of them return as behaviour in the tests
    // below: the pause of 500 against 0 ms, the cross on arrival, and whether the balloon is
    // hidden before or after the sum appears.
    const Row rows[] = {
        {38, 30, 500, true, false, true, 5, -100,
         "Pas op de laser! Reken de som op tijd uit. \rKlik hier.\r\nKlik hier om te beginnen.",
         "Pas op de laser! Reken de som op tijd uit. \rKlik hier.",
         "Alle sommen zijn klaar. Je hebt er 4 goed.\r\nKlik op de knop Stop."},
        {32, 45, 0, false, true, false, 30, -115,
         "Pas op de haai. Reken de som op tijd uit.\r\nKlik hier om te beginnen.",
         "Pas op de haai. Reken de som op tijd uit.",
         "De sommen zijn op.\rJe had er 4 goed.\r\nKlik op de knop Stop."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        const GlideGame& game = GlideGameOf(row.screen);
        EXPECT_EQ(game.minCollisionSize, row.minCollision);
        EXPECT_EQ(game.pauseBeforeGlideMs, row.pauseMs);
        EXPECT_EQ(game.crossOnArrival, row.crossOnArrival);
        EXPECT_EQ(game.beepOnEmptyEnter, row.beep);
        EXPECT_EQ(game.hideBalloonFirst, row.hideFirst);
        EXPECT_EQ(game.balloonAwayMargin, row.awayMargin);
        EXPECT_EQ(game.hardestSumsOffsetX, row.hardestX);
        EXPECT_EQ(game.openingText, row.opening);
        EXPECT_EQ(game.helpText, row.help);
        EXPECT_EQ(game.endTextFormat.arg(4), row.end);
    }
}

TEST(GlideRulesTest, TheGlideIntervalIsTheThinkingTimeTimesTwenty) {
    // Zero and negative times both give 0 instead of a negative interval: -2 gives 0, not -40. An
    // interval of 0 means that the sum does not glide.
    const int rows[][2] = {{1, 20}, {3, 60}, {12, 240}, {0, 0}, {-2, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(GlideInterval(row[0]), row[1]) << row[0];
}

TEST(GlideRulesTest, TheDiceHidesOrShowsOneLaserATime) {
    // Faces 1 to 3 hide lasers 0 to 2 and faces 4 to 6 show them again. Face 5, for example, is
    // entry 4: laser 1 becomes visible.
    const LaserFlick expected[] = {{0, false}, {1, false}, {2, false},
                                   {0, true},  {1, true},  {2, true}};
    for (int face = 1; face <= 6; ++face) {
        EXPECT_EQ(FlickerStep(face).laser, expected[face - 1].laser) << face;
        EXPECT_EQ(FlickerStep(face).visible, expected[face - 1].visible) << face;
    }
}

TEST_F(GlideTest, LaserTurnRightAfterWrongSkipAndArrival) {
    // The sum is put among the pupil's own with an old wrong answer, which gives it the pencil
    // marker and lets the test see it removed later.
    plist.AddSum("2 x 5 = [10]", "12");
    begin(38, {"2 x 5 = [10]", "3 x 5 = [15]", "4 x 5 = [20]", "5 x 5 = [25]"});
    session->keyPressed(' ');
    // The laser hides its balloon first; the shark test expects the same three calls with "hide"
    // at the end.
    EXPECT_EQ(view.calls.mid(view.calls.indexOf("hide"), 3),
              (QStringList{"hide", "enable", "sum"}));
    EXPECT_EQ(view.marker, SumMarker::Pencil) << "a personal sum";
    EXPECT_EQ(view.glides, 0) << "the laser waits half a second";
    clock.advance(500);
    EXPECT_EQ(view.glides, 1);
    EXPECT_EQ(view.lastInterval, 60);

    // With a skip count of 2 the first wrong answer only marks the sum: it glides on and can still
    // be answered.
    answer("12");
    EXPECT_EQ(view.marker, SumMarker::Cross);
    EXPECT_TRUE(view.entering) << "typing goes on";
    EXPECT_TRUE(view.gliding);
    // One backspace for each digit of the 12 that is still in the cell.
    type(QString(QChar(8)) + QChar(8));
    answer("10");
    EXPECT_FALSE(view.gliding);
    EXPECT_EQ(session->correct(), 1);
    EXPECT_EQ(view.frame.score[0], clGreen);
    EXPECT_FALSE(plist.Text().contains("2 x 5")) << "a right answer takes it off";
    // A space during the second's pause starts nothing.
    session->keyPressed(' ');
    EXPECT_EQ(view.item, "2 x 5 = [10]");
    // After a right answer the next sum comes by itself once the second is over; after a skip or
    // an arrival the session waits for a click or a space.
    clock.advance(1000);
    EXPECT_EQ(view.item, "3 x 5 = [15]");
    EXPECT_EQ(session->tries(), 0);

    // This sum is answered before its half-second pause has passed, so answers count without a
    // glide.
    answer("14");
    type(QString(2, QChar(8)));
    // The second wrong answer reaches the skip count: the sum is closed, the right answer shown
    // and the cell disabled.
    answer("6");
    EXPECT_EQ(view.frame.balloons.last(), "Het moet zijn 15\rKlik hier om verder te gaan.");
    EXPECT_EQ(view.frame.score[1], clRed);
    EXPECT_FALSE(view.enabled);
    EXPECT_EQ(session->action(), GlideSession::ActionSetNewSum);

    session->balloonClicked();
    clock.advance(500);
    // One wrong try before the arrival, so that the zero tries checked below show a real reset.
    answer("7");
    session->arrived();
    EXPECT_EQ(view.frame.balloons.last(), "Brrr!\rHet moet zijn 20\rKlik hier om verder te gaan.");
    EXPECT_EQ(view.marker, SumMarker::Cross);
    EXPECT_EQ(session->outOfTime(), 1);
    EXPECT_EQ(session->tries(), 0) << "the next sum starts without wrong tries";
    session->arrived();
    EXPECT_EQ(session->outOfTime(), 1) << "one arrival per sum";

    session->keyPressed(' ');
    clock.advance(500);
    answer("25");
    clock.advance(1000);
    EXPECT_EQ(view.frame.balloons.last(),
              "Alle sommen zijn klaar. Je hebt er 2 goed.\r\nKlik op de knop Stop.");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    // A sum put right on the second try keeps its wrong answer but gets no {w}. The skipped sum
    // lists both answers, while the late one shows only that time ran out and leaves out the 7. A
    // sum right at once still ends in a space.
    EXPECT_EQ(store.written->report, "{h}Ontbrekend deel - 2-3-2026\r\n"
                                     "2 x 5 = [10] 12\r\n"
                                     "{w}3 x 5 = [15] 14, 6 (overgeslagen)\r\n"
                                     "{w}4 x 5 = [20] (buiten de tijd)\r\n"
                                     "5 x 5 = [25] \r\n");
    EXPECT_EQ(store.written->itemCount, 4);
    EXPECT_EQ(store.written->correctCount, 2);
    EXPECT_EQ(store.written->bt, 1);
    // Stays empty although the run had a thinking time of 3.
    EXPECT_EQ(store.written->denkTijd, "");
    EXPECT_EQ(store.written->herkansingen, 0);
    TPList kept("ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|");
    kept.SetText(store.written->personalSums);
    // The skipped 3 x 5 and the late 4 x 5 remain; 2 x 5 was taken off by its right answer and 5 x
    // 5 was never wrong.
    EXPECT_EQ(kept.RecordCount(), 2);
    EXPECT_TRUE(store.written->personalSums.contains("|6|")) << "the skip keeps the last answer";
    EXPECT_TRUE(store.written->personalSums.contains("4 x 5 = |"));
}

TEST_F(GlideTest, SharkOpensAndShutsBeepsOnAnEmptyEnterAndKeepsItsEndText) {
    // A skip count of 1 makes any judged wrong answer end the sum, so the "Hap!" below also shows
    // that the empty Enter was not judged.
    begin(32, {"1 + 1 = [2]"}, 1);
    session->balloonClicked();
    EXPECT_EQ(view.calls.mid(view.calls.indexOf("enable")), (QStringList{"enable", "sum", "hide"}));
    EXPECT_TRUE(view.mouthOpen);
    EXPECT_EQ(view.glides, 1) << "no pause before the shark's glide";
    session->keyPressed(kEnter);
    EXPECT_EQ(view.beeps, 1);
    session->arrived();
    EXPECT_FALSE(view.mouthOpen);
    EXPECT_EQ(view.frame.balloons.last(), "Hap!\rHet moet zijn: 2\rKlik hier om verder te gaan.");
    EXPECT_EQ(view.marker, SumMarker::None) << "the shark puts no cross on the sum";
    // The start already recorded a "hide", which would spoil the check at the end of this test.
    view.calls.clear();
    session->balloonClicked();
    EXPECT_EQ(view.frame.balloons.last(),
              "De sommen zijn op.\rJe had er 0 goed.\r\nKlik op de knop Stop.");
    EXPECT_FALSE(view.calls.contains("hide")) << "the end text stays to be read";
}

TEST_F(GlideTest, WhichKeyGoesWhere) {
    begin(32, {"12 : 3 = [4]"});
    session->balloonClicked();
    struct Row {
        QChar key;
        const char* typed;
    };
    // The rows build on each other: each expected text is what stands in the cell after that key
    // and the ones before it. Letters such as a, the space and the question mark are dropped;
    // digits, the comma, x and backspace get through. The last row leaves "4", the right answer.
    const Row rows[] = {{'a', ""},    {' ', ""},        {'4', "4"},  {',', "4,"},
                        {'x', "4,x"}, {QChar(8), "4,"}, {'?', "4,"}, {QChar(8), "4"}};
    for (const Row& row : rows) {
        session->keyPressed(row.key);
        EXPECT_EQ(view.typed, row.typed) << int(row.key.unicode());
    }
    // A refused key is dropped silently; the shark's beep is for an empty Enter.
    EXPECT_EQ(view.beeps, 0);
    session->keyPressed(kEnter);
    EXPECT_EQ(session->correct(), 1);
}

TEST_F(GlideTest, NoThinkingTimeNoGlideAndTypingEndsTheSum) {
    begin(38, {"3 + 4 = [7]"}, 2, 0);
    session->keyPressed(' ');
    // Far longer than the laser's pause, so a glide that was merely late would show up.
    clock.advance(5000);
    EXPECT_EQ(view.glides, 0);
    answer("7");
    EXPECT_EQ(session->done(), 1);
}

TEST_F(GlideTest, AnAnswerDuringTheLaserPauseStartsTheSumOnlyOnce) {
    begin(38, {"3 + 4 = [7]", "5 + 5 = [10]"});
    session->keyPressed(' ');
    answer("7"); // within the half second
    // The pause before the glide would end here, 500 ms after the start, but its sum has been
    // answered.
    clock.advance(500);
    EXPECT_EQ(view.glides, 0) << "the answered sum does not glide after all";
    // Now 1000 ms have passed since the answer, so the next sum appears, and it needs its own 500
    // ms before it glides.
    clock.advance(500);
    EXPECT_EQ(view.item, "5 + 5 = [10]");
    clock.advance(500);
    EXPECT_EQ(view.glides, 1);
}

TEST_F(GlideTest, SkipWordCountZeroOrOneSkipsAtTheFirstWrongAnswer) {
    // Zero does not mean "never skip"; it acts the same as one.
    for (int skip : {0, 1}) {
        SCOPED_TRACE(skip);
        begin(32, {"1 + 2 = [3]", "2 + 2 = [4]"}, skip);
        session->balloonClicked();
        answer("7,0");
        EXPECT_EQ(session->done(), 1);
        // The report keeps the answer as the pupil typed it, with its comma and nought.
        EXPECT_EQ(session->reportLines().last(), "{w}1 + 2 = [3] 7,0 (overgeslagen)");
    }
}

TEST_F(GlideTest, ASevenIsRightAgainstSevenCommaNought) {
    // Answers are compared as numbers with a decimal comma, so the two texts need not be equal.
    begin(32, {"3 + 4 = [7,0]"});
    session->balloonClicked();
    answer("7");
    EXPECT_EQ(session->correct(), 1);
}

TEST_F(GlideTest, StopAtOnceAndHalfWay) {
    begin(38, {"1 + 1 = [2]", "2 + 2 = [4]"});
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->afgebroken, 1);

    // The store is shared by both runs, so without this the first result would make the check
    // below fail.
    store.written.reset();
    begin(38, {"1 + 1 = [2]", "2 + 2 = [4]"});
    session->keyPressed(' ');
    clock.advance(500);
    // One of two sums is done, which is half-way: Stop now gives advice and writes nothing.
    answer("2");
    session->stopClicked();
    EXPECT_FALSE(store.written) << "half-way the pupil is advised to go on";
    EXPECT_TRUE(view.frame.balloons.last().startsWith("Je bent al bijna op de helft, Anna."))
        << view.frame.balloons.last().toStdString();
}
