// The screens of the six modules in one process: each in its own look with its matrix,
// and the tables' help drawn and worked by its cells. Screenshots go to the test's own
// folder, or to $VNT_SHOT_DIR when it is set (to look at them).
#include "engine/cell/WordBankCell.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/StatusList.h"
#include "plugins/automation/ui/AutomationPlugin.h"
#include "plugins/automation/ui/DrillForm.h"
#include "plugins/automation/ui/TablesHelpView.h"
#include "tests/devtools/pluginhost/FormDriver.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/SeededRandomSource.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::automation;
using vnt::test::FormDriver;
using vnt::test::InstallationBuilder;

namespace {

// A test prepares a pupil, then drives the real window with a list of steps. The checks sit in a
// callback that the step "call:look" runs while the window is open.
class ModuleScreensTest : public ::testing::Test {
protected:
    // A pupil on an exercise of the module, with the given status list (none: a test).
    void prepare(int page, int pupil, const QStringList& sums, const QString& statusText = {}) {
        // The result is dereferenced at once, so the page must be one of the module pages.
        const AutomationModule& m = *findAutomationModule(page);
        // The numbers follow from the pupil: pupil 501 gets map 601, sum list 701 and exercise
        // 801. Pupils with different numbers can therefore share one installation without
        // clashing.
        school.map(100 + pupil, "Map")
            .sumList(200 + pupil, sums)
            .exercise(300 + pupil, 100 + pupil, 1, 4, "Oefening", page, 200 + pupil)
            .pupil(pupil, "Daan")
            .settings(pupil, {{"ExerciseMapNo", 100 + pupil},
                              {"ExerciseNo", 300 + pupil},
                              {m.percCorrectField, 80},
                              {m.sumCorrectNormField, 2},
                              {m.skipWordCountField, 2},
                              {m.denkTijdField, 30},
                              {"UseAllenDenktijd", false},
                              {"ShowTimer", true}});
        // Whether a status list is on disk decides the kind of session: with one the pupil
        // practises, without one the pupil is tested. The ASSERT below leaves just this function,
        // so the calling test would still go on after a failed save.
        if (!statusText.isEmpty()) {
            TStatusList list(2);
            list.SetText(statusText);
            ASSERT_TRUE(list.Save(statusListFileName(school.programFolder(), m, pupil)));
        }
    }

    // A folder named in the environment is created when needed and kept. Otherwise the pictures go
    // to the temporary folder, which disappears with the fixture.
    QString shotFolder() const {
        const QString keep = qEnvironmentVariable("VNT_SHOT_DIR");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            return keep;
        }
        return shots.path();
    }

    QStringList drive(int page, int pupil, const QStringList& steps,
                      const std::function<void(TExercise45Form&, DrillSession&)>& look) {
        // The driver is built before the window exists, so its callback captures these pointers by
        // reference and sees them once the plugin has filled them in.
        TExercise45Form* form = nullptr;
        DrillSession* session = nullptr;
        FormDriver driver(steps, [&](const QString& call) {
            // A look without a window does nothing and reports nothing. That is why the tests keep
            // a flag or a counter to prove that their checks ran.
            if (call == "look" && form)
                look(*form, *session);
        });
        RunAutomationPlugin(page, pupil, -1, [&](TExercise45Form& f, DrillSession& s) {
            form = &f;
            session = &s;
            // The steps start once the form and session are known, so the first look already has
            // something to inspect.
            driver.start();
        });
        return driver.log();
    }

    InstallationBuilder school;
    QTemporaryDir shots;
    test::SeededRandomSource random{3};
};

} // namespace

// A practice screen of each module: its own background, its matrix with every sum in a
// size that fits its cell, the sums seen coloured.
TEST_F(ModuleScreensTest, EachModuleInItsOwnLook) {
    const struct {
        int page;
        const char* seen;
        const char* mastered;
    } cases[] = {{44, "2 + 3 = [5]", "4 - 1 = [3]"},   {39, "7 + 3 = [10]", "9 - 4 = [5]"},
                 {40, "7 + 6 = [13]", "12 - 7 = [5]"}, {41, "8 + 5 = [13]", "13 - 5 = [8]"},
                 {45, "2 + 4 = [6]", "3 - 1 = [2]"},   {5, "3 x 4 = [12]", "7 x 8 = [56]"}};
    int pupil = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const AutomationModule& m = *findAutomationModule(c.page);
        // Each module gets its own pupil, 501 to 506, and with it its own exercise and status
        // list.
        ++pupil;
        // For module 44 this gives "2 + 3 = [5]|0|||1|" and "4 - 1 = [3]|2|x, x||2|". The 2 in the
        // second row equals the norm of 2 that prepare() sets, so that sum is expected to show as
        // mastered.
        prepare(c.page, pupil, {c.seen},
                QString(c.seen) + "|0|||1|\r\n" + c.mastered + "|2|x, x||2|\r\n");
        const QString shot = QDir(shotFolder()).filePath(QStringLiteral("exc%1.png").arg(c.page));
        bool looked = false;
        const QStringList log =
            drive(c.page, pupil, {"space", "call:look", "shot:" + shot, "click:WordBankCell2"},
                  [&](TExercise45Form& f, DrillSession& s) {
                      looked = true;
                      EXPECT_FALSE(s.isTesting());
                      EXPECT_EQ(f.palette().color(QPalette::Window), colorFromBgr(m.background));
                      const QList<TWordBankCell*> cells =
                          f.matrixPanel()->findChildren<TWordBankCell*>();
                      EXPECT_EQ(cells.size(), m.totalSumCount);
                      for (TWordBankCell* cell : cells) {
                          EXPECT_GE(cell->font().pixelSize(), 9) << cell->CellID().toStdString();
                          // The text has to fit between the borders, so the line width is taken
                          // off on both sides. A cell 40 wide with a line of 1 leaves 38 for the
                          // text.
                          EXPECT_LE(QFontMetrics(cell->font()).horizontalAdvance(cell->CellText()),
                                    cell->width() - 2 * cell->LineWidth())
                              << cell->CellID().toStdString();
                      }
                      const QString seen = matrixCellId(c.seen);
                      const QString mastered = matrixCellId(c.mastered);
                      // These stop the callback before a null cell is dereferenced below. They
                      // leave the lambda and not the test, and still count as failures.
                      ASSERT_NE(f.matrixCell(seen), nullptr);
                      ASSERT_NE(f.matrixCell(mastered), nullptr);
                      EXPECT_EQ(f.matrixCell(mastered)->BackColor(), clGreen);
                      // The sum on show must be the unmastered one. Its first three characters,
                      // such as "2 +", are enough to tell, whatever the cell shows in place of the
                      // answer.
                      EXPECT_EQ(f.sumCell()->CellText().left(3), QString(c.seen).left(3));
                      EXPECT_EQ(f.tablesHelp() != nullptr, c.page == 5);
                  });
        // Without this the test would pass if the step that looks were never reached.
        EXPECT_TRUE(looked);
        // The last click has to close the window by itself; "forced" in the log means that the
        // driver had to end the run.
        EXPECT_FALSE(log.contains("forced")) << log.join(", ").toStdString();
        EXPECT_TRUE(QFileInfo::exists(shot));
    }
}

// The tables' help: the cells take clicks only while a sum is open, and each shows what its
// caption says for the sum on show.
TEST_F(ModuleScreensTest, TheTablesHelpCellsShowTheirHelp) {
    // With 3 x 4 as the one sum, the texts expected below all follow from it, whatever the random
    // source does.
    prepare(5, 700, {"3 x 4 = [12]"}, "3 x 4 = [12]|0|||1|\r\n");
    const QString folder = shotFolder();
    int looks = 0;
    drive(5, 700,
          {"call:look", "space", "click:cellShow", "call:look", "shot:" + folder + "/exc5-show.png",
           "click:cellPrevious", "call:look", "shot:" + folder + "/exc5-previous.png",
           "click:cellNext", "call:look", "click:cellTurn", "call:look",
           "shot:" + folder + "/exc5-turn.png", "click:cellSumTurned", "call:look",
           "click:WordBankCell2"},
          [&](TExercise45Form& f, DrillSession&) {
              TablesHelpView* help = f.tablesHelp();
              ASSERT_NE(help, nullptr);
              const auto label = [&](int tag) { return help->rowLabel(tag); };
              // The looks are matched to the cases purely by order. Adding or removing a
              // "call:look" step means renumbering the cases and changing the count at the end.
              switch (looks++) {
              case 0: // before the first sum
                  for (HelpCell c :
                       {HelpCell::Show, HelpCell::Turn, HelpCell::Previous, HelpCell::Next}) {
                      EXPECT_TRUE(help->cell(c)->isVisibleTo(&f));
                      EXPECT_FALSE(help->cell(c)->isEnabled());
                  }
                  EXPECT_EQ(help->cell(HelpCell::Previous)->CellText(), "vorige");
                  EXPECT_EQ(help->cell(HelpCell::Next)->CellText(), "volgende");
                  break;
              // Row label 21 + n belongs to n x 4. The table runs up to the open sum: 2 x 4 (label
              // 23) has its answer, 3 x 4 (label 24) has it left out, and 4 x 4 (label 25) stays
              // hidden.
              case 1: // laat zien
                  EXPECT_TRUE(help->cell(HelpCell::Show)->isEnabled());
                  EXPECT_TRUE(help->showTablePanel()->isVisibleTo(&f));
                  EXPECT_EQ(label(21)->text(), "0 x 4 = 0");
                  EXPECT_EQ(label(23)->text(), "2 x 4 = 8");
                  EXPECT_EQ(label(24)->text(), "3 x 4 =");
                  EXPECT_FALSE(label(25)->isVisibleTo(&f));
                  EXPECT_EQ(help->bar(3)->width(), 92);
                  EXPECT_FALSE(help->bar(4)->isVisibleTo(&f));
                  break;
              // Asking for the neighbour below puts the table away. Label 3 holds the sum before,
              // label 4 the open sum with a question mark, and the arrow points right, from the
              // known sum to the asked one.
              case 2: // vorige
                  EXPECT_FALSE(help->showTablePanel()->isVisibleTo(&f));
                  EXPECT_TRUE(help->beforeAfterPanel()->isVisibleTo(&f));
                  EXPECT_EQ(label(3)->text(), "2 x 4 =  8");
                  EXPECT_EQ(label(4)->text(), "3 x 4 =  ?");
                  EXPECT_TRUE(help->arrow(HelpArrow::Right)->isVisibleTo(&f));
                  EXPECT_FALSE(help->arrow(HelpArrow::Left)->isVisibleTo(&f));
                  break;
              // The neighbour above takes the place of the one below: label 3 goes and label 5
              // shows 4 x 4, with the left arrow.
              case 3: // volgende
                  EXPECT_FALSE(label(3)->isVisibleTo(&f));
                  EXPECT_EQ(label(5)->text(), "4 x 4 =  16");
                  EXPECT_TRUE(help->arrow(HelpArrow::Left)->isVisibleTo(&f));
                  break;
              case 4: // draai om
                  EXPECT_FALSE(help->beforeAfterPanel()->isVisibleTo(&f));
                  EXPECT_TRUE(help->turnedSumCell()->isVisibleTo(&f));
                  EXPECT_EQ(help->turnedSumCell()->CellText(), "4 x 3 =  ?");
                  // The turned sum must not cover the original, or the child could not compare 3 x
                  // 4 with 4 x 3.
                  EXPECT_FALSE(
                      help->turnedSumCell()->geometry().intersects(f.sumCell()->geometry()));
                  break;
              case 5: // a click on the turned sum puts it away
                  EXPECT_FALSE(help->turnedSumCell()->isVisibleTo(&f));
                  break;
              }
          });
    // Guards against a run that ends early, since looks that did not happen would not fail by
    // themselves.
    EXPECT_EQ(looks, 6);
}

// In a test the tables show no help at all.
TEST_F(ModuleScreensTest, ATablesTestShowsNoHelp) {
    // No status text is given, so this is a test. Both products are 12, so the two typed answers
    // are right in whichever order the sums come.
    prepare(5, 710, {"3 x 4 = [12]", "2 x 6 = [12]"});
    bool looked = false;
    drive(
        5, 710, {"space", "call:look", "answer:12", "answer:12", "close"},
        [&](TExercise45Form& f, DrillSession& s) {
            looked = true;
            EXPECT_TRUE(s.isTesting());
            for (HelpCell c : {HelpCell::Show, HelpCell::Turn, HelpCell::Previous, HelpCell::Next})
                EXPECT_FALSE(f.tablesHelp()->cell(c)->isVisibleTo(&f));
        });
    EXPECT_TRUE(looked);
}

// Without its seed file the tables tell the child why there is nothing to do.
TEST_F(ModuleScreensTest, AMissingSeedFileIsToldInTheBalloon) {
    prepare(5, 720, {});
    // The file goes after prepare(), once the installation stands. The ASSERT also proves that it
    // was there under this name, so the run really differs from a normal one.
    ASSERT_TRUE(QFile::remove(school.programFolder() + "/tables.txt"));
    const QString shot = QDir(shotFolder()).filePath("exc5-noseed.png");
    // No session starts, so the driver is on its way before the window comes.
    FormDriver driver({"shot:" + shot, "click:InfoCell", "click:WordBankCell2"});
    driver.start();
    RunAutomationPlugin(5, 720, -1);
    EXPECT_FALSE(driver.forced()) << "Stop closes the window";
    // Opening and stopping without a session must not leave a result row for the pupil.
    EXPECT_TRUE(school.resultsOf(720).isEmpty());
}
