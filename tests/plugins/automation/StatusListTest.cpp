/*
 * Checks the status list and its helpers directly, without the plug-in host. Most list tests set
 * records as text, with bars between the fields and CR LF between the records, run one operation
 * and compare the whole text, so that an unwanted change in another field or record shows too. The
 * norm given to the constructor decides when a record counts as mastered, and percentages,
 * practice items and colours all follow from it. The remaining tests cover the module table, the
 * default sums and the plug-in frame's call guard, exercise name and worked time.
 */
#include "plugins/automation/core/StatusList.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/frame/PluginEntry.h"
#include "plugins/frame/ResultsRow.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::automation;
using namespace vnt::plugin;

// Halves decide the cases: 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and goes up to 38,
// 27 of 200 is 13.5 and gives 14. A whole of 0 gives 0 instead of a division by zero.
TEST(RoundPercent, HalvesGoToTheEvenNeighbour) {
    const struct {
        int part, whole, expected;
    } cases[] = {{1, 8, 12}, {3, 8, 38}, {5, 7, 71}, {27, 200, 14},
                 {0, 0, 0},  {3, 0, 0},  {8, 8, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundPercent(c.part, c.whole), c.expected) << c.part << "/" << c.whole;
}

// Underscores and bars become blanks, runs of blanks shrink to one and the ends are trimmed, so a
// word of only such signs ends up empty. The cell id drops the blanks and the answer; the cell
// text drops the answer only.
TEST(SumLines, NormalisedAndTurnedIntoMatrixCells) {
    EXPECT_EQ(normalizeSumLine("  30_+_4 = [34] "), "30 + 4 = [34]");
    EXPECT_EQ(normalizeSumLine("30  + 4 = [34]"), "30 + 4 = [34]");
    EXPECT_EQ(normalizeSumLine(" _ "), "");
    // The list's separator is a blank in a sum, so a test can always keep its record.
    EXPECT_EQ(normalizeSumLine("30 | 4 = [34]"), "30 4 = [34]");
    EXPECT_EQ(normalizeSumLine("7|+|8 = [15]"), "7 + 8 = [15]");
    EXPECT_EQ(normalizeSumLine(" | "), "");
    TStatusList list(2);
    EXPECT_EQ(list.PrepareTest({"1 | 2 = [3]", "|"}), QStringList{"1 2 = [3]"});
    EXPECT_EQ(list.RecordCount(), 1);
    EXPECT_EQ(matrixCellId("30 + 4 = [34]"), "30+4");
    EXPECT_EQ(matrixCellId("3 x 4 = [12]"), "3x4");
    EXPECT_EQ(matrixCellText("30 + 4 = [34]"), "30 + 4");
}

namespace {
// The last record gets no line end here, while Text() closes every record with one; expected texts
// therefore end in CR LF.
TStatusList listOf(int norm, const QStringList& records) {
    TStatusList list(norm);
    list.SetText(records.join("\r\n"));
    return list;
}
} // namespace

// With a norm of 2 the counts 2, 3 and 5 are mastered: 3 of 8 is 37.5, rounded to 38.
// CheckTotalResults divides by the given total instead of the list's length, hence 3 of 100.
TEST(StatusList, PercentagesOfTheListAndOfTheModule) {
    EXPECT_EQ(TStatusList(2).CheckStatusList(), 0);
    EXPECT_EQ(TStatusList(2).CheckTotalResults(100), 0);
    // 3 of 8 records mastered with a norm of 2; empty and non-numbers count as 0.
    TStatusList list = listOf(2, {"1 + 1 = [2]|2|||1|", "2 + 2 = [4]|3|||1|", "3 + 3 = [6]|5|||1|",
                                  "4 + 4 = [8]|1|||1|", "5 + 5 = [10]||||", "6 + 6 = [12]|x|||",
                                  "7 + 7 = [14]|0|||", "8 + 8 = [16]|1|||"});
    EXPECT_EQ(list.CheckStatusList(), 38);
    EXPECT_EQ(list.CheckTotalResults(100), 3);
    EXPECT_EQ(list.PracticeItems(), QStringList({"4 + 4 = [8]", "5 + 5 = [10]", "6 + 6 = [12]",
                                                 "7 + 7 = [14]", "8 + 8 = [16]"}));
    // Mastered is green, a count above 0 but below the norm is yellow, and an empty count is
    // white.
    const auto colours = list.MatrixColours();
    EXPECT_EQ(colours.value("1+1"), clGreen);
    EXPECT_EQ(colours.value("4+4"), clYellow);
    EXPECT_EQ(colours.value("5+5"), clWhite);
}

// A known sum gets its count set to 0 but keeps its answers and its times offered. The repeated "2
// + 2" stays two items on one record: the first adds it with an empty count, the second finds it
// and sets the 0.
TEST(StatusList, ATestSetsItsSumsBackAndAddsNewOnes) {
    TStatusList list = listOf(1, {"1 + 1 = [2]|4|2, 2||4|"});
    const QStringList items =
        list.PrepareTest({"1 + 1 = [2]", "", "  ", "2_+_2 = [4]", "2 + 2 = [4]"});
    EXPECT_EQ(items, QStringList({"1 + 1 = [2]", "2 + 2 = [4]", "2 + 2 = [4]"}));
    EXPECT_EQ(list.Text(), "1 + 1 = [2]|0|2, 2||4|\r\n2 + 2 = [4]|0||||\r\n");
}

// The look-up ignores case, so the second line finds the first one's record, while the items keep
// both spellings.
TEST(StatusList, LinesDifferingInCaseAreOneRecordButTwoItems) {
    TStatusList list(1);
    const QStringList items = list.PrepareTest({"3 x 4 = [12]", "3 X 4 = [12]"});
    EXPECT_EQ(items.size(), 2);
    EXPECT_EQ(list.RecordCount(), 1);
}

// Only the first "3 X 4" is set to 0; the later double keeps its 5. Ignoring case also holds
// beyond ASCII, as ä finds Ä. A sum met once and not yet known, like "9 + 9", gets a record with
// empty counts.
TEST(StatusList, ATestFindsTheSavedRecordOfASumWhateverItsCase) {
    // A file written by hand may hold a sum twice: the first record is the one that counts,
    // as a look-up of the sum finds it.
    TStatusList list = listOf(2, {"3 X 4 = [12]|3|12||3|", "5 + 5 = [10]|2|||2|",
                                  "3 x 4 = [12]|5|||5|", "Ä + 1 = [2]|4|||4|"});
    const QStringList items = list.PrepareTest({"3 x 4 = [12]", "ä + 1 = [2]", "9 + 9 = [18]"});
    EXPECT_EQ(items, QStringList({"3 x 4 = [12]", "ä + 1 = [2]", "9 + 9 = [18]"}));
    EXPECT_EQ(list.Text(), "3 X 4 = [12]|0|12||3|\r\n5 + 5 = [10]|2|||2|\r\n"
                           "3 x 4 = [12]|5|||5|\r\nÄ + 1 = [2]|0|||4|\r\n9 + 9 = [18]|||||\r\n");
}

TEST(StatusList, AnswersAreCountedAndKept) {
    TStatusList list = listOf(2, {"1 + 1 = [2]|1|||1|"});
    // RecordAnswer names no sum and works on the record found here, so the look-up must come
    // first.
    ASSERT_TRUE(list.LocateSum("1 + 1 = [2]"));
    // A right answer lifts the count from 1 to the norm of 2; the wrong one after it drops the
    // count to 0, not to 1. Both answers are kept, parted by a comma, and the times offered go
    // from 1 to 3.
    list.RecordAnswer("2", true);
    EXPECT_TRUE(list.IsMastered(0));
    list.RecordAnswer("3", false);
    EXPECT_EQ(list.Text(), "1 + 1 = [2]|0|2, 3||3|\r\n");
}

TEST(StatusList, SavingMakesTheListFolderAndLoadingAMissingFileGivesNothing) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/lst/sltot1007.lst";
    TStatusList list = listOf(1, {"1 + 1 = [2]|1|2||1|"});
    ASSERT_TRUE(list.Save(file));
    TStatusList read(1);
    read.Load(file);
    EXPECT_EQ(read.Text(), list.Text());
    // The list still holds the record just read, so this also shows that loading a missing file
    // empties it.
    read.Load(dir.path() + "/lst/none.lst");
    EXPECT_EQ(read.RecordCount(), 0);
}

TEST(AutomationModules, ConstantsOfEveryModule) {
    const struct {
        int page;
        const char* prefix;
        int total;
        const char* denkTijd;
    } cases[] = {{44, "sltot5", 42, "Ex44Denktijd"},    {39, "sltot10", 132, "Ex39Denktijd"},
                 {40, "sltot20", 100, "Ex40DenkTijd"},  {41, "slover10", 72, "Ex41Denktijd"},
                 {45, "sltot100", 100, "Ex45DenkTijd"}, {5, "sltom", 121, "Ex5Denktijd"}};
    for (const auto& c : cases) {
        const AutomationModule* m = findAutomationModule(c.page);
        ASSERT_NE(m, nullptr) << c.page;
        EXPECT_EQ(m->statusFilePrefix, c.prefix);
        EXPECT_EQ(m->totalSumCount, c.total);
        EXPECT_EQ(m->denkTijdField, c.denkTijd);
    }
    EXPECT_EQ(findAutomationModule(4), nullptr);
    // The pupil number follows the prefix directly: "sltot100" and 12 give "sltot10012".
    EXPECT_EQ(statusListFileName("/x/vntnet3", *findAutomationModule(45), 12),
              "/x/vntnet3/lst/sltot10012.lst");
}

// The default sums fill each matrix exactly: distinct cells, right answers, within range.
TEST(AutomationModules, DefaultSumSetsCoverTheirRange) {
    const QRegularExpression form(R"(^(\d+) ([+-]) (\d+) = \[(\d+)\]$)");
    // The limit is the highest number a sum of that page may contain.
    for (const auto& [page, limit] : {std::pair{45, 100}, std::pair{40, 20}}) {
        const QStringList sums = defaultSumSet(page);
        ASSERT_EQ(sums.size(), findAutomationModule(page)->totalSumCount);
        QSet<QString> cells;
        int additions = 0;
        int firstInUpperHalf = 0;
        for (const QString& sum : sums) {
            const auto m = form.match(sum);
            ASSERT_TRUE(m.hasMatch()) << sum.toStdString();
            const int a = m.captured(1).toInt(), b = m.captured(3).toInt(),
                      c = m.captured(4).toInt();
            const bool plus = m.captured(2) == "+";
            additions += plus;
            EXPECT_EQ(c, plus ? a + b : a - b) << sum.toStdString();
            EXPECT_GE(b, 1);
            // The largest number is the answer of an addition but the first term of a subtraction;
            // the maximum of a and c covers both.
            EXPECT_LE(std::max(a, c), limit);
            EXPECT_GE(c, 0);
            // Counts sums by that same largest number: above 50 for page 45, above 10 for page 40.
            // The range should be split about evenly, with 45 to 55 of the 100 sums in the upper
            // half.
            if ((plus ? c : a) > limit / 2)
                ++firstInUpperHalf;
            cells.insert(matrixCellId(sum));
        }
        // A set drops doubles, so equal sizes mean that no two sums share a cell.
        EXPECT_EQ(cells.size(), sums.size());
        EXPECT_EQ(additions, 50);
        EXPECT_NEAR(firstInUpperHalf, 50, 5) << page;
    }
}

// True means the call ran to its end. An exception gives false, also one that is no
// std::exception, such as the thrown 42.
TEST(PluginFrame, NoExceptionLeavesAPluginCall) {
    EXPECT_TRUE(RunPluginCall("exc_test", [] {}));
    EXPECT_FALSE(RunPluginCall("exc_test", [] { throw std::runtime_error("tabel ontbreekt"); }));
    EXPECT_FALSE(RunPluginCall("exc_test", [] { throw 42; }));
}

// An end earlier than the start is taken as past midnight: 23:59 to 0:01 is two minutes.
TEST(PluginFrame, ResultsNameTheExerciseAndTheTimeWorked) {
    EXPECT_EQ(ResultsExerciseName(3, "Tot 100"), "3. Tot 100");
    EXPECT_EQ(WorkedTimeBetween(QTime(9, 0), QTime(9, 12, 30)), QTime(0, 12, 30));
    EXPECT_EQ(WorkedTimeBetween(QTime(23, 59), QTime(0, 1)), QTime(0, 2));
}
