// The rules the list exercises share, as tables of cases.
#include "plugins/lists/core/ListRules.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "plugins/lists/core/Dice.h"
#include "plugins/lists/core/HardestSums.h"
#include "tests/support/SeededRandomSource.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;

// No trimming and no folding of case: a trailing space or other capitals already make it practice.
TEST(ListRules, OnlyTheExactStatusToetsenIsATest) {
    const struct {
        const char* status;
        bool test;
    } cases[] = {{"Toetsen", true},   {"toetsen", false}, {"TOETSEN", false},
                 {"Toetsen ", false}, {"Oefenen", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsTestStatus(c.status), c.test) << c.status;
}

// The second argument says whether it is a test, the third whether a test takes only the norm from
// the Toets fields. Field names are built from the page number, so page 16 gives "Ex16MaxItems".
TEST(ListRules, SettingsFieldsAndLabelsByMode) {
    const ModeFields practice = ModeSettingFields(4, false);
    EXPECT_EQ(practice.maxItems, "Ex4MaxItems");
    EXPECT_EQ(practice.percCorrect, "Ex4PercCorrect");
    EXPECT_EQ(practice.skipWordCount, "Ex4SkipWordCount");
    const ModeFields test = ModeSettingFields(3, true);
    EXPECT_EQ(test.maxItems, "ToetsMaxItems");
    EXPECT_EQ(test.percCorrect, "ToetsPercCorrect");
    EXPECT_EQ(test.skipWordCount, "ToetsSkipWordCount");
    // A family whose test keeps the page's items and tries takes only the norm.
    const ModeFields normOnly = ModeSettingFields(16, true, true);
    EXPECT_EQ(normOnly.maxItems, "Ex16MaxItems");
    EXPECT_EQ(normOnly.percCorrect, "ToetsPercCorrect");
    EXPECT_EQ(normOnly.skipWordCount, "Ex16SkipWordCount");
    // In practice the third argument changes nothing; the norm is the page's own.
    EXPECT_EQ(ModeSettingFields(16, false, true).percCorrect, "Ex16PercCorrect");
    EXPECT_EQ(StatusLabelText(false, "Anna"), "Oefenen Anna");
    // The pupil sees another word for a test than the one stored in the results, so the label text
    // must not be used as a status.
    EXPECT_EQ(StatusLabelText(true, "Anna"), "Turbostand Anna");
    EXPECT_EQ(ResultsStatus(true), "Toetsen");
    EXPECT_EQ(ResultsStatus(false), "Oefenen");
    EXPECT_EQ(ThinkingTimeField(4), "Ex4DenkTijd");
}

// The result is seconds + delta * step, kept between 7 and 300. So 20 - 3 * 2 = 14, while 10 - 6 =
// 4 is raised to 7 and 295 + 6 = 301 is lowered to 300. With the adaptation off the seconds come
// back as they are. The two extreme deltas would overflow an int when multiplied by 2, so the
// product needs a wider type or an earlier bound.
TEST(ListRules, ThinkingTimeAdaptsWithinItsBounds) {
    const struct {
        int seconds;
        bool adapt;
        int delta;
        int step;
        int expected;
    } cases[] = {
        {20, false, -3, 2, 20}, // switched off
        {20, true, 0, 2, 20},           {20, true, -3, 2, 14},  {10, true, -3, 2, 7},
        {20, true, 3, 2, 26},           {295, true, 3, 2, 300}, {5, true, -1, 1, 7},
        {20, true, -2147483647, 2, 7}, // no overflow on a wild delta
        {20, true, 2147483647, 2, 300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdaptedThinkingTime(c.seconds, c.adapt, c.delta, c.step), c.expected)
            << c.seconds << " " << c.delta;
}

// Milliseconds are first cut to whole seconds: 9999 ms counts as 9 of 10 seconds, so 90 and not
// 99. The percentage itself is cut too (1 of 3 gives 33) and may pass 100, as 15 of 10 seconds
// gives 150. A thinking time of zero or less gives 0.
TEST(ListRules, ThinkingTimePercentCountsWholeSecondsAndNeverDividesByZero) {
    const struct {
        qint64 ms;
        int denkTijd;
        int percent;
    } cases[] = {{0, 10, 0},       {999, 10, 0},  {1000, 10, 10}, {9999, 10, 90}, {10000, 10, 100},
                 {15000, 10, 150}, {1000, 3, 33}, {5000, 0, 0},   {5000, -4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ThinkingTimePercent(c.ms, c.denkTijd), c.percent) << c.ms << " " << c.denkTijd;
    EXPECT_TRUE(IsUntimed(0));
    EXPECT_FALSE(IsUntimed(1));
}

// Underscores become spaces, and lines with nothing left after that are dropped. The order of the
// sums is kept.
TEST(ListRules, ReadingTheSums) {
    const QStringList words = {"3_+_4_=_[7]",
                               "___",
                               "   ",
                               "5 + 5 = [10]",
                               "",
                               "f 2 + f 3 = [f 5]",
                               "kosten f 2 of f 3 = [f 5]"};
    EXPECT_EQ(SumItems(words), (QStringList{"3 + 4 = [7]", "5 + 5 = [10]", "f 2 + f 3 = [f 5]",
                                            "kosten f 2 of f 3 = [f 5]"}));
    // With the second argument set, an "f" becomes a euro sign only where it stands between
    // spaces. The one at the start of a line, the one after a bracket and the last letter of "of"
    // therefore stay.
    EXPECT_EQ(
        SumItems(words, true),
        (QStringList{"3 + 4 = [7]", "5 + 5 = [10]", QString::fromUtf8("f 2 + \u20ac 3 = [f 5]"),
                     QString::fromUtf8("kosten \u20ac 2 of \u20ac 3 = [f 5]")}));
    // The euro sign and the digits are added to whatever symbols a screen names; "_[]" contains
    // neither.
    EXPECT_TRUE(ListLetterSymbols("_[]").contains(QChar(0x20AC)));
    EXPECT_TRUE(ListLetterSymbols("_[]").contains("0123456789"));
}

// The smallest of the setting, the length of the list and the cap, never below zero. A cap of -1
// means none: 12 asked from 14 sums gives 10 under a cap of 10, and 20 asked from 8 sums without a
// cap gives 8.
TEST(ListRules, ItemCount) {
    const struct {
        int maxItems;
        int list;
        int cap;
        int count;
    } cases[] = {{20, 8, -1, 8}, {5, 8, -1, 5},  {0, 8, -1, 0}, {12, 14, 10, 10},
                 {12, 7, 10, 7}, {-3, 8, -1, 0}, {20, 0, 10, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RunItemCount(c.maxItems, c.list, c.cap), c.count) << c.maxItems << " " << c.list;
}

// A finished run is written, and 0 of 0 counts as finished. With nothing done, Stop always aborts.
// In between, at 3 of 8, it depends on canAbort: abort if allowed, otherwise only advise the pupil
// and stay.
TEST(ListRules, StopDecision) {
    const struct {
        int done;
        int count;
        bool canAbort;
        StopDecision decision;
    } cases[] = {
        {8, 8, false, StopDecision::WriteAndClose}, {0, 0, false, StopDecision::WriteAndClose},
        {0, 8, false, StopDecision::AbortAndClose}, {3, 8, true, StopDecision::AbortAndClose},
        {3, 8, false, StopDecision::Advise},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.decision, DecideStop(c.done, c.count, c.canAbort)) << c.done << "/" << c.count;
}

// Exact halves go to the even neighbour: 12.5 becomes 12, 37.5 becomes 38 and 62.5 becomes 62.
// Ordinary rounding up would give 13 and 63 for the first and last. A run of 0 items gives 0
// instead of a division by zero.
TEST(ListRules, ResultPercentHalvesToEvenAndThePassMark) {
    const struct {
        int correct;
        int count;
        int percent;
    } cases[] = {{1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {8, 8, 100}, {0, 8, 0}, {0, 0, 0}, {2, 3, 67}};
    for (const auto& c : cases)
        EXPECT_EQ(ResultPercent(c.correct, c.count), c.percent) << c.correct << "/" << c.count;
    // The norm itself is enough to pass.
    EXPECT_TRUE(ResultPassed(80, 80));
    EXPECT_FALSE(ResultPassed(79, 80));
}

// The mark in braces at the start of a line tells its kind; a right answer has none. The exact
// texts matter because they are stored in the results row.
TEST(ListRules, ReportLinesAndTheReportSwitch) {
    EXPECT_EQ(ReportHeader("Ontbrekend deel", QDate(2026, 3, 2)), "{h}Ontbrekend deel - 2-3-2026");
    EXPECT_EQ(HelpLine("Anna"), "{i}Anna vraagt om uitleg van de oefening");
    EXPECT_EQ(RightLine("3 + [4] = 7", "5 6"), "3 + [4] = 7 5 6");
    EXPECT_EQ(SkippedLine("3 + [4] = 7", "5 6 8"), "{w}3 + [4] = 7 5 6 8 (overgeslagen)");
    EXPECT_EQ(LateLine("3 + [4] = 7"), "{w}3 + [4] = 7 (buiten de tijd)");
    EXPECT_EQ(AbortedLine(), "{b}Oefening afgebroken!");
    // Every line is closed with a line end, the last one too. With the switch off nothing is
    // stored, whatever was gathered.
    EXPECT_EQ(StoredReport({"{h}a", "b"}, true), "{h}a\r\nb\r\n");
    EXPECT_EQ(StoredReport({"{h}a", "b"}, false), "");
    EXPECT_EQ(StoredReport({}, true), "");
}

TEST(ListRules, PersonalSumMarker) {
    // A switch for the whole process, set here so the outcome does not hang on an earlier test.
    DoSavePSums = true;
    TPList list("ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|");
    // Stored with double spaces, while the cases vary theirs: spacing must not matter in the
    // comparison. The place of the gap does, so "3 + [4] = 7" is another sum than "3 + 4 = [7]".
    list.AddSum("3  +  4 = [7]", "8");
    const struct {
        const char* item;
        bool personal;
    } cases[] = {{"3 + 4 = [7]", true},
                 {"3  +  4  =  [7]", true},
                 {" 3 + 4 = [7] ", true},
                 {"3 + 5 = [8]", false},
                 {"3 + [4] = 7", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsPersonalSum(list, c.item), c.personal) << c.item;
    }
    // The answer is what stands between the brackets, not the result after the equals sign.
    EXPECT_EQ(AnswerOf("3 + [4] = 7"), "4");
}

// A cycle hands out each number once before any returns. Five throws from 1 to 5 must therefore
// fill the whole set, in whatever order; the sixth opens a new cycle, and the count of drawn
// numbers starts again at 1.
TEST(Dice, EveryNumberOncePerCycle) {
    test::SeededRandomSource random(11);
    TDice dice;
    dice.SetRange(1, 5);
    QSet<int> first;
    for (int i = 0; i < 5; ++i)
        first.insert(dice.Throw());
    EXPECT_EQ(first, (QSet<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(dice.DrawnCount(), 5);
    const int sixth = dice.Throw(); // a new cycle
    EXPECT_GE(sixth, 1);
    EXPECT_LE(sixth, 5);
    EXPECT_EQ(dice.DrawnCount(), 1);

    dice.SetRange(0, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dice.Throw(), 0);
    // An upper bound below the lower one leaves nothing to draw. Throw() then gives the lower
    // bound, so a caller that needs a real face must check Count() first.
    dice.SetRange(4, 2); // no faces
    EXPECT_EQ(dice.Count(), 0);
    EXPECT_EQ(dice.Throw(), 4);
}

// The answer is an index into the run's items, or -1 when no personal sum is among them. Only the
// first maxCount items take part: with 3 the sum with three errors wins at index 1, with 1 only "3
// + 4" is left and gives 0. A maxCount above the length of the list must not read past its end.
TEST(HardestSums, TheHighestErrorCountAmongTheRunsItems) {
    // The first field is the error count. The sums are kept without their answer, so "5 + 5 =" has
    // to match the item "5 + 5 = [10]".
    const QString personal = "3|5 + 5 =|1-3-2026|9|3|\r\n1|3 + 4 =|1-3-2026|8|1|\r\n";
    const QStringList run = {"3 + 4 = [7]", "5 + 5 = [10]", "6 + 1 = [7]"};
    const struct {
        QString personal;
        QStringList items;
        int maxCount;
        int expected;
    } cases[] = {
        {personal, run, 3, 1},
        {personal, run, 1, 0},                                  // 5 + 5 lies beyond the run
        {"3|5 + 5 =|1-3-2026|9|3|\r\n", run, 1, -1},            // only one beyond the run
        {"", run, 3, -1},                                       // no personal sums
        {"2|6 + 1 =|1-3-2026|9|3|\r\n", {"6 + 1 = [7]"}, 5, 0}, // count above the list
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindTopPSum(c.personal, c.items, c.maxCount), c.expected)
            << c.personal.toStdString() << " " << c.maxCount;
    EXPECT_EQ(HardestSumsText,
              "Sommige sommen vind je nog erg moeilijk.<br>Let goed op bij deze sommen.");
}
