// The clock window bound to a real run in one process on a stepped clock: the flying word
// and the sliding question move only when their timers are stepped, a held fast button
// repeats, and the texts fit where they stand.
#include "plugins/clock/core/ClockPictures.h"
#include "plugins/clock/ui/ClockForm.h"
#include "plugins/clock/ui/ClockPlugin.h"
#include "tests/plugins/lists/ListScreenFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

using namespace vnt;
using namespace vnt::clock;
using vnt::test::ListScreenTest;

namespace {

constexpr int kPupil = test::kListScreenPupil;

// drive() runs a script against the real form and session, and each "call:look" hands both to the
// test's lambda, which notes their state. Time passes for the timers through "call:advance" steps,
// so a look falls at an exact moment of a flight, a slide or a repeat.
class ClockScreenTest : public ListScreenTest {
protected:
    void SetUp() override {
        ListScreenTest::SetUp();
        install->sumList(831, {"Hoe laat is het? [3:30]", "En nu? [9:05]"});
        install->sumList(832, {"Zet de klok op 10 voor half 12 in de ochtend [11:20]"});
        install->exercise(8113, 71, 13, 13, "Klok lezen", 13, 831);
        install->exercise(8114, 71, 14, 14, "Klok zetten", 14, 832);
        install->exercise(8116, 71, 16, 16, "Digitale klok zetten", 16, 832);
        install->updateSettings(kPupil, {{"Ex13MaxItems", 5},
                                         {"Ex13SkipWordCount", 2},
                                         {"Ex14MaxItems", 5},
                                         {"Ex16MaxItems", 5}});
    }
    // The cast is unchecked. It holds for forms opened by RunClockPlugin, and pages 13, 14 and 16
    // all come through here as this one class.
    TExercise13Form& screen(lists::ListForm& form) { return static_cast<TExercise13Form&>(form); }
};

} // namespace

// Each look records whether the word is in flight, the answer text, the items done, the question
// and the time shown. The ready click between the first two looks falls inside the flight of
// "half".
TEST_F(ClockScreenTest, AWordFliesOnTheStepTimerAndReadyWaitsForIt) {
    QStringList seen;
    const QStringList log =
        drive(RunClockPlugin, 8113,
              {"click:SpeedButton10", "call:look", "click:SpeedButton2", "call:advance:5",
               "call:look", "call:advance:2000", "call:look", "click:SpeedButton14",
               "call:advance:2000", "click:SpeedButton2", "call:look", "click:WordBankCell2"},
              [&](lists::ListForm& form, lists::ListSession& run) {
                  TExercise13Form& s = screen(form);
                  seen << QString("%1|%2|%3|%4|%5")
                              .arg(s.flyingWord()->isVisible())
                              .arg(s.answerLabel()->text())
                              .arg(run.done())
                              .arg(s.questionLabel()->text())
                              .arg(static_cast<ClockSession&>(run).shownTime());
              });
    ASSERT_EQ(seen.size(), 4) << log.join("\n").toStdString();
    EXPECT_EQ(seen.at(0), "1||0|Hoe laat is het?|3:30"); // in flight: ready is ignored
    EXPECT_EQ(seen.at(1), "1||0|Hoe laat is het?|3:30");
    // The word joins the answer, with its trailing space, once it has landed.
    EXPECT_EQ(seen.at(2), "0|half |0|Hoe laat is het?|3:30");
    // "half 4" is right for 3:30, so the answer is emptied and the second item shows.
    EXPECT_EQ(seen.at(3), "0||1|En nu?|9:05");
}

// "press" leaves the button down until "release", so the time advanced in between counts as
// holding. The list has one item, 11:20, and the clock opens on that time, which makes the later
// times exact.
TEST_F(ClockScreenTest, TheQuestionSlidesInAndAHeldFastButtonRepeatsEveryFiveMs) {
    QStringList seen;
    const QStringList log =
        drive(RunClockPlugin, 8114,
              {"call:look", "call:advance:1000", "call:look", "press:SpeedButton1", "call:look",
               "call:advance:350", "call:look", "call:advance:50", "call:look",
               "release:SpeedButton1", "call:advance:500", "call:look", "click:WordBankCell2"},
              [&](lists::ListForm& form, lists::ListSession& run) {
                  TExercise13Form& s = screen(form);
                  seen << QString("%1|%2")
                              .arg(s.questionLabel()->x())
                              .arg(static_cast<ClockSession&>(run).clockTime());
              });
    // Fatal, because the at() calls below need all six looks to have happened.
    ASSERT_EQ(seen.size(), 6) << log.join("\n").toStdString();
    const QString start = QString(seen.at(0)).section('|', 1);
    EXPECT_EQ(start, "11:20");
    EXPECT_LT(seen.at(0).section('|', 0, 0).toInt(), 0); // still left of its place
    EXPECT_EQ(seen.at(1), "4|11:20");
    EXPECT_EQ(seen.at(2), "4|11:25"); // the press steps at once
    EXPECT_EQ(seen.at(3), "4|11:30"); // then after 350 ms
    // Ten steps of five minutes make 50 minutes, from 11:30 to 12:20.
    EXPECT_EQ(seen.at(4), "4|12:20"); // then every 5 ms: ten more steps in 50 ms
    EXPECT_EQ(seen.at(5), "4|12:20"); // let go: no more
}

TEST_F(ClockScreenTest, QuestionsAndPhrasesFitAndTheDigitalClockShowsEveryTimeWhole) {
    const QStringList log =
        drive(RunClockPlugin, 8116, {"call:look", "click:WordBankCell2"},
              [&](lists::ListForm& form, lists::ListSession&) {
                  TExercise13Form& s = screen(form);
                  QLabel* clock = s.digitalClock();
                  const QFontMetrics metrics(clock->font());
                  for (const char* time : {"23:55", "20:00", "0:00"})
                      EXPECT_LE(metrics.horizontalAdvance(time), clock->width()) << time;
                  EXPECT_TRUE(clock->isVisible());
                  QLabel* question = s.questionLabel();
                  // The label wraps, so the height its text needs at the given width is compared,
                  // not the length of the text.
                  EXPECT_LE(question->heightForWidth(question->width()), question->height())
                      << question->text().toStdString();
                  // The longest phrases the buttons make fit the answer panel.
                  EXPECT_TRUE(s.phraseFits("10 over half 12 "));
                  EXPECT_TRUE(s.phraseFits("kwart voor 12 "));
                  // A phrase that is too long must be refused, or the two checks above would also
                  // pass with a test that accepts anything.
                  EXPECT_FALSE(s.phraseFits("kwart voor half 10 over 12 "));
                  for (QPushButton* button : form.findChildren<QPushButton*>()) {
                      // The search also finds buttons this page keeps hidden. isVisibleTo() tells
                      // whether a button would show with the form, and the others are passed over.
                      if (!button->isVisibleTo(&form))
                          continue;
                      EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()),
                                button->width())
                          << button->objectName().toStdString();
                  }
              });
    EXPECT_FALSE(log.contains("forced")) << log.join("\n").toStdString();
}

// The look stands between the help click and the "message" step, since the message window is open
// just then.
TEST_F(ClockScreenTest, AMessageWindowCarriesTheTitleOfTheExerciseWindow) {
    QString title;
    QString exerciseTitle;
    const QStringList log =
        drive(RunClockPlugin, 8113,
              {"click:WordBankCell1", "call:look", "message", "click:WordBankCell2"},
              [&](lists::ListForm& form, lists::ListSession&) {
                  QWidget* message = QApplication::activeModalWidget();
                  // A fatal check in a lambda leaves the lambda, not the test. The titles then
                  // stay empty and the comparison with the expected title below fails as well.
                  ASSERT_TRUE(message);
                  ASSERT_NE(message, &form);
                  title = message->windowTitle();
                  exerciseTitle = form.windowTitle();
              });
    EXPECT_TRUE(log.contains("message:Hoe laat is het? Klik op de vakjes.\n\nKlik hier om verder "
                             "te gaan."))
        << log.join("\n").toStdString();
    EXPECT_EQ(title, "Vennolt 3");
    EXPECT_EQ(title, exerciseTitle);
}
