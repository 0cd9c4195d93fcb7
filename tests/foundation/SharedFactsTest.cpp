// The facts several programs read from one place: the automation modules' pages, the
// mastery count of a status record and the ageing of a personal-mistakes record.
#include "foundation/automation/ModuleFacts.h"
#include "foundation/lists/PList.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::automation;

TEST(ModuleFacts, SixModulesFromTheSmallestSumsToTheTables) {
    QList<int> pages;
    for (const ModuleFacts& m : AllModuleFacts())
        pages << m.page;
    EXPECT_EQ(pages, QList<int>({44, 39, 40, 41, 45, 5}));
    for (int page : {2, 4, 38, 42, 46, 52})
        EXPECT_FALSE(IsAutomationPage(page)) << page;
    EXPECT_EQ(FindModuleFacts(52), nullptr);
    EXPECT_EQ(StatusListPath("/x/vntnet3", *FindModuleFacts(41), 7),
              "/x/vntnet3/lst/slover107.lst");
}

TEST(ModuleFacts, MasteryCountsAStatusRecordReachingTheNorm) {
    TXStringList list(StatusListSchema);
    list << "1 + 1 = [2]|3|2|0|3|"
         << "1 + 2 = [3]|2|3|0|2|"
         << "1 + 3 = [4]||||"
         << "1 + 4 = [5]|x|5|0|1|"
         << "1 + 5 = [6]| 4 |6|0|4|";
    EXPECT_EQ(MasteredCount(list, 3), 2);
    EXPECT_EQ(MasteredCount(list, 0), 5);       // empty and not a number read as 0
    EXPECT_EQ(MasteryPercent(list, 3, 16), 12); // 12.5 to the even neighbour
    EXPECT_EQ(MasteryPercent(TXStringList(StatusListSchema), 0, 16), 0);
    EXPECT_EQ(CountValue(""), 0);
    EXPECT_EQ(CountValue("x"), 0);
    EXPECT_EQ(CountValue(" 4 "), 4);
}

TEST(PersonalSums, ARecordAgesOutAfterTwentyEightWholeDays) {
    const QDate today(2026, 12, 17);
    const struct {
        const char* date;
        bool agedOut;
    } cases[] = {{"19-11-2026", false}, {"18-11-2026", true}, {"17-12-2026", false},
                 {"gisteren", false},   {"", false},          {"1-1-2020", true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsAgedOut(PersonalSumDate(c.date), today), c.agedOut) << c.date;
}
