// The screen bound to a real session in one process: the drill runs from a throw-away
// installation on a stepped clock, worked by keys and clicks through its window.
#include "engine/cell/WordBankCell.h"
#include "foundation/XDos.h"
#include "plugins/automation/core/StatusList.h"
#include "plugins/automation/ui/AutomationPlugin.h"
#include "plugins/automation/ui/DrillForm.h"
#include "tests/devtools/pluginhost/FormDriver.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeededRandomSource.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::automation;
using vnt::test::FormDriver;
using vnt::test::InstallationBuilder;

namespace {

// The number is also part of the status list's file name: practiceAhead spells out 601 in
// "sltot100601.lst" and the practice test reads the same path, so these must change together.
constexpr int kPupil = 601;

class DrillScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        install = std::make_unique<InstallationBuilder>(dir.path());
        install->sumList(811, {"30 + 4 = [34]", "50 - 5 = [45]", "7 + 8 = [15]"});
        install->exercise(7201, 62, 1, 6, "Tot 100", 45, 811);
        install->exercise(7202, 62, 2, 7, "Daarna", 3, 811);
        // The expectations below lean on these values: a thinking time of 5 seconds makes two
        // seconds 40 percent, and the norm of 2 is the same 2 that the tests hand to TStatusList.
        install->pupil(kPupil, "Daan")
            .settings(kPupil, {{"ExerciseMapNo", 62},
                               {"ExerciseNo", 7201},
                               {"Ex45PercCorrect", 80},
                               {"Ex45SumCorrectNorm", 2},
                               {"Ex45SkipWordCount", 2},
                               {"Ex45DenkTijd", 5},
                               {"UseAllenDenktijd", false},
                               {"ShowTimer", true}});
        SetMainDir(install->programFolder());
    }
    // SetMainDir keeps its value outside the fixture, so it is emptied again; otherwise it would
    // still name a temporary folder that is removed with this fixture.
    void TearDown() override { SetMainDir({}); }

    // A status list with one mastered sum and two to practise.
    void practiceAhead() {
        TStatusList list(2);
        // The number after each sum is 0, 1 or 2, and with a norm of 2 only "3 - 1" reaches it.
        // The matrix then shows the three as white, yellow and green. A run that finds this file
        // opens as practice; without it the drill starts as a test.
        list.SetText("3 + 1 = [4]|0|||\r\n2 + 4 = [6]|1|6||1|\r\n3 - 1 = [2]|2|2, 2||2|\r\n");
        ASSERT_TRUE(list.Save(install->programFolder() + "/lst/sltot100601.lst"));
    }

    // Runs the plug-in's body with the driver's steps; look is called with the window
    // before the first step.
    QStringList drive(const QStringList& steps,
                      const std::function<void(TExercise45Form&, DrillSession&)>& look = {}) {
        // The driver hands over what follows "call:" in a step, so "call:advance:2000" arrives as
        // "advance:2000" and mid(8) leaves "2000", the milliseconds to step the clock.
        FormDriver driver(steps, [this](const QString& call) {
            if (call.startsWith("advance:"))
                clock.advance(call.mid(8).toLongLong());
            else if (call == "look" && form && session && lookAt)
                lookAt(*form, *session);
            else if (call == "right" && session) {
                // Types the right answer of the sum on show.
                const QString item = session->currentItem();
                // For "30 + 4 = [34]" the part after the bracket is "34]", and chopping one
                // character leaves "34"; code 13 then enters it. Reading the item on show keeps
                // this right in whatever order the sums come.
                const QString answer = item.mid(item.indexOf('[') + 1).chopped(1);
                for (QChar key : answer + QChar(13))
                    session->keyPressed(key);
            }
        });
        // The driver's callback captures only this, so it finds the function through the member.
        // The same function is also called once directly, before the steps, and a caller that
        // counts or filters its looks must allow for that.
        lookAt = look;
        RunAutomationPlugin(45, kPupil, -1, [&](TExercise45Form& f, DrillSession& s) {
            form = &f;
            session = &s;
            if (look)
                look(f, s);
            driver.start();
        });
        // The form and session were lent for the run only; with null pointers a later "look" or
        // "right" does nothing.
        form = nullptr;
        session = nullptr;
        return driver.log();
    }

    // Declared first and so destroyed last: the builder that works in this folder is gone before
    // the folder is removed.
    QTemporaryDir dir;
    test::SeededRandomSource random{11};
    // The clock is not passed to the plug-in; it takes effect by existing, and advance steps the
    // time that the drill sees.
    test::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    std::unique_ptr<InstallationBuilder> install;
    TExercise45Form* form = nullptr;
    DrillSession* session = nullptr;
    std::function<void(TExercise45Form&, DrillSession&)> lookAt;
};

} // namespace

TEST_F(DrillScreenTest, APracticeScreenShowsTheMatrixScoreAndThinkingTime) {
    practiceAhead();
    bool looked = false;
    const QString shot = dir.filePath("exc45-practice.png");
    const QString startShot = dir.filePath("exc45-start.png");
    // The first second passes under the start text and costs no thinking time: after "space" two
    // more seconds give 40 percent, not 60. The next three complete the five, so the first sum
    // times out, a space closes its balloon and "right" answers the second sum.
    const QStringList log = drive(
        {"close", "call:advance:1000", "shot:" + startShot, "space", "call:advance:2000",
         "shot:" + shot, "call:look", "call:advance:3000", "space", "call:right",
         "click:WordBankCell2"},
        [&](TExercise45Form& f, DrillSession& s) {
            if (!looked) {
                looked = true;
                EXPECT_FALSE(s.isTesting());
                EXPECT_TRUE(f.matrixPanel()->isVisibleTo(&f));
                EXPECT_EQ(f.statusLabel()->text(), "Oefenen  Daan");
                EXPECT_TRUE(f.pageNumberPanel()->isVisibleTo(&f));
                // Of the three sums in the list one is mastered, so two are drilled, each with a
                // column of 16 pixels.
                EXPECT_EQ(f.scoreStrip()->width(), 2 * 16);
                EXPECT_TRUE(f.thinkingTimeBar()->isVisibleTo(&f));
                ASSERT_EQ(f.findChildren<TWordBankCell*>().size(), 100 + 9);
                ASSERT_NE(f.matrixCell("1+1"), nullptr);
                EXPECT_EQ(f.matrixCell("2+4")->BackColor(), clYellow);
                EXPECT_EQ(f.matrixCell("3-1")->BackColor(), clGreen);
                EXPECT_EQ(f.matrixCell("3+1")->BackColor(), clWhite);
                EXPECT_EQ(f.matrixCell("1+1")->BackColor(), clWhite);
                EXPECT_EQ(f.infoCell()->CellText(),
                          "Vul het antwoord in en druk dan op Enter. \nKlik hier om te beginnen.");
                return;
            }
            // Two seconds into the first sum of five.
            EXPECT_EQ(f.thinkingTimeBar()->value(), 40);
            EXPECT_TRUE(f.sumCell()->isEnabled());
            EXPECT_TRUE(f.sumCell()->IsEnteringText());
        });
    EXPECT_EQ(log.first(), "close:refused");
    EXPECT_TRUE(log.contains("shot:" + shot));
    EXPECT_FALSE(log.contains("forced")) << log.join(", ").toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    // The first sum timed out, the second was answered right; Stop then closed.
    EXPECT_EQ(rows.first()["BT"].toInt(), 1);
    EXPECT_EQ(rows.first()["Status"].toString(), "Oefenen");
    // No sum was retried in this run, so the 2 is no tally of retries; it equals the
    // Ex45SkipWordCount from SetUp.
    EXPECT_EQ(rows.first()["Herkansingen"].toInt(), 2);
    EXPECT_EQ(rows.first()["DenkTijd"].toString(), "5");
    TStatusList list(2);
    list.Load(install->programFolder() + "/lst/sltot100601.lst");
    // The saved list still holds the mastered sum, although that one was not drilled.
    EXPECT_EQ(list.RecordCount(), 3);
}

TEST_F(DrillScreenTest, ATestHidesEverythingThatWouldJudge) {
    const QString shot = dir.filePath("exc45-test.png");
    // No status list is written first, so this run is a test. The answers 1, 2 and 3 are wrong for
    // 34, 45 and 15 in any order, which gives 0 of 3 correct; with all sums done the window closes
    // without Stop.
    const QStringList log =
        drive({"space", "shot:" + shot, "answer:1", "answer:2", "answer:3", "close"},
              [](TExercise45Form& f, DrillSession& s) {
                  EXPECT_TRUE(s.isTesting());
                  EXPECT_FALSE(f.matrixPanel()->isVisibleTo(&f));
                  EXPECT_FALSE(f.helpCell()->isVisibleTo(&f));
                  EXPECT_FALSE(f.timerCell()->isVisibleTo(&f));
                  EXPECT_FALSE(f.pageNumberPanel()->isVisibleTo(&f));
                  EXPECT_EQ(f.statusLabel()->y(), 680);
                  EXPECT_EQ(f.statusLabel()->text(), "Toetsen  Daan");
              });
    EXPECT_EQ(log.last(), "close:closed") << log.join(", ").toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 3);
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 0);
    EXPECT_FALSE(rows.first()["ResultsOK"].toBool());
    EXPECT_TRUE(rows.first()["Report"].toString().contains(
        "Ik heb sommen gepland uit deze automatiseringsmodule voor Daan om te automatiseren. "));
}

TEST_F(DrillScreenTest, EscapeAndTheWindowCloseWaitForTheResults) {
    const QStringList log = drive({"close", "type:\x1b", "close", "click:WordBankCell2"});
    EXPECT_EQ(log.mid(0, 2), QStringList({"close:refused", "close:refused"}));
    EXPECT_EQ(install->resultsOf(kPupil).size(), 1);
}

TEST_F(DrillScreenTest, TheWindowIsBorderlessWithTheProductCaption) {
    // The form may be used only while drive runs, so its properties are checked in the look
    // function. Stop then ends the run at once.
    drive({"click:WordBankCell2"}, [](TExercise45Form& f, DrillSession&) {
        EXPECT_EQ(f.windowTitle(), "Vennolt 3");
        EXPECT_TRUE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(f.size(), QSize(1024, 768));
    });
}

TEST_F(DrillScreenTest, ALongAnswerNeverPushesTheSumOutOfItsBox) {
    int looks = 0;
    drive({"space", "type:1234567890123456789", "call:look", "bs", "type:9", "call:look",
           "click:WordBankCell2"},
          [&](TExercise45Form& f, DrillSession& s) {
              // The first look is before the first sum shows.
              if (looks++ == 0)
                  return;
              TWordBankCell* sum = f.sumCell();
              const QString item = s.currentItem();
              const QString question = item.left(item.indexOf('['));
              // The sum is still shown, followed by as much of the answer as fits.
              EXPECT_TRUE(sum->CellText().startsWith(question.trimmed()))
                  << sum->CellText().toStdString();
              EXPECT_TRUE(sum->TextInput().startsWith("12"));
              EXPECT_LT(sum->TextInput().size(), 19);
              EXPECT_LE(QFontMetrics(sum->font()).horizontalAdvance(sum->CellText()),
                        sum->width() - 2 * sum->LineWidth());
          });
    // One direct call and two "call:look" steps. The count matters because a look without a form
    // or session is skipped silently, and the checks above would then never have run.
    EXPECT_EQ(looks, 3);
}

TEST_F(DrillScreenTest, MatrixAndLegendAreReadableInTheirPlaces) {
    practiceAhead();
    drive({"click:WordBankCell2"}, [](TExercise45Form& f, DrillSession&) {
        // Searching from the panel leaves out the nine cells that stand elsewhere on the form.
        const QList<TWordBankCell*> cells = f.matrixPanel()->findChildren<TWordBankCell*>();
        ASSERT_EQ(cells.size(), 100);
        for (TWordBankCell* cell : cells) {
            SCOPED_TRACE(cell->CellID().toStdString());
            EXPECT_GE(cell->font().pixelSize(), 12);
            EXPECT_LE(QFontMetrics(cell->font()).horizontalAdvance(cell->CellText()),
                      cell->width() - 2 * cell->LineWidth());
            EXPECT_GE(ContrastRatio(cell->BackColor(), cell->FontColor()), 4.5);
        }
        EXPECT_EQ(f.matrixCell("3-1")->BackColor(), clGreen);
        EXPECT_EQ(f.matrixCell("3-1")->FontColor(), clWhite);
        // The legend keeps its place above the matrix, in a size children read.
        const struct {
            const char* name;
            const char* text;
        } legend[] = {{"lbWhite", "deze sommen ken je nog niet"},
                      {"lbOrange", "deze sommen ken je bijna"},
                      {"lbGreen", "deze sommen ken je snel en goed"}};
        for (const auto& entry : legend) {
            auto* label = f.findChild<QLabel*>(entry.name);
            ASSERT_NE(label, nullptr) << entry.name;
            EXPECT_EQ(label->text(), entry.text);
            EXPECT_GE(label->font().pixelSize(), 15);
            EXPECT_LE(label->geometry().bottom(), f.matrixPanel()->y());
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
            EXPECT_LE(QFontMetrics(label->font()).height(), label->height());
        }
    });
}
