// The list exercises' data in a throw-away installation: what a run loads by mode, what is
// missing, and what the end keeps.
#include "plugins/lists/core/ListDatabase.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/lists/PList.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeededRandomSource.h"

#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using vnt::test::InstallationBuilder;

namespace {

constexpr int kPupil = 601;

// The warnings logged while it lives.
class WarningLog {
public:
    // The list outlives each log, so it is emptied here first; otherwise the warnings of an
    // earlier test would count in this one. Qt's handler is a plain function pointer, so the
    // lambda can capture nothing and reaches the list through the static lines(). While the log
    // lives, messages of other types are dropped, not passed on.
    WarningLog() {
        lines().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg)
                    lines() << text;
            });
    }
    // Puts the earlier handler back, so a log must end before one made earlier does. The kept
    // lines stay until the next log starts.
    ~WarningLog() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        // Made on first use and shared by the whole process, because the handler has no object to
        // write to.
        static QStringList kept;
        return kept;
    }

private:
    QtMessageHandler previous_ = nullptr;
};
// A maxItemsCap of -1 sets no upper limit: the count then follows from the settings field and the
// length of the list alone.
const ListScreen kFillIn{.screen = 4,
                         .letterSymbols = "~%()f,><x:+-= _[]?*/,",
                         .euroForF = false,
                         .maxItemsCap = -1,
                         .timed = true};
const ListScreen kColumn{.screen = 3,
                         .letterSymbols = "~()f,><x:+-= _[]?*/,%",
                         .euroForF = true,
                         .maxItemsCap = 10,
                         .timed = false};

// Each test gets its own installation on disk, a session pointed at it and, through load(), a
// ListDatabase on that session. A test changes records through the builder, loads, and may then
// hand an outcome to data->write(); the checks read the stored records back through the builder
// instead of asking the ListDatabase.
class ListDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        install = std::make_unique<InstallationBuilder>(dir.path());
        // Five lines but three sums: "___" and the empty line drop out, and the underscores of the
        // first line are read as spaces. Tests that expect an item count of 3 rest on this.
        install->sumList(811, {"3_+_[4]_=_7", "___", "", "9 - [4] = 5", "[6] + 2 = 8"});
        // A list that exists but holds no lines, for the case where the exercise is found and its
        // sums are not.
        install->sumList(812, {});
        // The 2 is the number that ends up before the name in a results row ("2. Ontbrekend
        // deel"), the 4 is the exercise's page, which chooses the Ex4 fields, and 811 is its list.
        install->exercise(8001, 70, 1, 2, "Ontbrekend deel", 4, 811);
        install->exercise(8002, 70, 2, 3, "Leeg", 4, 812);
        install->exercise(8003, 70, 3, 4, "Tien sommen", 3, 811);
        // Practice and test values differ on purpose (norm 70 against 90, tries 3 against 1, items
        // 20 against 1), so a value read from the wrong field shows in the checks. Keep them apart
        // when adding fields.
        install->pupil(kPupil, "Sem")
            .settings(kPupil, {{"ExerciseMapNo", 70},
                               {"ExerciseNo", 8001},
                               {"Status", "Oefenen"},
                               {"Ex4MaxItems", 20},
                               {"Ex4PercCorrect", 70},
                               {"Ex4SkipWordCount", 3},
                               {"Ex4DenkTijd", 15},
                               {"Ex3MaxItems", 2},
                               {"ToetsMaxItems", 1},
                               {"ToetsPercCorrect", 90},
                               {"ToetsSkipWordCount", 1},
                               {"AllenDenktijd", 25},
                               {"UseAllenDenktijd", false},
                               {"DeltaThinkingTime", -2},
                               {"ShowTimer", true}});
        // The location is read from the program folder, so the installation must have been built
        // before this.
        ApplyDbLocation(session, ReadDbLocation(install->programFolder(),
                                                DbLocationVariant::Plugin("CDBZAXO")));
        // These switches are global to the process and tests change them, so every test starts by
        // setting them again.
        DoAdaptThinkingTime = false;
        CanAbortExercises = false;
        DoSaveWorkReports = true;
        DoSavePSums = true;
    }

    // Starts a run afresh: a new ListDatabase and an empty personal sums list, so a test may load
    // several times in a loop. The database is kept in data because write() belongs to the run
    // that was loaded last. An exerciseNo of -1 takes the exercise from the pupil's settings
    // record, here 8001.
    ListSettings load(const ListScreen& screen, int exerciseNo, int pupil = kPupil) {
        data = std::make_unique<ListDatabase>(session, "CDBZAXO");
        plist = TPList("ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|");
        return data->load(screen, pupil, exerciseNo, plist);
    }

    // Members are destroyed in reverse order, and the order here relies on that: data goes before
    // the session it was built on, and the folder is removed last, after everything that works in
    // it.
    QTemporaryDir dir;
    // The day shows up as 2-3-2026 in report headers and personal sums, without leading zeros.
    // Time moves only when a test advances it.
    test::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    test::SeededRandomSource random{5};
    std::unique_ptr<InstallationBuilder> install;
    db::Session session{"Default"};
    std::unique_ptr<ListDatabase> data;
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
};

} // namespace

// Practice reads the Ex4 fields. The -1 leads to exercise 8001 through the settings record, which
// the name in the header confirms.
TEST_F(ListDatabaseTest, PracticeReadsTheScreensFieldsAndTheSums) {
    const ListSettings s = load(kFillIn, -1);
    EXPECT_TRUE(s.missing.isEmpty()) << s.missing.toStdString();
    EXPECT_FALSE(s.testing);
    EXPECT_EQ(s.firstName, "Sem");
    EXPECT_EQ(s.items, (QStringList{"3 + [4] = 7", "9 - [4] = 5", "[6] + 2 = 8"}));
    // Ex4MaxItems asks for 20, but the list has only three sums, so the smaller number holds.
    EXPECT_EQ(s.itemCount, 3);
    EXPECT_EQ(s.percCorrect, 70);
    EXPECT_EQ(s.skipWordCount, 3);
    EXPECT_EQ(s.denkTijd, 15);
    EXPECT_TRUE(s.showTimer);
    EXPECT_EQ(s.header, "{h}Ontbrekend deel - 2-3-2026");
}

// The status is compared by exact spelling. "toetsen" with a small letter counts as practice and
// so gives the norm 70 and min(20, 3) = 3 items, where "Toetsen" gives 90 and ToetsMaxItems = 1.
TEST_F(ListDatabaseTest, OnlyTheExactToetsenReadsTheTestFields) {
    const struct {
        const char* status;
        bool testing;
        int itemCount;
        int percCorrect;
    } cases[] = {{"Toetsen", true, 1, 90}, {"toetsen", false, 3, 70}, {"Oefenen", false, 3, 70}};
    for (const auto& c : cases) {
        // Changes the stored record, so the load must come after it.
        install->updateSettings(kPupil, {{"Status", c.status}});
        const ListSettings s = load(kFillIn, -1);
        EXPECT_EQ(s.testing, c.testing) << c.status;
        EXPECT_EQ(s.itemCount, c.itemCount) << c.status;
        EXPECT_EQ(s.percCorrect, c.percCorrect) << c.status;
    }
}

// Two screen options at once: settingsByPage takes the field names from the exercise's page, 16,
// instead of the screen's own 13, and testTakesOnlyNorm lets a test replace the norm alone.
TEST_F(ListDatabaseTest, SettingsByPageReadTheExercisesPageAndATestOnlyItsNorm) {
    install->exercise(8004, 70, 4, 5, "Klok", 16, 811);
    install->updateSettings(kPupil, {{"Ex16MaxItems", 2},
                                     {"Ex16PercCorrect", 80},
                                     {"Ex16SkipWordCount", 4},
                                     {"ToetsPercCorrect", 95}});
    const ListScreen byPage{
        .screen = 13, .letterSymbols = "~:_[]", .settingsByPage = true, .testTakesOnlyNorm = true};
    const struct {
        const char* status;
        int percCorrect;
    } cases[] = {{"Oefenen", 80}, {"Toetsen", 95}};
    for (const auto& c : cases) {
        install->updateSettings(kPupil, {{"Status", c.status}});
        const ListSettings s = load(byPage, 8004);
        EXPECT_EQ(s.screen, 16) << c.status;
        // Stays 2 in the test as well. ToetsMaxItems is 1 in this record, so a 1 here would mean
        // that the test fields were read for more than the norm.
        EXPECT_EQ(s.itemCount, 2) << c.status;
        EXPECT_EQ(s.skipWordCount, 4) << c.status;
        EXPECT_EQ(s.percCorrect, c.percCorrect) << c.status;
    }
}

// First the base is chosen, Ex4DenkTijd = 15 or AllenDenktijd = 25, then the adaptation is added
// if it is switched on. The pupil's delta of -2 times the step of 2 takes off 4 seconds: 15
// becomes 11 and 25 becomes 21.
TEST_F(ListDatabaseTest, ThinkingTimeFromTheScreenOrForAll) {
    const struct {
        bool useAll;
        bool adapt;
        int expected;
    } cases[] = {{false, false, 15}, {true, false, 25}, {false, true, 11}, {true, true, 21}};
    CorrectThinkingTimeStep = 2;
    for (const auto& c : cases) {
        install->updateSettings(kPupil, {{"UseAllenDenktijd", c.useAll}});
        DoAdaptThinkingTime = c.adapt;
        EXPECT_EQ(load(kFillIn, -1).denkTijd, c.expected) << c.useAll << c.adapt;
    }
}

TEST_F(ListDatabaseTest, AScreenWithoutAThinkingTimeFieldHasNoTimeLimit) {
    // The exercise's screen 3 has no field Ex3DenkTijd; the name is checked before use.
    const ListScreen timedColumn{.screen = 3,
                                 .letterSymbols = kColumn.letterSymbols,
                                 .euroForF = true,
                                 .maxItemsCap = 10,
                                 .timed = true};
    const ListSettings s = load(timedColumn, 8003);
    EXPECT_TRUE(s.missing.isEmpty());
    // Zero stands for no time limit, so a timed screen without the field still runs.
    EXPECT_EQ(s.denkTijd, 0);
    // The smallest of the field's 2, the three sums in the list and the cap of 10.
    EXPECT_EQ(s.itemCount, 2) << "Ex3MaxItems";
}

// Each case breaks one link in the chain from pupil to settings record, exercise, sums and item
// count, and expects the text for that link. A pupil without a settings record is reported just
// like a pupil who does not exist.
TEST_F(ListDatabaseTest, WhatIsMissingIsSaidAndNothingIsWritten) {
    install->pupil(602, "Zonder"); // without a settings record
    const struct {
        int pupil;
        int exercise;
        QVariantMap settings;
        Missing missing;
    } cases[] = {
        {4242, -1, {}, Missing::Pupil},
        {602, -1, {}, Missing::Pupil}, // no settings record
        {kPupil, 9999, {}, Missing::Exercise},
        {kPupil, 8002, {}, Missing::Sums},
        {kPupil, 8001, {{"Ex4MaxItems", 0}}, Missing::ItemCount},
        // A negative count, which the teacher's form refuses, means no items as 0 does.
        {kPupil, 8001, {{"Ex4MaxItems", -3}}, Missing::ItemCount},
    };
    for (const auto& c : cases) {
        // The change stays in the record for the cases that follow, so the cases that alter
        // Ex4MaxItems stand last. Placed earlier, they could make a later case fail for the wrong
        // reason.
        if (!c.settings.isEmpty())
            install->updateSettings(kPupil, c.settings);
        const ListSettings s = load(kFillIn, c.exercise, c.pupil);
        EXPECT_EQ(s.missing, MissingText(c.missing)) << c.pupil << " " << c.exercise;
        // However the load fails, the run has no items to offer.
        EXPECT_EQ(s.itemCount, 0);
    }
    EXPECT_EQ(install->resultCount(), 0);
}

// One write() touches two places: it adds a results row and updates the pupil's settings record.
// The outcome carries what the game knows; the exercise's number, map, page and name are not in it
// and come from the preceding load().
TEST_F(ListDatabaseTest, TheEndKeepsTheRowThePersonalSumsAndShowTimer) {
    load(kFillIn, 8001);
    ListOutcome out;
    out.itemCount = 3;
    out.correctCount = 1;
    out.percCorrect = 33;
    out.resultsOK = false;
    out.bt = 1;
    out.status = "Oefenen";
    out.denkTijd = "15";
    out.herkansingen = 3;
    out.report = "{h}Ontbrekend deel - 2-3-2026\r\n3 + [4] = 7 ";
    // Notes one error, the sum with its gap left open and the wrong answer 3. It is handed over as
    // a change, separately from the personalSums text.
    out.personalSumsChanges.add(plist, "9 - = 5", "3");
    // showTimer is stored because this flag is set; the record held true before, so the false read
    // back below proves the write.
    out.storeShowTimer = true;
    out.showTimer = false;
    // 95000 ms is 95 seconds, which the row must hold as 0:01:35.
    clock.advance(95000);
    // An empty string means success; otherwise the text names the part that failed.
    EXPECT_EQ(data->write(out), "");

    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExerciseNo"].toInt(), 8001);
    EXPECT_EQ(row["ExerciseMapNo"].toInt(), 70);
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 4);
    EXPECT_EQ(row["ExerciseName"].toString(), "2. Ontbrekend deel");
    EXPECT_EQ(row["ItemCount"].toInt(), 3);
    EXPECT_EQ(row["CorrectCount"].toInt(), 1);
    EXPECT_EQ(row["PercCorrect"].toInt(), 33);
    EXPECT_FALSE(row["ResultsOK"].toBool());
    EXPECT_EQ(row["BT"].toInt(), 1);
    EXPECT_EQ(row["Status"].toString(), "Oefenen");
    EXPECT_EQ(row["DenkTijd"].toString(), "15");
    EXPECT_EQ(row["Herkansingen"].toInt(), 3);
    // The exercise record keeps this setting as a boolean, the results row as a word.
    EXPECT_EQ(row["WillekeurigeVolgorde"].toString(), "nee");
    EXPECT_EQ(row["WorkedTime"].toTime(), QTime(0, 1, 35));
    EXPECT_EQ(row["Report"].toString(), out.report);
    const QVariantMap settings = install->settingsOf(kPupil);
    // The fields follow the schema given to TPList: one error, the sum, the date, the answer given
    // and a last count of 1, each closed by a bar and the row by a line end.
    EXPECT_EQ(settings["PersonalSums"].toString(), "1|9 - = 5|2-3-2026|3|1|\r\n");
    EXPECT_FALSE(settings["ShowTimer"].toBool());
    EXPECT_EQ(settings["ExerciseNo"].toInt(), 8001) << "the level rules move the pupil, not we";
}

// The first of the two writes fails. The settings record must then stay untouched, or the personal
// sums would tell of a run that has no results row.
TEST_F(ListDatabaseTest, ARowThatCannotBeWrittenLeavesTheSettingsRecordAlone) {
    load(kFillIn, 8001);
    // Another program holds the results table exclusively.
    db::Table results(install->session(), "Vennolt", "results");
    // Must be set before open(), which is when the table is claimed.
    results.setExclusive(true);
    results.open();
    ListOutcome out;
    out.personalSumsChanges.add(plist, "9 - = 5", "3");
    out.storeShowTimer = true;
    const QString failure = data->write(out);
    EXPECT_TRUE(failure.startsWith("results row: ")) << failure.toStdString();
    // Lets go of the table before the builder counts its rows.
    results.close();
    EXPECT_EQ(install->resultCount(), 0);
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), "");
}

// Here the second write fails, after the results row was already added. write() must undo that
// row, so that the two records are kept together or not at all.
TEST_F(ListDatabaseTest, ASettingsRecordThatCannotBeWrittenTakesTheRowBack) {
    load(kFillIn, 8001);
    // The teacher program edits the pupil's settings at this moment.
    db::Table psettings(install->session(), "Vennolt", "psettings");
    psettings.open();
    ASSERT_TRUE(psettings.locate("PupilNo", {kPupil}));
    // An edit that is begun and not posted holds the record, which is what makes write() fail.
    psettings.edit();
    ListOutcome out;
    out.personalSumsChanges.add(plist, "9 - = 5", "3");
    const QString failure = data->write(out);
    EXPECT_TRUE(failure.startsWith("settings record: ")) << failure.toStdString();
    // Drops the edit without storing anything, so the empty PersonalSums checked below is the
    // value from before the run.
    psettings.cancel();
    psettings.close();
    EXPECT_EQ(install->resultCount(), 0) << "the row went with the failed record";
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), "");
}

// With leaveSettingsRecord the results row is still written but the settings record is passed
// over. Without it, the empty personalSums in the outcome could replace what another program
// stored in the meantime.
TEST_F(ListDatabaseTest, AGameThatReadsNoSettingsLeavesTheRecordAsAnotherProgramLeftIt) {
    load(kFillIn, 8001);
    // Comes after load() on purpose: the run knows nothing of this change.
    install->updateSettings(kPupil, {{"PersonalSums", "1|2 + 2 = |2-3-2026|5|1|\r\n"}});
    ListOutcome out;
    out.status = "Oefenen";
    out.personalSums = ""; // as read at the start
    out.leaveSettingsRecord = true;
    EXPECT_EQ(data->write(out), "");
    EXPECT_EQ(install->resultCount(), 1);
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(),
              "1|2 + 2 = |2-3-2026|5|1|\r\n");
}

// With readsMaxItems off no item field is consulted and the count is the whole list, here 3.
// keepsListOrder has to win over the exercise's own shuffle setting, which is why that is switched
// on first.
TEST_F(ListDatabaseTest, AGameThatCountsItsOwnItemsTakesTheWholeListInItsOrder) {
    install->exercise(8004, 70, 4, 5, "Paren", 54, 811);
    {
        // The inner block ends the table's life before load() reads the same exercise.
        db::Table exer(install->session(), "Vennolt", "exer");
        exer.open();
        ASSERT_TRUE(exer.locate("ExerciseNo", {8004}));
        exer.edit();
        // Asks for a random order, so the unchanged order checked below is due to the screen's
        // option.
        exer["WillekeurigeVolgorde"].setBoolean(true);
        exer.post();
    }
    const ListScreen pairs{.screen = 54,
                           .letterSymbols = "%()f,><x:+-= _{}[]?*/,",
                           .readsMaxItems = false,
                           .keepsListOrder = true};
    const ListSettings s = load(pairs, 8004);
    EXPECT_EQ(s.missing, "");
    EXPECT_EQ(s.items, (QStringList{"3 + [4] = 7", "9 - [4] = 5", "[6] + 2 = 8"}));
    EXPECT_EQ(s.itemCount, 3);
}

TEST_F(ListDatabaseTest, AScreenReadsOnlyTheSettingsItHas) {
    // The splitting table has no tries, the stacks no norm and no tries, the pairs and
    // five in a row no settings of their own in practice.
    for (int screen : {30, 31, 54, 55}) {
        // A new log for each screen, so a warning from one is not blamed on the next.
        WarningLog log;
        // As the games read: the pairs and five in a row count their own items.
        const bool ownCount = screen >= 54;
        const ListSettings s = load(ListScreen{.screen = screen,
                                               .letterSymbols = "%()f,><x:+-= _{}[]?*/,",
                                               .readsMaxItems = !ownCount,
                                               .keepsListOrder = ownCount},
                                    8001);
        EXPECT_TRUE(s.missing.isEmpty()) << screen;
        EXPECT_TRUE(WarningLog::lines().isEmpty())
            << screen << " " << WarningLog::lines().join("; ").toStdString();
    }
}

// A field that the screen should have but the table lacks does not stop the load: it reads as 0
// and leaves exactly one warning, with the screen and the field in it.
TEST_F(ListDatabaseTest, ASettingTheScreenHasThatAnOlderDatabaseLacksIsTold) {
    install->session().database("Vennolt").exec("ALTER TABLE psettings DROP COLUMN "
                                                "Ex4SkipWordCount");
    // Started after the column is dropped, so it holds only what load() says.
    WarningLog log;
    const ListSettings s = load(kFillIn, 8001);
    EXPECT_EQ(s.skipWordCount, 0);
    EXPECT_EQ(WarningLog::lines(), QStringList{"exc_4 no settings field Ex4SkipWordCount"});
}
