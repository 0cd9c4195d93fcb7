// The route editors' windows offscreen: captions, the commands through their buttons,
// the overview printed to PDF and the exchange file through the map window.
#include "foundation/XDos.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/printwidgets/PrintDialog.h"
#include "teacher/forms/BrExerciseMapsForm.h"
#include "teacher/forms/BrExercisesForm.h"
#include "teacher/forms/BrWordListMapsForm.h"
#include "teacher/forms/BrWordListsForm.h"
#include "teacher/forms/RouteFormParts.h"
#include "teacher/presentation/DashboardLinks.h"
#include "tests/platform/printwidgets/PdfProbe.h"
#include "tests/teacher/support/RoutesFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Each test starts from the same small route: map 1 holds a heading at order 10 and exercises at
// 20 and 30, map 3 holds one exercise, and list map 1 holds one list of two sums. The tests count
// on these numbers, such as three rows in map 1, so a row added here changes what they expect.
class RouteFormsTest : public test::RoutesTest {
protected:
    void SetUp() override {
        RoutesTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be
        // tested here; otherwise the rows below would be written without a working fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The main directory is shared by the whole test program, so the old value has to be read
        // before it is replaced; TearDown puts it back.
        previousMainDir = MainDir();
        SetMainDir(folder.path());
        map(1, 1, "Optellen");
        map(3, 3, "Keer op keer");
        listMap(1, 1, "Plus");
        // The lines are stored with CRLF, while a QPlainTextEdit gives its text with a bare LF, so
        // the memo tests below compare with "\n".
        list(100, 1, 1, "Tot tien", "3+4=[7]\r\n5+2=[7]");
        screen(4, "Standaard");
        // The last argument, 2, makes this row a heading: it is refused as a set-back target and
        // takes no page number when the map is renumbered.
        exercise(10, 1, 10, "Begin", 2);
        exercise(11, 1, 20, "Plus tot 10");
        // Exercise 12, at order 30, points back to exercise 11. Number and name are stored side by
        // side, so a test can change the name and leave the number alone.
        exercise(12, 1, 30, "Plus tot 20", 0, 4, 100, 11, "Plus tot 10");
        exercise(13, 3, 10, "Keer");
    }
    void TearDown() override {
        // The temporary folder is removed when the fixture is destroyed, after TearDown, so the
        // main directory must stop pointing at it here.
        SetMainDir(previousMainDir);
        RoutesTest::TearDown();
    }

    QTemporaryDir folder;
    QString previousMainDir;
};

TEST(RouteLinks, TheDashboardOpensTheRouteEditors) {
    EXPECT_FALSE(IsFormStillMissing(DashboardAction::BrExerciseMaps));
    EXPECT_FALSE(IsFormStillMissing(DashboardAction::BrWordListMaps));
}

// The steps build on each other: the export writes the file that the import then reads, so the map
// comes back as a second one beside the original.
TEST_P(RouteFormsTest, TheMapWindowPrintsTheOverviewAndExportsTheMap) {
    TBrExerciseMapsForm form(*session, nullptr);
    EXPECT_EQ(form.windowTitle(), "Oefeningenmappen");
    QStringList captions;
    for (QPushButton* button : {form.EditButton, form.NewRecordButton, form.btDelete, form.btImport,
                                form.btExport, form.PrintButton, form.BitBtn2, form.CloseButton})
        captions << button->text();
    EXPECT_EQ(captions, QStringList({"&Wijzig...", "&Nieuw", "&Verwijder", "&Importeren",
                                     "&Exporteren", "Af&drukken", "&Help", "&Afsluiten"}));
    EXPECT_EQ(form.MoveUpButton->toolTip(), "Naar een hogere positie");
    EXPECT_EQ(form.MoveDownButton->toolTip(), "Naar een lagere positie");
    EXPECT_TRUE(form.btExport->isEnabled());

    const QString pdf = folder.filePath("overzicht.pdf");
    {
        // The dialog object has to exist before the click, because printing asks for its
        // destination during the click. The inner scope limits it to this one print job.
        print::PdfFileDialog dialog(pdf);
        form.PrintButton->click();
        EXPECT_EQ(dialog.lastTitle(), "Overzicht oefeningen Vennolt Nieuw \"Optellen\"");
    }
    const QString text = test::PdfText(pdf);
    // Exercises are looked for with their order number in front, 20 and 30; for the heading the
    // bare name is looked for.
    for (const char* line : {"Overzicht oefeningen Vennolt Nieuw \"Optellen\"", "Begin",
                             "20. Plus tot 10", "30. Plus tot 20"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << text.toStdString();

    // Answers are queued before the click, since the click returns only when the whole command,
    // questions included, is done.
    prompts.answerMessage(Button::Yes);
    form.btExport->click();
    EXPECT_TRUE(QFile::exists(folder.filePath("export/Optellen.vntz")));

    prompts.answerFile(folder.filePath("export/Optellen.vntz"));
    prompts.answerMessage(Button::Yes);
    form.btImport->click();
    // This has to be an ASSERT: last() on an empty list is not allowed, so the test must stop here
    // if no file was asked for.
    ASSERT_FALSE(prompts.files().isEmpty());
    EXPECT_EQ(prompts.files().last().directory, folder.filePath("export"))
        << "the import opens where exports land";
    // The count includes the heading: rows 10, 11 and 12 make three.
    EXPECT_EQ(prompts.messageTexts().last(), "Ik heb 3 oefeningen geïmporteerd.");
    EXPECT_EQ(form.model().ExerciseMaps()["Name"].asString(), "Optellen");
    // The name alone proves little, as map 1 is called "Optellen" too. A number above 3, the
    // highest one seeded, shows that the import added a map and made it the current one.
    EXPECT_GT(form.model().ExerciseMapNo(), 3);
    EXPECT_EQ(form.model().Exercises().recordCount(), 3);
}

// The set-back target's name (up to 80 characters) is shown whole, inside the window.
TEST_P(RouteFormsTest, TheSetBackNameIsShownWhole) {
    // This name has 81 characters, one more than is kept, so the label is expected to end in "uit
    // he".
    const QString name =
        "Plus tot 10: optellen zonder het tiental, eerst met de rekenrekjes en dan uit het";
    {
        // The name is written straight into the table, and the table object is gone before the
        // window opens, so the window reads the row as posted.
        db::Table rows(*database, "exer");
        rows.open();
        ASSERT_TRUE(rows.locate("ExerciseNo", {12}));
        rows.edit();
        rows["TerugZettenNaarName"].setString(name);
        rows.post();
    }
    TBrExercisesForm form(*session, nullptr);
    form.setExerciseMapNo(1);
    form.model().Exercises().last();
    // The layout gives the label its real size only once the window is shown and the pending
    // events are handled; measuring earlier would test a meaningless geometry.
    form.show();
    QApplication::processEvents();
    ASSERT_EQ(form.DBText4->text(), name.left(80));
    const QRect shown = form.DBText4->geometry();
    EXPECT_LE(shown.right(), form.width());
    // A wrapping label is whole when the height it needs at its actual width fits, a single-line
    // label when the text's width fits.
    const bool whole =
        form.DBText4->wordWrap()
            ? form.DBText4->heightForWidth(shown.width()) <= shown.height()
            : form.DBText4->fontMetrics().horizontalAdvance(form.DBText4->text()) <= shown.width();
    EXPECT_TRUE(whole) << shown.width() << "x" << shown.height();
}

// End and Home in the lists of names go to the last and the first row.
TEST_P(RouteFormsTest, EndAndHomeGoToTheLastAndTheFirstName) {
    // "Delen" comes first by alphabet but is expected last, so the test also shows that the rows
    // stand by number. "Min" after "Plus" does the same for the list maps.
    map(5, 5, "Delen");
    TBrExerciseMapsForm maps(*session, nullptr);
    TBrWordListMapsForm listMaps(*session, nullptr);
    listMap(2, 2, "Min");
    // Map 2 was added after this window had opened its table, so without the refresh End could
    // stop at "Plus".
    listMaps.model().WordListMaps().refresh();
    const struct {
        db::DbGrid* grid;
        db::Table& table;
        const char* last;
    } cases[] = {{maps.GroupsGrid, maps.model().ExerciseMaps(), "Delen"},
                 {listMaps.GroupsGrid, listMaps.model().WordListMaps(), "Min"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        // Starting on the first row makes sure that End really has to move.
        c.table.first();
        c.grid->setFocus();
        QTest::keyClick(c.grid, Qt::Key_End);
        EXPECT_EQ(c.table["Name"].asString(), c.last);
        QTest::keyClick(c.grid, Qt::Key_Home);
        EXPECT_EQ(c.table.recNo(), 1);
    }
}

// Renumbering happens when the window goes, so the first form lives in a scope of its own and the
// table is read after it.
TEST_P(RouteFormsTest, TheExercisesWindowFollowsItsMapAndRenumbersOnClosing) {
    {
        TBrExercisesForm form(*session, nullptr);
        form.setExerciseMapNo(1);
        EXPECT_TRUE(form.btTerugZetten->isEnabled());
        EXPECT_EQ(form.btTerugZetten->text(), "Kies oefening");
        EXPECT_EQ(form.btDelete->text(), "Verwijderen terugzetten");
        EXPECT_EQ(form.BitBtn1->text(), "Naa&m");
        // The caption joins the map's name and the current exercise's name, and must follow each
        // move of the cursor in the model.
        EXPECT_EQ(form.windowTitle(), "Optellen - Begin");
        form.model().Exercises().last();
        EXPECT_EQ(form.windowTitle(), "Optellen - Plus tot 20");
        EXPECT_TRUE(form.btPickList->isEnabled());
        form.model().Exercises().first(); // the heading
        EXPECT_FALSE(form.btPickList->isEnabled());
    }
    const auto rowsAfter = rows("exer", "ExerciseMapNo;OrderNo", {1});
    // Pages count exercises and pass over the heading: the row at order 20 gets page 1 and the one
    // at 30 gets page 2.
    EXPECT_EQ(rowsAfter[1]["Page"].toInt(), 1);
    EXPECT_EQ(rowsAfter[2]["Page"].toInt(), 2);

    TBrExercisesForm other(*session, nullptr);
    other.setExerciseMapNo(3);
    // Map 3 has a single exercise without a set-back, and both buttons are off. In map 1 the
    // picker button is on even while the heading is current.
    EXPECT_FALSE(other.btTerugZetten->isEnabled());
    EXPECT_FALSE(other.btDelete->isEnabled());
}

TEST_P(RouteFormsTest, TheSetBackPickerStoresOnlyAnEarlierExercise) {
    TBrExercisesForm form(*session, nullptr);
    form.setExerciseMapNo(1);
    form.model().Exercises().last();
    TPickTerugzettenform picker(*session, form.model(), &form);
    EXPECT_EQ(picker.windowTitle(), "Terugzetten naar...");
    // This is the order number of the exercise being set back, 30 for exercise 12, and it has to
    // be filled in before OK is clicked.
    picker.CurrentOrder = 30;
    picker.Exercises().first(); // the heading
    picker.btOK->click();
    EXPECT_EQ(prompts.messageTexts(), QStringList{"Dit is geen oefening."});
    // The refused heading still closes the picker as accepted, so the result does not tell whether
    // something was stored; the row itself must be read, and it keeps its old 11.
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(rows("exer", "ExerciseMapNo;OrderNo", {1})[2]["TerugZettenNaarNo"].toInt(), 11);

    // The row already points to 11. Without clearing it first, the second picker could store
    // nothing and the checks would still hold.
    form.model().ClearSetBack();
    TPickTerugzettenform again(*session, form.model(), &form);
    again.CurrentOrder = 30;
    again.Exercises().locate("OrderNo", {20});
    again.btOK->click();
    const auto stored = rows("exer", "ExerciseMapNo;OrderNo", {1})[2];
    EXPECT_EQ(stored["TerugZettenNaarNo"].toInt(), 11);
    EXPECT_EQ(stored["TerugZettenNaarName"].toString(), "Plus tot 10");
}

TEST_P(RouteFormsTest, TheSumListWindowsShowTheMapsListsAndImportAFile) {
    TBrWordListMapsForm maps(*session, nullptr);
    EXPECT_EQ(maps.windowTitle(), "Sommenmappen");
    const QString pdf = folder.filePath("lijsten.pdf");
    {
        print::PdfFileDialog dialog(pdf);
        maps.PrintButton->click();
    }
    EXPECT_TRUE(test::PdfText(pdf).contains("Overzicht sommenlijsten Vennolt Nieuw \"Plus\""));

    TBrWordListsForm lists(*session, &maps);
    lists.setGroupNo(1);
    EXPECT_EQ(lists.windowTitle(), "Plus - Tot tien");
    EXPECT_EQ(lists.SpeedButton2->toolTip(), "Importeren bestand met sommen");
    QFile file(folder.filePath("Tafels.TXT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("3x4=[12]\r\n2x5=[10]\r\n");
    // Closing writes the buffered bytes to disk before the import opens the file.
    file.close();
    prompts.answerFile(file.fileName());
    lists.SpeedButton2->click();
    // The new list becomes the current one and is named after the file, in lower case and without
    // its extension: "Tafels.TXT" gives "tafels".
    EXPECT_EQ(lists.windowTitle(), "Plus - tafels");
    // The sums are sorted on import: the file has 3x4 first, the memo 2x5.
    EXPECT_EQ(lists.DBMemo1->toPlainText(), "2x5=[10]\n3x4=[12]");
}

// Two teachers, each in a program of their own, on the same sum list and on the same map's
// description: the one who types first holds the record; the other's typing is refused with
// the record's own text and dropped; and a text stored meanwhile is never overwritten by a
// memo that still showed the old one.
TEST_P(RouteFormsTest, TwoTeachersNeverOverwriteEachOthersMemo) {
    // The second session plays the other teacher's program and is pointed at the same database. It
    // is declared before the windows that use it, so it outlives them.
    db::Session otherProgram(QStringLiteral("Other"));
    place->sameAs(otherProgram, *database);
    // The window is owned here; the memo and the commit function point into it and are valid only
    // as long as it lives.
    struct Side {
        std::unique_ptr<QDialog> window;
        QPlainTextEdit* memo;
        std::function<bool()> commit; // leaving the memo
    };
    const struct {
        const char* what;
        std::function<Side(db::Session&)> open;
        const char* table;
        const char* key;
        int number;
        const char* field;
        QString before;
        const char* lockedText;
    } cases[] = {
        {"sum list",
         [](db::Session& s) {
             auto form = std::make_unique<TBrWordListsForm>(s, nullptr);
             form->setGroupNo(1);
             // The memo pointer is taken before the form is moved into the Side, because the local
             // pointer is null afterwards.
             auto* memo = form->DBMemo1;
             return Side{std::move(form), memo, [memo] { return memo->commit(); }};
         },
         "lists", "WordListNo", 100, "Lines", "3+4=[7]\n5+2=[7]",
         "Deze sommenlijst wordt op het ogenblik door een andere gebruiker bewerkt."},
        {"exercise map",
         [](db::Session& s) {
             auto form = std::make_unique<TBrExerciseMapsForm>(s, nullptr);
             auto* memo = form->DBMemo1;
             return Side{std::move(form), memo, [memo] { return memo->commit(); }};
         },
         "emaps", "ExerciseMapNo", 1, "Memo", "",
         "Deze oefeningenmap wordt op het ogenblik door een andere gebruiker bewerkt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each call reads the table again, past both windows, and turns CRLF into LF so that the
        // result compares with the memo's text.
        const auto stored = [&] {
            const QList<QVariantMap> row = rows(c.table, c.key, {c.number});
            return row.isEmpty() ? QString() : row[0][c.field].toString().replace("\r\n", "\n");
        };
        Side a = c.open(*session);
        Side b = c.open(otherProgram);
        a.window->show();
        b.window->show();
        ASSERT_EQ(a.memo->toPlainText(), c.before);
        ASSERT_EQ(b.memo->toPlainText(), c.before);

        // A types: the record is A's from the first key on.
        a.memo->setFocus();
        // The cursor starts at the front of the text, so it has to be moved for the letter to land
        // behind it.
        a.memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(a.memo, "A");
        prompts.clear();
        // B types meanwhile: refused at once, the key dropped.
        b.memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(b.memo, "B");
        EXPECT_EQ(prompts.messageTexts(), QStringList{c.lockedText});
        EXPECT_EQ(b.memo->toPlainText(), c.before);

        // A leaves the memo: A's text is stored.
        EXPECT_TRUE(a.commit());
        EXPECT_EQ(stored(), c.before + "A");

        // B, still showing the old text, types again: B is shown A's text, nothing is
        // written over it.
        prompts.clear();
        QTest::keyClicks(b.memo, "B");
        EXPECT_EQ(prompts.messageTexts(),
                  QStringList{"Deze tekst is intussen door een andere gebruiker gewijzigd. "
                              "U ziet nu de nieuwe tekst."});
        EXPECT_EQ(b.memo->toPlainText(), c.before + "A");
        // Leaving succeeds although B has nothing to store, since the refused letter was dropped.
        EXPECT_TRUE(b.commit());
        EXPECT_EQ(stored(), c.before + "A");

        // Now B types on A's text, and both are kept.
        prompts.clear();
        b.memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(b.memo, "B");
        EXPECT_TRUE(prompts.messageTexts().isEmpty())
            << prompts.messageTexts().join('|').toStdString();
        EXPECT_TRUE(b.commit());
        EXPECT_EQ(stored(), c.before + "AB");
        // A, leaving without typing again, writes nothing.
        EXPECT_TRUE(a.commit());
        EXPECT_EQ(stored(), c.before + "AB");
    }
}

// Tests written with TEST_P run only once their suite is instantiated, which has to come after the
// fixture class.
VNT_ENGINE_SUITE(RouteFormsTest);

} // namespace
