// The item flow of the five clock pages without a screen: a recording view, a recording
// store, a stepped clock for the held buttons and a seeded draw for where the clock starts.
#include "plugins/clock/core/ClockSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "plugins/clock/core/ClockSetting.h"
#include "tests/plugins/lists/ListTestRuns.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeededRandomSource.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::clock;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

// Stands in for the screen: it keeps the last question, time and phrase, and lists balloons and
// closing in `events` so that their order can be checked. Through `session` it also answers back,
// as a real view does when a word has landed.
class ClockRecorder final : public ClockView {
public:
    ClockSession* session = nullptr;
    FrameRecord frame;
    QStringList events;
    QString question, time, phrase;
    int dayPart = 0;
    bool fits = true;
    // When true, flyWord() reports the landing from inside the session's own call, so whole
    // phrases need no timers. When false, the word stays in flight until the test calls
    // wordLanded() itself.
    bool landAtOnce = true;
    void showBalloon(const QString& text) override {
        frame.balloons << text;
        events << "say:" + text;
    }
    void setScoreColumn(int index, TColor colour) override { frame.score[index] = colour; }
    void closeWindow() override {
        frame.closed = true;
        events << "close";
    }
    void showQuestion(const QString& q) override { question = q; }
    void showTime(const QString& t) override { time = t; }
    void showPhrase(const QString& p) override { phrase = p; }
    bool phraseFits(const QString&) override { return fits; }
    void flyWord(const QString& word) override {
        if (landAtOnce)
            session->wordLanded(word);
    }
    void showDayPartPicture(int part) override { dayPart = part; }
};

// One exercise run with all it needs. The session holds on to the list, view and store, so it is
// declared last and destroyed first. The clock and the random source are not passed to it but have
// to exist before it is made.
struct ClockRun {
    ManualClock clock;
    SeededRandomSource random{3};
    TPList plist{PersonalSumsSchema};
    ClockRecorder view;
    RecordingStore store;
    std::unique_ptr<ClockSession> session;

    // Starts the run at once, so a test finds the first item already shown. Saving personal sums
    // is a global switch and is turned on here because many tests read them.
    ClockRun(int page, QStringList items, int itemCount, int skip = 3) {
        DoSavePSums = true;
        ListSettings s = settingsFor(std::move(items), itemCount, skip);
        s.screen = page;
        // Drops lines without a time and lowers the item count to match. It must come before the
        // settings are moved into the session.
        KeepClockItems(s);
        session = std::make_unique<ClockSession>(std::move(s), plist, view, store);
        // The session needs the view to be built and the view needs the session to report
        // landings, so this link is closed afterwards, before start().
        view.session = session.get();
        session->start();
    }
    // Clicks the words in order and hands them in. Words already in the answer stay in front, so a
    // phrase refused as no time has to be taken back first.
    void phrase(std::initializer_list<const char*> words) {
        for (const char* word : words)
            session->wordClicked(word);
        session->readyClicked();
    }
    // `to` must be written as the clock writes it, with two-digit hours such as "03:30", or it
    // never matches. A day has 288 five-minute steps, so the guard of 300 allows a full round and
    // still ends the loop on a time that cannot be reached.
    void setClock(const QString& to) {
        // Five minutes on until the clock shows the time, as a pupil clicks.
        for (int guard = 0; session->clockTime() != to && guard < 300; ++guard) {
            session->stepButtonDown(session->kind() == ClockKind::SetAnalogue ? 1 : 4);
            session->stepButtonUp();
            // On the digital clock the hour has its own button. Once the minutes agree, mid(3)
            // being "30" in "08:30", an hour step is added to get to the right hour sooner.
            if (session->kind() == ClockKind::SetDigital &&
                session->clockTime().mid(3) == to.mid(3) && session->clockTime() != to) {
                session->stepButtonDown(2);
                session->stepButtonUp();
            }
        }
        // A failure here leaves this helper but not the calling test, which goes on with the wrong
        // setting.
        ASSERT_EQ(session->clockTime(), to);
    }
    QString personal() const { return plist.Text(); }
};

} // namespace

// 25:00 is no time of day, "half 3" is not in figures and "Geen tijd" has no brackets, so two of
// five lines stay and the count drops from 4 to 2. The # in a kept line becomes a carriage return.
TEST(ClockItems, OnlyLinesWithATimeOfDayAreItems) {
    ListSettings s = settingsFor({"Hoe laat is het? [3:30]", "Fout [25:00]", "Geen tijd",
                                  "Trein#vertrekt [14:05]", "[half 3]"},
                                 4);
    KeepClockItems(s);
    EXPECT_EQ(s.items, (QStringList{"Hoe laat is het? [3:30]", "Trein\rvertrekt [14:05]"}));
    EXPECT_EQ(s.itemCount, 2);
    EXPECT_TRUE(s.missing.isEmpty());
    ListSettings none = settingsFor({"Geen tijd [x]"}, 1);
    KeepClockItems(none);
    // With no item left the count is 0 and `missing` holds the text that a run shows in place of a
    // question.
    EXPECT_EQ(none.itemCount, 0);
    EXPECT_EQ(none.missing, MissingText(Missing::Sums));
    const ClockItem item = ParseClockItem("Hoe laat is het? [3:30]");
    EXPECT_EQ(item.question, "Hoe laat is het?");
    EXPECT_EQ(item.expected, "3:30");
}

// Ready must do nothing without an item, and stop closes the window without writing a row.
TEST(ClockSession, AnEmptyRunSaysSoAndShowsNoItem) {
    ClockRun run(13, {"Geen tijd [x]"}, 1);
    EXPECT_EQ(run.view.frame.balloons, QStringList{MissingText(Missing::Sums)});
    EXPECT_TRUE(run.view.time.isEmpty());
    run.session->readyClicked();
    run.session->stopClicked();
    EXPECT_EQ(run.store.writes, 0);
    EXPECT_TRUE(run.view.frame.closed);
}

// Follows one item of each outcome with a limit of 3: right at once, skipped after three wrong
// phrases, and right again. An invalid phrase comes in between to show that it leaves the tries
// alone.
TEST(ClockSession, ReadingAPhraseRightInvalidWrongAndSkipped) {
    ClockRun run(13, {"Hoe laat is het? [15:30]", "En nu? [0:25]", "Laatste [2:45]"}, 3, 3);
    EXPECT_EQ(run.view.question, "Hoe laat is het?");
    EXPECT_EQ(run.view.time, "15:30");
    // Half past three in the afternoon is "half 4" on a clock face.
    run.phrase({"half", "4"});
    EXPECT_EQ(run.view.frame.score.value(0), clGreen);
    EXPECT_EQ(run.view.time, "0:25");
    // Words in a wrong order cost no try.
    run.phrase({"half", "over", "3"});
    EXPECT_EQ(
        run.view.frame.balloons.last(),
        "Die tijd snap ik niet.\r\nKijk het nog eens na.\r\n\r\nKlik hier om verder te gaan.");
    EXPECT_EQ(run.session->tries(), 0);
    EXPECT_EQ(run.view.phrase, "half over 3 "); // stays for the pupil to mend
    // One click takes back one word, and "half over 3" has three.
    run.session->oopsClicked();
    run.session->oopsClicked();
    run.session->oopsClicked();
    // The hour buttons "1" "2" make twelve: "5 voor half 12" is 11:25, not 0:25.
    run.phrase({"5", "voor", "half", "1", "2"});
    EXPECT_EQ(run.view.frame.balloons.last(),
              "Dat is fout, probeer het nog eens.\r\n\r\nKlik hier om verder te gaan.");
    EXPECT_EQ(run.session->tries(), 1);
    EXPECT_TRUE(run.view.phrase.isEmpty());
    // This means 1:25 and the next phrase 1:20, while 0:25 asks for "5 voor half 1". The third
    // wrong phrase reaches the limit and skips.
    run.phrase({"5", "voor", "half", "2"});
    EXPECT_EQ(run.session->tries(), 2);
    run.phrase({"10", "voor", "half", "2"});
    EXPECT_EQ(run.view.frame.balloons.last(),
              "We proberen een andere opdracht.\r\n\r\nKlik hier om verder te gaan.");
    EXPECT_EQ(run.view.frame.score.value(1), clRed);
    EXPECT_EQ(run.session->done(), 2);
    EXPECT_TRUE(run.personal().contains("|5 voor half 12|"));
    EXPECT_TRUE(run.personal().contains("|10 voor half 2|"));
    run.phrase({"kwart", "voor", "3"});
    ASSERT_TRUE(run.store.written.has_value());
    EXPECT_EQ(run.store.written->itemCount, 3);
    EXPECT_EQ(run.store.written->correctCount, 2);
    EXPECT_EQ(run.store.written->percCorrect, 67);
    EXPECT_EQ(run.store.written->herkansingen, 3);
    EXPECT_EQ(run.store.written->afgebroken, 0);
    EXPECT_EQ(run.store.written->report,
              "{h}Ontbrekend deel - 2-3-2026\r\n"
              "Hoe laat is het? [15:30] \r\n"
              "{w}En nu? [0:25], 5 voor half 12, 5 voor half 2, 10 voor half 2 (overgeslagen)\r\n"
              "Laatste [2:45] \r\n");
    // The closing message must come before the window closes, which is why both are read from one
    // list of events.
    EXPECT_EQ(
        run.view.events.mid(run.view.events.size() - 2),
        (QStringList{"say:Je bent klaar met deze oefening.\r\n\r\nKlik hier om verder te gaan.",
                     "close"}));
}

// A word counts only once it has landed. Until then busy() is true, and both further words and
// ready are dropped without a message.
TEST(ClockSession, AWordThatDoesNotFitIsRefusedAndAFlightKeepsReadyOut) {
    ClockRun run(15, {"Welke tijd? [9:05]"}, 1);
    run.view.landAtOnce = false;
    run.session->wordClicked("5");
    EXPECT_TRUE(run.session->busy());
    run.session->wordClicked("over"); // ignored during the flight
    run.session->readyClicked();      // ignored too
    EXPECT_TRUE(run.view.frame.balloons.isEmpty());
    run.session->wordLanded("5");
    // The session joins words with a hyphen after each one, while the view gets them with spaces.
    EXPECT_EQ(run.session->answerWords(), "5-");
    run.view.fits = false;
    run.session->wordClicked("over");
    EXPECT_EQ(
        run.view.frame.balloons,
        QStringList{
            "Dat past er niet meer bij. Kijk het eens na.\r\n\r\nKlik hier om verder te gaan."});
    EXPECT_EQ(run.session->answerWords(), "5-");
    // A refused word must not start a flight, or the session would wait for a landing that never
    // comes.
    EXPECT_FALSE(run.session->busy());
}

// Hands cannot show which half of the day it is, so 15:30 and 03:30 count as the same setting, and
// so do 0:30 and 12:30.
TEST(ClockSession, SettingTheAnalogueClockFoldsBothTimesAndAWrongSettingIsTwoTries) {
    ClockRun run(14, {"Zet de klok op [15:30]", "En op [0:30]"}, 2, 3);
    EXPECT_EQ(run.view.question, "Zet de klok op");
    EXPECT_FALSE(run.session->clockTime().isEmpty());
    run.setClock("03:30");
    run.session->readyClicked();
    EXPECT_EQ(run.view.frame.score.value(0), clGreen);
    EXPECT_EQ(run.session->clockTime(), "03:30"); // the clock stays where it was left
    run.setClock("01:30");
    run.session->readyClicked();
    EXPECT_EQ(run.view.frame.balloons.last(),
              "Dat is niet goed, probeer het nog eens.\r\n\r\nKlik hier om verder te gaan.");
    EXPECT_EQ(run.session->tries(), 2);
    // The personal sum is the item asked, not the time the clock was left at.
    EXPECT_TRUE(run.personal().contains("1|En op 0:30|")) << run.personal().toStdString();
    EXPECT_FALSE(run.personal().contains("half 2")) << run.personal().toStdString();
    EXPECT_EQ(run.session->wrongAnswers(), ", 01:30");
    // The second wrong setting skips with SkipWordCount 3.
    run.session->readyClicked();
    EXPECT_EQ(run.view.frame.score.value(1), clRed);
    ASSERT_TRUE(run.store.written.has_value());
    EXPECT_TRUE(
        run.store.written->report.endsWith("{w}En op [0:30], 01:30, 01:30 (overgeslagen)\r\n"));
    // Twelve-thirty on the face answers "0:30".
    ClockRun midnight(14, {"Zet de klok op [0:30]"}, 1);
    midnight.setClock("12:30");
    midnight.session->readyClicked();
    EXPECT_EQ(midnight.store.written->correctCount, 1);
}

// The digital clock compares all 24 hours, so 12:00 does not answer 0:00 and 09:05 does not answer
// 21:05. The leading zero makes no difference: 09:05 does answer 9:05.
TEST(ClockSession, TheTwentyFourHourClockTellsNoonFromMidnight) {
    const struct {
        const char* expected;
        const char* set;
        int correct;
    } cases[] = {{"0:00", "12:00", 0},
                 {"12:00", "00:00", 0},
                 {"0:00", "00:00", 1},
                 {"9:05", "09:05", 1},
                 {"21:05", "09:05", 0}};
    for (const auto& c : cases) {
        // With one item and a limit of 1, a wrong setting also ends the run, so a row is written
        // in all five cases.
        ClockRun run(16, {QString("Zet op [%1]").arg(c.expected)}, 1, 1);
        run.setClock(c.set);
        run.session->readyClicked();
        ASSERT_TRUE(run.store.written.has_value()) << c.expected << " " << c.set;
        EXPECT_EQ(run.store.written->correctCount, c.correct) << c.expected << " " << c.set;
        // A wrong setting keeps the item asked as the personal sum.
        EXPECT_EQ(run.personal().contains(QString("1|Zet op %1|").arg(c.expected)), c.correct == 0)
            << run.personal().toStdString();
        EXPECT_EQ(run.personal().contains(QString("|%1|").arg(c.set)), false)
            << run.personal().toStdString();
    }
    ClockRun run(16, {"Avond [21:00]"}, 1);
    // The setting page also shows the view a picture for the part of the day, here evening for
    // 21:00.
    EXPECT_EQ(run.view.dayPart, Evening);
}

// A limit of 0 does not mean endless tries; it acts as 1. The second item keeps the run open, so
// done() of 1 shows that just the first was skipped.
TEST(ClockSession, SkipWordCountZeroOrOneSkipsAtTheFirstWrongAnswerOnEveryPage) {
    for (int skip : {0, 1}) {
        for (int page = 13; page <= 17; ++page) {
            ClockRun run(page, {"Vraag [6:15]", "Nog een [7:15]"}, 2, skip);
            if (page == 17)
                run.session->dayPartClicked(Evening);
            else if (page == 13 || page == 15)
                run.phrase({"half", "3"});
            else {
                run.setClock("08:00");
                run.session->readyClicked();
            }
            EXPECT_EQ(run.view.frame.score.value(0), clRed) << page << " " << skip;
            EXPECT_EQ(run.session->done(), 1) << page << " " << skip;
        }
    }
}

// The first wrong part makes two tries and adds the item to the personal sums. The second one
// skips at the limit of 3 and must leave those sums as they were, which the copy taken in between
// shows.
TEST(ClockSession, PartsOfTheDayRetryAddTheLineAndSkipLeavesThePersonalList) {
    ClockRun run(17, {"Nacht [3:15]", "Middag [14:00]"}, 2, 3);
    EXPECT_EQ(run.view.time, "3:15");
    run.session->dayPartClicked(Morning);
    EXPECT_EQ(run.session->tries(), 2);
    EXPECT_TRUE(run.personal().contains("1|Nacht 3:15|")) << run.personal().toStdString();
    const QString personalAfterRetry = run.personal();
    run.session->dayPartClicked(Evening);
    EXPECT_EQ(run.view.frame.score.value(0), clRed);
    EXPECT_EQ(run.personal(), personalAfterRetry);
    run.session->dayPartClicked(Afternoon);
    ASSERT_TRUE(run.store.written.has_value());
    EXPECT_EQ(run.store.written->report, "{h}Ontbrekend deel - 2-3-2026\r\n"
                                         "{w}Nacht [3:15], ochtend, avond (overgeslagen)\r\n"
                                         "14:00 \r\n");
    // The closing text of this page differs from the others: it points to Stop and has no line
    // about clicking to go on.
    EXPECT_EQ(run.view.events.mid(run.view.events.size() - 2),
              (QStringList{"say:Je bent klaar met deze oefening.\r\nKlik op Stop.", "close"}));
}

// Without a question the sum would be empty, so the time is stored without its brackets.
TEST(ClockSession, APartOfTheDayWithoutQuestionKeepsItsTimeAsThePersonalSum) {
    ClockRun run(17, {"[3:15]"}, 1, 3);
    run.session->dayPartClicked(Morning);
    EXPECT_EQ(run.plist.RecordCount(), 1);
    EXPECT_TRUE(run.plist.Locate("SumStr", "3:15")) << run.personal().toStdString();
    EXPECT_FALSE(run.plist.Locate("SumStr", "")) << run.personal().toStdString();
}

// The cases cover a slow and a fast button on the analogue clock and a slow one on the digital
// clock. All wait 350 ms before the first repeat; after that the interval is 150 or 5 ms.
TEST(ClockSession, AHeldButtonStepsAtOnceThenAfter350ThenFastOrSlow) {
    const struct {
        int page, tag;
        int repeat;
    } cases[] = {{14, 1, 150}, {14, 2, 5}, {16, 4, 150}};
    for (const auto& c : cases) {
        ClockRun run(c.page, {"Zet op [6:00]"}, 1);
        const QString start = run.session->clockTime();
        run.session->stepButtonDown(c.tag);
        const QString first = run.session->clockTime();
        EXPECT_NE(first, start);
        // One millisecond short of the delay nothing may move, and the next one must bring the
        // step.
        run.clock.advance(349);
        EXPECT_EQ(run.session->clockTime(), first);
        run.clock.advance(1);
        const QString second = run.session->clockTime();
        EXPECT_NE(second, first);
        EXPECT_EQ(run.session->stepInterval(), c.repeat) << c.page << c.tag;
        run.clock.advance(c.repeat * 4);
        EXPECT_NE(run.session->clockTime(), second);
        run.session->stepButtonUp();
        const QString held = run.session->clockTime();
        // A full second after letting go would be enough for several repeats at either speed.
        run.clock.advance(1000);
        EXPECT_EQ(run.session->clockTime(), held);
        EXPECT_EQ(run.view.time, held);
    }
}

// A stop on the first item aborts and writes a row, a stop half-way with aborting off gives
// advice, and a stop after the end just closes. No path may write a second row.
TEST(ClockSession, StopHelpAndTheEndWriteOneRow) {
    {
        ClockRun run(13, {"Vraag [6:15]", "Nog een [7:15]"}, 2);
        run.session->helpClicked();
        EXPECT_EQ(run.view.frame.balloons.last(),
                  "Hoe laat is het? Klik op de vakjes.\r\n\r\nKlik hier om verder te gaan.");
        // The one line is the heading that the report starts with.
        EXPECT_EQ(run.session->reportLines().size(), 1); // no line for asking help
        run.session->stopClicked();                      // on the very first item: aborted
        ASSERT_TRUE(run.store.written.has_value());
        EXPECT_EQ(run.store.written->afgebroken, 1);
        EXPECT_EQ(run.store.written->correctCount, 0);
        EXPECT_TRUE(run.store.written->report.endsWith("{b}Oefening afgebroken!\r\n"));
        EXPECT_TRUE(run.view.frame.closed);
    }
    {
        // This switch is global, not part of the run's settings, so it is set before the session
        // is made.
        CanAbortExercises = false;
        ClockRun run(17, {"Vraag [6:15]", "Nog een [7:15]"}, 2);
        // 6:15 is morning, so one item is done and the stop that follows is no longer on the
        // first.
        run.session->dayPartClicked(Morning);
        run.session->stopClicked(); // half-way: advice, the exercise goes on
        EXPECT_EQ(run.store.writes, 0);
        EXPECT_FALSE(run.view.frame.closed);
        run.session->dayPartClicked(Morning);
        EXPECT_EQ(run.store.writes, 1);
        run.session->stopClicked(); // after the end: closes, no second row
        run.session->helpClicked();
        EXPECT_EQ(run.store.writes, 1);
        EXPECT_EQ(run.store.written->afgebroken, 0);
    }
    const struct {
        int page;
        const char* help;
    } helps[] = {
        {14, "Zet de klok op de juiste tijd. Klik op de vakjes om de wijzers te draaien.\r\n\r\n"
             "Klik hier om verder te gaan."},
        {15, "Hoe laat is het? Klik op de vakjes.\r\n\r\nKlik hier om verder te gaan."},
        {16,
         "Zet de klok op de juiste tijd. Klik op de vakjes.\r\n\r\nKlik hier om verder te gaan."},
        {17, "Is het ochtend, middag, avond of nacht?\r\n\r\nKlik hier om verder te gaan."},
    };
    // Page 13 has its help text checked above; the setting pages 14 and 16 differ in the words
    // about the hands.
    for (const auto& h : helps) {
        ClockRun run(h.page, {"Vraag [6:15]"}, 1);
        run.session->helpClicked();
        EXPECT_EQ(run.view.frame.balloons.last(), h.help) << h.page;
    }
}
