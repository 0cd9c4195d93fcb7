// The rules of the route editors: exercise maps, the exercises of a map with their
// set-back targets, sum-list maps and sum lists.
#include "platform/text/Win1252.h"
#include "teacher/presentation/BrExerciseMapsModel.h"
#include "teacher/presentation/BrExercisesModel.h"
#include "teacher/presentation/BrWordListMapsModel.h"
#include "teacher/presentation/BrWordListsModel.h"
#include "teacher/presentation/PickTerugzettenModel.h"
#include "teacher/presentation/SharedMemo.h"
#include "tests/teacher/support/RoutesFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Seeds one small route on top of the base fixture. Map 1 holds Kop, A, B, C and D at order
// numbers 10 to 50, and the expected row orders, counts and messages below are worked out from
// exactly these rows. A change to the seed therefore changes many expectations.
class RouteEditorsTest : public test::RoutesTest {
protected:
    void SetUp() override {
        RoutesTest::SetUp();
        // ASSERT and GTEST_SKIP leave just the function they stand in, so a base SetUp that gave
        // up still returns here. Without this check the rows below would be seeded on a fixture
        // that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Map 1 does the work in most tests. Map 3 must keep its number and name, because
        // SomeMapsGetNoSetBackTargets expects it to be refused.
        map(1, 1, "Optellen");
        map(2, 2, "Aftrekken");
        map(3, 3, "Keer op KEER");
        listMap(1, 1, "Plus");
        // List 100 is the one the four exercises use without naming it, which is where the count
        // of 4 in the refusals of SumListMapsAndListsInUseStay comes from.
        list(100, 1, 1, "Tot tien", "3+4=[7]");
        screen(4, "Standaard");
        // Map 1: a heading and four exercises; C is set back to A.
        exercise(10, 1, 10, "Kop", 2);
        // The arguments are exercise number, map, order number and name. Order numbers go up by
        // ten, so a test can slip a row in between, such as Sub at 45 between C and D.
        exercise(11, 1, 20, "A");
        exercise(12, 1, 30, "B");
        // After the name come Tag 0, screen 4, list 100 and the target. The target is stored
        // twice, as number 11 and as name A, and deleting an exercise looks at both.
        exercise(13, 1, 40, "C", 0, 4, 100, 11, "A");
        exercise(14, 1, 50, "D");
    }

    // Builds a new model with its own rows on the shared database. Rows a test adds beforehand are
    // seen by it, which is why the tests seed first and call this afterwards.
    std::unique_ptr<BrExercisesModel> exercisesOf(int mapNo) {
        auto model = std::make_unique<BrExercisesModel>(*database, singleUserCheck());
        model->setExerciseMapNo(mapNo);
        return model;
    }
    // ASSERT_TRUE needs a void function and returns from this one alone. After a failed search the
    // test is marked failed but runs on, with the table wherever it then stands.
    static void goTo(db::Table& table, const QString& name) {
        ASSERT_TRUE(table.locate("Name", {name})) << name.toStdString();
    }
    // Gives the target as number and name, "12/B" when set and "0/" when cleared. It reads by row
    // index, so the current row, which many tests check afterwards, need not be moved with locate.
    // The name must occur, as indexOf gives -1 otherwise, and with duplicates the first one
    // counts.
    static QString targetOf(db::Table& table, const QString& name) {
        const int row = int(texts(table, "Name").indexOf(name));
        return table.valueAt(row, "TerugZettenNaarNo").toString() + "/" +
               table.valueAt(row, "TerugZettenNaarName").toString();
    }
};

// C points to A. The first move gives Kop, A, C, B, D, where A still stands earlier and nothing is
// said. The second gives Kop, C, A, B, D, where the target would stand later than C, so it is
// cleared with one message.
TEST_P(RouteEditorsTest, MovingAboveItsOwnTargetClearsTheTargetOnce) {
    auto model = exercisesOf(1);
    db::Table& rows = model->Exercises();
    goTo(rows, "C");
    EXPECT_TRUE(model->MoveUp()); // above B: A still earlier
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(model->MoveUp()); // above A
    EXPECT_EQ(texts(rows, "Name"), QStringList({"Kop", "C", "A", "B", "D"}));
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{"De verwijzing naar oefening 'A' klopt niet meer. De verwijzing naar "
                          "deze oefening wordt verwijderd."});
    EXPECT_EQ(targetOf(rows, "C"), "0/");
    // The current row goes along with the exercise that moves, so MoveUp can be called again
    // without another search.
    EXPECT_EQ(rows["Name"].asString(), "C");
    prompts.clear();
    // The target was cleared by the move before, so passing one more row brings no second message.
    EXPECT_TRUE(model->MoveUp());  // above the heading: nothing to ask
    EXPECT_FALSE(model->MoveUp()); // first row
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(texts(rows, "Name"), QStringList({"C", "Kop", "A", "B", "D"}));
}

// The same rule from the other side: the moving row has no target, but the row it passes may point
// to it. After B the order is Kop, B, A, C, D and C's target is still earlier. After C it is not,
// and it is C's row that changes.
TEST_P(RouteEditorsTest, MovingDownPastOneThatPointsBackClearsThatOnesTarget) {
    auto model = exercisesOf(1);
    db::Table& rows = model->Exercises();
    goTo(rows, "A");
    EXPECT_TRUE(model->MoveDown()); // past B
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(model->MoveDown()); // past C, which points back to A
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{"De oefening 'C' wijst terug naar de oefening dat u aan het "
                          "verplaatsen bent. De terugverwijzing van deze oefening naar 'A' "
                          "wordt verwijderd."});
    EXPECT_EQ(texts(rows, "Name"), QStringList({"Kop", "B", "C", "A", "D"}));
    EXPECT_EQ(targetOf(rows, "C"), "0/");
    // Clearing the target meant a change in C's row, yet the moved exercise must be current again
    // afterwards.
    EXPECT_EQ(rows["Name"].asString(), "A");
    // Passing D needs no message, since D has no target, and leaves A in the last place.
    EXPECT_TRUE(model->MoveDown());
    EXPECT_FALSE(model->MoveDown()); // last row
}

TEST_P(RouteEditorsTest, MovesAreRefusedWhileOthersWork) {
    othersWork = true;
    auto model = exercisesOf(1);
    goTo(model->Exercises(), "B");
    EXPECT_FALSE(model->MoveUp());
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{"U kunt deze lijst niet verplaatsen omdat er leerlingen (of anderen) "
                          "aan het werk zijn."});
    // The refusal comes before anything is changed, so the order is as seeded.
    EXPECT_EQ(texts(model->Exercises(), "Name"), QStringList({"Kop", "A", "B", "C", "D"}));
}

// Insert takes a menu item, which runs opposite to the Tag it stores: item 1 gives a heading with
// Tag 2, item 2 a subheading with Tag 1 and item 3 an exercise with Tag 0.
TEST_P(RouteEditorsTest, InsertedRowsLandDirectlyAboveTheCurrentRow) {
    const struct {
        int item;
        const char* name;
        int tag;
    } cases[] = {{1, "Nieuwe kop", 2}, {2, "Nieuwe subkop", 1}, {3, "Nieuwe oefening", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is new in each round but the database is not, so a round has to leave the five
        // seeded rows behind.
        auto model = exercisesOf(1);
        db::Table& rows = model->Exercises();
        goTo(rows, "B"); // the third row
        model->Insert(c.item);
        const QStringList names = texts(rows, "Name");
        // B stood at index 2, after Kop and A. The new row takes that index and B goes to 3.
        EXPECT_EQ(names.indexOf(QString::fromUtf8(c.name)), 2);
        EXPECT_EQ(names.indexOf("B"), 3);
        EXPECT_EQ(rows["Name"].asString(), QString::fromUtf8(c.name));
        EXPECT_EQ(rows["Tag"].asInteger(), c.tag);
        // The answer has to be ready before DeleteExercise asks its question.
        prompts.answerMessage(Button::Yes);
        // Removes the inserted row, which is still the current one. Left in place it would keep B
        // at index 3, and the next round would find its row one place too far down.
        EXPECT_TRUE(model->DeleteExercise());
    }
}

// A new row starts at the end and climbs to its place by single moves. Getting above B takes
// three, past D, C and B, and each would ask whether others are at work. The first refusal must
// end the climb, so there is one question and one message instead of three.
TEST_P(RouteEditorsTest, AnInsertWhileOthersWorkStopsAtTheFirstRefusedStep) {
    othersWork = true;
    auto model = exercisesOf(1);
    goTo(model->Exercises(), "B");
    model->Insert(3);
    EXPECT_EQ(singleUserAsked, 1);
    EXPECT_EQ(prompts.messages().size(), 1);
    // The row itself stays, at the end where it began.
    EXPECT_EQ(texts(model->Exercises(), "Name").last(), "Nieuwe oefening");
}

// Number and name must both match before a reference is cleared. C holds 11 with "A" and loses its
// target; E holds 11 with "A oud" and keeps it.
TEST_P(RouteEditorsTest, DeletingClearsReferencesThatStillCarryTheName) {
    exercise(15, 1, 60, "E", 0, 4, 100, 11, "A oud"); // renamed since: someone else's
    auto model = exercisesOf(1);
    db::Table& rows = model->Exercises();
    goTo(rows, "A");
    prompts.answerMessage(Button::Yes);
    EXPECT_TRUE(model->DeleteExercise());
    // The question is the whole conversation: C's target goes without a message, unlike when a row
    // is moved.
    EXPECT_EQ(prompts.messageTexts(), QStringList{"Wilt u deze oefening verwijderen?"});
    EXPECT_EQ(texts(rows, "Name"), QStringList({"Kop", "B", "C", "D", "E"}));
    EXPECT_EQ(targetOf(rows, "C"), "0/");
    EXPECT_EQ(targetOf(rows, "E"), "11/A oud");
}

// Exercise 12 is B. It is used by the row that stands at it in map 1 and by the one that repeats
// it from map 2 under "Herhalen", which makes the 2 in the message. The third row names the same
// exercise but under "Oefenen", and is left out.
TEST_P(RouteEditorsTest, DeletingAsksPerKindAndIsRefusedWhilePupilsUseTheExercise) {
    settings(1, 1, 12);
    settings(2, 2, 0, "Herhalen", 1, 12);
    settings(3, 2, 0, "Oefenen", 1, 12); // not repeating: does not count
    auto model = exercisesOf(1);
    db::Table& rows = model->Exercises();
    goTo(rows, "B");
    // The use check comes before the question: no answer is prepared and the refusal is the only
    // message.
    EXPECT_FALSE(model->DeleteExercise());
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{"U kunt deze oefening niet verwijderen. De oefening wordt nog door 2 "
                          "leerling(en) gebruikt."});
    prompts.clear();
    // The question follows the kind of row, so Kop is called a "kop" and not an "oefening".
    goTo(rows, "Kop");
    prompts.answerMessage(Button::No);
    EXPECT_FALSE(model->DeleteExercise());
    EXPECT_EQ(prompts.messageTexts(), QStringList{"Wilt u deze kop verwijderen?"});
    EXPECT_EQ(rows.recordCount(), 5);
}

// Headings and subheadings take no number and do not interrupt the count: C is 3, Sub is passed
// over, D is 4. An exercise without list or screen does count, as 5.
TEST_P(RouteEditorsTest, ClosingRenumbersTheLevelsOverTheExercisesOnly) {
    exercise(15, 1, 45, "Sub", 1);
    exercise(16, 1, 60, "Nog niet af", 0, 0, 0); // no screen, no list yet
    auto model = exercisesOf(1);
    db::Table& rows = model->Exercises();
    model->RenumberPages();
    QStringList pages;
    // Whatever Page holds for a heading is not checked; those rows show as a dash.
    for (int row = 0; row < rows.recordCount(); ++row)
        pages << (rows.valueAt(row, "Tag").toInt() > 0 ? "-"
                                                       : rows.valueAt(row, "Page").toString());
    EXPECT_EQ(pages, QStringList({"-", "1", "2", "3", "-", "4", "5"}));
    EXPECT_TRUE(model->FindLevel(4));
    EXPECT_EQ(rows["Name"].asString(), "D");
    // A level that does not exist is reported by the result, and the row found before stays
    // current.
    EXPECT_FALSE(model->FindLevel(9));
    EXPECT_EQ(rows["Name"].asString(), "D");
}

// Post checks the list and the screen unless the exercise still carries the name it was given when
// made. The first case has neither and is stored all the same, which is what lets Insert place a
// bare row. Once renamed, a missing list or a missing screen refuses it with its own text.
TEST_P(RouteEditorsTest, AnExerciseIsPostedOnlyWithListAndScreen) {
    auto model = exercisesOf(1);
    db::Table& rows = model->Exercises();
    const struct {
        const char* name;
        int list, screen;
        const char* refusal;
    } cases[] = {{"Nieuwe oefening", 0, 0, ""},
                 {"Plus", 0, 4, "Kies een sommenlijst."},
                 {"Plus", 100, 0, "Kies een oefenscherm."},
                 {"Plus", 100, 4, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model->NewExercise();
        rows["Name"].setString(QString::fromUtf8(c.name));
        model->ApplyList(1, c.list);
        model->ApplyPage(c.screen);
        // An empty refusal marks a case that must be posted.
        if (*c.refusal) {
            try {
                rows.post();
                ADD_FAILURE() << "posted";
            } catch (const db::DbError& error) {
                EXPECT_EQ(error.message(), QString::fromUtf8(c.refusal));
            }
            // A refused post leaves the row in edit with what was entered, so the missing choice
            // can still be made. The test has to cancel it before the next round starts a new
            // exercise.
            EXPECT_TRUE(rows.isEditing());
            rows.cancel();
        } else {
            EXPECT_NO_THROW(rows.post());
        }
    }
    // The map and list chosen last are kept in CFG.
    EXPECT_EQ(CFG.LastSumListMap, 1);
    EXPECT_EQ(CFG.LastSumList, 100);
    // The two refused rows named Plus were cancelled, so the search can find just the posted one.
    goTo(rows, "Plus");
    // Builds the name from the list and the screen, "Tot tien" and "Standaard", and stores it at
    // once: the row is no longer in edit afterwards.
    model->NameExercise();
    EXPECT_EQ(rows["Name"].asString(), "Tot tien: Standaard");
    EXPECT_FALSE(rows.isEditing());
}

// The first two numbers of a case are order numbers, the third is the Tag of the chosen row. An
// exercise cannot point to itself, so 40 against 40 is refused as 50 is. Any Tag above 0 is a
// heading; -1 is not, and passes.
TEST_P(RouteEditorsTest, ASetBackTargetMustStandEarlierAndBeAnExercise) {
    const struct {
        int current, chosen, tag;
        const char* refusal;
    } cases[] = {
        {40, 20, 0, ""},
        {40, 40, 0,
         "Je kunt niet terug verwijzen naar een oefening die verder ligt dan de "
         "huidige oefening."},
        {40, 50, 0,
         "Je kunt niet terug verwijzen naar een oefening die verder ligt dan de "
         "huidige oefening."},
        {40, 10, 2, "Dit is geen oefening."},
        {40, 30, 1, "Dit is geen oefening."},
        {40, 30, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrExercisesModel::SetBackRefusal(c.current, c.chosen, c.tag),
                  QString::fromUtf8(c.refusal));
    auto model = exercisesOf(1);
    // Two kinds of number meet here: 50 is the order number of D, the row to change, and 12 is the
    // exercise number of B, the target.
    model->SetSetBack(50, 12, "B");
    EXPECT_EQ(targetOf(model->Exercises(), "D"), "12/B");
    EXPECT_EQ(model->Exercises()["Name"].asString(), "D");
    // Takes no argument and works on the current row, which SetSetBack left at D.
    model->ClearSetBack();
    EXPECT_EQ(targetOf(model->Exercises(), "D"), "0/");
}

// The set-back picker walks rows of the map of its own, each shown with its screen and sums
// as the exercises window shows them, while the edited row stays; the choice is stored on it.
TEST_P(RouteEditorsTest, TheSetBackPickerChoosesOnItsOwnRowsAndStoresOnTheEditedOne) {
    screen(5, "Tafels");
    list(102, 1, 3, "Tafel van 2", "2x2=[4]");
    // E differs from D in both screen and list, so a picker that shared its rows with the
    // exercises window would show the wrong ones in one of the two.
    exercise(15, 1, 60, "E", 0, 5, 102);
    auto model = exercisesOf(1);
    goTo(model->Exercises(), "D");
    PickTerugzettenModel picker(*database, *model);
    EXPECT_EQ(texts(picker.Exercises(), "Name"), QStringList({"Kop", "A", "B", "C", "D", "E"}));
    goTo(picker.Exercises(), "E");
    EXPECT_EQ(picker.Exercisepages()["Name"].asString(), "Tafels");
    EXPECT_EQ(picker.Lists()["Lines"].asString(), "2x2=[4]");
    EXPECT_EQ(model->Exercises()["Name"].asString(), "D") << "the edited row stays";
    EXPECT_EQ(model->Exercisepages()["Name"].asString(), "Standaard");

    // Both arguments are order numbers, the edited row first. The call also brings the picker to
    // the chosen row, here Kop, which is why the next line finds no screen.
    EXPECT_EQ(picker.refusalOf(50, 10), "Dit is geen oefening.");
    EXPECT_TRUE(picker.Exercisepages().isEmpty()) << "a heading shows no screen";
    // There are three outcomes: no value when the row does not exist, an empty text when the
    // choice is allowed, and otherwise the text of the refusal.
    EXPECT_EQ(picker.refusalOf(50, 99), std::nullopt) << "no such row";
    ASSERT_EQ(picker.refusalOf(50, 30), QString());
    // Gets just the order number of the edited row. The target is the row the picker stands on, so
    // a refusalOf for the wanted row must come first: 30 is B, with exercise number 12.
    picker.storeChoice(50);
    EXPECT_EQ(targetOf(model->Exercises(), "D"), "12/B");
}

// Whether targets are allowed depends on the map as a whole, and is asked of the model before any
// row is chosen.
TEST_P(RouteEditorsTest, SomeMapsGetNoSetBackTargets) {
    map(35, 35, "Vrij");
    const struct {
        int map;
        bool allowed;
    } cases[] = {{1, true}, {3, false}, {35, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(exercisesOf(c.map)->setBackAllowed(), c.allowed);
    }
}

// Map 2 is used twice, by one row that works in it and by one that repeats from it while working
// in map 3. Both count towards the 2 in the refusal.
TEST_P(RouteEditorsTest, ExerciseMapsAreNumberedMovedAndDeletedWithTheirChecks) {
    settings(1, 2, 0);
    settings(2, 3, 0, "Herhalen", 2, 0);
    BrExerciseMapsModel maps(*database, singleUserCheck());
    db::Table& table = maps.ExerciseMaps();
    EXPECT_EQ(maps.ExerciseMapNo(), 1); // no last map: the first
    EXPECT_FALSE(maps.MoveUp());
    // NewMap leaves the new row in edit; the caller fills in the name and posts it.
    ASSERT_TRUE(maps.NewMap());
    table["Name"].setString("Nieuw");
    table.post();
    EXPECT_GT(maps.ExerciseMapNo(), 0);
    // The seeded maps have order numbers 1 to 3, so a higher one puts the new map at the end. That
    // is why MoveDown fails next and a single MoveUp passes "Keer op KEER".
    EXPECT_GT(table["OrderNo"].asInteger(), 3);
    EXPECT_FALSE(maps.MoveDown());
    EXPECT_TRUE(maps.MoveUp());
    EXPECT_EQ(texts(table, "Name"),
              QStringList({"Optellen", "Aftrekken", "Nieuw", "Keer op KEER"}));

    maps.setExerciseMapNo(2);
    EXPECT_FALSE(maps.DeleteMap());
    EXPECT_EQ(prompts.messageTexts().last(),
              "U kunt deze oefeningenmap niet verwijderen. De map wordt nog door 2 "
              "leerling(en) gebruikt.");
    maps.setExerciseMapNo(1);
    prompts.answerMessage(Button::Yes);
    EXPECT_TRUE(maps.DeleteMap());
    // The 5 counts rows, so the heading Kop is in it next to the four exercises.
    EXPECT_EQ(prompts.messageTexts().last(),
              "Deze oefeningengroep bestaat uit 5 oefening(en). Wilt u deze verwijderen?");
    // The exercises go with their map, while the list they used stays for other maps.
    EXPECT_TRUE(rows("exer", "ExerciseMapNo;OrderNo", {1}).isEmpty());
    EXPECT_EQ(rows("lists", "OrderNo", {}).size(), 1); // lists stay

    // Set long after maps was built and still effective: the check is made when a change is tried,
    // not when the model is made.
    othersWork = true;
    prompts.clear();
    EXPECT_FALSE(maps.NewMap());
    EXPECT_FALSE(maps.DeleteMap());
    // One text for each of the two refused calls, and no delete question before either.
    EXPECT_EQ(prompts.messageTexts(),
              QStringList(2, "Er zijn op het ogenblik meerdere mensen met Vennolt 3 aan het "
                             "werk. U kunt dan niets wijzigen."));
    maps.StoreLast();
    EXPECT_EQ(CFG.LastExerciseMap, maps.ExerciseMapNo());
}

// A heading is printed with both codes and an empty line above it, a subheading with {b1} alone
// and no empty line. In the second overview "Tot tien" follows the title directly, which shows
// that the empty line belongs to the heading and not to the title. Exercises get their order
// number in front; lists do not.
TEST_P(RouteEditorsTest, OverviewsPrintWithBraceCodes) {
    BrExerciseMapsModel maps(*database, singleUserCheck());
    exercise(15, 1, 45, "Sub", 1);
    // Sub was added after the model was built, so the model has to read again before it prints.
    maps.ExerciseMaps().refresh();
    EXPECT_EQ(
        maps.PrintLines(QDate(2026, 3, 5)),
        QStringList({"{b1}{u1}Overzicht oefeningen Vennolt Nieuw \"Optellen\" 5-3-2026{u0}{b0}", "",
                     "{b1}{u1}Kop{b0}{u0}", "20. A", "30. B", "40. C", "{b1}Sub{b0}", "50. D"}));
    // The title is the first printed line without its codes and date.
    EXPECT_EQ(maps.PrintTitle(), "Overzicht oefeningen Vennolt Nieuw \"Optellen\"");

    list(101, 1, 2, "Kop", {}, 2);
    list(102, 1, 3, "Sub", {}, 1);
    // Built after its two headings were added, so this model needs no refresh.
    BrWordListMapsModel listMaps(*database, singleUserCheck());
    EXPECT_EQ(listMaps.PrintLines(QDate(2026, 12, 17)),
              QStringList({"{b1}{u1}Overzicht sommenlijsten Vennolt Nieuw \"Plus\" "
                           "17-12-2026{u0}{b0}",
                           "Tot tien", "", "{b1}{u1}Kop{b0}{u0}", "{b1}Sub{b0}"}));
    EXPECT_EQ(listMaps.PrintTitle(), "Overzicht sommenlijsten Vennolt Nieuw \"Plus\"");
}

// A map of sums is held by the exercises that use its lists. A to D all use list 100 in map 1, so
// the map and the list are refused with the same count of 4, and in neither case is a question
// asked first.
TEST_P(RouteEditorsTest, SumListMapsAndListsInUseStay) {
    BrWordListMapsModel maps(*database, singleUserCheck());
    EXPECT_FALSE(maps.DeleteMap());
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{"U kunt deze sommenmap niet verwijderen. De map wordt nog in 4 "
                          "oefening(en) gebruikt."});
    BrWordListsModel lists(*database, singleUserCheck());
    lists.setGroupNo(1);
    prompts.clear();
    EXPECT_FALSE(lists.DeleteList());
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{"U kunt deze sommenlijst niet verwijderen. De lijst wordt nog in 4 "
                          "oefening(en) gebruikt.  Verwijder eerst de desbetreffende "
                          "oefening(en)."});
    // Item 2 is the subheading here too. It lands above "Tot tien" and becomes the current row.
    lists.Insert(2);
    EXPECT_EQ(lists.WordLists()["Tag"].asInteger(), 1);
    EXPECT_EQ(texts(lists.WordLists(), "Name"), QStringList({"Nieuwe subkop", "Tot tien"}));
    prompts.clear();
    prompts.answerMessage(Button::Yes);
    // The current row is now the subheading, so the use of list 100 no longer stands in the way.
    // The question says "kop" for a subheading as well.
    EXPECT_TRUE(lists.DeleteList());
    EXPECT_EQ(prompts.messageTexts(), QStringList{"Wilt u deze kop verwijderen?"});

    listMap(2, 2, "Leeg");
    // The map was added outside the model and cannot be chosen until the rows are read again.
    maps.WordListMaps().refresh();
    maps.setWordListMapNo(2);
    prompts.clear();
    prompts.answerMessage(Button::Yes);
    EXPECT_TRUE(maps.DeleteMap());
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{"Deze sommenmap bestaat uit 0 bestand(en). Wilt u deze verwijderen?"});
}

// The name is the file name in lower case without its extension. The sums are sorted, doubles and
// empty lines dropped, and joined with CRLF without one at the end: 3x4, 2x5, 3x4 becomes 2x5,
// 3x4.
TEST_P(RouteEditorsTest, ATextFileBecomesASortedListAndTheFileStaysAsItWas) {
    QTemporaryDir folder;
    BrWordListsModel lists(*database, singleUserCheck());
    lists.setGroupNo(1);
    // The leading \xAB of the second case does not reach the sums. It is a literal of its own
    // because a hex escape takes in all hex digits that follow, and the 7 of 7+3 would become part
    // of it. The last case gives its length of 10, since the zero bytes at the end would otherwise
    // cut it short.
    const struct {
        const char* file;
        QByteArray bytes;
        const char* name;
        QString lines;
        const char* refusal;
    } cases[] = {
        {"Tafels.TXT", "3x4=[12]\r\n2x5=[10]\r\n3x4=[12]\r\n", "tafels", "2x5=[10]\r\n3x4=[12]",
         ""},
        {"Guillemet.txt",
         "\xAB"
         "7+3=[10]\n\n",
         "guillemet", "7+3=[10]", ""},
        {"Leeg.txt", "", "", "",
         "Het bestand Leeg.txt bevat geen sommen. Er is niets geïmporteerd."},
        {"Plaatje.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "", "",
         "Het bestand Plaatje.txt is geen tekstbestand. Er is niets geïmporteerd."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(QString::fromUtf8(c.file));
        QFile file(path);
        // Opened without the Text flag, so the line ends land in the file exactly as the case
        // gives them.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing puts the bytes on disk before the model opens the same path.
        file.close();
        // Imported lists stay for the following rounds, so the count is compared with the start of
        // the round and not with a fixed number.
        const int before = lists.WordLists().recordCount();
        prompts.clear();
        const bool imported = lists.Omwerken(path);
        EXPECT_EQ(imported, !*c.refusal);
        if (imported) {
            EXPECT_EQ(lists.WordLists()["Name"].asString(), QString::fromUtf8(c.name));
            EXPECT_EQ(lists.WordLists()["Lines"].asString(), c.lines);
            EXPECT_EQ(lists.WordLists()["WordListMapNo"].asInteger(), 1);
            EXPECT_EQ(lists.WordLists().recordCount(), before + 1);
        } else {
            EXPECT_EQ(prompts.messageTexts(), QStringList{QString::fromUtf8(c.refusal)});
            EXPECT_EQ(lists.WordLists().recordCount(), before);
        }
        QFile again(path);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        // Compares every byte, line ends included, after a successful import as well as after a
        // refusal.
        EXPECT_EQ(again.readAll(), c.bytes);
    }
}

// One rule checked on three tables. Deleting reports the lock as a message and returns false,
// while edit throws a DbError with the same text.
TEST_P(RouteEditorsTest, ARowAnotherUserEditsIsNeitherEditedNorDeleted) {
    BrExerciseMapsModel maps(*database, singleUserCheck());
    auto exercises = exercisesOf(1);
    goTo(exercises->Exercises(), "B");
    BrWordListsModel lists(*database, singleUserCheck());
    lists.setGroupNo(1);
    const struct {
        const char* table;
        const char* row;
        // Points into a model declared above, and remove captures those models by reference, so
        // they must outlive the loop.
        db::Table* cursor;
        std::function<bool()> remove;
        const char* text;
    } cases[] = {
        {"emaps", "Optellen", &maps.ExerciseMaps(), [&] { return maps.DeleteMap(); },
         "Deze oefeningenmap wordt op het ogenblik door een andere gebruiker bewerkt."},
        {"exer", "B", &exercises->Exercises(), [&] { return exercises->DeleteExercise(); },
         "Deze oefening wordt op het ogenblik door een andere gebruiker bewerkt."},
        {"lists", "Tot tien", &lists.WordLists(), [&] { return lists.DeleteList(); },
         "Deze sommenlijst wordt op het ogenblik door een andere gebruiker bewerkt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // A second cursor on the same table plays the other user; its edit holds the record until
        // the cancel at the end of the round.
        db::Table other(*database, c.table);
        other.open();
        ASSERT_TRUE(other.locate("Name", {c.row}));
        other.edit();
        prompts.clear();
        // No answer is prepared: the lock must be noticed before the question whether to delete.
        EXPECT_FALSE(c.remove());
        EXPECT_EQ(prompts.messageTexts(), QStringList{c.text});
        try {
            c.cursor->edit();
            ADD_FAILURE() << "edited";
        } catch (const db::DbError& error) {
            EXPECT_EQ(error.message(), c.text);
        }
        // Lets go of the record, so that nothing from this round is still held in the next.
        other.cancel();
    }
    EXPECT_EQ(rows("exer", "ExerciseMapNo;OrderNo", {1}).size(), 5);
}

// A memo's typing in one program and another program's on the same list: the first to type
// holds the record, the other is refused; a text shown before another stored a newer one is
// never written back.
TEST_P(RouteEditorsTest, AMemoHoldsItsRecordFromTheFirstKeyAndNeverWritesOverANewerText) {
    // A session of its own makes the second model count as another program. sameAs has to come
    // before the database is asked for, so that both work on the same data.
    db::Session otherProgram(QStringLiteral("Other"));
    place->sameAs(otherProgram, *database);
    BrWordListsModel mine(*database, singleUserCheck());
    BrWordListsModel theirs(otherProgram.database("Vennolt"), singleUserCheck());
    mine.setGroupNo(1);
    theirs.setGroupNo(1);
    SharedMemo myMemo(mine.WordLists(), "Lines");
    SharedMemo theirMemo(theirs.WordLists(), "Lines");
    const QString shown = myMemo.text();
    ASSERT_EQ(shown, "3+4=[7]");
    ASSERT_EQ(theirMemo.text(), shown);

    // The caller passes the text it has on screen. Typing begins when that is still the stored
    // text, and from then on the record is held.
    EXPECT_EQ(myMemo.startTyping(shown), SharedMemo::Start::Typing);
    myMemo.type("3+4=[7]\n1+1=[2]");
    try {
        theirMemo.startTyping(shown);
        ADD_FAILURE() << "typing began on a record another program holds";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.message(), BrWordListsModel::kLockedText);
    }
    // A refused start must not leave the memo half begun, or a later finish could store from it.
    EXPECT_FALSE(theirMemo.isTyping());
    // Stores the typed text and gives up the record, so the next attempt by the other memo is no
    // longer stopped by the lock but by the changed text.
    myMemo.finish();
    EXPECT_EQ(rows("lists", "WordListNo", {100})[0]["Lines"].toString(), "3+4=[7]\n1+1=[2]");

    // The other program still shows the old text: its typing does not begin on it.
    EXPECT_EQ(theirMemo.startTyping(shown), SharedMemo::Start::ChangedMeanwhile);
    EXPECT_FALSE(theirMemo.isTyping());
    // The refusal also brought in the newer text, so the other program now shows what is stored.
    EXPECT_EQ(theirMemo.text(), "3+4=[7]\n1+1=[2]");
    // Comparing the texts must not leave the row in edit, which would keep others out.
    EXPECT_EQ(theirs.WordLists().state(), db::Table::State::Browse);
    EXPECT_FALSE(mine.WordLists().isRecordLocked()) << "nothing is held after the refusal";
}

// D has seven sums, of which five go on the sheet. The two extra lines of its list, "{kop}" and an
// empty one, are no sums and must not take up a place.
TEST_P(RouteEditorsTest, TheTestSheetHandOverHoldsUpToFiveSumsPerExerciseFromTheCurrentOn) {
    QStringList many;
    for (int i = 1; i <= 7; ++i)
        many << QString("%1+1=[%2]").arg(i).arg(i + 1);
    list(101, 1, 2, "Veel", (many + QStringList{"{kop}", ""}).join("\r\n"));
    db::Table d(*database, "exer");
    d.open();
    ASSERT_TRUE(d.locate("Name", {"D"}));
    d.edit();
    // D changes to the long list before the model is built; B and C keep their single sum.
    d["WordListNo"].setInteger(101);
    d.post();
    auto model = exercisesOf(1);
    goTo(model->Exercises(), "B");
    const QStringList sheet = readWin1252Lines(model->WriteTestSheet());
    // One title line, then two lines and the sums for each exercise: B and C take 3 lines each, D
    // takes 2 + 5 = 7. Kop and A stand before B and are left out.
    ASSERT_EQ(sheet.size(), 1 + 3 + 3 + 7);
    EXPECT_EQ(sheet[0], "Vennolt van oefeningenmap \"Optellen\", vanaf oefening  \"B\".");
    EXPECT_EQ(sheet.mid(1, 6), QStringList({"4", "30", "3+4=[7]", "4", "40", "3+4=[7]"}));
    EXPECT_EQ(sheet.mid(7, 2), QStringList({"4", "50"}));
    // Which five of the seven are taken is left open, so just their origin is checked.
    for (const QString& sum : sheet.mid(9))
        EXPECT_TRUE(many.contains(sum)) << sum.toStdString();
    // Writing the sheet walks on to D and must come back to where the teacher was.
    EXPECT_EQ(model->Exercises()["Name"].asString(), "B");
}

// "Nieuw" shows the new row as it is: no screen and no sums until they are chosen, each at
// once when it is; the caption names the new exercise as it is typed.
TEST_P(RouteEditorsTest, ANewExerciseShowsOnlyWhatIsChosenForItAndItsNameInTheCaption) {
    screen(5, "Tafels");
    list(102, 1, 3, "Tafel van 2", "2x2=[4]");
    auto model = exercisesOf(1);
    db::Table& rows = model->Exercises();
    goTo(rows, "D");
    // Asserted, because the fields read next mean nothing without a row.
    ASSERT_FALSE(model->Exercisepages().isEmpty());
    EXPECT_EQ(model->Exercisepages()["Name"].asString(), "Standaard");
    EXPECT_EQ(model->Lists()["Lines"].asString(), "3+4=[7]");

    model->NewExercise();
    EXPECT_TRUE(model->Exercisepages().isEmpty());
    EXPECT_TRUE(model->Lists().isEmpty());
    // The name is still empty, so the caption ends after the dash.
    EXPECT_EQ(model->CaptionText(), "Optellen - ");
    // Not posted yet: the caption follows the value in edit, not the stored one.
    rows["Name"].setString("E");
    EXPECT_EQ(model->CaptionText(), "Optellen - E");
    // The screen appears before the row is posted, and the sums stay empty because the list is a
    // separate choice.
    model->ApplyPage(5);
    ASSERT_FALSE(model->Exercisepages().isEmpty());
    EXPECT_EQ(model->Exercisepages()["Name"].asString(), "Tafels");
    EXPECT_TRUE(model->Lists().isEmpty());
    model->ApplyList(1, 102);
    EXPECT_EQ(model->Lists()["Lines"].asString(), "2x2=[4]");

    // Cancelled, the row that is current again shows its own.
    rows.cancel();
    EXPECT_EQ(rows["Name"].asString(), "D");
    EXPECT_EQ(model->Exercisepages()["Name"].asString(), "Standaard");
    EXPECT_EQ(model->Lists()["Lines"].asString(), "3+4=[7]");
    // A heading has neither, so the screen and sums of D must not linger.
    goTo(rows, "Kop");
    EXPECT_TRUE(model->Exercisepages().isEmpty());
    EXPECT_TRUE(model->Lists().isEmpty());
}

// TEST_P bodies do not run until their suite is instantiated, and the name here has to be that of
// the fixture.
VNT_ENGINE_SUITE(RouteEditorsTest);

} // namespace
