// The two "Afdrukken werkblad" forms on each engine: who is listed, what each refuses
// with which text, the hand-over they write for the sheet form, and that it is gone after.
#include "common/sheets/forms/BrSheetsForm.h"
#include "common/sheets/presentation/SheetFile.h"
#include "common/sheets/presentation/SheetPictures.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/printwidgets/PrintDialog.h"
#include "platform/printwidgets/PrintPage.h"
#include "teacher/forms/BrExercisesForm.h"
#include "teacher/forms/BrTestsForm.h"
#include "teacher/forms/SheetByTeacherForm.h"
#include "teacher/forms/SheetByTeacherOnLevelForm.h"
#include "teacher/presentation/BrTestsModel.h"
#include "teacher/presentation/PupilBrowseModel.h"
#include "teacher/presentation/SheetByTeacherModel.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/platform/printwidgets/PdfProbe.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SeededRandomSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Fixture for the forms that read the database. The pupils of group 10 differ in what their
// settings lead to: pupil 1 has a printable exercise, 2 has no settings, 3 a screen that makes no
// worksheet, 4 a list without sums, 5 an exercise number without a record and 6 a clock exercise.
// Expected texts in several tests rest on these records, so a change to one of them reaches
// further than a single test.
class SheetFormsTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be tested here before the tables are made.
        if (IsSkipped() || HasFatalFailure())
            return;
        // CFG outlives a test, and one test below sets its last map and exercise; starting from
        // the defaults keeps those out of the next test.
        CFG = TCFG{};
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        // Groups and pupils are stored under the central alias, settings, exercises and lists
        // under the product alias, so both sets of tables must exist before the first add.
        db::Database& central = place->make(*session, kCentralAlias);
        for (const db::TableDef& def : CentralTables())
            central.createTable(def);
        add(kCentralAlias, "pmaps", {{"PupilMapNo", 10}, {"OrderNo", 1}, {"Name", "Groep 5"}});
        add(kCentralAlias, "pmaps", {{"PupilMapNo", 11}, {"OrderNo", 2}, {"Name", "Groep 6"}});
        const struct {
            int no;
            const char* name;
            int exercise; // 0: no settings record
        } pupils[] = {{1, "Anna", 52}, {2, "Bram", 0}, {3, "Cas", 53},
                      {4, "Daan", 54}, {5, "Eva", 99}, {6, "Fenna", 56}};
        for (const auto& p : pupils) {
            add(kCentralAlias, "pupils",
                {{"PupilNo", p.no},
                 {"PupilMapNo", 10},
                 {"FirstName", p.name},
                 {"InBetween", "de"},
                 {"LastName", "Vries"}});
            if (p.exercise)
                add(kProductAlias, "psettings",
                    {{"PupilNo", p.no}, {"ExerciseMapNo", 5}, {"ExerciseNo", p.exercise}});
        }
        add(kProductAlias, "emaps", {{"ExerciseMapNo", 5}, {"OrderNo", 1}, {"Name", "Plus"}});
        // The heading has no screen, no list and Tag 2. For the other exercises Page differs from
        // OrderNo (52 has order 2 and page 4), so a text shows which of the two it used. Exercise
        // 53 shares list 70, which does hold sums, so its refusal comes from its screen 6.
        exercise(51, 1, 0, "Optellen", 0, 0, 2);
        exercise(52, 2, 4, "Tot 10", 3, 70);
        exercise(53, 3, 5, "Woorden", 6, 70);
        exercise(54, 4, 6, "Alleen code", 3, 71);
        exercise(56, 6, 8, "Klok", 14, 72);
        // Of these four lines the blank one and "{x}" give no sum, which leaves two. Both have the
        // answer 7, so an expected "7\n7" holds in either order.
        add(kProductAlias, "lists",
            {{"WordListNo", 70},
             {"Name", "Tot 10"},
             {"Lines", "3 + 4 = [7]\r\n\r\n{x}\r\n5 + 2 = [7]"}});
        add(kProductAlias, "lists",
            {{"WordListNo", 71}, {"Name", "Code"}, {"Lines", "{a}\r\n{b}"}});
        add(kProductAlias, "lists",
            {{"WordListNo", 72}, {"Name", "Klok"}, {"Lines", "kwart over drie [3:15]"}});
    }

    // Adds one record through a table object of its own. The fields are set between append and
    // post, and post has to come last to store them.
    void add(const QString& alias, const char* table, const QVariantMap& fields) {
        db::Table t(*session, alias, QString::fromLatin1(table));
        t.open();
        t.append();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            t[it.key()].setValue(it.value());
        t.post();
    }
    // Page comes back as the level of a plan and as the number after "oefening" in its header,
    // ExercisePageNo as its screenNo: exercise 52 gives level 4 and screen 3.
    void exercise(int no, int order, int page, const char* name, int screen, int list,
                  int tag = 0) {
        add(kProductAlias, "exer",
            {{"ExerciseNo", no},
             {"ExerciseMapNo", 5},
             {"OrderNo", order},
             {"Page", page},
             {"Name", name},
             {"ExercisePageNo", screen},
             {"WordListNo", list},
             {"Tag", tag}});
    }
    // Runs the click; the sheet form that opens is read and closed. Empty when none opened.
    QString sheetOpenedBy(const std::function<void()>& click) {
        QString seen;
        QString file;
        // Polled: reading the tables may handle events before the sheet form opens.
        QTimer poll;
        poll.setInterval(5);
        // The click does not return while the modal form is open, so the form is read from a timer
        // that fires in that form's own event loop. The lambda refers to seen and file, which are
        // declared before poll and so outlive it.
        QObject::connect(&poll, &QTimer::timeout, [&seen, &file, &poll] {
            auto* sheet = qobject_cast<sheets::TBrSheetsForm*>(QApplication::activeModalWidget());
            if (!sheet)
                return;
            // Stopped first, so that no further tick handles the same form again.
            poll.stop();
            file = sheet->SheetFile();
            seen = sheet->Cell("cellHeader1")->CellText() + "|" +
                   sheet->Cell("cellFooter1")->CellText() + "|" +
                   sheet->Cell("u1")->CellText().section('\n', 0, 1);
            // Closing ends the modal loop and lets the click return, so the texts and the path
            // must have been read by now.
            sheet->close();
        });
        poll.start();
        click();
        // The hand-over is gone with the click, its folder too.
        EXPECT_TRUE(file.isEmpty() || !QFileInfo::exists(QFileInfo(file).absolutePath()))
            << file.toStdString();
        return seen;
    }

    test::ScriptedPrompter prompts;
};

TEST_P(SheetFormsTest, PlansAndRefusalsOfAPupilsWorksheet) {
    const sheets::SheetHandOver handOver(place->root());
    // Pupil 1 leads through the settings record to exercise 52 and from there to list 70. The
    // header has a "!" after "oefeningenmap", which the header for a chosen exercise lacks.
    const WorksheetPlan plan = PupilWorksheetPlan(*session, 1, handOver);
    ASSERT_FALSE(plan.refusal);
    EXPECT_EQ(plan.screenNo, 3);
    EXPECT_EQ(plan.level, 4);
    EXPECT_EQ(plan.header,
              QStringLiteral("Vennolt van oefeningenmap! \"Plus\", oefening 4. Tot 10."));
    EXPECT_EQ(plan.items, QStringList({"3 + 4 = [7]", "5 + 2 = [7]"}));
    const struct {
        int pupil;
        QString refusal;
    } cases[] = {
        {2, "U moet eerst een niveau instellen voor deze leerling."},
        {3, "Ik kan geen werkblad bij deze oefening maken."},
        {4, "De sommenlijst is leeg."},
        {5, "Ik kan geen sommen vinden."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PupilWorksheetPlan(*session, c.pupil, handOver).refusal.value_or("-"), c.refusal)
            << c.pupil;
    // A second settings record, though equal to the first, makes the settings count as not set:
    // pupil 1 had a plan above and now gets the refusal of pupil 2, who has no record.
    add(kProductAlias, "psettings", {{"PupilNo", 1}, {"ExerciseMapNo", 5}, {"ExerciseNo", 52}});
    EXPECT_EQ(PupilWorksheetPlan(*session, 1, handOver).refusal.value_or("-"),
              QStringLiteral("U moet eerst een niveau instellen voor deze leerling."));
}

TEST_P(SheetFormsTest, PlansAndRefusalsOfAChosenExercise) {
    const sheets::SheetHandOver handOver(place->root());
    // Takes the exercise number itself, so no pupil or settings record plays a part.
    const WorksheetPlan plan = ExerciseWorksheetPlan(*session, 56, handOver);
    ASSERT_FALSE(plan.refusal);
    EXPECT_EQ(plan.screenNo, 14);
    EXPECT_EQ(plan.header, QStringLiteral("Vennolt van oefeningenmap \"Plus\", oefening 8. Klok."));
    // The word order differs from the pupil form's refusal ("maken bij deze oefening" against "bij
    // deze oefening maken"), and so does the text for a list without sums. The two sets of
    // messages must stay apart.
    EXPECT_EQ(ExerciseWorksheetPlan(*session, 53, handOver).refusal.value_or("-"),
              QStringLiteral("Ik kan geen werkblad maken bij deze oefening."));
    EXPECT_EQ(ExerciseWorksheetPlan(*session, 54, handOver).refusal.value_or("-"),
              QStringLiteral("Deze oefening heeft geen sommen."));
}

TEST_P(SheetFormsTest, PupilFormListsOnlyPupilsWithSettingsAndPrintsTheirSheet) {
    TSheetByTeacherForm form(*session);
    QStringList listed;
    db::Table& pupils = form.choice().tbPupils();
    for (pupils.first(); !pupils.eof(); pupils.next())
        listed << pupils[QStringLiteral("FirstName")].asString();
    // Bram has no settings record and is left out. Eva stays in, although her exercise 99 does not
    // exist: having a record is enough to be listed, and the refusal comes at the click.
    EXPECT_EQ(listed, QStringList({"Anna", "Cas", "Daan", "Eva", "Fenna"}));
    EXPECT_TRUE(form.btSheet->isEnabled());
    // The loop above left the table at its end, so a pupil has to be chosen again before the
    // click.
    form.choice().locate(10, 1);
    // The footer joins the three name fields and ends in 3, which is the ExercisePageNo of
    // exercise 52 and not its Page, 4.
    EXPECT_EQ(sheetOpenedBy([&] { form.btSheetClick(); }),
              QStringLiteral("Vennolt van oefeningenmap! \"Plus\", oefening 4. Tot 10.|"
                             "Anna de Vries - Vennolt 3|7\n7"));
    form.choice().locate(10, 3);
    // An empty result means that no sheet form opened; the refusal went to the prompter as a
    // message instead.
    EXPECT_EQ(sheetOpenedBy([&] { form.btSheetClick(); }), QString());
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{QStringLiteral("Ik kan geen werkblad bij deze oefening maken.")});
    // An empty group leaves nothing to print.
    form.choice().locate(11, 0);
    EXPECT_FALSE(form.btSheet->isEnabled());
}

TEST_P(SheetFormsTest, ExerciseFormRefusesHeadingsAndPrintsWithoutAName) {
    // Set before the form is made, because the form takes its first exercise from these values, as
    // the check on ExerciseNo shows.
    CFG.LastExerciseMap = 5;
    CFG.LastExercise = 51;
    TSheetByTeacherOnLevelForm form(*session);
    EXPECT_EQ(form.model().ExerciseNo(), 51);
    EXPECT_FALSE(form.btWerkblad->isEnabled()); // a heading
    form.model().setExerciseNo(52);
    EXPECT_TRUE(form.btWerkblad->isEnabled());
    EXPECT_EQ(
        sheetOpenedBy([&] { form.btWerkbladClick(); }),
        QStringLiteral("Vennolt van oefeningenmap \"Plus\", oefening 4. Tot 10.|Vennolt 3|7\n7"));
    // Exercise 54 is no heading but its list has only "{" lines, so the refusal comes from the
    // click, as a message.
    form.model().setExerciseNo(54);
    form.btWerkbladClick();
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{QStringLiteral("Deze oefening heeft geen sommen.")});
}

TEST_P(SheetFormsTest, TestSheetBlocksFromAnExerciseOnSkipEmptyListsButCountThem) {
    const sheets::SheetHandOver handOver(place->root());
    test::SeededRandomSource random(5);
    // Starts at order 1. Exercise 53 does give a block here, although a single worksheet of it is
    // refused, so the blocks are those of 52, 53 and 56. Starting at order 3 drops 52 and leaves
    // two.
    const QList<sheets::TestBlock> blocks = ReadTestBlocks(*session, 5, 1, handOver);
    ASSERT_EQ(blocks.size(), 3); // the heading and the list of only "{" lines give none
    EXPECT_EQ(blocks[0].ScreenNo, 3);
    EXPECT_EQ(blocks[0].Level, 4);
    QStringList items = blocks[0].Items;
    // Sorted because the order of the sums within a block is not what is checked here.
    items.sort();
    EXPECT_EQ(items, QStringList({"3 + 4 = [7]", "5 + 2 = [7]"}));
    EXPECT_EQ(blocks[2].ScreenNo, 14);
    EXPECT_EQ(ReadTestBlocks(*session, 5, 3, handOver).size(), 2);
}

TEST_P(SheetFormsTest, ExercisesFormOpensTheTestSheetsFromTheCurrentExercise) {
    QString title;
    QString file;
    // Stays -1 when the test form never opens, which tells that apart from a form with 0 blocks.
    int blocks = -1;
    {
        TBrExercisesForm exercises(*session, nullptr);
        exercises.setExerciseMapNo(5);
        // The position in this table decides where the test sheets begin: one step past the
        // heading is exercise 52, which the title then names.
        exercises.model().Exercises().first();
        exercises.model().Exercises().next(); // "Tot 10", after the heading
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* tests = qobject_cast<TBrTestsForm*>(QApplication::activeModalWidget());
            if (!tests)
                return;
            poll.stop();
            title = tests->TitleLabel(2)->text();
            file = tests->SheetFile;
            blocks = int(tests->TestLines.size());
            tests->close();
        });
        poll.start();
        exercises.Toetsblad1Click();
    }
    // The two spaces before the exercise name are part of the expected title.
    EXPECT_EQ(
        title,
        QStringLiteral(
            "Uitkomstenblad Vennolt van oefeningenmap \"Plus\", vanaf oefening  \"Tot 10\"."));
    EXPECT_EQ(blocks, 3);
    // Without a path the check on the folder below would say nothing about the hand-over.
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).absolutePath()));
}

VNT_ENGINE_SUITE(SheetFormsTest);

// Fixture that gives the form a written sheet file, so no database is needed. The three blocks
// hold two sums, two clocks and one sum; because a clock takes a grid of its own, they fill four
// grids on the 4 x 4 sheet.
class TestSheetFormTest : public testing::Test {
protected:
    void SetUp() override {
        SetMainDir(dir.path());
        ASSERT_TRUE(sheets::WriteSheetDrawings(dir.path()));
        QList<sheets::TestBlock> blocks;
        blocks << sheets::TestBlock{3, 1, {"1 + 1 = [2]", "2 + 2 = [4]"}};
        blocks << sheets::TestBlock{13, 2, {"kwart over drie [3:15]", "half zeven [6:30]"}};
        blocks << sheets::TestBlock{4, 3, {"9 - 3 = [6]"}};
        ASSERT_TRUE(
            sheets::WriteTestSheetFile(dir.filePath("sheet.txt"), "Toets plussommen", blocks));
    }
    // The main folder is reset before dir removes its folder, so that it does not go on naming a
    // folder that is gone.
    void TearDown() override { SetMainDir({}); }
    // Row 0 holds the level number or, for a clock, its answer; sums start at row 1. Grids from
    // 100 are the 4 x 4 sheet and from 200 its answers, from 300 the 4 x 2 sheet and from 400 its
    // answers. A missing item and a blank cell both read as empty.
    QString cell(TBrTestsForm& form, int grid, int row) {
        const QTableWidgetItem* item = form.Grid(grid)->item(row, 0);
        return item ? item->text() : QString();
    }
    QTemporaryDir dir;
    test::ScriptedPrompter prompts;
};

TEST_F(TestSheetFormTest, LaysOutTheChosenCountAndTheClocksOfABlock) {
    TBrTestsForm form(nullptr, dir.filePath("sheet.txt"));
    EXPECT_EQ(form.seNiveauCount->value(), 1);
    EXPECT_EQ(cell(form, 100, 1), QStringLiteral("1 + 1 =    "));
    EXPECT_EQ(cell(form, 101, 0), QString());
    // Three blocks now fill grids 100 to 103: the sum, the clocks in 101 and 102, and level 3 in
    // 103.
    form.seNiveauCount->setValue(3);
    EXPECT_EQ(cell(form, 101, 0), QStringLiteral("2."));
    EXPECT_EQ(form.Grid(101)->rowCount(), 1);
    EXPECT_TRUE(form.Grid(102)->isHidden()); // a clock without the level has no row above it
    EXPECT_FALSE(form.Picture(1)->isHidden());
    EXPECT_FALSE(form.Picture(2)->isHidden());
    EXPECT_TRUE(form.Picture(3)->isHidden());
    EXPECT_EQ(form.ClockLine(1)->text(), QStringLiteral("__________________"));
    // Under a clock that shows its time, the answer is that time.
    EXPECT_EQ(cell(form, 201, 0), QStringLiteral("3:15"));
    EXPECT_EQ(cell(form, 103, 0), QStringLiteral("3."));
    EXPECT_EQ(cell(form, 203, 1), QStringLiteral("6"));
    form.cbPrintNummerOefening->click();
    EXPECT_EQ(cell(form, 100, 0), QString());
    EXPECT_EQ(cell(form, 200, 0), QString());
    form.lbSheets->setCurrentRow(1);
    EXPECT_EQ(form.NotebookSheets->currentIndex(), 1);
    // The 4 x 2 sheet has room for 8 blocks. There the clock block is laid out like sums in one
    // grid, with its level in row 0 and its first answer, 3:15, in row 1.
    EXPECT_EQ(form.seNiveauCount->maximum(), 8);
    EXPECT_EQ(form.Grid(301)->rowCount(), 6); // no clocks on the 4 x 2 sheet
    EXPECT_EQ(cell(form, 401, 1), QStringLiteral("3:15"));
}

TEST_F(TestSheetFormTest, PrintsAfterThePreviewTheSheetThenItsAnswers) {
    TBrTestsForm form(nullptr, dir.filePath("sheet.txt"));
    // The form opens with one block; the clocks are in the second, so the 3:15 expected in the
    // answers needs a higher count.
    form.seNiveauCount->setValue(3);
    form.edHeader->setText(QStringLiteral("Groep 5, juf Anna"));
    const QString pdf = dir.filePath("toets.pdf");
    print::PdfFileDialog dialog(pdf);
    // The cancelled preview has to come first: once a print has made the file, its absence could
    // no longer be checked.
    form.ShowPreview = [](print::TPrintPage&) { return print::TPrintPage::kPreviewCancel; };
    form.PrintButtonClick();
    EXPECT_FALSE(QFile::exists(pdf));
    form.ShowPreview = [](print::TPrintPage&) { return print::TPrintPage::kPreviewPrint; };
    form.PrintButtonClick();
    const QString sheet = test::PdfText(pdf);
    // The answers go to a second file, named after the chosen one with "-uitkomsten" added.
    const QString answers = test::PdfText(dir.filePath("toets-uitkomsten.pdf"));
    EXPECT_TRUE(sheet.contains("Toetsblad Toets plussommen")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("Groep 5, juf Anna"));
    EXPECT_TRUE(sheet.contains("werkblad bij \"Vennolt\""));
    EXPECT_TRUE(answers.contains("Uitkomstenblad Toets plussommen")) << answers.toStdString();
    EXPECT_TRUE(answers.contains("3:15"));
    EXPECT_TRUE(prompts.messageTexts().isEmpty());
}

} // namespace
