// The run loop while the teacher works on the same pupil: the pupil program's session, the
// plug-in's and the teacher's on one installation, on each engine.
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tests/pupil/run/RunLoopFixture.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::test;

namespace {

constexpr int kOtherMap = 7088;
constexpr int kClassmate = 1002;

class RunLoopTwoProgramsTest : public testing::TestWithParam<DbEngine>, public RunLoopFixture {
protected:
    RunLoopTwoProgramsTest() : RunLoopFixture(GetParam()) {}

    void SetUp() override {
        VNT_SKIP_WITHOUT_SERVER(GetParam());
        install().map(kOtherMap, "Tafels");
        install().exercise(9001, kPlannedMap, 1, 3, "Deel 1", 4, 0);
        install().exercise(9002, kPlannedMap, 2, 4, "Deel 2", 4, 0);
        install().exercise(9003, kPlannedMap, 3, 5, "Deel 3", 4, 0);
        install().exercise(9101, kOtherMap, 1, 1, "Tafel 1", 4, 0);
        install().group(10, "Groep 5");
        install().pupil(kPupil, "Sanne", {.group = 10});
        install().settings(
            kPupil, {{"Status", "Oefenen"}, {"ExerciseMapNo", kPlannedMap}, {"ExerciseNo", 9002}});
        ApplyDbLocation(teacher,
                        ReadDbLocation(install().programFolder(), DbLocationVariant::Vntadmin()));
    }

    // The teacher program writes into the pupil's record through its own session.
    void teacherWrites(const QVariantMap& fields) {
        db::Table settings(teacher, kProductAlias, "psettings");
        settings.open();
        ASSERT_TRUE(settings.locate("PupilNo", {kPupil}));
        settings.edit();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            settings[it.key()].setValue(it.value());
        settings.post();
    }

    db::Session teacher{"Teacher"};
    FunctionLoader loader;
};

} // namespace

TEST_P(RunLoopTwoProgramsTest, ATeacherPlanMadeDuringTheTurnStands) {
    const struct {
        const char* what;
        bool passed;
        QVariantMap plan; // the teacher's "kies oefening", repeat mode or test mode
    } cases[] = {
        {"another map, turn passed", true, {{"ExerciseMapNo", kOtherMap}, {"ExerciseNo", 9101}}},
        {"another exercise, turn failed", false, {{"ExerciseNo", 9001}}},
        {"test mode",
         true,
         {{"Status", "Toetsen"}, {"OrgExerciseMapNo", kPlannedMap}, {"OrgExerciseNo", 9002}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        install().updateSettings(kPupil, {{"Status", "Oefenen"},
                                          {"ExerciseMapNo", kPlannedMap},
                                          {"ExerciseNo", 9002},
                                          {"OrgExerciseMapNo", 0},
                                          {"OrgExerciseNo", 0},
                                          {"DeltaThinkingTime", 0}});
        screen.balloon.clear();
        const int rowsBefore = install().resultCount();
        loader.plugins["exc_4.so"] = [&](int pupilNo, int) {
            teacherWrites(c.plan);
            writeResultAsPlugin(pupilNo, 9002, c.passed, 4);
        };
        openScreen();
        click(loader);
        QVariantMap expected = install().settingsOf(kPupil);
        for (auto it = c.plan.cbegin(); it != c.plan.cend(); ++it)
            EXPECT_EQ(expected[it.key()], it.value()) << it.key().toStdString();
        EXPECT_EQ(expected["DeltaThinkingTime"].toInt(), 0);
        EXPECT_EQ(install().resultCount(), rowsBefore + 1) << "the turn's row is kept";
        EXPECT_TRUE(screen.balloon.isEmpty()) << screen.balloon.join('|').toStdString();
    }
}

TEST_P(RunLoopTwoProgramsTest, WithoutATeacherThePupilMovesOn) {
    loader.plugins["exc_4.so"] = [&](int pupilNo, int) {
        writeResultAsPlugin(pupilNo, 9002, true, 4);
    };
    openScreen();
    click(loader);
    EXPECT_EQ(install().settingsOf(kPupil)["ExerciseNo"].toInt(), 9003);
    EXPECT_EQ(screen.balloon.last(), "Goed zo! Volgende keer doen we niveau 5.");
}

TEST_P(RunLoopTwoProgramsTest, AGroupDeletedDuringTheTurnIsToldAndNoOtherPupilIsJudged) {
    install().pupil(kClassmate, "Bram", {.group = 10});
    install().settings(
        kClassmate, {{"Status", "Oefenen"}, {"ExerciseMapNo", kPlannedMap}, {"ExerciseNo", 9001}});
    loader.plugins["exc_4.so"] = [&](int pupilNo, int) {
        writeResultAsPlugin(pupilNo, 9002, true, 4);
        // The central tool deletes the group with its pupils.
        db::Table pupils(teacher, kCentralAlias, "pupils");
        pupils.open();
        ASSERT_TRUE(pupils.locate("PupilNo", {pupilNo}));
        pupils.deleteRecord();
        db::Table groups(teacher, kCentralAlias, "pmaps");
        groups.open();
        ASSERT_TRUE(groups.locate("PupilMapNo", {10}));
        groups.deleteRecord();
    };
    openScreen();
    click(loader);
    EXPECT_EQ(screen.balloon,
              QStringList{"Je oefening is bewaard, maar jouw groep of jouw naam is intussen "
                          "verwijderd. Je kunt nu niet verder oefenen. Waarschuw de juffrouw "
                          "of meester."});
    EXPECT_EQ(install().resultsOf(kPupil).size(), 1) << "the turn was kept";
    EXPECT_EQ(install().settingsOf(kClassmate)["ExerciseNo"].toInt(), 9001);
    EXPECT_EQ(install().settingsOf(kPupil)["ExerciseNo"].toInt(), 9002);
}

VNT_ENGINE_SUITE(RunLoopTwoProgramsTest);
