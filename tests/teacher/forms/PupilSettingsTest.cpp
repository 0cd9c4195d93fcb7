// The pupil settings form's rules: status text, enabling, the transitions of a pupil's
// plan, the repeat marks and the per-screen pages on plain values; the model's actions on
// both engines, with a second session holding the pupil.
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "platform/printwidgets/PrintDialog.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TableRunRepository.h"
#include "teacher/forms/BrPupilsForm.h"
#include "teacher/forms/PickListGroupForm.h"
#include "teacher/forms/SetUpExercisesForm.h"
#include "teacher/presentation/PickHerhalenModel.h"
#include "teacher/presentation/PupilSettingsModel.h"
#include "teacher/presentation/PupilSettingsRules.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/platform/printwidgets/PdfProbe.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Builds a plan that stands on exercise 11 of map 1 and varies just the fields that decide a
// pupil's state. The other fields keep the defaults of PupilSettingsRow, so a case that needs
// counts or saved places sets them itself.
PupilSettingsRow Plan(const QString& status, int teruggezet = 0, int tag = 0, bool speed = false) {
    PupilSettingsRow r;
    r.exerciseMapNo = 1;
    r.exerciseNo = 11;
    r.status = status;
    r.teruggezet = teruggezet;
    r.tag = tag;
    r.isSpeedTesting = speed;
    return r;
}

// Wraps a plan in the view of a shown pupil. The values are filled in by position and four of them
// are bools, so changing the order of the members of PupilView could still compile and give other
// states.
PupilView View(const PupilSettingsRow& r, bool hasRecord = true) {
    return {true, hasRecord, QStringLiteral("Anna"), r, true, true};
}

// One row for each state. No record goes before anything in the plan, and a finished plan (tag 1)
// replaces the text of the mode. The comparison is exact, including the \r\n breaks and the
// trailing spaces.
TEST(PupilSettingsRules, StatusTextPerState) {
    const struct {
        PupilView view;
        QString text;
    } cases[] = {
        {PupilView{}, ""},
        {View({}, false), "Er is nog geen niveau ingesteld voor Anna"},
        {View(Plan("Oefenen", 0, 1)), "Anna is klaar met deze oefeningenmap."},
        {View(Plan("Oefenen")), "Anna staat nu in de stand \"Oefenen\". "},
        {View(Plan("Toetsen")),
         "Anna staat nu in de stand \"Toetsen\". \r\nOm de instellingen van Anna te wijzigen, "
         "moet u eerst op Reset klikken.\r\nZie ok het tabblad \"Toetsen\"."},
        {View(Plan("Herhalen")),
         "Anna staat nu in de stand \"Herhalen\". \r\nOm de instellingen van Anna te wijzigen, "
         "moet u eerst op Reset klikken.\r\nZie ok het tabblad \"Herhalen\"."},
        {View(Plan("Oefenen", 2)),
         "Anna staat nu in de stand \"Oefenen\" en is 2 keer tijdelijk teruggezet naar een lager "
         "niveau, omdat de resultaten meerdere niveaus achtereen onvoldoende waren.\r\nOm de "
         "instellingen van Anna te wijzigen, moet u eerst op Reset klikken.\r\n"},
        {View(Plan("Oefenen", 0, 0, true)),
         "Vennolt heeft Anna in de \"snelstand\" gezet omdat de resultaten meerdere niveaus "
         "achtereen goed waren. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(StatusText(c.view), c.text);
    }
}

// The bools stand in the order of the checks in the loop. A pupil without a record can just be
// given an exercise. A finished one loses the test and repeat modes but keeps the pick. During a
// test or a repeat run the plan is closed until Reset. A set-back pupil keeps the buttons enabled,
// and the refusal comes on the click, through SetBackRefusal.
TEST(PupilSettingsRules, EnablingPerState) {
    const struct {
        const char* name;
        PupilView view;
        bool planning, practise, test, repeat, pick, reset, testPanel, repeatPanel, del;
    } cases[] = {
        {"no record", View({}, false), false, false, false, false, true, false, false, false,
         false},
        {"practising", View(Plan("Oefenen")), true, true, true, true, true, false, false, false,
         true},
        {"finished", View(Plan("Oefenen", 0, 1)), true, true, false, false, true, false, false,
         false, true},
        {"testing", View(Plan("Toetsen")), false, false, false, false, false, true, true, false,
         true},
        {"repeating", View(Plan("Herhalen")), false, false, false, false, false, true, false, true,
         true},
        {"set back", View(Plan("Oefenen", 1)), true, true, true, true, true, true, false, false,
         true},
        {"speed", View(Plan("Oefenen", 0, 0, true)), true, true, true, true, true, true, false,
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Enabling e = EnablingFor(c.view);
        EXPECT_EQ(e.planningFields, c.planning);
        EXPECT_EQ(e.practiseSettings, c.practise);
        EXPECT_EQ(e.testMode, c.test);
        EXPECT_EQ(e.repeatMode, c.repeat);
        EXPECT_EQ(e.pick, c.pick);
        EXPECT_EQ(e.reset, c.reset);
        EXPECT_EQ(e.testPanel, c.testPanel);
        EXPECT_EQ(e.repeatPanel, c.repeatPanel);
        EXPECT_EQ(e.deleteSettings, c.del);
        // Printing depends on a pupil being shown, not on the plan, so it holds for each case of
        // the table.
        EXPECT_TRUE(e.print);
    }
    // A default view has no pupil at all, and then even the pick is off.
    PupilView empty;
    EXPECT_FALSE(EnablingFor(empty).pick);
    EXPECT_FALSE(EnablingFor(empty).print);
    EXPECT_FALSE(EnablingFor(empty).remarks);
    PupilView noMap = View(Plan("Oefenen"));
    // With no map shown, the practice settings and the test mode close, although the plan itself
    // would allow both.
    noMap.mapShown = false;
    EXPECT_FALSE(EnablingFor(noMap).practiseSettings);
    EXPECT_FALSE(EnablingFor(noMap).testMode);
}

// The transitions take a row and return the changed one, without tables or messages. Several cases
// start from the same row, so a transition must leave its argument as it was.
TEST(PupilSettingsRules, Transitions) {
    // Finished and with three counts that are not zero, so that both clearing and keeping them can
    // be seen.
    PupilSettingsRow worked = Plan("Oefenen", 0, 1);
    worked.levelsCorrectCount = 3;
    worked.choiceCount = 2;
    worked.deltaThinkingTime = 4;
    PupilSettingsRow setBack = Plan("Oefenen", 2);
    // Two steps back: first from 15, then from 14, and now on 13. Reset has to return to the first
    // entry, 15, and not just undo the last step.
    setBack.teruggezetVan = {15, 14, 0, 0, 0};
    setBack.exerciseNo = 13;
    PupilSettingsRow repeating = Plan("Herhalen");
    // The place to return to lies in another map, so a reset that restored the exercise alone
    // would be noticed.
    repeating.orgExerciseMapNo = 2;
    repeating.orgExerciseNo = 21;
    repeating.endExerciseNo = 13;
    PupilSettingsRow testing = Plan("Toetsen");
    testing.exerciseNo = 12;
    // The test began at 11 and has reached 12. The two differ to show which of them a reset keeps.
    testing.orgExerciseNo = 11;
    testing.isSpeedTesting = true;
    testing.testLevelCount = 2;

    struct Case {
        const char* name;
        PupilSettingsRow after;
        PupilSettingsRow want;
    };
    // Takes the row by value, so the change is made on a copy. Each expected row is thus the
    // starting row plus the listed changes, and the comparison also fails when a transition
    // touches a field that is not listed.
    auto with = [](PupilSettingsRow r, auto change) {
        change(r);
        return r;
    };
    const Case cases[] = {
        {"pick another exercise clears the counts and the finish", PickExercise(worked, 1, 12),
         with(worked,
              [](PupilSettingsRow& r) {
                  r.exerciseNo = 12;
                  // Another exercise starts with a clean slate: the counts 3, 2 and 4 and the
                  // finish mark go to 0. Picking 11 again, as in the next case, leaves the row as
                  // it was.
                  r.levelsCorrectCount = r.choiceCount = r.deltaThinkingTime = r.tag = 0;
              })},
        {"pick the same exercise keeps them", PickExercise(worked, 1, 11), worked},
        {"a new record", PickExercise(NewPlanRecord(), 2, 20),
         with(PupilSettingsRow{},
              [](PupilSettingsRow& r) {
                  // After the first pick a new record differs from a default row in nothing but
                  // its map and exercise.
                  r.exerciseMapNo = 2;
                  r.exerciseNo = 20;
              })},
        {"test mode", EnterTestMode(worked),
         with(worked,
              [](PupilSettingsRow& r) {
                  // Test mode notes the current place but does not leave it. Of the counts, just
                  // levelsCorrectCount starts again.
                  r.orgExerciseMapNo = 1;
                  r.orgExerciseNo = 11;
                  r.levelsCorrectCount = 0;
                  r.status = "Toetsen";
              })},
        {"repeat mode", EnterRepeatMode(worked, 2, 20, 21),
         with(worked,
              [](PupilSettingsRow& r) {
                  // The old place, 1/11, has to be noted before the plan moves to the start of the
                  // run at 2/20. Taken afterwards it would be the place of the run itself, and
                  // Reset could not bring the pupil back.
                  r.orgExerciseMapNo = 1;
                  r.orgExerciseNo = 11;
                  r.exerciseMapNo = 2;
                  r.exerciseNo = 20;
                  r.endExerciseNo = 21;
                  r.levelsCorrectCount = 0;
                  r.status = "Herhalen";
              })},
        {"reset of a set-back pupil", Reset(setBack),
         with(setBack,
              [](PupilSettingsRow& r) {
                  // All five entries are emptied together with the count, so nothing of an old
                  // set-back is left for a later one.
                  r.exerciseNo = 15;
                  r.teruggezet = 0;
                  r.teruggezetVan = {};
              })},
        {"reset after repeating restores the map and exercise", Reset(repeating),
         with(repeating,
              [](PupilSettingsRow& r) {
                  // The noted place and the end exercise stay in the row after the reset. The
                  // status is what tells whether they still count.
                  r.exerciseMapNo = 2;
                  r.exerciseNo = 21;
                  r.status = "Oefenen";
              })},
        {"reset after testing keeps what the test reached", Reset(testing),
         with(testing,
              [](PupilSettingsRow& r) {
                  // Unlike after a repeat run, exercise 12 stays and the noted 11 is not used:
                  // levels passed in a test are kept.
                  r.isSpeedTesting = false;
                  r.testLevelCount = 0;
                  r.status = "Oefenen";
              })},
        {"group change resets a tested pupil", AssignByGroup(testing, 2, 20),
         with(testing,
              [](PupilSettingsRow& r) {
                  // The reset comes first and the new place after it. In the other order, a reset
                  // that restores a place would overwrite the one just assigned.
                  r.isSpeedTesting = false;
                  r.testLevelCount = 0;
                  r.status = "Oefenen";
                  r.exerciseMapNo = 2;
                  r.exerciseNo = 20;
              })},
        {"group change keeps the counts but lets a finished pupil work",
         AssignByGroup(worked, 2, 20),
         with(worked,
              [](PupilSettingsRow& r) {
                  // A pick would also clear the counts. A group change leaves 3, 2 and 4 as they
                  // are and takes away just the finish mark.
                  r.exerciseMapNo = 2;
                  r.exerciseNo = 20;
                  r.tag = 0;
              })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // On failure this prints no field values, so the name in the trace is what points to the
        // case.
        EXPECT_TRUE(c.after == c.want);
    }
}

// The refusals are optional texts, where an empty one means the action may go on. Each action has
// its own wording for a set-back pupil.
TEST(PupilSettingsRules, RefusalsOfASetBackPupilAndOfAnEmptyPlan) {
    const PupilSettingsRow setBack = Plan("Oefenen", 1);
    EXPECT_EQ(SetBackRefusal(PlanAction::Pick, setBack),
              "Deze leerling is teruggezet. U moet de leerlinggegevens eerst resetten voordat u "
              "een ander niveau kunt instellen. ");
    EXPECT_EQ(SetBackRefusal(PlanAction::PractiseSettings, setBack),
              "De leerling is teruggezet. U moet eerst de leerlinggegevens resetten. ");
    EXPECT_EQ(SetBackRefusal(PlanAction::TestMode, setBack),
              "Deze leerling is teruggezet. U moet de leerlinggegevens eerst resetten voordat u "
              "de leerling in de toetsstand kan zetten. ");
    EXPECT_EQ(SetBackRefusal(PlanAction::RepeatMode, setBack),
              "De leerling is teruggezet. U moet eerst de leerlinggegevens resetten voordat u "
              "de leerling in de herhaalstand kunt zetten. ");
    EXPECT_FALSE(SetBackRefusal(PlanAction::Pick, Plan("Oefenen")));
    const QString screen =
        "Kies een oefenscherm. Klik op de zaklantaarn om een oefenscherm te kiezen.";
    EXPECT_EQ(PostRefusal(NewPlanRecord()), screen);
    // A plan needs a map as well as an exercise. Either of them at 0 is refused with the same
    // text.
    EXPECT_EQ(PostRefusal(PickExercise(NewPlanRecord(), 1, 0)), screen);
    EXPECT_EQ(PostRefusal(PickExercise(NewPlanRecord(), 0, 11)), screen);
    EXPECT_FALSE(PostRefusal(Plan("Oefenen")));
}

// The first click on an exercise marks the start and the second the end. A click on a marked row
// takes that mark away, and headings (tag 1 or 2) are ignored. The order number decides which mark
// is the start: clicking 13 (order 4) and then 11 (order 2) gives 11 to 13. A mark that is not set
// reads as 0.
TEST(PupilSettingsRules, RepeatMarks) {
    struct Click {
        int exercise, order, tag;
    };
    const struct {
        const char* name;
        QList<Click> clicks;
        int start, end;
        bool hasStart, hasEnd;
    } cases[] = {
        {"top down", {{11, 2, 0}, {13, 4, 0}}, 11, 13, true, true},
        {"bottom up swaps", {{13, 4, 0}, {11, 2, 0}}, 11, 13, true, true},
        {"a heading changes nothing", {{10, 1, 2}, {14, 5, 1}}, 0, 0, false, false},
        {"the start unmarked", {{11, 2, 0}, {11, 2, 0}}, 0, 0, false, false},
        {"the end unmarked", {{11, 2, 0}, {13, 4, 0}, {13, 4, 0}}, 11, 0, true, false},
        {"a third exercise does nothing", {{11, 2, 0}, {13, 4, 0}, {12, 3, 0}}, 11, 13, true, true},
        {"start unmarked, the next click is the start",
         {{11, 2, 0}, {13, 4, 0}, {11, 2, 0}, {12, 3, 0}},
         12,
         13,
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RepeatMarks marks;
        for (const Click& click : c.clicks)
            marks.mark(click.exercise, click.order, click.tag);
        EXPECT_EQ(marks.hasStart(), c.hasStart);
        EXPECT_EQ(marks.hasEnd(), c.hasEnd);
        EXPECT_EQ(marks.start(), c.start);
        EXPECT_EQ(marks.end(), c.end);
    }
    // One object goes through the refusals in turn: no marks, a start alone, an end alone, and
    // then both.
    RepeatMarks marks;
    EXPECT_EQ(marks.okRefusal(),
              "Zowel het begin als het einde van het herhalen staat niet aangegeven.");
    marks.mark(11, 2, 0);
    EXPECT_EQ(marks.okRefusal(), "Het einde van het herhalen staat niet aangegeven.");
    marks.mark(13, 4, 0);
    // The second click on 11 removes the start while 13 stays the end, which is the way to have an
    // end without a start.
    marks.mark(11, 2, 0);
    EXPECT_EQ(marks.okRefusal(), "Het begin van het herhalen staat niet aangegeven.");
    // Order 3 comes before the remaining end at order 4, so 12 becomes the start and the range is
    // complete.
    marks.mark(12, 3, 0);
    EXPECT_FALSE(marks.okRefusal());
    marks.clear(); // another map chosen
    EXPECT_FALSE(marks.hasStart() || marks.hasEnd());
}

TEST(PupilSettingsRules, GroupPickerTextsAndChecks) {
    EXPECT_EQ(SelectedCountText(3), "U heeft nu 3 leerlingen geselecteerd.");
    // The first argument tells whether an exercise has been chosen, the second how many pupils are
    // selected.
    EXPECT_EQ(GroupPickRefusal(true, 0), "Kies één of meerdere leerlingen.");
    EXPECT_EQ(GroupPickRefusal(false, 2), "Kies een oefeningenmap en een oefening.");
    EXPECT_FALSE(GroupPickRefusal(true, 1));
    EXPECT_EQ(GroupListTitle("Groep 5", "17-12-2026"),
              "Overzicht leerlingengroep 'Groep 5', 17-12-2026");
    // The first number counts the pupils left unchanged, the second the pupils of the group.
    EXPECT_EQ(CopyRightsReport(0, 1),
              "De instellingen zijn gekopieerd naar de andere leerlingen van deze groep. \r\rIk "
              "heb 0 van de 1 leerlingen niet aangepast omdat van die leerlingen nog geen niveau "
              "is ingesteld.");
}

// The settings of a screen name their fields as text, which the compiler cannot check against the
// table. Comparing them with the schema finds a wrong name here and not when a teacher opens that
// screen.
TEST(PupilSettingsRules, ScreenPagesNameFieldsOfTheSchema) {
    QStringList fields;
    const db::TableDef* settings = nullptr;
    // Kept in a local variable because settings points into this list. Pointing into a temporary
    // would leave it dangling after the loop.
    const QList<db::TableDef> tables = ProductTables();
    for (const db::TableDef& t : tables)
        if (t.name == "psettings")
            settings = &t;
    ASSERT_TRUE(settings);
    // Both sides are put in lower case, so a difference in capitals between a setting and the
    // schema does not count.
    for (const db::FieldDef& f : settings->fields)
        fields << f.name.toLower();
    int pages = 0;
    for (int screen = 0; screen <= 60; ++screen) {
        const QList<ScreenSetting> page = ScreenSettingsFor(screen);
        pages += page.isEmpty() ? 0 : 1;
        for (const ScreenSetting& s : page) {
            SCOPED_TRACE(s.field.toStdString());
            EXPECT_TRUE(fields.contains(s.field.toLower()));
        }
    }
    // Counts the screens from 0 to 60 that have at least one setting, so adding or removing such a
    // page means changing this number.
    EXPECT_EQ(pages, 35);
    // An empty page alone does not say why it is empty. Screen 33 is also known as one with
    // nothing to set, for which a text is shown.
    EXPECT_TRUE(ScreenSettingsFor(33).isEmpty());
    EXPECT_TRUE(HasNothingToSet(33));
    EXPECT_EQ(kNothingToSet, "Bij deze oefening kan niets worden ingesteld.");
    EXPECT_TRUE(ScreenSettingsFor(7).isEmpty());
    EXPECT_TRUE(ScreenSettingsFor(56)[2].speed);
    EXPECT_EQ(ScreenSettingsFor(5)[0].label, "Som voldoende na:");
    EXPECT_EQ(ScreenSettingsFor(1)[1].unit, "opdrachten per beurt");
    EXPECT_EQ(SpeedTexts(),
              QStringList({"Heel langzaam", "Langzaam", "Normaal", "Snel", "Heel snel"}));
    // The values run against the texts: the first text, the slowest, stands for 5 and the last,
    // the fastest, for 1.
    EXPECT_EQ(SpeedValues(), QList<int>({5, 4, 3, 2, 1}));
    // The cases sit on or next to the limits. A percentage may be 100 but not 101, a maximum
    // number of items may not be 0, and a number of words to skip may be 0 but not negative.
    const struct {
        const char* field;
        int value;
        bool refused;
    } ranges[] = {{"Ex4PercCorrect", 101, true}, {"Ex4PercCorrect", 100, false},
                  {"Ex4MaxItems", 0, true},      {"Ex4MaxItems", 20, false},
                  {"Ex4DenkTijd", 1000, true},   {"Ex4SkipWordCount", 0, false},
                  {"Ex4SkipWordCount", -1, true}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.field);
        // The refusal is an optional, which turns into a bool just by an explicit cast.
        EXPECT_EQ(bool(RangeRefusal(r.field, r.value)), r.refused);
    }
    EXPECT_EQ(RangeRefusal("Ex4PercCorrect", 101), "Vul een getal van 0 tot en met 100 in.");
}

// ---------------------------------------------------------------- on both engines

class PupilSettingsTest : public test::EngineTest {
protected:
    // Sets up two databases, as the product has them: the pupils and their groups in the central
    // one, the exercises and the plans in its own.
    void SetUp() override {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        // Made in the same session under the central alias. The models below get nothing but a
        // session, so this is how they reach the pupils.
        central = &place->make(*session, kCentralAlias);
        for (const db::TableDef& def : CentralTables())
            central->createTable(def);
        add(*central, "pmaps", {{"PupilMapNo", 10}, {"OrderNo", 1}, {"Name", "Groep 5"}});
        add(*central, "pmaps", {{"PupilMapNo", 20}, {"OrderNo", 2}, {"Name", "Groep 6"}});
        // Group 10 has three pupils and group 20 has one, so an action on a group can be seen to
        // leave Daan alone.
        pupil(1, 10, "Anna");
        pupil(2, 10, "Bram");
        pupil(3, 10, "Cas");
        pupil(4, 20, "Daan");
        add(*database, "emaps", {{"ExerciseMapNo", 1}, {"OrderNo", 1}, {"Name", "Optellen"}});
        add(*database, "emaps", {{"ExerciseMapNo", 2}, {"OrderNo", 2}, {"Name", "Aftrekken"}});
        // Each map has two exercises, enough for a repeat run with a different start and end.
        exercise(11, 1, 1, "Plus 1");
        exercise(12, 1, 2, "Plus 2");
        exercise(20, 2, 1, "Min 1");
        exercise(21, 2, 2, "Min 2");
    }

    // Takes the database as an argument because the rows go to two of them. Fields that are not
    // named keep the table's defaults, on which some of the tests rely.
    static void add(db::Database& db, const QString& table, const QVariantMap& fields) {
        db::Table t(db, table);
        t.open();
        t.append();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            t[it.key()].setValue(it.value());
        t.post();
    }
    // Adds the pupil without a plan. Until settings() or a pick makes one, the pupil counts as
    // having no level.
    void pupil(int no, int group, const char* name) {
        add(*central, "pupils",
            {{"PupilNo", no}, {"PupilMapNo", group}, {"FirstName", name}, {"LastName", "Test"}});
    }
    void exercise(int no, int map, int order, const char* name) {
        add(*database, "exer",
            {{"ExerciseNo", no},
             {"ExerciseMapNo", map},
             {"OrderNo", order},
             {"Page", order},
             {"Name", name}});
    }
    void settings(int pupilNo, const QVariantMap& fields) {
        QVariantMap all = {{"PupilNo", pupilNo}, {"ExerciseMapNo", 1}, {"ExerciseNo", 11}};
        // Inserting a map replaces the keys that are already there, so a caller can override the
        // starting place: with ExerciseNo 21 the pupil stands on 21 and not on 11.
        all.insert(fields);
        add(*database, "psettings", all);
    }
    // Opens the table anew for each call, so it gives what has been stored and not what a model
    // still holds. Without a record the map is empty, and a lookup in it reads as 0 or as an empty
    // text.
    QVariantMap settingsOf(int pupilNo) {
        db::Table t(*database, "psettings");
        t.open();
        QVariantMap values;
        if (t.locate("PupilNo", {pupilNo}))
            for (const QString& name : t.fieldNames())
                values[name] = t[name].value();
        return values;
    }

    test::ScriptedPrompter prompts;
    db::Database* central = nullptr;
};

TEST_P(PupilSettingsTest, APickCreatesTheRecordWithItsDefaults) {
    PupilSettingsModel model(*session);
    model.showGiven(10, 2);
    EXPECT_EQ(model.statusText(), "Er is nog geen niveau ingesteld voor Bram");
    EXPECT_TRUE(model.enabling().pick);
    EXPECT_FALSE(model.enabling().testMode);
    ASSERT_TRUE(model.mayPick());
    // The checks before the pick do not know the exercise yet. The plan is judged when it is about
    // to be stored, and a refused one leaves no half-made record behind.
    EXPECT_FALSE(model.applyPick(1, 0)) << "no exercise: the post is refused";
    EXPECT_EQ(prompts.messageTexts().value(0),
              "Kies een oefenscherm. Klik op de zaklantaarn om een oefenscherm te kiezen.");
    EXPECT_TRUE(settingsOf(2).isEmpty());
    ASSERT_TRUE(model.applyPick(1, 12));
    const QVariantMap stored = settingsOf(2);
    EXPECT_EQ(stored["Status"].toString(), "Oefenen");
    EXPECT_EQ(stored["ExerciseNo"].toInt(), 12);
    EXPECT_EQ(stored["Tag"].toInt(), 0);
    EXPECT_EQ(stored["ToetsPercCorrect"].toInt(), 80) << "the table's default";
    EXPECT_EQ(model.mapText(), "Optellen");
    // The text is made from the page number and the name of the exercise.
    EXPECT_EQ(model.exerciseText(), "2. Plus 2");
    EXPECT_TRUE(model.enabling().testMode);
    EXPECT_TRUE(model.enabling().deleteSettings);
}

TEST_P(PupilSettingsTest, ModesAndResetThroughTheTables) {
    // Set back twice, first from 12 and then from 11, so the reset has to end on 12.
    settings(1, {{"Teruggezet", 2},
                 {"Teruggezet1VanExerciseNo", 12},
                 {"Teruggezet2VanExerciseNo", 11},
                 {"ExerciseNo", 11}});
    PupilSettingsModel model(*session);
    model.showGiven(10, 1);
    EXPECT_FALSE(model.mayPick());
    EXPECT_FALSE(model.mayEnterTestMode());
    EXPECT_TRUE(model.enabling().reset);
    ASSERT_TRUE(model.reset());
    QVariantMap stored = settingsOf(1);
    EXPECT_EQ(stored["ExerciseNo"].toInt(), 12);
    EXPECT_EQ(stored["Teruggezet"].toInt(), 0);
    // The origins are stored in five numbered fields, and the reset must empty the unused ones as
    // well as the two that were filled.
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(stored[QString("Teruggezet%1VanExerciseNo").arg(level)].toInt(), 0);

    ASSERT_TRUE(model.mayEnterTestMode());
    // Starts from the values as they are now and changes one of them, as a teacher does in the
    // form.
    TestSettings typed = model.testSettings();
    typed.ToetsPercCorrect = 120;
    // The range is checked before anything is written, so the status in the table is still that of
    // practising.
    EXPECT_FALSE(model.applyTestMode(typed));
    EXPECT_EQ(prompts.messageTexts().last(), "Vul een getal van 0 tot en met 100 in.");
    EXPECT_EQ(settingsOf(1)["Status"].toString(), "Oefenen");
    typed.ToetsPercCorrect = 70;
    ASSERT_TRUE(model.applyTestMode(typed));
    stored = settingsOf(1);
    EXPECT_EQ(stored["Status"].toString(), "Toetsen");
    EXPECT_EQ(stored["ToetsPercCorrect"].toInt(), 70);
    // Practice stood at 12 after the reset above, and that is the place noted for the test.
    EXPECT_EQ(stored["OrgExerciseNo"].toInt(), 12);
    EXPECT_FALSE(model.enabling().pick);
    EXPECT_TRUE(model.enabling().testPanel);
    ASSERT_TRUE(model.reset());

    ASSERT_TRUE(model.mayEnterRepeatMode());
    // The run covers 20 to 21 in map 2, while the pupil's own place is 12 in map 1. The reset
    // below has to restore both the map and the exercise.
    ASSERT_TRUE(model.applyRepeatMode(2, 20, 21));
    EXPECT_EQ(model.exerciseText(), "1. Min 1");
    EXPECT_EQ(model.endExerciseText(), "2. Min 2");
    EXPECT_EQ(settingsOf(1)["Status"].toString(), "Herhalen");
    ASSERT_TRUE(model.reset());
    stored = settingsOf(1);
    EXPECT_EQ(stored["ExerciseMapNo"].toInt(), 1);
    EXPECT_EQ(stored["ExerciseNo"].toInt(), 12);
    EXPECT_EQ(stored["Status"].toString(), "Oefenen");
}

TEST_P(PupilSettingsTest, AnotherSessionEditingThePupilRefusesEveryChange) {
    settings(1, {});
    db::Session otherSession(QStringLiteral("Other"));
    // A second session on the same tables, standing in for another program or another teacher.
    db::Table theirs(place->sameAs(otherSession, *database), "psettings");
    theirs.open();
    ASSERT_TRUE(theirs.locate("PupilNo", {1}));
    // An open edit holds the record until post or cancel, and that is what the model runs into
    // below.
    theirs.edit();
    theirs["ExerciseNo"].setInteger(12);

    PupilSettingsModel model(*session);
    model.showGiven(10, 1);
    const QString locked = "Deze leerling wordt op het ogenblik door een andere gebruiker bewerkt.";
    EXPECT_FALSE(model.mayPick());
    EXPECT_FALSE(model.applyPick(2, 20));
    EXPECT_FALSE(model.reset());
    EXPECT_FALSE(model.mayEnterTestMode());
    // Four calls give four messages: a refused action reports the lock itself, and the caller has
    // nothing to add.
    EXPECT_EQ(prompts.messageTexts(), QStringList(4, locked));
    theirs.post();
    EXPECT_EQ(settingsOf(1)["ExerciseNo"].toInt(), 12) << "their edit is not lost";
    // The same model works again as soon as the other edit is posted, without being opened anew.
    ASSERT_TRUE(model.applyPick(2, 20));
    EXPECT_EQ(settingsOf(1)["ExerciseNo"].toInt(), 20);

    // The central tool editing the pupil's own record holds the pupil too.
    db::Table theirPupil(place->sameAs(otherSession, *central), "pupils");
    theirPupil.open();
    ASSERT_TRUE(theirPupil.locate("PupilNo", {1}));
    theirPupil.edit();
    EXPECT_FALSE(model.reset());
    EXPECT_EQ(prompts.messageTexts().last(), locked);
    // Cancelling lets go of the record as well, and the pupil can be changed again.
    theirPupil.cancel();
    EXPECT_TRUE(model.mayPick());
}

TEST_P(PupilSettingsTest, GroupChangeSkipsPupilsOfAnotherGroup) {
    settings(1, {{"Status", "Toetsen"}, {"ChoiceCount", 3}});
    settings(4, {});
    PupilSettingsModel model(*session);
    model.showGiven(10, 1);
    // The result counts the pupils that were changed. Pupil 4 is in the list but belongs to group
    // 20, so 2 of the 3 are done.
    EXPECT_EQ(model.assignToGroup({1, 2, 4}, 2, 21), 2);
    QVariantMap anna = settingsOf(1), bram = settingsOf(2);
    // Anna is taken out of the test and keeps her ChoiceCount of 3. Bram had no plan and gets a
    // new one.
    EXPECT_EQ(anna["Status"].toString(), "Oefenen");
    EXPECT_EQ(anna["ExerciseNo"].toInt(), 21);
    EXPECT_EQ(anna["ChoiceCount"].toInt(), 3);
    EXPECT_EQ(bram["ExerciseMapNo"].toInt(), 2);
    EXPECT_EQ(bram["Status"].toString(), "Oefenen");
    EXPECT_EQ(settingsOf(4)["ExerciseNo"].toInt(), 11) << "not in the group shown";
    // The pupil on screen is one of those changed, so the text shown has to follow.
    EXPECT_EQ(model.exerciseText(), "2. Min 2");
}

TEST_P(PupilSettingsTest, CopyRightsCountsPupilsWithoutALevel) {
    // Two rights with opposite values, so that copying is told apart from setting them all the
    // same way.
    settings(1, {{"CanPrintPaper", true}, {"CanSeeProgress", false}});
    settings(3, {});
    settings(4, {});
    PupilSettingsModel model(*session);
    model.showGiven(10, 1);
    // The answer has to be ready before the call, because the question is asked inside it.
    prompts.answerMessage(Button::No);
    EXPECT_FALSE(model.copyRightsToGroup());
    prompts.answerMessage(Button::Yes);
    const auto report = model.copyRightsToGroup();
    ASSERT_TRUE(report);
    // Anna, whose rights are copied, is counted in the group: of the 3 pupils just Bram has no
    // plan and is passed over.
    EXPECT_TRUE(report->endsWith("Ik heb 1 van de 3 leerlingen niet aangepast omdat van die "
                                 "leerlingen nog geen niveau is ingesteld."));
    EXPECT_TRUE(settingsOf(3)["CanPrintPaper"].toBool());
    EXPECT_FALSE(settingsOf(3)["CanSeeProgress"].toBool());
    EXPECT_FALSE(settingsOf(4)["CanPrintPaper"].toBool()) << "another group";
    // Going through the group must not move the form away from the pupil being shown.
    EXPECT_EQ(model.pupilNo(), 1);

    // A group of one: there is nobody to copy to, and the report still counts the pupil shown.
    model.showGiven(20, 4);
    prompts.answerMessage(Button::Yes);
    EXPECT_TRUE(model.copyRightsToGroup()->endsWith("Ik heb 0 van de 1 leerlingen niet aangepast "
                                                    "omdat van die leerlingen nog geen niveau is "
                                                    "ingesteld."));
}

TEST_P(PupilSettingsTest, DeleteAfterYesAndThePlaceIsRemembered) {
    settings(2, {});
    PupilSettingsModel model(*session);
    TCFG cfg;
    cfg.LastPupilMap = 10;
    cfg.LastPupil = 2;
    // The group and the pupil come from the configuration passed in, not from the global CFG.
    model.showLast(cfg);
    EXPECT_EQ(model.pupilNo(), 2);
    prompts.answerMessage(Button::No);
    EXPECT_FALSE(model.deleteSettings());
    prompts.answerMessage(Button::Yes);
    EXPECT_TRUE(model.deleteSettings());
    EXPECT_EQ(prompts.messages().last().text,
              "Hiermee verwijdert u de instellingen van deze leerling in Vennolt. De leerling "
              "blijft echter gewoon in de Centrale Database staan.");
    EXPECT_TRUE(settingsOf(2).isEmpty());
    // The buttons follow at once: with the record gone there is nothing left to delete.
    EXPECT_FALSE(model.enabling().deleteSettings);
    model.showGiven(20, 4);
    model.rememberPlace(cfg);
    EXPECT_EQ(cfg.LastPupilMap, 20);
    EXPECT_EQ(cfg.LastPupil, 4);
    model.showLast(TCFG{}); // nothing remembered: the first group and its first pupil
    EXPECT_EQ(model.pupilNo(), 1);
}

// Joins the two programs through the tables: the teacher's model writes the plan and the pupil's
// repository reads it. A field that one of them understands differently shows up here.
TEST_P(PupilSettingsTest, APlanMadeByTheTeacherIsWhatThePupilProgramRuns) {
    PupilSettingsModel teacher(*session);
    teacher.showGiven(10, 2);
    ASSERT_TRUE(teacher.applyPick(2, 21));

    pupil::StartScreenModel start(*session);
    TCFG cfg;
    // The start screen opens on the pupil who worked last.
    cfg.LastPupilWorked = 2;
    start.open(cfg);
    ASSERT_TRUE(start.selectPupil(2));
    pupil::TableRunRepository run(start);
    EXPECT_EQ(run.settings().exerciseMapNo, 2);
    EXPECT_EQ(run.settings().exerciseNo, 21);
    EXPECT_EQ(run.settings().status, "Oefenen");
    // The map has to be current before the exercise is looked up in it.
    ASSERT_TRUE(run.locateMap(2));
    const auto exercise = run.exerciseFrom(21);
    ASSERT_TRUE(exercise);
    EXPECT_EQ(exercise->Name, "Min 2");

    ASSERT_TRUE(teacher.applyRepeatMode(1, 11, 12));
    // The plan changes while the pupil program already has it in memory. The repository shows the
    // repeat run after reread().
    run.reread();
    EXPECT_EQ(run.settings().status, "Herhalen");
    EXPECT_EQ(run.settings().exerciseNo, 11);
    EXPECT_EQ(run.settings().endExerciseNo, 12);
    start.close();
}

TEST_P(PupilSettingsTest, EveryPlanChangeIsMadeOnTheRecordAsItIsNow) {
    settings(1, {{"Status", "Oefenen"}, {"ExerciseMapNo", 1}, {"ExerciseNo", 11}});
    PupilSettingsModel teacher(*session);
    teacher.showGiven(10, 1);
    // Makes sure the model has read exercise 11 before the other session changes it. Otherwise the
    // test would not be about an outdated copy.
    ASSERT_EQ(teacher.plan().exerciseNo, 11);

    // Meanwhile the pupil program moves the pupil on: exercise 11 passed.
    db::Session pupilProgram(QStringLiteral("Pupil"));
    db::Table theirs(place->sameAs(pupilProgram, *database), "psettings");
    theirs.open();
    ASSERT_TRUE(theirs.locate("PupilNo", {1}));
    theirs.edit();
    theirs["ExerciseNo"].setInteger(12);
    theirs["LevelsCorrectCount"].setInteger(1);
    theirs.post();

    // The repeat run starts from where the pupil is now, and comes back there.
    ASSERT_TRUE(teacher.applyRepeatMode(2, 20, 21));
    QVariantMap stored = settingsOf(1);
    EXPECT_EQ(stored["Status"].toString(), "Herhalen");
    EXPECT_EQ(stored["OrgExerciseMapNo"].toInt(), 1);
    // 12 is the pupil's real place. The 11 that the model had in memory would have sent the pupil
    // back a level after the run.
    EXPECT_EQ(stored["OrgExerciseNo"].toInt(), 12);
    EXPECT_EQ(teacher.plan().orgExerciseNo, 12) << "the form shows the record as it is";

    // A second teacher ends the repeat run; the first one's reset no longer finds one.
    place->sameAs(pupilProgram, *central);
    PupilSettingsModel second(pupilProgram);
    second.showGiven(10, 1);
    // This brings the pupil back to 12, and the pick puts the plan on 11. The first model still
    // believes in a repeat run that must return to 12.
    ASSERT_TRUE(second.reset());
    ASSERT_TRUE(second.applyPick(1, 11));
    // The reset looks at the stored status, finds practising, and has no place to restore. Working
    // from the old copy would have put 12 over the 11 just picked.
    ASSERT_TRUE(teacher.reset());
    stored = settingsOf(1);
    EXPECT_EQ(stored["Status"].toString(), "Oefenen");
    EXPECT_EQ(stored["ExerciseMapNo"].toInt(), 1);
    EXPECT_EQ(stored["ExerciseNo"].toInt(), 11) << "the second teacher's pick stays";
}

TEST_P(PupilSettingsTest, AModeOrSetBackSetMeanwhileRefusesThePick) {
    settings(1, {{"Status", "Oefenen"}, {"ExerciseMapNo", 1}, {"ExerciseNo", 11}});
    PupilSettingsModel first(*session);
    first.showGiven(10, 1);
    // The permission is given while the plan is still free. What happens between this check and
    // the pick is the subject of the test.
    ASSERT_TRUE(first.mayPick());

    db::Session other(QStringLiteral("Other"));
    place->sameAs(other, *database);
    place->sameAs(other, *central);
    PupilSettingsModel second(other);
    second.showGiven(10, 1);
    // Takes the pupil into a repeat run while the first teacher, in effect, has the picker open.
    ASSERT_TRUE(second.applyRepeatMode(2, 20, 21));

    // The pick judges the record again at the moment of writing, so the earlier yes from mayPick()
    // does not count any more.
    EXPECT_FALSE(first.applyPick(1, 12));
    EXPECT_EQ(prompts.messageTexts().value(0),
              "Anna staat nu in de stand \"Herhalen\". \r\nOm de instellingen van Anna te "
              "wijzigen, moet u eerst op Reset klikken.\r\nZie ok het tabblad \"Herhalen\".");
    QVariantMap stored = settingsOf(1);
    EXPECT_EQ(stored["Status"].toString(), "Herhalen") << "the other teacher's repeat run stays";
    EXPECT_EQ(stored["ExerciseNo"].toInt(), 20);
    EXPECT_EQ(stored["EndExerciseNo"].toInt(), 21);
    // A refusal also brings the model up to date, so the form shows the mode that stood in the
    // way.
    EXPECT_EQ(first.plan().status, "Herhalen");

    ASSERT_TRUE(second.reset());
    db::Table theirs(place->sameAs(other, *database), "psettings");
    theirs.open();
    ASSERT_TRUE(theirs.locate("PupilNo", {1}));
    theirs.edit();
    // The other reason for a refusal: the status stays that of practising, and the set-back count
    // alone has to stop the pick.
    theirs["Teruggezet"].setInteger(1);
    theirs["Teruggezet1VanExerciseNo"].setInteger(12);
    theirs.post();
    EXPECT_FALSE(first.applyPick(2, 21));
    EXPECT_EQ(prompts.messageTexts().last(),
              "Deze leerling is teruggezet. U moet de leerlinggegevens eerst resetten voordat u "
              "een ander niveau kunt instellen. ");
    // The reset had restored map 1, and the refused pick of map 2 has not changed it.
    EXPECT_EQ(settingsOf(1)["ExerciseMapNo"].toInt(), 1);
}

TEST_P(PupilSettingsTest, TheRepeatPickerForgetsItsMarksOnAnotherMap) {
    PickHerhalenModel picker(*session);
    picker.SetExerciseMapNo(1);
    picker.SetExerciseNo(12);
    // Marks the row that is current, so the exercise has to be set before each mark.
    picker.markCurrent();
    picker.SetExerciseNo(11);
    picker.markCurrent();
    EXPECT_EQ(picker.startExerciseNo(), 11) << "marked from the bottom up";
    EXPECT_EQ(picker.endExerciseNo(), 12);
    // 1 stands for the start of the run and 2 for its end.
    EXPECT_EQ(picker.markOf(11), 1);
    EXPECT_EQ(picker.markOf(12), 2);
    // Order numbers compare just within one map, so marks cannot be carried over to another.
    picker.SetExerciseMapNo(2);
    EXPECT_FALSE(picker.marks().hasStart() || picker.marks().hasEnd());
    EXPECT_EQ(picker.GetExerciseMapNo(), 2);
}

TEST_P(PupilSettingsTest, TheFormFollowsThePupilShown) {
    settings(1, {{"Status", "Toetsen"}});
    TBrPupilsForm form(*session, nullptr);
    // Bram has no plan, so the form opens in its emptiest state for a pupil.
    form.setGivenPupil(10, 2);
    form.show();
    QStringList tabs;
    for (int i = 0; i < form.PageControl1->count(); ++i)
        tabs << form.PageControl1->tabText(i);
    EXPECT_EQ(tabs, QStringList({"Algemeen", "Oefenen", "Toetsen", "Herhalen", "Zelfstandig"}));
    EXPECT_EQ(form.windowTitle(), "Leerlingen");
    EXPECT_EQ(form.InfoLabel->text(), "Er is nog geen niveau ingesteld voor Bram");
    EXPECT_TRUE(form.btPick->isEnabled());
    EXPECT_FALSE(form.bbToetsen->isEnabled());
    EXPECT_FALSE(form.btDeleteSettings->isEnabled());

    // Moves the model directly. The form is told nothing, and its buttons and texts have to follow
    // from the model.
    form.model().showGiven(10, 1);
    EXPECT_FALSE(form.btPick->isEnabled());
    EXPECT_FALSE(form.btGroupChange->isEnabled());
    EXPECT_TRUE(form.btReset->isEnabled());
    // isHidden() looks at the panel itself. isVisible() would also be false when a parent, such as
    // a tab page that is not in front, is not showing.
    EXPECT_FALSE(form.pnToetsen->isHidden());
    EXPECT_TRUE(form.HerhalenPanel->isHidden());
    EXPECT_EQ(form.ExerciseEdit->text(), "1. Plus 1");
    form.resetPupil();
    EXPECT_TRUE(form.btPick->isEnabled());
    EXPECT_TRUE(form.pnToetsen->isHidden());
    // Closing the form stores the pupil shown last in the global CFG, not the one it was opened
    // with.
    form.reject();
    EXPECT_EQ(CFG.LastPupilMap, 10);
    EXPECT_EQ(CFG.LastPupil, 1);
}

TEST_P(PupilSettingsTest, TheGroupPickerRefusesOkUntilPupilsAndAnExerciseAreChosen) {
    TPickListGroupForm picker(*session, 10, nullptr);
    EXPECT_EQ(picker.lbCountSelected->text(), "U heeft nu 0 leerlingen geselecteerd.");
    // Neither pupils nor an exercise have been chosen. The exercise is asked for first, and the
    // missing pupils come up at the next OK.
    picker.btOK->click();
    picker.chooseExercise(2, 21);
    EXPECT_EQ(picker.edWordListMap->text(), "Aftrekken");
    EXPECT_EQ(picker.edWordList->text(), "2. Min 2");
    // A long name shows its beginning, not its tail.
    exercise(22, 2, 3,
             "Min 3: aftrekken tot twintig over het tiental, sommen met een ontbrekend deel");
    picker.chooseExercise(2, 22);
    // A line edit scrolls to keep its cursor in view, so the cursor has to be at the start for the
    // beginning of the text to show. The tool tip holds the whole text.
    EXPECT_EQ(picker.edWordList->cursorPosition(), 0);
    EXPECT_EQ(picker.edWordList->toolTip(), picker.edWordList->text());
    // Back to the short name before OK, still without pupils, which now gives the second message.
    picker.chooseExercise(2, 21);
    picker.btOK->click();
    EXPECT_EQ(prompts.messageTexts(), QStringList({"Kies een oefeningenmap en een oefening.",
                                                   "Kies één of meerdere leerlingen."}));
    picker.selectAll();
    // Three is the size of group 10, the one the picker was opened for.
    EXPECT_EQ(picker.lbCountSelected->text(), "U heeft nu 3 leerlingen geselecteerd.");
    picker.btOK->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.selectedPupils(), QList<int>({1, 2, 3}));
}

TEST_P(PupilSettingsTest, PerScreenValuesOutsideTheirRangeAreRefused) {
    add(*database, "EXERPAGE", {{"ExercisePageNo", 4}, {"Name", "Standaard"}});
    add(*database, "EXERPAGE", {{"ExercisePageNo", 33}, {"Name", "Internet"}});
    settings(1, {});
    PupilSettingsModel model(*session);
    model.showGiven(10, 1);
    TSetUpExercisesForm setUp(*session, model, nullptr);
    // A screen without settings gives a page without edits, but its title is still filled in.
    setUp.showScreen(33);
    EXPECT_EQ(setUp.windowTitle(), "Instellingen: Internet");
    EXPECT_TRUE(setUp.edits().isEmpty());
    setUp.showScreen(4);
    // Has to stop the test on failure, because the first edit is taken from the list right after
    // it.
    ASSERT_EQ(setUp.edits().size(), 4);
    QLineEdit* perc = setUp.edits()[0];
    EXPECT_EQ(perc->objectName(), "Ex4PercCorrect");
    // Each value is typed over the one before. 150 and -1 are refused and leave the default of 80
    // in the table, and 90 is then stored.
    const struct {
        const char* typed;
        int stored;
    } cases[] = {{"150", 80}, {"-1", 80}, {"90", 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        perc->setText(c.typed);
        // setText() clears the modified flag, which typing would set, so it is set by hand to make
        // the text count as typed.
        perc->setModified(true);
        // Qt sends this signal on Enter or on loss of focus. Sending it here takes the place of
        // both.
        emit perc->editingFinished();
        EXPECT_EQ(settingsOf(1)["Ex4PercCorrect"].toInt(), c.stored);
    }
    EXPECT_EQ(prompts.messageTexts(), QStringList(2, "Vul een getal van 0 tot en met 100 in."));
}

TEST_P(PupilSettingsTest, TheGroupListPrintsToAPdf) {
    settings(1, {{"ExerciseMapNo", 2}, {"ExerciseNo", 21}});
    // A long exercise name (names hold 80) is printed whole: the landscape page has room.
    const QString longName = "Min 2: aftrekken tot twintig met het tiental, sommen onder elkaar";
    exercise(22, 2, 3, longName.toUtf8().constData());
    // Anna and Bram get an exercise and Cas has no plan, yet Cas is expected on the list too.
    settings(2, {{"ExerciseMapNo", 2}, {"ExerciseNo", 22}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath("groep.pdf");
    // Takes the place of the print dialog and sends the output to the file. It has to exist before
    // the list is printed.
    print::PdfFileDialog dialog(pdf);
    // Fixes today at 17 December 2026, so that the date in the title can be compared as text.
    test::ManualClock clock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    ASSERT_TRUE(PrintGroupList(*session, 10, "Groep 5"));
    // The Dutch short date, whatever the system's language.
    EXPECT_EQ(dialog.lastTitle(), "Overzicht leerlingengroep 'Groep 5', 17-12-2026");
    const QString text = test::PdfText(pdf);
    for (const char* expected :
         {"Overzicht leerlingengroep 'Groep 5'", "Achternaam", "Voornaam", "Tussenvoegsels",
          "Oefening", "Oefeningenmap", "Anna", "Bram", "Cas", "Min 2", "Aftrekken"})
        EXPECT_TRUE(text.contains(expected)) << expected << text.toStdString();
    EXPECT_FALSE(text.contains("Daan")) << "another group";
    // The text taken from the PDF may break a long name over lines, so the breaks are removed
    // before looking for it.
    EXPECT_TRUE(QString(text).remove('\n').contains(longName)) << text.toStdString();
    // Landscape for the list only: the next printout is upright again.
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // A4 in points with the long side across: 842 wide and 595 high.
    EXPECT_TRUE(printed.readAll().contains("/MediaBox [0 0 842.000000 595.000000]"));
    // The orientation is a setting shared by the printouts, so it has to be put back once the list
    // is done.
    EXPECT_FALSE(print::printsLandscape());
}

// Names the fixture whose TEST_P cases are to be run. The plain TEST cases further up need no
// tables and run without it.
VNT_ENGINE_SUITE(PupilSettingsTest);

} // namespace
