// The end of a drill's turn while the teacher plans the pupil anew: the drill's session and
// the teacher's session on one installation, on each engine.
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/lists/PList.h"
#include "platform/db/Session.h"
#include "plugins/automation/core/DrillDatabase.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeededRandomSource.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::automation;
using vnt::test::DbEngine;

namespace {

constexpr int kPupil = 531;

// The installation builder writes settings the way the teacher's program would, while the drill
// session is the connection that DrillDatabase works through. A case opens the turn, lets the
// builder change something, then writes the outcome and reads the settings back.
class DrillWriteBackTest : public testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override {
        VNT_SKIP_WITHOUT_SERVER(GetParam());
        ASSERT_TRUE(dir.isValid());
        // These two switches live outside the fixture, so they are set before each test and a
        // value left by an earlier test cannot decide the result.
        DoSavePSums = true;
        DoAdaptThinkingTime = false;
        install = test::MakeInstallation(dir.path(), GetParam());
        install->sumList(831, {"30 + 4 = [34]", "7 + 8 = [15]"});
        install->exercise(9001, 77, 1, 1, "Deel 1", 45, 831);
        install->exercise(9002, 77, 2, 2, "Deel 2", 45, 831);
        install->exercise(9003, 77, 3, 3, "Deel 3", 45, 831);
        install->exercise(9101, 88, 1, 1, "Andere map", 45, 831);
        install->exercise(9102, 88, 2, 2, "Andere map 2", 45, 831);
        // The pupil starts on 9002, the middle exercise of map 77, so a passed turn still has 9003
        // to move on to. Map 88 exists for the teacher to switch to.
        install->pupil(kPupil, "Daan")
            .settings(kPupil, {{"ExerciseMapNo", 77},
                               {"ExerciseNo", 9002},
                               {"Ex45PercCorrect", 80},
                               {"Ex45SumCorrectNorm", 2},
                               {"Ex45DenkTijd", 10},
                               {"PersonalSums", "1|2 + 2 = |2-3-2026|5|1|\r\n"}});
        // The installation must be built by now, since the drill's database location is read from
        // its program folder. That puts both sessions on the same data.
        ApplyDbLocation(
            drill, ReadDbLocation(install->programFolder(), DbLocationVariant::Plugin("CDZAXO")));
    }

    // Plays the start of a turn. Whatever the builder writes after this returns counts as having
    // happened during the turn. The check is an EXPECT because ASSERT macros need a function that
    // returns void.
    std::unique_ptr<DrillDatabase> open() {
        auto data = std::make_unique<DrillDatabase>(drill, *findAutomationModule(45),
                                                    install->programFolder(), "CDZAXO");
        EXPECT_TRUE(data->openPupil(kPupil));
        data->load(-1, statusList, own);
        return data;
    }

    // A passed practice turn that moves the pupil on, with one sum answered wrongly.
    DrillOutcome passedTurn() {
        DrillOutcome o;
        o.itemCount = 2;
        o.correctCount = 2;
        o.percCorrect = 100;
        o.resultsOK = true;
        o.status = "Oefenen";
        o.moveToNextExercise = true;
        o.setPassedFlag = true;
        // The wrong sum travels twice in the outcome: as a single change, and inside the full text
        // of the list, which is taken after the change was added. Call open() first, because it
        // hands this same list to load().
        o.personalSumsChanges.add(own, "7 + 8 =", "14");
        o.personalSums = own.Text();
        return o;
    }

    QTemporaryDir dir;
    test::SeededRandomSource random{3};
    // The fixed day, 2 March 2026, is the date expected in the row that the turn adds to the
    // personal sums.
    test::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    std::unique_ptr<test::InstallationBuilder> install;
    // Members are destroyed in reverse order, so this session goes before the installation it
    // points at, and the temporary folder goes after both.
    db::Session drill{"Default"};
    TStatusList statusList;
    TPList own{PersonalSumsSchema};
};

} // namespace

TEST_P(DrillWriteBackTest, ATurnMovesThePupilOnOnlyFromThePlanItStartedOn) {
    const struct {
        const char* what;
        QVariantMap meanwhile; // what the teacher's "kies oefening" wrote during the turn
        int mapAfter, exerciseAfter;
    } cases[] = {
        {"nobody planned anew", {}, 77, 9003},
        {"another map", {{"ExerciseMapNo", 88}, {"ExerciseNo", 9101}}, 88, 9101},
        {"another exercise of the map", {{"ExerciseNo", 9001}}, 77, 9001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database, and the one before left the pupil elsewhere, so the plan
        // is put back to 9002 of map 77 before the turn opens.
        install->updateSettings(kPupil, {{"ExerciseMapNo", 77}, {"ExerciseNo", 9002}, {"Tag", 0}});
        const int rowsBefore = install->resultCount();
        auto data = open();
        // This must fall between open() and write(): the turn has then already started on 9002,
        // and the stored plan differs from it by the time the outcome is written.
        if (!c.meanwhile.isEmpty())
            install->updateSettings(kPupil, c.meanwhile);
        EXPECT_EQ(data->write(passedTurn(), statusList), "");
        const QVariantMap s = install->settingsOf(kPupil);
        EXPECT_EQ(s["ExerciseMapNo"].toInt(), c.mapAfter);
        EXPECT_EQ(s["ExerciseNo"].toInt(), c.exerciseAfter);
        EXPECT_EQ(s["Tag"].toInt(), 0);
        EXPECT_EQ(install->resultCount(), rowsBefore + 1) << "the turn's row is kept";
    }
}

// 9003 ends map 77 and 9102 ends map 88. Judging by the new plan alone, the pupil would also seem
// to be on a last exercise, so this catches a write that marks the teacher's map as done.
TEST_P(DrillWriteBackTest, TheLastExerciseFinishesOnlyTheMapItWasPartOf) {
    install->updateSettings(kPupil, {{"ExerciseNo", 9003}});
    auto data = open();
    install->updateSettings(kPupil, {{"ExerciseMapNo", 88}, {"ExerciseNo", 9102}});
    EXPECT_EQ(data->write(passedTurn(), statusList), "");
    const QVariantMap s = install->settingsOf(kPupil);
    EXPECT_EQ(s["Tag"].toInt(), 0) << "the teacher's new map is not marked done";
    EXPECT_EQ(s["ExerciseNo"].toInt(), 9102);
}

TEST_P(DrillWriteBackTest, PersonalSumsAnotherProgramChangedMeanwhileStay) {
    auto data = open();
    // This replaces the row for 2 + 2 that the turn loaded. The expected text holds 6 + 6 followed
    // by the turn's 7 + 8, and 2 + 2 does not come back. So the change is applied to the text
    // stored at that moment, and the turn's full copy does not overwrite it.
    install->updateSettings(kPupil, {{"PersonalSums", "1|6 + 6 = |2-3-2026|11|1|\r\n"}});
    EXPECT_EQ(data->write(passedTurn(), statusList), "");
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(),
              "1|6 + 6 = |2-3-2026|11|1|\r\n1|7 + 8 =|2-3-2026|14|1|\r\n");
}

VNT_ENGINE_SUITE(DrillWriteBackTest);
