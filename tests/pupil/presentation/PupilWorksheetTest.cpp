/*
 * Checks how a pupil's current exercise becomes a text file to print from, and when that is
 * refused. Each test seeds an installation, prepares the sheet in a temporary folder and then
 * looks at the returned refusal and at the files left there. A success leaves only the finished
 * sheet; a refusal for the seeded pupil leaves nothing, not even an older sheet.
 */
#include "pupil/presentation/PupilWorksheet.h"

#include "platform/text/Win1252.h"
#include "tests/support/InstallationBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

class PupilWorksheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        school.group(1, "5a").pupil(7, "Anna",
                                    {.group = 1, .lastName = "Vries", .inBetween = "de"});
        school.map(3, "Klok en sommen");
        // One exercise per outcome: 31 can be printed, 32 uses a screen that gives no worksheet,
        // 33 has a list without sums, and 34 names a list that does not exist.
        school.exercise(31, 3, 1, 2, "Hele uren", 15, 200)
            .exercise(32, 3, 2, 3, "Spel", 33, 200)
            .exercise(33, 3, 3, 4, "Leeg", 4, 201)
            .exercise(34, 3, 4, 5, "Geen lijst", 4, 999);
        school.sumList(200, {"{h}Hele uren", "", "3 uur = [3:00]", "5 uur = [5:00]"})
            .sumList(201, {"{h}Kop", "", "{i}sub"});
        school.settings(7, {{"ExerciseMapNo", 3}, {"ExerciseNo", 31}});
    }
    WorksheetPreparation prepare(int pupilNo) {
        return PreparePupilWorksheet(school.session(), pupilNo, dir.filePath("sheet.txt"),
                                     dir.filePath("sheet.tmp"));
    }
    // Looks at the whole folder, so a forgotten temporary file is noticed as well.
    QStringList leftFiles() const { return QDir(dir.path()).entryList(QDir::Files); }

    test::InstallationBuilder school;
    QTemporaryDir dir;
};

TEST_F(PupilWorksheetTest, AClockExerciseGivesTheHandOverFile) {
    const WorksheetPreparation prep = prepare(7);
    EXPECT_FALSE(prep.refusal);
    EXPECT_EQ(prep.fullName, "Anna de Vries");
    // First the screen number 15, then level 2, then the title, then the sums. The heading and the
    // empty line of the list are not taken over.
    EXPECT_EQ(readWin1252Lines(dir.filePath("sheet.txt")),
              QStringList({"15", "2",
                           "Vennolt van oefeningenmap \"Klok en sommen\", oefening 2. Hele uren.",
                           "3 uur = [3:00]", "5 uur = [5:00]"}));
    EXPECT_EQ(leftFiles(), QStringList({"sheet.txt"})) << "sheet.tmp is gone";
}

TEST_F(PupilWorksheetTest, TheRefusalsLeaveNoFile) {
    // The order of the rows matters, because they all change the same settings record. The map set
    // to 9 in the third row is put back to 3 in the fourth, and the last two rows rely on that.
    const struct {
        const char* what;
        int pupilNo;
        QVariantMap settings;
        const char* message;
    } cases[] = {
        {"no settings record", 8, {}, "Er is nog geen niveau ingesteld voor Bram."},
        {"exercise not found", 7, {{"ExerciseNo", 77}}, "Ik kan geen sommen vinden."},
        {"map not found",
         7,
         {{"ExerciseNo", 31}, {"ExerciseMapNo", 9}},
         "Ik kan geen sommen vinden."},
        {"screen 33",
         7,
         {{"ExerciseMapNo", 3}, {"ExerciseNo", 32}},
         "Ik kan geen werkblad maken voor jouw oefening."},
        {"only headings", 7, {{"ExerciseNo", 33}}, "De sommenlijst is leeg."},
        {"list not found", 7, {{"ExerciseNo", 34}}, "De sommenlijst is leeg."},
    };
    school.pupil(8, "Bram", {.group = 1});
    for (const auto& c : cases) {
        // Puts an empty sheet in place first, as if left by an earlier print, so the check below
        // proves that a refusal removes it.
        QFile stale(dir.filePath("sheet.txt"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.close();
        if (!c.settings.isEmpty())
            school.updateSettings(7, c.settings);
        const WorksheetPreparation prep = prepare(c.pupilNo);
        EXPECT_EQ(prep.refusal.value_or("-"), c.message) << c.what;
        if (c.pupilNo == 7)
            EXPECT_EQ(leftFiles(), QStringList()) << c.what;
    }
}

} // namespace
