/*
 * Runs DrillDatabase for one drill module against an installation in a temporary folder. A turn
 * has two halves: load takes the settings record, the exercise with its sums and the status list
 * file and decides between a test and practice; write then keeps the results row, the changed
 * settings and the status list together. The fixture's open does the first half and leaves its
 * findings in settings and statusList, while outcomeOf supplies a finished turn for the second.
 * What write kept is checked by reading the tables and the lst folder back.
 */
#include "plugins/automation/core/DrillDatabase.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/lists/PList.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeededRandomSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::automation;
using vnt::test::InstallationBuilder;

namespace {

constexpr int kPupil = 501;

class DrillDatabaseTest : public ::testing::Test {
protected:
    // Map 60 has headings without a screen, 7000 and 7003, among the exercises 7001, 7002 and
    // 7004, and map 61 has a single exercise, so the step over a heading and the end of a map can
    // both be tried. Sum list 801 has blanks written as underscores and an empty line; the tests
    // expect three clean sums from its four lines.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        install = std::make_unique<InstallationBuilder>(dir.path());
        install->sumList(801, {"30 + 4 = [34]", "50_-_5 = [45]", "", "7 + 8 = [15]"});
        install->exercise(7000, 60, 1, 1, "Kop", 0, 0, 2);
        install->exercise(7001, 60, 2, 1, "Deel 1", 45, 801);
        install->exercise(7002, 60, 3, 2, "Deel 2", 45, 801);
        install->exercise(7003, 60, 4, 3, "Tussenkop", 0, 0, 1);
        install->exercise(7004, 60, 5, 3, "Deel 3", 45, 801);
        install->exercise(7101, 61, 1, 1, "Andere map", 45, 801);
        install->pupil(kPupil, "Daan")
            .settings(kPupil, {{"ExerciseMapNo", 60},
                               {"ExerciseNo", 7002},
                               {"Ex45PercCorrect", 80},
                               {"Ex45SumCorrectNorm", 2},
                               {"Ex45SkipWordCount", 3},
                               {"Ex45DenkTijd", 10},
                               {"AllenDenktijd", 12},
                               {"UseAllenDenktijd", false}});
        ApplyDbLocation(
            session, ReadDbLocation(install->programFolder(), DbLocationVariant::Plugin("CDZAXO")));
        // These are globals, set again for each test because one of the tests switches the first
        // of them on.
        DoAdaptThinkingTime = false;
        DoSavePSums = true;
    }

    // Each call loads anew into the fixture's settings and statusList. A test that only looks at
    // those may drop the returned object; one that goes on to write must keep it.
    std::unique_ptr<DrillDatabase> open(int exerciseNo) {
        auto data = std::make_unique<DrillDatabase>(session, *findAutomationModule(45),
                                                    install->programFolder(), "CDZAXO");
        EXPECT_TRUE(data->openPupil(kPupil));
        settings = data->load(exerciseNo, statusList, plist);
        return data;
    }
    QString lst() const { return install->programFolder() + "/lst"; }
    QString statusFile() const { return lst() + "/sltot100501.lst"; }
    QString lstFolder() const { return lst(); }

    // Declared first and so destroyed last: session and installation are gone before the folder is
    // removed.
    QTemporaryDir dir;
    test::SeededRandomSource random{3};
    // The date comes back as 2-3-2026 in the header and the personal sums, and one test moves the
    // clock on to get a known working time.
    test::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    std::unique_ptr<InstallationBuilder> install;
    db::Session session{"Default"};
    TStatusList statusList;
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    DrillSettings settings;
};

} // namespace

// Both -1 and -7 lead to 7002, the ExerciseNo in the settings record, while a positive number is
// taken as it is. Zero finds no exercise, and load then reports a test without sums.
TEST_F(DrillDatabaseTest, NegativeNumbersRunThePlannedExerciseOthersTheGivenOne) {
    const struct {
        int given;
        int expected;
    } cases[] = {{-1, 7002}, {-7, 7002}, {7004, 7004}, {7001, 7001}};
    for (const auto& c : cases) {
        auto data = open(c.given);
        EXPECT_EQ(data->exercise().exerciseNo, c.expected) << c.given;
        EXPECT_TRUE(data->exercise().found);
    }
    auto none = open(0);
    EXPECT_FALSE(none->exercise().found);
    EXPECT_TRUE(settings.testing);
    EXPECT_TRUE(settings.items.isEmpty());
}

// Without a status list file load decides on a test and takes all sums of the exercise's list. It
// also writes: the record's Status goes from Toetsen to Oefenen and both level counts go back to
// 0, although the turn at hand is a test.
TEST_F(DrillDatabaseTest, AFirstMeetingIsATestOfTheWholeList) {
    install->updateSettings(
        kPupil, {{"Status", "Toetsen"}, {"LevelsCorrectCount", 4}, {"TestLevelCount", 1}});
    auto data = open(-1);
    EXPECT_TRUE(settings.testing);
    QStringList items = settings.items;
    items.sort();
    EXPECT_EQ(items, QStringList({"30 + 4 = [34]", "50 - 5 = [45]", "7 + 8 = [15]"}));
    EXPECT_EQ(statusList.RecordCount(), 3);
    EXPECT_EQ(statusList.SumCorrectNorm(), 2);
    EXPECT_EQ(settings.percCorrect, 80);
    EXPECT_EQ(settings.skipWordCount, 3);
    EXPECT_EQ(settings.denkTijd, 10);
    EXPECT_EQ(settings.firstName, "Daan");
    EXPECT_EQ(settings.header, "{h}Toetsen optellen en aftrekken tot 100 Deel 2 - 2-3-2026");
    const QVariantMap s = install->settingsOf(kPupil);
    EXPECT_EQ(s["Status"].toString(), "Oefenen");
    EXPECT_EQ(s["LevelsCorrectCount"].toInt(), 0);
    EXPECT_EQ(s["TestLevelCount"].toInt(), 0);
}

// The saved list supplies the sums here, not the exercise's own list: 9 + 9 is practised though
// list 801 lacks it, and 7 + 8, which 801 has, is not. With a norm of 2 only 30 + 4 is mastered.
// That is one sum in three, well under the 80 percent asked, so the other two are practised.
TEST_F(DrillDatabaseTest, BelowTheNormThePupilPractisesTheUnmasteredSums) {
    QDir().mkpath(install->programFolder() + "/lst");
    TStatusList saved(2);
    saved.SetText("30 + 4 = [34]|2|34, 34||2|\r\n50 - 5 = [45]|1|45||1|\r\n9 + 9 = [18]|0|||\r\n");
    ASSERT_TRUE(saved.Save(statusFile()));
    open(-1);
    EXPECT_FALSE(settings.testing);
    QStringList items = settings.items;
    items.sort();
    EXPECT_EQ(items, QStringList({"50 - 5 = [45]", "9 + 9 = [18]"}));
    EXPECT_EQ(settings.header.left(12), "{h}Oefenen o");
}

// The file's existence separates the two modes: a missing file means a first meeting and so a
// test, an empty one means practice, here with nothing in it to practise.
TEST_F(DrillDatabaseTest, AStatusListThatExistsButIsEmptyMeansPractice) {
    QDir().mkpath(install->programFolder() + "/lst");
    QFile empty(statusFile());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    open(-1);
    EXPECT_FALSE(settings.testing);
    EXPECT_TRUE(settings.items.isEmpty());
    EXPECT_EQ(settings.header.left(12), "{h}Oefenen o");
}

TEST_F(DrillDatabaseTest, ThinkingTimeFromTheSettingsRecord) {
    auto data = open(-1);
    EXPECT_EQ(data->GetDenktijd(45), 10);
    install->updateSettings(kPupil, {{"UseAllenDenktijd", true}});
    data = open(-1);
    EXPECT_EQ(data->GetDenktijd(45), 12);
    install->updateSettings(kPupil, {{"UseAllenDenktijd", false}});
    DoAdaptThinkingTime = true;
    CorrectThinkingTimeStep = 2;
    // Each step of the delta is worth 2, added to the 10 of Ex45DenkTijd: -1 gives 8 and 4 gives
    // 18. The result stays within limits: -3 would give 4 but 7 comes back, and 200 would give 410
    // but 300 comes back.
    const struct {
        int delta;
        int expected;
    } cases[] = {{-3, 7}, {-1, 8}, {0, 10}, {4, 18}, {200, 300}};
    for (const auto& c : cases) {
        install->updateSettings(kPupil, {{"DeltaThinkingTime", c.delta}});
        data = open(-1);
        EXPECT_EQ(data->GetDenktijd(45), c.expected) << c.delta;
    }
}

namespace {
// One of eight is 12.5 percent, which RoundPercent makes 12. A practice turn carries three
// Herkansingen and stores the timer choice, a test does neither. With next set, the turn is good
// enough to move the pupil on.
DrillOutcome outcomeOf(bool testing, bool next) {
    DrillOutcome o;
    o.itemCount = 8;
    o.correctCount = 1;
    o.percCorrect = RoundPercent(1, 8);
    o.bt = 2;
    o.status = testing ? "Toetsen" : "Oefenen";
    o.herkansingen = testing ? 0 : 3;
    o.denkTijd = "10";
    o.resultsOK = next;
    o.moveToNextExercise = next;
    o.saveStatusList = true;
    o.reportLines = {"{h}kop", "{w}som"};
    o.report = "{h}kop\r\n{w}som\r\n";
    TPList own(PersonalSumsSchema);
    o.personalSumsChanges.add(own, "3 + 3 =", "7");
    o.personalSums = own.Text();
    o.storeShowTimer = !testing;
    o.showTimer = false;
    return o;
}
} // namespace

TEST_F(DrillDatabaseTest, TheOutcomeIsKeptInTheRowTheSettingsAndTheListFile) {
    ASSERT_TRUE(QDir(install->programFolder() + "/lst").removeRecursively());
    auto data = open(-1);
    // The 95 seconds between load and write become a WorkedTime of 0:01:35.
    clock.advance(95 * 1000);
    EXPECT_EQ(data->write(outcomeOf(false, true), statusList), "");
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["PercCorrect"].toInt(), 12);
    EXPECT_EQ(row["ItemCount"].toInt(), 8);
    EXPECT_EQ(row["BT"].toInt(), 2);
    EXPECT_EQ(row["Herkansingen"].toInt(), 3);
    EXPECT_EQ(row["Status"].toString(), "Oefenen");
    EXPECT_EQ(row["ExerciseName"].toString(), "2. Deel 2");
    EXPECT_EQ(row["WorkedTime"].toTime(), QTime(0, 1, 35));
    EXPECT_EQ(row["Report"].toString(), "{h}kop\r\n{w}som\r\n");
    const QVariantMap s = install->settingsOf(kPupil);
    EXPECT_EQ(s["PersonalSums"].toString(), "1|3 + 3 =|2-3-2026|7|1|\r\n");
    EXPECT_FALSE(s["ShowTimer"].toBool());
    // The next exercise skips the subheading.
    EXPECT_EQ(s["ExerciseNo"].toInt(), 7004);
    EXPECT_EQ(s["Tag"].toInt(), 0);
    // The lst folder did not exist: it was made.
    EXPECT_TRUE(QFile::exists(statusFile()));
}

// 7004 is the last exercise of map 60 and 7101 the only one of map 61. With no exercise to go to,
// ExerciseNo stays as it was and Tag becomes 1; finishing map 60 does not lead on to map 61.
TEST_F(DrillDatabaseTest, AtTheEndOfAMapThePupilIsMarkedDone) {
    for (int exercise : {7004, 7101}) {
        install->updateSettings(kPupil, {{"ExerciseNo", exercise}, {"Tag", 0}});
        auto data = open(-1);
        EXPECT_EQ(data->write(outcomeOf(true, true), statusList), "");
        const QVariantMap s = install->settingsOf(kPupil);
        EXPECT_EQ(s["Tag"].toInt(), 1) << exercise;
        EXPECT_EQ(s["ExerciseNo"].toInt(), exercise);
    }
}

TEST_F(DrillDatabaseTest, ATurnIsKeptWholeOrNotAtAll) {
    // What another program (or a broken folder) can hold at the end of a turn, and how it
    // lets go again.
    db::Session other("OtherProgram");
    ApplyDbLocation(other, ReadDbLocation(install->programFolder(), DbLocationVariant::Plugin()));
    std::unique_ptr<db::Table> held;
    // Each case blocks one of the three things write keeps, and its name is also how the returned
    // failure must begin. hold is called after load, which still has to read everything, and
    // before write.
    const struct {
        const char* what;
        std::function<void()> hold;
        std::function<void()> release;
    } cases[] = {
        {"status list",
         // A file where the lists' folder should be, so no list can be written.
         [&] {
             ASSERT_TRUE(QDir().rename(lst(), lst() + ".away"));
             QFile blocker(lst());
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         [&] {
             ASSERT_TRUE(QFile::remove(lst()));
             ASSERT_TRUE(QDir().rename(lst() + ".away", lst()));
         }},
        {"results row",
         [&] {
             held = std::make_unique<db::Table>(other, kProductAlias, "results");
             held->setExclusive(true);
             held->open();
         },
         [&] { held.reset(); }},
        {"settings record",
         [&] {
             held = std::make_unique<db::Table>(other, kProductAlias, "psettings");
             held->open();
             ASSERT_TRUE(held->locate("PupilNo", {kPupil}));
             // An edit that is not posted keeps the record locked against the other session until
             // the cancel in release.
             held->edit();
         },
         [&] {
             held->cancel();
             held.reset();
         }},
    };
    TStatusList before(2);
    before.SetText("30 + 4 = [34]|1|34||1|\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the record and the file back to the same start for each case, because the case
        // before ended with a write that succeeded.
        install->updateSettings(kPupil, {{"ExerciseNo", 7002}, {"Tag", 0}, {"PersonalSums", ""}});
        ASSERT_TRUE(before.Save(statusFile()));
        const int rowsBefore = install->resultCount();
        auto data = open(-1);
        c.hold();
        const QString failure = data->write(outcomeOf(false, true), statusList);
        EXPECT_TRUE(failure.startsWith(c.what)) << failure.toStdString();
        c.release();
        // Nothing of the turn was kept: no row, the settings and the list as they were.
        EXPECT_EQ(install->resultCount(), rowsBefore);
        const QVariantMap s = install->settingsOf(kPupil);
        EXPECT_EQ(s["PersonalSums"].toString(), "");
        EXPECT_EQ(s["ExerciseNo"].toInt(), 7002);
        EXPECT_EQ(s["Tag"].toInt(), 0);
        TStatusList kept(2);
        kept.Load(statusFile());
        EXPECT_EQ(kept.Text(), before.Text());
        EXPECT_EQ(QDir(lst()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"sltot100501.lst"})
            << "nothing staged stays";

        // Once it is let go, the same outcome is kept whole.
        EXPECT_EQ(data->write(outcomeOf(false, true), statusList), "");
        // The same object wrote this row after its failed attempt: a failure must leave it fit for
        // another try, and the two tries together add one row.
        EXPECT_EQ(install->resultCount(), rowsBefore + 1);
        EXPECT_EQ(install->settingsOf(kPupil)["ExerciseNo"].toInt(), 7004);
        kept.Load(statusFile());
        EXPECT_EQ(kept.Text(), statusList.Text());
    }
}

// What a turn that died between its commit and its status list's placing (or before its
// commit) left in lst/ is settled when the module next starts for the pupil: the list of a
// turn whose row is there takes its place, everything else staged goes, and a staged name
// that is a link is removed, never followed.
TEST_F(DrillDatabaseTest, AStagedStatusListIsPlacedOnlyWhenItsTurnWasKept) {
    const QString kept = "30 + 4 = [34]|2|34, 34||2|\r\n";
    {
        // The braces end this DrillDatabase before anything is staged, so the leftovers are first
        // met by the next start.
        auto data = open(-1);
        ASSERT_EQ(data->write(outcomeOf(false, true), statusList), "");
    }
    const int keptRow = install->resultsOf(kPupil).last()["ResultNo"].toInt();
    install->result({kPupil, 7002, 60}); // a row of another screen (a list game's turn)
    const int otherScreenRow = install->lastResultNo();
    QFile privateFile(dir.filePath("prive.txt"));
    ASSERT_TRUE(privateFile.open(QIODevice::WriteOnly));
    privateFile.write("geheim");
    privateFile.close();
    const auto stage = [&](const QString& name, const QByteArray& text) {
        QFile file(lst() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // A staged name carries the number of its results row. keptRow is a row of this screen, so its
    // list is placed; keptRow + 100 has no row, otherScreenRow belongs to another screen and the
    // fourth name has no number, so those three go. Each text has its own count, 2, 5, 6 or 7,
    // which tells which list was placed.
    stage(QString("sltot100501.lst.%1.new").arg(keptRow), kept.toLatin1());
    stage(QString("sltot100501.lst.%1.new").arg(keptRow + 100), "9 + 9 = [18]|5|||5|\r\n");
    stage(QString("sltot100501.lst.%1.new").arg(otherScreenRow), "9 + 9 = [18]|6|||6|\r\n");
    stage("sltot100501.lst.new", "9 + 9 = [18]|7|||7|\r\n");
    ASSERT_TRUE(QFile::link(privateFile.fileName(),
                            lst() + QString("/sltot100501.lst.%1.new").arg(otherScreenRow + 1)));
    stage("sltot100601.lst.5.new", "anders"); // another module's: not this one's to settle

    open(-1);
    QFile list(statusFile());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(list.readAll()), kept);
    EXPECT_EQ(QDir(lst()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"sltot100501.lst", "sltot100601.lst.5.new"}));
    ASSERT_TRUE(privateFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(privateFile.readAll(), "geheim");
}

TEST_F(DrillDatabaseTest, TheInstallationPlansARouteThroughTheDrillToAHundred) {
    db::Table exer(session, kProductAlias, "exer");
    // The fixture's own exercises start at 7000, so lower numbers are the ones the installation
    // came with. Walked in the order of map and place, their lists must give the default set
    // twice: once divided into additions and subtractions, once together.
    exer.setIndexFieldNames("ExerciseMapNo;OrderNo");
    exer.open();
    db::Table lists(session, kProductAlias, "lists");
    lists.open();
    QStringList seeded;
    for (exer.first(); !exer.eof(); exer.next()) {
        if (exer["ExercisePageNo"].asInteger() != 45 || exer["ExerciseNo"].asInteger() >= 7000)
            continue;
        ASSERT_TRUE(lists.locate("WordListNo", {exer["WordListNo"].asInteger()}));
        seeded << lists["Lines"].asMemo().split("\r\n");
    }
    const QStringList all = defaultSumSet(45);
    EXPECT_EQ(seeded, all + all) << "additions, subtractions, then both";
}

// The status list puts | between its fields, so a sum may not contain one. Each becomes a blank
// and a run of blanks shrinks to one: 30 | 4 turns into 30 4. The line that is only a separator
// ends up empty and drops out, so four lines give three sums.
TEST_F(DrillDatabaseTest, AListSeparatorInATeachersSumLineBecomesABlank) {
    install->sumList(802, {"30 | 4 = [34]", "7|+|8 = [15]", "|", "9 + 9 = [18]"});
    install->exercise(7005, 60, 6, 3, "Met strepen", 45, 802);
    open(7005);
    ASSERT_TRUE(settings.testing);
    QStringList items = settings.items;
    items.sort();
    EXPECT_EQ(items, QStringList({"30 4 = [34]", "7 + 8 = [15]", "9 + 9 = [18]"}));
    EXPECT_EQ(statusList.RecordCount(), 3);
    EXPECT_TRUE(statusList.LocateSum("7 + 8 = [15]"));
}

// lst/ is written by every pupil's account: a name there may hold a link to another file.
TEST_F(DrillDatabaseTest, ALinkPlantedInTheListFolderIsNeitherReadNorWrittenThrough) {
    QTemporaryDir elsewhere;
    const QString privateFile = elsewhere.filePath("prive.txt");
    {
        QFile file(privateFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A well-formed status line with a count and a word found nowhere else, so reading through
        // the link would show up in the loaded list and writing through it as a changed file.
        file.write("30 + 4 = [34]|9|geheim||1|\r\n");
    }
    ASSERT_TRUE(QDir().mkpath(lstFolder()));
    // The list's own name and the name the list was once staged under.
    ASSERT_TRUE(QFile::link(privateFile, statusFile()));
    ASSERT_TRUE(QFile::link(privateFile, statusFile() + ".new"));

    auto data = open(-1);
    EXPECT_TRUE(settings.testing) << "a link is no status list: the pupil meets the module";
    EXPECT_EQ(statusList.RecordCount(), 3) << "only the sums of the test, nothing of the link's";
    EXPECT_FALSE(statusList.Text().contains("geheim"));
    ASSERT_EQ(data->write(outcomeOf(true, true), statusList), "");

    QFile file(privateFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "30 + 4 = [34]|9|geheim||1|\r\n");
    // The link itself has given way to a regular file, and that file holds this turn's list.
    EXPECT_FALSE(QFileInfo(statusFile()).isSymLink());
    TStatusList saved(2);
    saved.Load(statusFile());
    EXPECT_EQ(saved.Text(), statusList.Text());
    EXPECT_FALSE(saved.Text().contains("geheim"));
}
