/*
 * Checks how lines of status records become the progress per module and the detail list of a
 * pupil. A line holds the sum, the count of correct answers, the answers, a planned flag and the
 * times offered, split by "|". Standings come from counting the lines that reach the norm, either
 * on given lines or through the files of a pupil; the detail sorts and colours the same lines.
 * Modules, settings and standings are matched by their position in the list, so their order
 * matters throughout.
 */
#include "teacher/presentation/AutomationOverview.h"
#include "foundation/lists/XStringList.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Status lines: mastered records with count `count`, the rest with an empty count as the
// tables module seeds them.
QStringList statusLines(int records, int mastered, int count, const QString& empty = {}) {
    // With count 2 the first mastered record is "0 + 1 = [1]|2|1|0|2|"; one not mastered has the
    // empty text in the second and fifth fields.
    QStringList lines;
    for (int i = 0; i < records; ++i)
        lines << QStringLiteral("%1 + 1 = [%2]|%3|%2|0|%4|")
                     .arg(i)
                     .arg(i + 1)
                     .arg(i < mastered ? QString::number(count) : empty)
                     .arg(i < mastered ? QString::number(count) : empty);
    return lines;
}

} // namespace

// The percentage is taken of the module's total, not of the lines present: 30 mastered of 121
// gives 25, though all 30 lines are mastered. The bar is three times the rounded percentage, so 34
// of 42 gives 81 and 243. A count equal to the norm is enough, and "x" does not reach it.
TEST(AutomationOverview, PercentBarAndInfoPerModule) {
    struct {
        int records, mastered, norm, percCorrect, total;
        QString empty;
        ModuleStanding expected;
    } cases[] = {
        {42,
         21,
         2,
         80,
         42,
         {},
         {50, 150, "50%", "De leerling is nog niet klaar met de eindtraining."}},
        {42, 34, 2, 80, 42, {}, {81, 243, "81%", "Deze sommen zijn afgerond."}},
        {30,
         30,
         2,
         80,
         121,
         {},
         {25, 75, "25%", "De leerling is nog niet klaar met de eindtraining."}},
        // 1 of 8 is 12.5 %, halved to the even 12; the seeded empty counts read as 0.
        {8, 1, 1, 0, 8, QString(), {12, 36, "12%", "Deze sommen zijn afgerond."}},
        {121,
         0,
         1,
         80,
         121,
         "x",
         {0, 0, "0%", "De leerling is nog niet klaar met de eindtraining."}},
        {0, 0, 1, 80, 42, {}, {0, 0, "0%", "De leerling is nog niet klaar met de eindtraining."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StandingOf(statusLines(c.records, c.mastered, c.norm, c.empty), c.norm,
                             c.percCorrect, c.total),
                  c.expected)
            << c.records << " " << c.mastered;
}

TEST(AutomationOverview, ModulesInPanelOrder) {
    QStringList prefixes;
    QList<int> totals;
    for (const OverviewModule& m : OverviewModules()) {
        prefixes << m.statusFilePrefix;
        totals << m.totalSumCount;
    }
    EXPECT_EQ(prefixes,
              QStringList({"sltot5", "sltot10", "sltot20", "slover10", "sltot100", "sltom"}));
    // These totals are what the percentages are divided by, so a changed total shifts the progress
    // shown for that module.
    EXPECT_EQ(totals, QList<int>({42, 132, 100, 72, 100, 121}));
    EXPECT_EQ(OverviewModules()[0].percCorrectField, "Ex44PercCorrect");
    EXPECT_EQ(OverviewModules()[5].sumCorrectNormField, "Ex5SumCorrectNorm");
    EXPECT_EQ(OverviewModules()[3].detailTitle,
              "Detailoverzicht optellen en aftrekken tot 20 (over tiental)");
}

TEST(AutomationOverview, MissingFilesAndPupilsWithoutSettingsShowNotBegun) {
    QTemporaryDir dir;
    // The folder has to exist before the status list is saved.
    ASSERT_TRUE(QDir(dir.path()).mkpath("lst"));
    TXStringList tot5(QStringLiteral("SumStr|CCorrectInTime|UitkomstStr|IsPlanned|CAangeboden|"));
    tot5 << statusLines(42, 21, 2);
    // Module 0 is the one that gets a file for pupil 7; the other five have none.
    ASSERT_TRUE(tot5.SaveToFile(automation::StatusListPath(dir.path(), OverviewModules()[0], 7)));
    const QList<PupilModuleSettings> settings(6, PupilModuleSettings{2, 80});

    const QList<ModuleStanding> standings = PupilStandings(dir.path(), 7, true, settings);
    ASSERT_EQ(standings.size(), 6);
    EXPECT_EQ(standings[0].percent, 50);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(standings[i], ModuleStanding{});
        // A missing file reads as not begun, while a list without lines, in the first test, reads
        // as not yet finished; both show 0%.
        EXPECT_EQ(standings[i].infoText, "De leerling is nog niet aan de eindtraining begonnen.");
        EXPECT_EQ(standings[i].percentText, "0%");
    }
    // Without settings even module 0, whose file is still there, counts as not begun, and the
    // settings list may be empty.
    for (const ModuleStanding& s : PupilStandings(dir.path(), 7, false, {}))
        EXPECT_EQ(s, ModuleStanding{});
}

TEST(AutomationOverview, DetailRowsMostOfferedFirstWithColours) {
    // With norm 2 the count of 2 turns green and the count of 1 yellow, while "x" and an empty
    // count stay white. The rows are sorted by the last field, 7, 3, 1 and then empty, and the
    // count is shown as it was written.
    const QStringList lines = {"3 + 1 = [4]|2|4, 4|0|3|", "2 + 2 = [4]|1|5, 4|0|7|",
                               "1 + 1 = [2]||||", "0 + 5 = [5]|x|5|0|1|"};
    const AutomationDetail detail = DetailOf(lines, 2);
    EXPECT_EQ(detail.countText, "Aantal sommen: 4");
    const QList<DetailRow> expected = {
        {"1", "2 + 2 =", "5, 4", "7", DetailColour::Yellow},
        {"2", "3 + 1 =", "4, 4", "3", DetailColour::Green},
        {"x", "0 + 5 =", "5", "1", DetailColour::White},
        {"", "1 + 1 =", "", "", DetailColour::White},
    };
    EXPECT_EQ(detail.rows, expected);
    EXPECT_EQ(DetailHeader(),
              QStringList({"Status", "Som", "Antwoorden", "Aantal keren aangeboden"}));

    QTemporaryDir dir;
    // A file that is not there gives an empty count text, not a count of 0.
    const AutomationDetail none = LoadDetail(dir.filePath("lst/sltot51.lst"), 2);
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_TRUE(none.countText.isEmpty());
}
