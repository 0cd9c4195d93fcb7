// The three pickers: presets, type groups, the heading rule on OK, and their forms.
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbGrid.h"
#include "teacher/forms/PickExerciseForm.h"
#include "teacher/forms/PickListForm.h"
#include "teacher/forms/PickPageForm.h"
#include "teacher/presentation/PickExerciseModel.h"
#include "teacher/presentation/PickListModel.h"
#include "teacher/presentation/PickPageModel.h"
#include "teacher/presentation/PickerRules.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/support/ScriptedPrompter.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Fixture for the TEST_P cases below. The engine fixture it derives from supplies the database and
// session, and SetUp fills a small course with known numbers. The expected values in the tests are
// these numbers, so a changed row here means going through the case tables as well.
class PickerTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // Returning from the base SetUp does not end this one, so a skipped or failed engine has
        // to be caught here, before database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        // CFG is global and accepting a screen writes LastExercisePage into it. Starting from a
        // fresh one keeps a choice made in an earlier test from satisfying a later check.
        CFG = TCFG{};
        // Maps in OrderNo order: Optellen, Aftrekken, Koppen.
        add("emaps", {{"ExerciseMapNo", 1},
                      {"OrderNo", 1},
                      {"Name", "Optellen"},
                      {"Memo", "Sommen tot 20"}});
        // Map 3 is stored before map 2, so storage order and OrderNo order differ.
        add("emaps", {{"ExerciseMapNo", 3}, {"OrderNo", 3}, {"Name", "Koppen"}});
        add("emaps", {{"ExerciseMapNo", 2}, {"OrderNo", 2}, {"Name", "Aftrekken"}});
        // Rows with Tag 1 or 2 are headings that OK may not return. Map 1 has one in front (10)
        // and one at the end (13), map 2 has none, and map 3 consists of nothing else. Together
        // they cover a heading with an exercise after it and a heading without one.
        exercise(10, 1, 1, 2, "Tot 10");
        // The one exercise with a screen (45) and a list (101), so the linked tables have
        // something to find.
        exercise(11, 1, 2, 0, "Plus 1", 45, 101);
        exercise(12, 1, 3, 0, "Plus 2");
        exercise(13, 1, 4, 1, "Tot 20");
        exercise(20, 2, 1, 0, "Min 1");
        exercise(21, 2, 2, 0, "Min 2");
        exercise(30, 3, 1, 2, "Alleen een kop");
        // Screens are stored in neither number nor type order. Their types fall in the hundreds
        // 800, 400, 500 (twice) and 100, which leaves four of the eight type groups without a
        // screen.
        screen(45, 845, "Automatiseren tot 100");
        screen(4, 400, "Standaard");
        screen(13, 520, "Klok zetten");
        screen(12, 512, "Klok lezen");
        screen(1, 120, "Sorteren");
        add("lmaps", {{"WordListMapNo", 1}, {"OrderNo", 2}, {"Name", "Plus"}});
        add("lmaps", {{"WordListMapNo", 2}, {"OrderNo", 1}, {"Name", "Min"}});
        list(100, 1, 1, 2, "Kop");
        list(101, 1, 2, 0, "Plus tot 10", "3+4=[7]");
        list(200, 2, 1, 0, "Min tot 10");
        list(201, 2, 2, 1, "Nog te maken");
    }

    // Opens its own table for each row and sets the fields by name. QVariantMap runs through its
    // keys in sorted order, so the order in which a caller writes the fields has no effect.
    void add(const QString& table, const QVariantMap& fields) {
        db::Table t(*database, table);
        t.open();
        t.append();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            t[it.key()].setValue(it.value());
        t.post();
    }
    // Page gets the same value as OrderNo. A screen or list number of 0 stands for an exercise
    // without one.
    void exercise(int no, int map, int order, int tag, const char* name, int screenNo = 0,
                  int listNo = 0) {
        add("exer", {{"ExerciseNo", no},
                     {"ExerciseMapNo", map},
                     {"OrderNo", order},
                     {"Page", order},
                     {"Tag", tag},
                     {"Name", name},
                     {"ExercisePageNo", screenNo},
                     {"WordListNo", listNo}});
    }
    void screen(int no, int type, const char* name) {
        add("EXERPAGE", {{"ExercisePageNo", no}, {"ExerciseType", type}, {"Name", name}});
    }
    void list(int no, int map, int order, int tag, const char* name, const char* lines = "") {
        add("lists", {{"WordListNo", no},
                      {"WordListMapNo", map},
                      {"OrderNo", order},
                      {"Tag", tag},
                      {"Name", name},
                      {"Lines", lines}});
    }

    // Reads by row index, which starts at 0, unlike recNo(), which gives 1 for the first row. An
    // empty table gives an empty list.
    static QList<int> column(db::Table& table, const QString& field) {
        QList<int> values;
        for (int row = 0; row < table.recordCount(); ++row)
            values << table.valueAt(row, field).toInt();
        return values;
    }

    // GoogleTest builds a new fixture object for each test, so the recorded messages start empty
    // every time.
    test::ScriptedPrompter prompts;
};

TEST(ExerciseTypes, GroupsCoverTheHundredsInOrder) {
    const QList<ExerciseTypeGroup>& groups = ExerciseTypeGroups();
    // Must stop the test on failure, because the loop below indexes expected with the size of
    // groups.
    ASSERT_EQ(groups.size(), 8);
    const QStringList expected = {"Sorteren en groeperen",
                                  "Handig rekenen",
                                  "Tafeltraining",
                                  "Standaard Oefenscherm",
                                  "Klok",
                                  "Geld",
                                  "Internet",
                                  "Automatiseren"};
    for (int i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].text, expected[i]);
        // The group at index i covers one whole hundred: index 4, the clock group, runs from 500
        // to 599.
        EXPECT_EQ(groups[i].low, 100 * (i + 1));
        EXPECT_EQ(groups[i].high, 100 * (i + 1) + 99);
    }
    // A type outside the groups still has a range, its own hundred, but no item. So 950 gives item
    // -1 with 900 to 999, and 99 gives item -1 with 0 to 99.
    const struct {
        int type, item, low;
    } cases[] = {{100, 0, 100}, {199, 0, 100}, {512, 4, 500}, {899, 7, 800},
                 {99, -1, 0},   {0, -1, 0},    {950, -1, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ExerciseTypeItemOf(c.type), c.item);
        EXPECT_EQ(ExerciseTypeRangeOf(c.type).low, c.low);
        EXPECT_EQ(ExerciseTypeRangeOf(c.type).high, c.low + 99);
    }
}

TEST_P(PickerTest, ExercisePresetsFindMapAndExerciseOrStayOnTheFirstRow) {
    const struct {
        int map, exercise, wantMap, wantExercise;
    } cases[] = {
        {2, 21, 2, 21}, {1, 12, 1, 12},
        {1, 10, 1, 10}, {99, 99, 1, 10}, // nothing found: the first map and its first row
        {2, 11, 2, 20},                  // an exercise of another map is not found
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << "/" << c.exercise);
        // A new picker for each case, so that a position left by the case before cannot pass for
        // the fallback to the first row.
        PickExerciseModel picker(*session);
        // The map goes first, because the exercise is looked up among the rows of the map that is
        // current at that moment.
        picker.setExerciseMapNo(c.map);
        picker.setExerciseNo(c.exercise);
        EXPECT_EQ(picker.ExerciseMapNo(), c.wantMap);
        EXPECT_EQ(picker.ExerciseNo(), c.wantExercise);
    }
    PickExerciseModel picker(*session);
    picker.setExerciseMapNo(1);
    // Moving to exercise 11 also moves the linked screen and list tables, to 45 and 101, without a
    // further call.
    picker.setExerciseNo(11);
    EXPECT_EQ(picker.Exercisepages()["Name"].asString(), "Automatiseren tot 100");
    EXPECT_EQ(picker.Lists()["Lines"].asString(), "3+4=[7]");
    EXPECT_EQ(PickExerciseModel::PageText(12, 0), "12.");
    // A heading has no page number to show, so its text is empty whatever the page.
    EXPECT_EQ(PickExerciseModel::PageText(12, 2), "");
}

// Heading 10 is followed by 11, so OK moves there and accepts. Heading 13 is the last row of map 1
// and 30 the sole row of map 3. Both are refused, and the picker stays on the row it was on.
TEST_P(PickerTest, OkOnAHeadingTakesTheExerciseAfterItOrRefuses) {
    const struct {
        int map, exercise;
        bool accepted;
        int chosen;
    } cases[] = {{1, 10, true, 11}, {1, 12, true, 12}, {1, 13, false, 13}, {3, 30, false, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exercise);
        PickExerciseModel picker(*session);
        picker.setExerciseMapNo(c.map);
        picker.setExerciseNo(c.exercise);
        EXPECT_EQ(picker.acceptChoice(), c.accepted);
        EXPECT_EQ(picker.ExerciseNo(), c.chosen);
    }
}

// Lists follow the same rule as exercises. A preset may land on a heading, and it is acceptChoice
// that moves on: 100 stays 100 after the preset and becomes 101 on acceptance.
TEST_P(PickerTest, ListPresetsAndTheHeadingRule) {
    const struct {
        int map, list, wantMap, wantList;
        bool accepted;
        int chosen;
    } cases[] = {{1, 101, 1, 101, true, 101},
                 {1, 100, 1, 100, true, 101},
                 {2, 201, 2, 201, false, 201},
                 {7, 7, 2, 200, true, 200}}; // map 2 comes first by OrderNo
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        PickListModel picker(*session);
        picker.setWordListMapNo(c.map);
        picker.setWordListNo(c.list);
        EXPECT_EQ(picker.WordListMapNo(), c.wantMap);
        EXPECT_EQ(picker.WordListNo(), c.wantList);
        // The list number is checked on both sides of this call, since accepting can change the
        // current row.
        EXPECT_EQ(picker.acceptChoice(), c.accepted);
        EXPECT_EQ(picker.WordListNo(), c.chosen);
    }
}

// A preset works from the screen to its group: screen 12 has type 512, so item 4 is selected and
// the table is narrowed to 500 to 599, which leaves screens 12 and 13. For an unknown number the
// lowest type counts, 120 of screen 1, and so item 0.
TEST_P(PickerTest, ScreenPresetsSelectTheirTypeGroupAndShowOnlyIt) {
    const struct {
        int preset, item, chosen;
        QList<int> shown;
    } cases[] = {
        {12, 4, 12, {12, 13}}, {13, 4, 13, {12, 13}}, {45, 7, 45, {45}},
        {0, 0, 1, {1}},  // nothing found: the group of the first screen in type order
        {77, 0, 1, {1}}, // the same for a number that does not exist
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        PickPageModel picker(*session);
        picker.setExerciseNo(c.preset);
        EXPECT_EQ(picker.typeItem(), c.item);
        EXPECT_EQ(picker.ExerciseNo(), c.chosen);
        EXPECT_EQ(column(picker.ExercisePages(), "ExercisePageNo"), c.shown);
    }
    PickPageModel picker(*session);
    EXPECT_EQ(picker.typeItem(), 0);
    EXPECT_EQ(picker.ExercisePages().recordCount(), 5) << "the first item is not applied";
    // Choosing an item is what sets the filter. Item 3 covers 400 to 499, where screen 4 is the
    // one row, so it also becomes the current one.
    picker.selectTypeItem(3);
    EXPECT_EQ(column(picker.ExercisePages(), "ExercisePageNo"), QList<int>({4}));
    // Accepting stores the current screen number in the global CFG.
    picker.acceptChoice();
    EXPECT_EQ(CFG.LastExercisePage, 4);
}

TEST_P(PickerTest, AScreenBelowTheFirstGroupShowsItsOwnHundredWithoutAnItem) {
    // Type 50 lies below the first group, which starts at 100, so the filter must come from the
    // type's own range, 0 to 99, and not from a combo box item.
    screen(7, 50, "Oud scherm");
    PickPageModel picker(*session);
    picker.setExerciseNo(7);
    EXPECT_EQ(picker.typeItem(), -1);
    EXPECT_EQ(column(picker.ExercisePages(), "ExercisePageNo"), QList<int>({7}));
}

TEST_P(PickerTest, ExerciseFormRefusesOkOnALastHeadingButAlwaysCancels) {
    TPickExerciseForm form(*session, nullptr);
    EXPECT_EQ(form.windowTitle(), "Kiezen oefening");
    EXPECT_EQ(form.btOK->text(), "OK");
    EXPECT_EQ(form.btCancel->text(), "&Annuleren");
    EXPECT_EQ(form.btHelp->text(), "&Help");
    form.setProperty("ExerciseMapNo", 1);
    // Row 13 is a heading with nothing after it in map 1, so OK has no exercise to move to.
    form.setProperty("ExerciseNo", 13);
    // Without show() the isVisible() check after the refused OK would fail however the form
    // behaved.
    form.show();
    form.btOK->click();
    EXPECT_EQ(prompts.messageTexts(), QStringList({"U heeft geen geldige oefening gekozen."}));
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(form.isVisible());

    // Emptied so that the next check sees just what Cancel brings up, not the warning from OK.
    prompts.clear();
    form.btCancel->click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);

    // The same form is used again with map 1 still selected. Heading 10 is accepted this time, and
    // the caller reads back 11, not the 10 it set.
    form.setExerciseNo(10);
    form.show();
    form.btOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.property("ExerciseNo").toInt(), 11);
    // The label shows the Memo of the selected map.
    EXPECT_EQ(form.Label3->text(), "Sommen tot 20");
}

// The sums are text to read (not greyed out), long names keep their second line, and
// Home and End go to the first and the last row of a picker's grid.
TEST_P(PickerTest, PickersShowWholeNamesAndTakeHomeAndEnd) {
    TPickExerciseForm form(*session, nullptr);
    form.setProperty("ExerciseMapNo", 1);
    form.setProperty("ExerciseNo", 11);
    form.show();
    EXPECT_TRUE(form.DBMemo1->isEnabled());
    EXPECT_TRUE(form.DBMemo1->isReadOnly());
    for (db::DbGrid* grid : {form.DBGrid3, form.DBGrid4})
        EXPECT_EQ(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    db::Table& exercises = form.model().Exercises();
    // With a single row, End and Home would land on the same record and the checks below would
    // prove nothing.
    ASSERT_GT(exercises.recordCount(), 1);
    form.DBGrid4->setFocus();
    QTest::keyClick(form.DBGrid4, Qt::Key_End);
    EXPECT_EQ(exercises.recNo(), exercises.recordCount());
    QTest::keyClick(form.DBGrid4, Qt::Key_Home);
    EXPECT_EQ(exercises.recNo(), 1);

    TPickListForm lists(*session, nullptr);
    EXPECT_TRUE(lists.DBMemo1->isEnabled());
    EXPECT_TRUE(lists.DBMemo1->isReadOnly());
    EXPECT_EQ(lists.DBGrid1->verticalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
}

// A screen whose plug-in is not installed says so in the screen picker.
TEST_P(PickerTest, TheScreenPickerSaysWhenAScreensPlugInIsNotThere) {
    QTemporaryDir program;
    // The program directory is global, so it is kept here and put back at the end. Until then it
    // points to an empty temporary directory in which no plug-in can be found.
    const QString previous = MainDir();
    SetMainDir(program.path());
    {
        // The enclosing block destroys the form while the temporary directory is still the program
        // directory.
        TPickPageForm screens(*session, nullptr);
        screens.setExerciseNo(12);
        EXPECT_EQ(screens.lbNotThere->text(),
                  "Dit oefenscherm is er nog niet: het onderdeel exc_12.so is niet "
                  "geïnstalleerd. Een leerling kan er nog niet mee oefenen.");
        // Creates an empty file. The temporary QFile closes it at the end of the statement. That
        // the file exists is enough for the message to go away.
        QFile(program.filePath("exc_12.so")).open(QIODevice::WriteOnly);
        // Setting the same number again makes the form look for the plug-in once more.
        screens.setExerciseNo(12);
        EXPECT_EQ(screens.lbNotThere->text(), "");
    }
    // The checks above are EXPECT ones, which do not return on failure, so the directory is put
    // back in that case too.
    SetMainDir(previous);
}

TEST_P(PickerTest, ListAndScreenFormsShowTheirCaptions) {
    TPickListForm lists(*session, nullptr);
    EXPECT_EQ(lists.windowTitle(), "Kiezen sommenlijst");
    lists.setWordListMapNo(2);
    // List 201 is the last row of map 2 and has Tag 1, so OK refuses it.
    lists.setWordListNo(201);
    lists.show();
    lists.btOK->click();
    EXPECT_EQ(prompts.messageTexts(), QStringList({"U heeft geen geldig sommenbestand gekozen."}));
    EXPECT_TRUE(lists.isVisible());
    lists.btCancel->click();
    EXPECT_FALSE(lists.isVisible());

    TPickPageForm screens(*session, nullptr);
    EXPECT_EQ(screens.windowTitle(), "Oefeningen");
    EXPECT_EQ(screens.cbType->count(), 8);
    EXPECT_EQ(screens.cbType->maxVisibleItems(), 5);
    // Types without a screen (here all but the sorting, standard, clock and automation
    // ones) cannot be chosen.
    const auto* items = qobject_cast<const QStandardItemModel*>(screens.cbType->model());
    // Items can be disabled one by one through a QStandardItemModel. The test stops here on
    // another kind of model, because the loop would use a null pointer.
    ASSERT_NE(items, nullptr);
    QStringList choosable;
    for (int item = 0; item < screens.cbType->count(); ++item)
        if (items->item(item)->isEnabled())
            choosable << screens.cbType->itemText(item);
    EXPECT_EQ(choosable, QStringList({"Sorteren en groeperen", "Standaard Oefenscherm", "Klok",
                                      "Automatiseren"}));
    // Presetting the screen moves the combo box as well: type 512 belongs to the clock group.
    screens.setExerciseNo(12);
    EXPECT_EQ(screens.cbType->currentText(), "Klok");
    screens.show();
    screens.btOK->click();
    EXPECT_EQ(screens.result(), QDialog::Accepted);
    EXPECT_EQ(CFG.LastExercisePage, 12);
}

// A TEST_P body is a pattern that runs once its suite is instantiated with parameters, so the
// fixture has to be named here.
VNT_ENGINE_SUITE(PickerTest);

} // namespace
