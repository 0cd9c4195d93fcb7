// The child's own views read the same on SQLite and PostgreSQL: the progress snapshot and a
// turn's mistakes, the diplomas, the worksheet's hand-over, and the log lines they write.
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "platform/text/Win1252.h"
#include "pupil/presentation/ProgressView.h"
#include "pupil/presentation/PupilHomeDisk.h"
#include "pupil/presentation/PupilWorksheet.h"
#include "pupil/presentation/SelfPrintDiploma.h"
#include "tests/platform/db/DbTestEnv.h"

#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// Seeds one small installation on the engine under test. Product and central tables are created
// first, then one pupil with settings, two exercises, one word list and nine turns, so that the
// single test can predict each number it reads back.
class OwnViewEngines : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The base set-up may skip or fail, and a fatal failure returns only from the function it
        // occurs in. Without this check the lines below would use a database and session that were
        // not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        // Kept as a plain pointer, because the test writes its log records through this database
        // later on.
        central = &place->make(*session, kCentralAlias);
        for (const db::TableDef& def : CentralTables())
            central->createTable(def);
        add(kCentralAlias, "pupils",
            {{"PupilNo", 7}, {"PupilMapNo", 1}, {"FirstName", "Anna"}, {"LastName", "Bakker"}});
        add(kProductAlias, "psettings",
            {{"PupilNo", 7},
             {"ExerciseMapNo", 3},
             {"ExerciseNo", 32},
             {"TafelsGehaald", true},
             {"Ex5PercCorrect", 91}});
        add(kProductAlias, "emaps", {{"ExerciseMapNo", 3}, {"Name", "Tafels"}});
        // The page number becomes the level: exercise 31 gets 10 and exercise 32 gets 20. The
        // settings point at 32, so a current level of 20 is expected.
        for (int no : {31, 32})
            add(kProductAlias, "exer",
                {{"ExerciseNo", no},
                 {"ExerciseMapNo", 3},
                 {"OrderNo", no},
                 {"Page", (no - 30) * 10},
                 {"ExercisePageNo", 5},
                 {"WordListNo", 200},
                 {"Name", QStringLiteral("Tafel %1").arg(no)}});
        // One heading line and one sum, to show that the worksheet takes over the sum only.
        add(kProductAlias, "lists", {{"WordListNo", 200}, {"Lines", "{h}Kop\r\n2 x 3 = [6]"}});
        // Nine turns are one more than the snapshot's list of eight holds, so the oldest must drop
        // out. Turns 3, 6 and 9 are passed.
        for (int i = 1; i <= 9; ++i)
            add(kProductAlias, "results",
                {{"ResultNo", i},
                 {"PupilNo", 7},
                 {"ExerciseMapNo", 3},
                 {"ExerciseNo", 31},
                 {"ExercisePageNo", 5},
                 {"ResultsOK", i % 3 == 0},
                 {"ExerciseName", "Tafel 31"},
                 {"Report", "{w}2 x 7 = [14] 12"}});
    }

    // Writes one row: append starts it, the fields are filled by name, and post stores it. Columns
    // that are not named are left unset.
    void add(const QString& alias, const char* table, const QVariantMap& fields) {
        db::Table t(*session, alias, QString::fromLatin1(table));
        t.open();
        t.append();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            t[it.key()].setValue(it.value());
        t.post();
    }

    db::Database* central = nullptr;
};

TEST_P(OwnViewEngines, ReadTheViewsAndWriteTheirLogLines) {
    const ProgressSnapshot s = ReadProgressSnapshot(*session, 7);
    EXPECT_EQ(s.turnCount, 9);
    ASSERT_EQ(s.lastTurns.size(), 8);
    // The list runs from old to new: of turns 1 to 9 the last eight are 2 to 9, so 2 comes first.
    EXPECT_EQ(s.lastTurns.first().resultNo, 2);
    EXPECT_EQ(s.turnPoints.size(), 9);
    EXPECT_EQ(s.currentLevel, 20);
    // Nine turn points plus one for the current level.
    EXPECT_EQ(ChartPoints(s).size(), 10);
    const std::optional<TurnMistakes> turn = ReadTurnMistakes(*session, 4);
    ASSERT_TRUE(turn);
    // The {w} mark and the [14] slot are cut out of "{w}2 x 7 = [14] 12". The spaces on both sides
    // of the slot stay, hence two spaces before 12.
    EXPECT_EQ(MistakeLines(turn->report, turn->afgebroken), QStringList({"2 x 7 =  12"}));

    const PupilDiplomas diplomas = ReadPupilDiplomas(*session, 7);
    // The tables diploma stands at index 4 in this list, next to its percentage of 91. In the
    // progress snapshot's own list the same setting shows up at index 5.
    EXPECT_EQ(diplomas.earned, QList<bool>({false, false, false, false, true, false}));
    EXPECT_EQ(diplomas.percentages.at(4), "91");

    QTemporaryDir dir;
    const WorksheetPreparation prep =
        PreparePupilWorksheet(*session, 7, dir.filePath("sheet.txt"), dir.filePath("sheet.tmp"));
    EXPECT_FALSE(prep.refusal);
    // The first three lines describe the exercise, so the sums start at index 3.
    EXPECT_EQ(readWin1252Lines(dir.filePath("sheet.txt")).mid(3), QStringList({"2 x 3 = [6]"}));

    // The actions go in one after the other, and the expected list below relies on reading them
    // back in that order.
    for (const QString& action : {kProgressLogAction, kWorksheetLogAction,
                                  DiplomaLogAction(*DiplomaRowOf(5)), StickMadeLogAction("STICK")})
        AddLogRecord(*central, 7, action);
    db::Table log(*session, kCentralAlias, "log");
    log.open();
    QStringList actions;
    for (log.first(); !log.eof(); log.next())
        actions << log["Action"].asString();
    EXPECT_EQ(actions, QStringList({"bekijkt de vooruitgang", "werkblad afgedrukt",
                                    "drukt het diploma voor de tafels af",
                                    "huiswerk usb-stick gemaakt op STICK:"}));
}

// A TEST_P body is only a pattern. Without an instantiation of the suite it would not run at all.
VNT_ENGINE_SUITE(OwnViewEngines);

} // namespace
