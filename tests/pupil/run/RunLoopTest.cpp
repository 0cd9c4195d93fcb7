// The exercise run loop on a throw-away installation: the refusals, the planned and the
// free-choice maps, the level rules applied to the rows the call wrote, the test passes,
// the web page screen and the plug-in libraries that fail.
#include "foundation/Kesu.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "pupil/forms/SplashPPForm.h"
#include "pupil/presentation/PupilTexts.h"
#include "tests/pupil/run/RunLoopFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::test;
using pupil::RunLoop;

namespace {

// Each test gets an installation of its own with the map below. A test adds its pupil first, then
// calls openScreen(), then click(), because the model reads the tables that are there when it
// opens; later changes made around it need a refresh.
class RunLoopTest : public ::testing::Test, public RunLoopFixture {
protected:
    // Map 7077: a heading, then five exercises on screen 2 (levels 3 to 7); exercise 9003
    // sets back to 9001.
    void SetUp() override {
        // The last argument, 2, makes this a heading, which the run steps over. The fourth is the
        // level that the balloon names: 9001 has 3 and 9002 has 4.
        install().exercise(9000, kPlannedMap, 1, 3, "Tot 100", 0, 0, 2);
        install().exercise(9001, kPlannedMap, 2, 3, "Deel 1", 2, 0);
        install().exercise(9002, kPlannedMap, 3, 4, "Deel 2", 2, 0);
        install().exercise(9003, kPlannedMap, 4, 5, "Deel 3", 2, 0);
        install().exercise(9004, kPlannedMap, 5, 6, "Deel 4", 2, 0);
        install().exercise(9005, kPlannedMap, 6, 7, "Deel 5", 2, 0);
        install().exercise(9006, kPlannedMap, 7, 8, "Deel 6", 2, 0);
        setBack(9003, 9001);
    }

    void setBack(int exerciseNo, int target) {
        db::Table exer(install().session(), kProductAlias, "exer");
        exer.open();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(exer.locate("ExerciseNo", {exerciseNo}));
        exer.edit();
        exer["TerugZettenNaarNo"].setInteger(target);
        exer.post();
    }

    void addPlannedPupil(int exerciseNo, const QVariantMap& more = {}) {
        QVariantMap fields{
            {"Status", "Oefenen"}, {"ExerciseMapNo", kPlannedMap}, {"ExerciseNo", exerciseNo}};
        // Values in `more` replace the ones above with the same name, which is how a test turns
        // "Oefenen" into "Toetsen".
        fields.insert(more);
        install().pupil(kPupil, "Sanne").settings(kPupil, fields);
    }

    // exc_2.so as a function that writes a row through its own session.
    void writesRows(bool passed = true, int screen = 2) {
        // Captured by value, because the function runs during a later click, when the arguments of
        // this helper are gone.
        loader.plugins["exc_" + QString::number(screen) + ".so"] = [=, this](int pupil, int ex) {
            writeResultAsPlugin(pupil, ex, passed, screen);
        };
    }

    QVariantMap settings() { return install().settingsOf(kPupil); }

    FunctionLoader loader;
};

// --- refusals ---------------------------------------------------------------------------

TEST_F(RunLoopTest, RefusalsComeInTheirOrderAndChangeNothing) {
    struct Case {
        const char* what;
        bool settingsRecord;
        bool adminLock;
        int tag;
        QString text;
        MessageKind kind;
    };
    // The first two cases also meet the condition of a later refusal, so the text shows which
    // check comes first: a locked pupil with Tag 1 must read about the lock, not about being
    // finished.
    const QList<Case> cases = {
        {"no settings record, locked too", false, true, 1, pupil::kNoSettingsText,
         MessageKind::Information},
        {"admin.ini locked, finished too", true, true, 1, pupil::kAdminLockText,
         MessageKind::Error},
        {"map finished", true, false, 1, pupil::kFinishedText, MessageKind::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new installation per case. It takes over the main folder and CFG from the outer
        // fixture and clears the folder when it goes, so the outer installation is left alone in
        // this test.
        RunLoopFixture fresh;
        if (c.settingsRecord)
            fresh.install()
                .pupil(kPupil, "Sanne")
                .settings(kPupil,
                          {{"ExerciseMapNo", kPlannedMap}, {"ExerciseNo", 9001}, {"Tag", c.tag}});
        else
            fresh.install()
                .pupil(kPupil + 1, "Bram")
                .settings(kPupil + 1); // the settings record is Bram's
        // Sanne gets a record in the pupils table and nothing more, so she can be selected but has
        // no settings.
        if (!c.settingsRecord) {
            db::Table pupils(fresh.install().session(), kCentralAlias, "pupils");
            pupils.open();
            pupils.append();
            pupils["PupilNo"].setInteger(kPupil);
            pupils["FirstName"].setString("Sanne");
            pupils.post();
        }
        if (c.adminLock)
            WriteToIni(fresh.install().programFolder() + "/data/admin.ini", "LockStatus", "Status",
                       "1");
        fresh.openScreen();
        const QVariantMap before = fresh.install().settingsOf(kPupil);
        // Knows no plug-ins, yet would note each file it was asked for, so an empty list proves
        // that the refusal came before loading.
        FunctionLoader any;
        fresh.click(any);
        ASSERT_EQ(fresh.prompter.messages().size(), 1);
        EXPECT_EQ(fresh.prompter.messages()[0].text, c.text);
        EXPECT_EQ(fresh.prompter.messages()[0].kind, c.kind);
        EXPECT_TRUE(any.loaded.isEmpty());
        EXPECT_EQ(fresh.install().settingsOf(kPupil), before);
        EXPECT_EQ(fresh.install().resultCount(), 0);
        // A click that runs stores the pupil here; a refused one must leave the 0 set by the
        // fixture.
        EXPECT_EQ(CFG.LastPupilWorked, 0);
    }
}

TEST_F(RunLoopTest, APupilWhoseRecordAnotherUserEditsIsRefused) {
    addPlannedPupil(9001);
    openScreen();
    db::Session other(QStringLiteral("OtherUser"));
    ApplyDbLocation(other,
                    ReadDbLocation(install().programFolder(), DbLocationVariant::Vntadmin()));
    db::Table pupils(other, kCentralAlias, "pupils");
    pupils.open();
    ASSERT_TRUE(pupils.locate("PupilNo", {kPupil}));
    // The other session holds the record from here until cancel(), so the click has to come in
    // between.
    pupils.edit();
    writesRows();
    click(loader);
    EXPECT_EQ(prompter.messageTexts(), QStringList{pupil::kPupilLockedText});
    EXPECT_TRUE(loader.loaded.isEmpty());
    pupils.cancel();
}

TEST_F(RunLoopTest, TheLockFileOfAServerInstallationLiesInTheProgramFolder) {
    EXPECT_EQ(RunLoop::AdminIniPath("/srv/school/vntnet3/data"),
              "/srv/school/vntnet3/data/admin.ini");
    // An empty data folder falls back on the program folder itself, without "data" in between.
    EXPECT_EQ(RunLoop::AdminIniPath(""), install().programFolder() + "/admin.ini");
}

// --- a planned map ------------------------------------------------------------------------

TEST_F(RunLoopTest, AHeadingIsSkippedAndTheRulesMoveThePupilOnFromTheNewRow) {
    // Starts on the heading, with the thinking time at 0 so that one step down shows as -1.
    addPlannedPupil(9000, {{"DeltaThinkingTime", 0}});
    openScreen();
    writesRows(true);
    click(loader);

    // The -1 tells the plug-in to take its exercise from the settings record, so the step from
    // 9000 to 9001 must be stored before this call.
    EXPECT_EQ(loader.calls, QStringList{"exc_2.so 1001 -1"});
    EXPECT_EQ(loader.unloaded, 1);
    EXPECT_EQ(screen.waits, QStringList{pupil::kFetchExerciseText});
    EXPECT_TRUE(screen.log.contains("wait closed"));
    EXPECT_EQ(screen.balloon.last(), "Goed zo! Volgende keer doen we niveau 4.");
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(CFG.LastPupilWorked, kPupil);

    const QVariantMap s = settings();
    EXPECT_EQ(s["ExerciseNo"].toInt(), 9002);
    EXPECT_EQ(s["DeltaThinkingTime"].toInt(), -1); // screen 2 adapts the thinking time
    EXPECT_EQ(s["Tag"].toInt(), 0);
    const auto rows = install().resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    // The record was moved past the heading before the call, so the plug-in ran 9001.
    EXPECT_EQ(rows[0]["ExerciseNo"].toInt(), 9001);
}

TEST_F(RunLoopTest, ThreeFailuresSetThePupilBackAndMarkTheNewestRow) {
    addPlannedPupil(9003);
    // Two older failures and the one written during the click make three, and SetUp() gave 9003
    // the target 9001.
    addResult(9003, false);
    addResult(9003, false);
    openScreen();
    writesRows(false);
    click(loader);

    const QVariantMap s = settings();
    EXPECT_EQ(s["ExerciseNo"].toInt(), 9001);
    EXPECT_EQ(s["Teruggezet"].toInt(), 1);
    // The record remembers where the pupil came from, beside the count of times set back.
    EXPECT_EQ(s["Teruggezet1VanExerciseNo"].toInt(), 9003);
    EXPECT_EQ(s["DeltaThinkingTime"].toInt(), 1);
    const auto rows = install().resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2]["TerugGezet"].toString(), "Ja");
    EXPECT_EQ(rows[0]["TerugGezet"].toString(), "");
    EXPECT_EQ(screen.balloon.last(),
              "Dat ging niet zo goed, volgende keer gaan we eerst een stapje terug naar niveau 3.");
}

TEST_F(RunLoopTest, PassingTheLastExerciseFinishesTheMapAndTheNextClickIsRefused) {
    // 9006 is the last in route order, so a pass leaves nothing to move to and Tag becomes 1.
    addPlannedPupil(9006);
    openScreen();
    writesRows(true);
    click(loader);
    EXPECT_EQ(settings()["Tag"].toInt(), 1);
    EXPECT_EQ(screen.balloon.last(), "Je bent klaar met dit programma.");
    // The same model is used without a refresh, so it must already see the Tag that the first
    // click wrote.
    click(loader);
    EXPECT_EQ(prompter.messageTexts(), QStringList{pupil::kFinishedText});
    EXPECT_EQ(loader.calls.size(), 1);
}

// A call that wrote no row (closed, or failed) changes nothing, even when an older
// failed row would have counted.
TEST_F(RunLoopTest, NoNewRowMeansNothingHappened) {
    addPlannedPupil(9003, {{"DeltaThinkingTime", -2}});
    // Three old failures would be enough to set the pupil back to 9001 if old rows counted, and a
    // step in thinking time would change the -2.
    addResult(9003, false);
    addResult(9003, false);
    addResult(9003, false);
    openScreen();
    const QVariantMap before = settings();
    // Runs without writing. The call is counted, but the loop judges a turn by its new rows and
    // not by the call.
    loader.plugins["exc_2.so"] = [](int, int) {};
    click(loader);
    EXPECT_EQ(loader.calls.size(), 1);
    EXPECT_EQ(screen.balloon.last(), NothingHappenedText);
    EXPECT_EQ(settings(), before);
    for (const QVariantMap& row : install().resultsOf(kPupil))
        EXPECT_EQ(row["TerugGezet"].toString(), "");
}

TEST_F(RunLoopTest, APlannedExerciseThatIsGoneIsReported) {
    // The map has no exercise with this number, and that is found out before any library is
    // loaded.
    addPlannedPupil(4242);
    openScreen();
    writesRows();
    click(loader);
    EXPECT_EQ(prompter.messageTexts(), QStringList{pupil::kNotFoundText});
    EXPECT_TRUE(loader.loaded.isEmpty());
}

TEST_F(RunLoopTest, AnAutomationScreenKeepsItsRouteOnlyTheThinkingTimeMoves) {
    // Order 20 puts it behind 9006, at the end of the map, where a pass under the level rules
    // would set Tag to 1. That Tag stays 0 below shows that those rules were left out.
    install().exercise(9101, kPlannedMap, 20, 9, "Automatiseren", 45, 0);
    addPlannedPupil(9101, {{"DeltaThinkingTime", 1}});
    openScreen();
    writesRows(true, 45);
    click(loader);
    EXPECT_EQ(loader.loaded, QStringList{"exc_45.so"});
    QVariantMap s = settings();
    EXPECT_EQ(s["ExerciseNo"].toInt(), 9101);
    EXPECT_EQ(s["DeltaThinkingTime"].toInt(), 0);
    EXPECT_EQ(s["Tag"].toInt(), 0);
    // The size is tested first, because last() may not be called on an empty list.
    EXPECT_TRUE(screen.balloon.size() == 0 || screen.balloon.last() != NothingHappenedText);
}

// --- test mode ----------------------------------------------------------------------------

TEST_F(RunLoopTest, ATestRunsFourPassesInOneClick) {
    addPlannedPupil(9001, {{"Status", "Toetsen"}, {"TestLevelCount", 1}});
    openScreen();
    // The function passes each turn, so nothing ends the test before its fourth pass.
    writesRows(true);
    click(loader);
    EXPECT_EQ(loader.calls.size(), 4);
    EXPECT_EQ(loader.unloaded, 4);
    EXPECT_EQ(screen.waits, QStringList(4, pupil::kFetchExerciseText));
    EXPECT_EQ(screen.log.count("wait closed"), 4);
    const QVariantMap s = settings();
    EXPECT_EQ(s["Status"].toString(), "Toetsen");
    // Four passes are four steps, from 9001 by way of 9002, 9003 and 9004 to 9005, and the count
    // goes from 1 to 5 with them.
    EXPECT_EQ(s["ExerciseNo"].toInt(), 9005);
    EXPECT_EQ(s["TestLevelCount"].toInt(), 5);
    EXPECT_EQ(s["DeltaThinkingTime"].toInt(), 0); // test turns leave the thinking time
    EXPECT_EQ(install().resultsOf(kPupil).size(), 4);
    EXPECT_EQ(screen.balloon.last(), "Goed zo!");
}

TEST_F(RunLoopTest, AFailedTestPassEndsTheTestAndTheClick) {
    addPlannedPupil(9001,
                    {{"Status", "Toetsen"}, {"TestLevelCount", 2}, {"LevelsCorrectCount", 3}});
    openScreen();
    int turn = 0;
    // The counter makes the first call pass and later ones fail. It is captured by reference,
    // which works because the click ends before the variable does.
    loader.plugins["exc_2.so"] = [&](int pupil, int ex) {
        writeResultAsPlugin(pupil, ex, ++turn == 1, 2);
    };
    click(loader);
    EXPECT_EQ(loader.calls.size(), 2);
    const QVariantMap s = settings();
    EXPECT_EQ(s["Status"].toString(), "Oefenen");
    EXPECT_EQ(s["TestLevelCount"].toInt(), 0);
    EXPECT_EQ(s["LevelsCorrectCount"].toInt(), 0);
    // The first pass moved the pupil from 9001 to 9002 and that step is kept; the failure at 9002
    // ends the test there and sets both counts to 0.
    EXPECT_EQ(s["ExerciseNo"].toInt(), 9002);
    EXPECT_EQ(screen.balloon.last(),
              "Je bent klaar met toetsen. De volgende keer gaan we weer verder met oefenen.");
}

TEST_F(RunLoopTest, EnoughPassedExercisesStartATestThatBeginsAtTheNextClick) {
    addPlannedPupil(9001, {{"LevelsCorrectCount", 1}});
    openScreen();
    writesRows(true);
    LevelRuleOptions options = testOptions();
    // One level was already correct and this pass makes two, which reaches the limit of 2.
    options.minSpeedCorrect = 2;
    click(loader, options);
    // The status changes to "Toetsen" during this click, but the passes of the test wait for the
    // next one, so there is a single call.
    EXPECT_EQ(loader.calls.size(), 1);
    EXPECT_EQ(settings()["Status"].toString(), "Toetsen");
    EXPECT_EQ(settings()["TestLevelCount"].toInt(), 1);
    EXPECT_EQ(screen.balloon.last(), "Goed zo! We gaan sneller door de oefeningen vanaf niveau 4.");
}

// --- free choice --------------------------------------------------------------------------

TEST_F(RunLoopTest, AFreeChoiceMapCallsTheChosenExerciseAndCountsTheChoice) {
    // The last argument, 1, makes this a heading. It is offered in the picker with the others.
    install().exercise(9201, kChoiceMap, 1, 1, "Kop", 0, 0, 1);
    install().exercise(9202, kChoiceMap, 2, 2, "Tafels", 2, 0);
    install().exercise(9203, kChoiceMap, 3, 3, "Klok", 15, 0);
    install()
        .pupil(kPupil, "Sanne")
        .settings(kPupil, {{"ExerciseMapNo", kChoiceMap},
                           {"ExerciseNo", 9202},
                           {"ChoiceCount", 2},
                           {"LastChoice", 9202}});
    openScreen();
    // File and screen numbers differ here: screen 15 is run by exc_13.so, while the row keeps 15.
    // The row is a failure, to show that a failed turn uses up a choice too.
    loader.plugins["exc_13.so"] = [this](int pupil, int ex) {
        writeResultAsPlugin(pupil, ex, false, 15);
    };
    // Differs from the stored exercise and the last choice, both 9202, so the checks can tell the
    // three apart.
    screen.pickAnswer = 9203;
    click(loader);

    ASSERT_EQ(screen.picks.size(), 1);
    EXPECT_EQ(screen.picks[0].choicesLeft, 3);
    EXPECT_EQ(screen.picks[0].mapName, "Kies zelf");
    EXPECT_EQ(screen.picks[0].exercises, QList<int>({9201, 9202, 9203}));
    EXPECT_EQ(screen.picks[0].lastChoice, 9202);
    // A free choice hands over its own number instead of -1, because the settings record still
    // names 9202.
    EXPECT_EQ(loader.calls, QStringList{"exc_13.so 1001 9203"}); // screen 15: exc_13
    EXPECT_TRUE(screen.mainVisible);
    const QVariantMap s = settings();
    EXPECT_EQ(s["ChoiceCount"].toInt(), 3);
    EXPECT_EQ(s["LastChoice"].toInt(), 9203);
    EXPECT_EQ(s["ExerciseNo"].toInt(), 9202); // no level rule in a free-choice map
    EXPECT_EQ(s["Tag"].toInt(), 0);
    EXPECT_EQ(s["DeltaThinkingTime"].toInt(), 0);

    // A heading picked by the child starts the exercise after it.
    screen.pickAnswer = 9201;
    loader.plugins["exc_2.so"] = [this](int pupil, int ex) {
        writeResultAsPlugin(pupil, ex, true, 2);
    };
    click(loader);
    EXPECT_EQ(loader.calls.last(), "exc_2.so 1001 9202");
    // The exercise that ran is remembered, not the heading that was picked.
    EXPECT_EQ(settings()["LastChoice"].toInt(), 9202);
    EXPECT_EQ(settings()["ChoiceCount"].toInt(), 4);
}

TEST_F(RunLoopTest, UsedUpChoicesAndOepsRunNothing) {
    install().exercise(9202, kChoiceMap, 2, 2, "Tafels", 2, 0);
    install()
        .pupil(kPupil, "Sanne")
        .settings(kPupil,
                  {{"ExerciseMapNo", kChoiceMap}, {"ExerciseNo", 9202}, {"ChoiceCount", 5}});
    openScreen();
    writesRows();
    // The count of 5 equals what the map allows, so the picker is not shown at all.
    click(loader);
    EXPECT_TRUE(screen.picks.isEmpty());
    EXPECT_EQ(screen.balloon, QStringList{pupil::kChoicesUsedUpText});

    install().updateSettings(kPupil, {{"ChoiceCount", 4}});
    // The line above writes around the model's open table, which would otherwise still hold 5.
    model().tbPupilSettings().refresh();
    // No answer is what "Oeps" gives: the picker was shown, but no choice is counted and the main
    // window comes back.
    screen.pickAnswer.reset();
    click(loader);
    EXPECT_EQ(screen.picks.size(), 1);
    EXPECT_TRUE(loader.loaded.isEmpty());
    EXPECT_TRUE(screen.mainVisible);
    EXPECT_EQ(settings()["ChoiceCount"].toInt(), 4);
}

// --- the web page screen ------------------------------------------------------------------

TEST_F(RunLoopTest, AWebPageIsOpenedByTheDesktopAndCountsAsAPassedTurn) {
    // Screen 33 takes its page from the text of the exercise's sum list, here number 950.
    install().sumList(950, {"https://rekenen.example.org/sommen"});
    install().exercise(9301, kPlannedMap, 30, 9, "Op internet", 33, 950);
    install().exercise(9302, kPlannedMap, 31, 10, "Daarna", 2, 0);
    addPlannedPupil(9301);
    openScreen();
    // The library has to be present, since it is loaded, but when the desktop opens the page its
    // form is not made.
    loader.plugins["exc_33.so"] = [](int, int) { FAIL() << "screen 33 is never called"; };
    click(loader);

    EXPECT_EQ(loader.loaded, QStringList{"exc_33.so"});
    EXPECT_TRUE(loader.calls.isEmpty());
    EXPECT_EQ(loader.unloaded, 1);
    EXPECT_EQ(screen.waits, QStringList{pupil::kFetchPageText});
    EXPECT_EQ(screen.opened, QStringList{"https://rekenen.example.org/sommen"});
    const auto rows = install().resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0]["ResultsOK"].toBool());
    // The row is written by the run loop itself, with a name joined from the level and the
    // exercise's name, and with no time worked.
    EXPECT_EQ(rows[0]["ExerciseName"].toString(), "9. Op internet");
    EXPECT_EQ(rows[0]["ExerciseNo"].toInt(), 9301);
    EXPECT_EQ(rows[0]["ExerciseMapNo"].toInt(), kPlannedMap);
    EXPECT_EQ(rows[0]["ExercisePageNo"].toInt(), 33);
    EXPECT_EQ(rows[0]["WorkedTime"].toTime(), QTime(0, 0));
    // The row counts as passed, so the level rules move the pupil from 9301 to 9302.
    EXPECT_EQ(settings()["ExerciseNo"].toInt(), 9302);
}

// Without a desktop that opens web pages, the web page exercise shows the page in its own
// window and writes the turn, so the child gets past this step.
TEST_F(RunLoopTest, APageTheDesktopCannotOpenIsShownByTheWebPageExercise) {
    install().sumList(950, {"https://rekenen.example.org/sommen"});
    install().exercise(9301, kPlannedMap, 30, 9, "Op internet", 33, 950);
    install().exercise(9302, kPlannedMap, 31, 10, "Daarna", 2, 0);
    addPlannedPupil(9301);
    openScreen();
    // The screen still records the address but answers that it could not be opened, which makes
    // the loop call the plug-in after all.
    screen.desktopOpens = false;
    loader.plugins["exc_33.so"] = [this](int pupil, int ex) {
        writeResultAsPlugin(pupil, ex, true, 33);
    };
    click(loader);
    EXPECT_EQ(screen.opened, QStringList{"https://rekenen.example.org/sommen"});
    EXPECT_EQ(loader.calls.size(), 1);
    EXPECT_TRUE(prompter.messageTexts().isEmpty())
        << prompter.messageTexts().join("; ").toStdString();
    EXPECT_EQ(install().resultCount(), 1) << "the exercise's own row, no visit row beside it";
    EXPECT_EQ(settings()["ExerciseNo"].toInt(), 9302);
}

TEST_F(RunLoopTest, APageTextThatIsNoWebAddressIsNotHandedToTheDesktop) {
    install().sumList(951, {"/bin/sh"});
    install().exercise(9301, kPlannedMap, 30, 9, "Op internet", 33, 951);
    addPlannedPupil(9301);
    openScreen();
    // A plug-in that loads, so the message below is about the page and not about a missing
    // library.
    loader.plugins["exc_33.so"] = [](int, int) {};
    click(loader);
    // The screen notes an address even when opening fails, so an empty list means it was not
    // asked.
    EXPECT_TRUE(screen.opened.isEmpty());
    EXPECT_EQ(prompter.messageTexts(), QStringList{pupil::kPageNotOpenedText});
    EXPECT_EQ(install().resultCount(), 0);
    // Without a row there is no passed turn, and the pupil stays at this exercise.
    EXPECT_EQ(settings()["ExerciseNo"].toInt(), 9301);
}

TEST_F(RunLoopTest, APageOfTheProgramFolderOpensAsThatFileWhateverTheCurrentFolder) {
    QDir().mkpath(install().programFolder() + "/pages");
    // An empty file is enough. The temporary QFile closes it at the end of the statement, before
    // the click.
    QFile(install().programFolder() + "/pages/uitleg.html").open(QIODevice::WriteOnly);
    install().sumList(952, {"pages/uitleg.html"});
    install().exercise(9301, kPlannedMap, 30, 9, "Uitleg", 33, 952);
    addPlannedPupil(9301);
    openScreen();
    loader.plugins["exc_33.so"] = [](int, int) {};
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back right after the click,
    // before a check can fail.
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    click(loader);
    QDir::setCurrent(before);
    // The address uses the folder with its symbolic links resolved, which matters where the
    // temporary folder is reached through a link.
    EXPECT_EQ(screen.opened,
              QStringList{"file://" + QFileInfo(install().programFolder()).canonicalFilePath() +
                          "/pages/uitleg.html"});
    EXPECT_EQ(install().resultCount(), 1);
}

// --- plug-in libraries ----------------------------------------------------------------------

class RunLoopLibraryTest : public RunLoopTest {
protected:
    void SetUp() override {
        RunLoopTest::SetUp();
        // Libraries are looked for in the main folder, so it is pointed at the stubs after the
        // fixture has set it to the installation. The stubs find the installation through the
        // environment variable instead.
        SetMainDir(QStringLiteral(VNT_STUB_PLUGIN_DIR));
        qputenv("VNT_STUB_PROGRAM_DIR", QFile::encodeName(install().programFolder()));
    }
    void TearDown() override {
        // Environment variables outlast a test, so both are removed for the tests that follow.
        qunsetenv("VNT_STUB_PROGRAM_DIR");
        qunsetenv("VNT_STUB_RESULTS_OK");
    }
    // Changes the screen of 9001 in the table. Call it before openScreen(), or refresh the model's
    // exercises afterwards.
    void onScreen(int screen) {
        db::Table exer(install().session(), kProductAlias, "exer");
        exer.open();
        ASSERT_TRUE(exer.locate("ExerciseNo", {9001}));
        exer.edit();
        exer["ExercisePageNo"].setInteger(screen);
        exer.post();
    }
    pupil::LibraryPluginLoader libraries;
};

TEST_F(RunLoopLibraryTest, ALibraryThatWritesItsRowGetsTheRulesApplied) {
    addPlannedPupil(9001);
    openScreen();
    // Here a real shared library is loaded; 9001 is on screen 2, so exc_2.so runs and its row
    // leads to the same step and balloon as a function's row does.
    click(libraries);
    ASSERT_EQ(install().resultsOf(kPupil).size(), 1);
    EXPECT_EQ(settings()["ExerciseNo"].toInt(), 9002);
    EXPECT_EQ(settings()["DeltaThinkingTime"].toInt(), -1);
    EXPECT_EQ(screen.balloon.last(), "Goed zo! Volgende keer doen we niveau 4.");
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(RunLoopLibraryTest, LibrariesThatCannotBeCalledAreReportedWithCodeAndFileName) {
    const QString dir = QStringLiteral(VNT_STUB_PLUGIN_DIR);
    // A screen number with the message expected for it; an empty text means that the library
    // loads. The last case expects exc_8.so for screen 9, another screen whose file has a
    // different number.
    const QList<QPair<int, QString>> cases = {
        {3, {}}, // loads, writes no row
        {6, "DLL fout: 38 " + dir + "/exc_6.so"},
        {7, "DLL fout: 8 " + dir + "/exc_7.so"},
        {11, "DLL fout: 8 " + dir + "/exc_11.so"},
        {9, "DLL fout: 2 " + dir + "/exc_8.so"},
    };
    addPlannedPupil(9001);
    openScreen();
    for (const auto& [screenNo, text] : cases) {
        SCOPED_TRACE(screenNo);
        onScreen(screenNo);
        // The model's exercise table is already open and would go on giving the screen of the case
        // before.
        model().tbExercises().refresh();
        // All cases share one screen and one prompter, so what they recorded is cleared to let
        // each case be compared on its own.
        prompter.clear();
        screen.balloon.clear();
        screen.waits.clear();
        click(libraries);
        if (text.isEmpty()) {
            EXPECT_TRUE(prompter.messages().isEmpty());
            EXPECT_EQ(screen.balloon.last(), NothingHappenedText);
        } else {
            EXPECT_EQ(prompter.messageTexts(), QStringList{text});
            EXPECT_TRUE(screen.waits.isEmpty()) << "no wait window for a library not loaded";
        }
    }
    EXPECT_EQ(install().resultCount(), 0);
    // No case moves the pupil, which also means that each one starts from 9001 again.
    EXPECT_EQ(settings()["ExerciseNo"].toInt(), 9001);
}

TEST_F(RunLoopLibraryTest, InATestALibraryThatFailsIsTriedFourTimes) {
    // Done before openScreen(), so no refresh is needed.
    onScreen(7);
    addPlannedPupil(9001, {{"Status", "Toetsen"}});
    openScreen();
    click(libraries);
    // A library that cannot be loaded leaves no row, so it is not a failed pass: the test goes on
    // through its four passes with a message for each, and the status stays.
    EXPECT_EQ(prompter.messages().size(), 4);
    EXPECT_EQ(settings()["Status"].toString(), "Toetsen");
}

// The text given to the constructor appears in the prompt, while title and waiting text are the
// window's own. Like other Qt widgets it needs a QApplication, but no installation.
TEST(SplashPPForm, TellsWhatIsFetched) {
    pupil::TSplashPPForm wait(pupil::kFetchPageText);
    EXPECT_EQ(wait.lbTitle->text(), "Vennolt 3");
    EXPECT_EQ(wait.lbWait->text(), "Even geduld.");
    EXPECT_EQ(wait.lbPrompt->text(), "Ik haal de pagina op.");
    EXPECT_TRUE(wait.windowFlags().testFlag(Qt::FramelessWindowHint));
}

} // namespace
