// The run loop's rules on a route kept in memory: no installation, no tables. The same
// rules on real tables are tried in RunLoopTest.
#include "foundation/Kesu.h"
#include "foundation/Misc.h"
#include "pupil/core/RunPass.h"
#include "pupil/presentation/PupilTexts.h"
#include "pupil/presentation/RunLoop.h"
#include "tests/pupil/run/MemoryRunRepository.h"
#include "tests/pupil/run/RunLoopFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::test;

namespace {

constexpr int kMap = 5;

class RunRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        CFG = TCFG{};
        route.folder = folder.path();
        route.route.exerciseMapNo = kMap;
        route.route.exerciseNo = 11;
        route.addExercise(kMap, 10, 2);
        route.addExercise(kMap, 11, 1);
        route.addExercise(kMap, 12);
        route.addExercise(kMap, 13);
    }

    void click() {
        pupil::RunLoop loop(route, screen, loader, RunLoopFixture::testOptions());
        loop.OKButtonClick();
    }
    // exc_2.so writes a row of the given outcome.
    void writesRows(bool passed) {
        loader.plugins["exc_2.so"] = [this, passed](int, int exerciseNo) {
            route.writeRow(exerciseNo > 0 ? exerciseNo : route.route.exerciseNo, passed);
        };
    }

    QTemporaryDir folder;
    MemoryRunRepository route;
    RecordingScreen screen;
    FunctionLoader loader;
    ScriptedPrompter prompter;
};

TEST_F(RunRulesTest, RefusalsComeInTheirOrder) {
    struct Case {
        const char* what;
        bool settingsRecord;
        bool adminLock;
        bool locked;
        int pupilNo;
        int tag;
        QStringList messages;
    };
    const QList<Case> cases = {
        {"no settings record",
         false,
         true,
         true,
         1001,
         1,
         {"Jij kan nu niet oefenen, want de meester of juf heeft nog niet ingesteld met welke "
          "oefening ik moet beginnen."}},
        {"admin.ini locked",
         true,
         true,
         true,
         1001,
         1,
         {"Een gebruiker werkt aan één van de systeembestanden. De leerlingen kunnen nu niet "
          "werken. Probeer het later nog eens."}},
        {"record in use",
         true,
         false,
         true,
         1001,
         1,
         {"Jij kan nu niet oefenen, want er wordt aan jouw gegevens gewerkt, waarschuw de "
          "meester of juf."}},
        {"no pupil listed", true, false, false, 0, 1, {}},
        {"map finished",
         true,
         false,
         false,
         1001,
         1,
         {"Je bent klaar met dit programma, waarschuw de meester of juf."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.clear();
        loader.loaded.clear();
        route.settingsRecord = c.settingsRecord;
        route.locked = c.locked;
        route.pupilNo = c.pupilNo;
        route.route.tag = c.tag;
        WriteToIni(folder.filePath("admin.ini"), "LockStatus", "Status", c.adminLock ? "1" : "0");
        const PupilSettingsRow before = route.route;
        click();
        EXPECT_EQ(prompter.messageTexts(), c.messages);
        EXPECT_TRUE(loader.loaded.isEmpty());
        EXPECT_EQ(route.route, before);
        EXPECT_EQ(CFG.LastPupilWorked, 0);
    }
}

TEST_F(RunRulesTest, APlannedHeadingMovesTheRecordToTheNextExercise) {
    writesRows(true);
    click();
    EXPECT_EQ(loader.calls, QStringList{"exc_2.so 1001 -1"});
    ASSERT_EQ(route.rows.size(), 1);
    EXPECT_EQ(route.rows[0].ExerciseNo, 12);
    EXPECT_EQ(CFG.LastPupilWorked, 1001);
    EXPECT_EQ(screen.waits, QStringList{"Ik haal de oefening op."});
}

TEST_F(RunRulesTest, ACallWithoutANewRowChangesNothing) {
    route.route.exerciseNo = 12;
    loader.plugins["exc_2.so"] = [](int, int) {};
    const PupilSettingsRow before = route.route;
    click();
    EXPECT_EQ(screen.balloon, QStringList{NothingHappenedText});
    EXPECT_EQ(route.route, before);
}

TEST_F(RunRulesTest, AFailingLibraryIsTriedOnEveryTestPassAtMostFourTimes) {
    const struct {
        QString status;
        int loads;
    } cases[] = {{StatusOefenen, 1}, {StatusHerhalen, 1}, {StatusToetsen, MaxTestPassesPerClick}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        prompter.clear();
        loader.loaded.clear();
        route.route.status = c.status;
        click();
        EXPECT_EQ(loader.loaded.size(), c.loads);
        EXPECT_EQ(prompter.messages().size(), c.loads);
    }
}

TEST_F(RunRulesTest, AMapFinishedDuringTheTestPassesEndsTheClick) {
    // The drill marks the map finished at its last exercise and leaves the test running.
    route.route.status = StatusToetsen;
    route.route.exerciseNo = 13;
    loader.plugins["exc_2.so"] = [this](int, int) {
        route.writeRow(route.route.exerciseNo, true);
        route.route.tag = 1;
    };
    click();
    EXPECT_EQ(loader.calls.size(), 1);
    EXPECT_EQ(route.rows.size(), 1);
}

TEST_F(RunRulesTest, AFreeChoiceIsCountedAndEndsTheClick) {
    route.maps[kMap].map = {true, 3, "Vrij"};
    route.route.choiceCount = 1;
    route.route.lastChoice = 13;
    screen.pickAnswer = 12;
    writesRows(true);
    click();
    ASSERT_EQ(screen.picks.size(), 1);
    EXPECT_EQ(screen.picks[0].choicesLeft, 2);
    EXPECT_EQ(screen.picks[0].exercises, (QList<int>{10, 11, 12, 13}));
    EXPECT_EQ(screen.picks[0].lastChoice, 13);
    EXPECT_EQ(loader.calls, QStringList{"exc_2.so 1001 12"});
    EXPECT_EQ(route.route.choiceCount, 2);
    EXPECT_EQ(route.route.lastChoice, 12);
    EXPECT_TRUE(screen.mainVisible);

    route.route.choiceCount = 3;
    click();
    EXPECT_EQ(screen.balloon.last(),
              "Al je beurten die je zelf mag kiezen zijn op. Waarschuw de juffrouw of meester.");
    EXPECT_EQ(screen.picks.size(), 1);
}

} // namespace
