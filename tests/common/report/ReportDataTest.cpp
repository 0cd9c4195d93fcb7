// The report's data read from both databases, on each engine: the pupils of a group that
// have settings, their rows in the current map oldest first, the map's exercises in order.
#include "common/report/presentation/ReportData.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"

#include <QDate>
#include <QVariantMap>
#include <algorithm>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::report;

namespace {

class ReportDataTest : public test::EngineTest {
protected:
    // Fills both databases with rows stored in an order other than the expected one, so a reader
    // that forgets to sort fails.
    void SetUp() override {
        test::EngineTest::SetUp();
        // A skip or failure in the base SetUp does not end this function by itself, and what
        // follows needs its session and databases.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        db::Database& central = place->make(*session, kCentralAlias);
        for (const db::TableDef& def : CentralTables())
            central.createTable(def);
        // Group 10 is stored first and has the lower number, but its OrderNo is 1 against 0, so
        // "Groep 5" must come first.
        add(kCentralAlias, "pmaps", {{"PupilMapNo", 10}, {"OrderNo", 1}, {"Name", "Groep 6"}});
        add(kCentralAlias, "pmaps", {{"PupilMapNo", 11}, {"OrderNo", 0}, {"Name", "Groep 5"}});
        // Bram has number 1 and Anna number 2, so the order by name differs from the order by
        // number. Cas gets no settings and must be left out.
        for (const auto& [no, name] : {std::pair{1, "Bram"}, {2, "Anna"}, {3, "Cas"}})
            add(kCentralAlias, "pupils",
                {{"PupilNo", no}, {"PupilMapNo", 10}, {"FirstName", name}, {"LastName", "Smit"}});
        add(kProductAlias, "emaps", {{"ExerciseMapNo", 5}, {"Name", "Rekenen"}});
        // Exercise 52 is stored before 51 but has the higher OrderNo, so "Kop" has to come first
        // in the map.
        add(kProductAlias, "exer",
            {{"ExerciseNo", 52}, {"ExerciseMapNo", 5}, {"OrderNo", 2}, {"Name", "Optellen"}});
        add(kProductAlias, "exer",
            {{"ExerciseNo", 51},
             {"ExerciseMapNo", 5},
             {"OrderNo", 1},
             {"Tag", 2},
             {"Name", "Kop"}});
        // Bram must still be listed once, with settingsRecords 2.
        for (int pupil : {1, 2, 1}) // Bram has two settings records
            add(kProductAlias, "psettings",
                {{"PupilNo", pupil}, {"ExerciseMapNo", 5}, {"ExerciseNo", 52}});
        add(kProductAlias, "results",
            {{"PupilNo", 2},
             {"ExerciseMapNo", 5},
             {"ExerciseName", "Eerste"},
             {"Date", QDate(2026, 12, 1)},
             {"ResultsOK", true},
             {"Status", "Oefenen"}});
        // This turn is in map 6 while Anna works in map 5, so it must not be among her results.
        add(kProductAlias, "results",
            {{"PupilNo", 2}, {"ExerciseMapNo", 6}, {"ExerciseName", "Andere map"}});
        // A turn without a date, stored after the dated one. It must still be read, and its BT of
        // 3 shows that the second result is this row.
        add(kProductAlias, "results",
            {{"PupilNo", 2}, {"ExerciseMapNo", 5}, {"ExerciseName", "Tweede"}, {"BT", 3}});
    }

    // Appends one record through the given alias. Fields that are not named are not set, which is
    // how a row without a date comes about.
    void add(const QString& alias, const char* table, const QVariantMap& fields) {
        db::Table t(*session, alias, QString::fromLatin1(table));
        t.open();
        t.append();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            t[it.key()].setValue(it.value());
        t.post();
    }
};

// Reads the groups, takes the second one and checks the whole snapshot. The sizes are asserted
// before the elements are used, because an index past the end would stop the test program.
TEST_P(ReportDataTest, SnapshotOfAGroup) {
    const QList<GroupItem> groups = ReadGroups(*session);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].name, "Groep 5");
    // groups[1] is "Groep 6", the group that has the pupils. The date is passed in, so the outcome
    // does not depend on the clock.
    const ReportSnapshot snapshot =
        ReadReportSnapshot(*session, place->root(), groups[1], QDate(2026, 12, 17));
    ASSERT_EQ(snapshot.pupils.size(), 2); // Cas has no settings
    const ReportPupil& anna = snapshot.pupils[0];
    EXPECT_EQ(anna.firstName, "Anna");
    EXPECT_EQ(anna.mapName.value_or("-"), "Rekenen");
    ASSERT_EQ(anna.results.size(), 2);
    EXPECT_EQ(anna.results[0].exerciseName, "Eerste");
    EXPECT_EQ(anna.results[0].date, QDate(2026, 12, 1));
    EXPECT_TRUE(anna.results[0].resultsOk);
    EXPECT_EQ(anna.results[1].bt, 3);
    ASSERT_EQ(anna.exercises.size(), 2);
    EXPECT_EQ(anna.exercises[0].name, "Kop");
    // One flag for each of the six automation modules. Nothing here makes status files under the
    // root, so they must be false.
    EXPECT_EQ(anna.statusFileExists, QList<bool>(6, false));
    EXPECT_EQ(anna.settingsRecords, 1);
    EXPECT_EQ(snapshot.pupils[1].firstName, "Bram");
    EXPECT_EQ(snapshot.pupils[1].settingsRecords, 2) << "the real count, not one";
    // Anna has 2 turns in her map and Bram none: 2 divided by 2 pupils is 1.
    EXPECT_EQ(GroupAverage(snapshot), 1);

    // The pupil list follows the same rules as the snapshot: sorted by name, and without Cas, who
    // has no settings.
    const QList<PupilItem> pupils = ReadGroupPupils(*session, 10);
    ASSERT_EQ(pupils.size(), 2);
    EXPECT_EQ(pupils[0].fullName, "Anna Smit");
}

// Each settings field the report reads holds a value no other holds, so a field read from
// another field's place shows; the table's own order of fields does not matter.
TEST_P(ReportDataTest, EverySettingsFieldIsReadFromItsOwnField) {
    db::TableDef settingsDef;
    for (const db::TableDef& def : ProductTables())
        if (def.name == QLatin1String("psettings"))
            settingsDef = def;
    // Had the name not been found, settingsDef would still be empty and the table below would be
    // made without fields.
    ASSERT_FALSE(settingsDef.fields.isEmpty());
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "fields in reverse order" : "fields as the schema orders them");
        // A new copy each round, so the reversal does not touch the definition that was looked up.
        db::TableDef def = settingsDef;
        if (reversed)
            std::reverse(def.fields.begin(), def.fields.end());
        // SetUp has already made psettings and put three rows in it, so the table is made anew
        // here with the field order of this round.
        database->createTable(def, true);
        add(kProductAlias, "psettings",
            {{"PupilNo", 2},
             {"ExerciseMapNo", 5},
             {"ExerciseNo", 52},
             {"Tag", 3},
             {"Status", "Toetsen"},
             {"TestLevelCount", 4},
             {"OrgExerciseNo", 51},
             {"DeltaThinkingTime", 6},
             {"Teruggezet", 7},
             {"Teruggezet1VanExerciseNo", 8},
             {"PersonalSums", "9+1"},
             {"Tot20Gehaald", true}});
        // The last argument narrows the snapshot to pupil 2, so one pupil is expected although the
        // group has more.
        const ReportSnapshot snapshot =
            ReadReportSnapshot(*session, place->root(), {10, "Groep 6"}, QDate(2026, 12, 17), 2);
        ASSERT_EQ(snapshot.pupils.size(), 1);
        const ReportSettings& s = snapshot.pupils[0].settings;
        EXPECT_EQ(s.exerciseMapNo, 5);
        EXPECT_EQ(s.exerciseNo, 52);
        EXPECT_EQ(s.tag, 3);
        EXPECT_EQ(s.status, "Toetsen");
        EXPECT_EQ(s.testLevelCount, 4);
        EXPECT_EQ(s.orgExerciseNo, 51);
        EXPECT_EQ(s.deltaThinkingTime, 6);
        EXPECT_EQ(s.teruggezet, 7);
        EXPECT_EQ(s.teruggezet1VanExerciseNo, 8);
        EXPECT_EQ(s.personalSums, "9+1");
        // Tot20Gehaald is the third of the six modules, so only index 2 may be true. A shifted
        // field would show up in another place.
        EXPECT_EQ(s.passed, QList<bool>({false, false, true, false, false, false}));
        // OrgExerciseNo is 51 while the current exercise is 52, and 51 is the row named "Kop".
        ASSERT_EQ(snapshot.pupils[0].otherExercises.size(), 1);
        EXPECT_EQ(snapshot.pupils[0].otherExercises[0].name, "Kop") << "the exercise the pupil began the map with";
    }
}

// Both TEST_P tests of this suite get their parameters here and would not run without them.
VNT_ENGINE_SUITE(ReportDataTest);

} // namespace
