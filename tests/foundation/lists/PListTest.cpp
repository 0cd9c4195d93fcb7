#include "foundation/lists/PList.h"
#include "foundation/Misc.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using namespace vnt;

namespace {

const QString Schema = "ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|";

class PListTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = DoSavePSums;
        DoSavePSums = true;
    }
    void TearDown() override { DoSavePSums = saved_; }

    // 2 March 2026, 09:00.
    test::ManualClock clock;

private:
    bool saved_ = false;
};

} // namespace

TEST_F(PListTest, RecordsWrongAnswersPerSum) {
    TPList list(Schema);
    list.AddSum("3 + 4 = [7]", "8");
    EXPECT_EQ(list, QStringList({"1|3 + 4 = |2-3-2026|8|1|"}));

    clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    // The same sum in another case of letters and with double blanks is the same record.
    list.AddSum("3  +  4 = [7]", "6");
    list.AddSum("5 + 5 = [10]", "11");
    EXPECT_EQ(list, QStringList({"2|3 + 4 = |2-3-2026|8, 6|2|", "1|5 + 5 = |5-3-2026|11|1|"}));

    list.DeleteSum("9 + 9 = [18]");
    EXPECT_EQ(list.RecordCount(), 2);
    list.DeleteSum("3 + 4 = [7]");
    EXPECT_EQ(list, QStringList({"1|5 + 5 = |5-3-2026|11|1|"}));
}

TEST_F(PListTest, EmptyLinesAreNoRecords) {
    TPList list(Schema);
    list.SetText("1|3 + 4 = |2-3-2026|8|1|\r\n\r\n  \r\n1|5 + 5 = |2-3-2026|11|1|\r\n\r\n");
    EXPECT_EQ(list, QStringList({"1|3 + 4 = |2-3-2026|8|1|", "1|5 + 5 = |2-3-2026|11|1|"}));

    // Lines put in another way are skipped when the list ages.
    list.append("");
    list.AddSum("6 + 6 = [12]", "13");
    EXPECT_EQ(list, QStringList({"1|3 + 4 = |2-3-2026|8|1|", "1|5 + 5 = |2-3-2026|11|1|",
                                 "1|6 + 6 = |2-3-2026|13|1|"}));
}

TEST_F(PListTest, KeepsWhatARecordCannotHoldOutOfTheRecord) {
    TPList list(Schema);
    list.AddSum("een|twee\r\ndrie = [x]", "a|b");
    list.First();
    EXPECT_EQ(list.GetValueAsString("SumStr"), "een twee drie = ");
    EXPECT_EQ(list.GetValueAsString("UitkomstStr"), "a b");
    EXPECT_EQ(list.GetValueAsString("CAangeboden"), "1");
    list.DeleteSum("een|twee\r\ndrie = [x]");
    EXPECT_TRUE(list.isEmpty());

    // A sum that starts with a double quote is stored and found as it is.
    list.AddSum("\"half\" van 8 = [4]", "3");
    list.AddSum("\"half\" van 8 = [4]", "2");
    EXPECT_EQ(list, QStringList({"2|\"half\" van 8 = |2-3-2026|3, 2|2|"}));
}

TEST_F(PListTest, RemovesRecordsOlderThan28Days) {
    // Today is 2 March 2026: 2 February is 28 days ago, 1 February 29.
    TPList list(Schema);
    list << "1|a|1-2-2026|1|1|"
         << "1|b|2-2-2026|1|1|"
         << "1|c|28-2-2026|1|1|"
         << "1|d|1-2-2026|1|1|"
         << "1|e|31-1-2026|1|1|";
    DoSavePSums = false; // nothing is added, but old records still go
    list.AddSum("3 + 4 = [7]", "8");
    EXPECT_EQ(list, QStringList({"1|b|2-2-2026|1|1|", "1|c|28-2-2026|1|1|"}));

    DoSavePSums = true;
    list.AddSum("3 + 4 = [7]", "8");
    EXPECT_EQ(list.RecordCount(), 3);
}

TEST_F(PListTest, CountsCalendarDaysAcrossTheClockChange) {
    // Summer time began on 29 March 2026; at 00:30 on 30 March, 1 March is 29 calendar
    // days ago even though less than 29 x 24 hours have passed.
    clock.setNow(QDateTime(QDate(2026, 3, 30), QTime(0, 30)));
    TPList list(Schema);
    list << "1|a|1-3-2026|1|1|"
         << "1|b|2-3-2026|1|1|";
    DoSavePSums = false;
    list.AddSum("x", "y");
    EXPECT_EQ(list, QStringList({"1|b|2-3-2026|1|1|"}));
}

TEST_F(PListTest, AnUnreadableDateIsRepairedAndTheOthersAreKept) {
    TPList list(Schema);
    list << "1|a|1-3-2026|1|1|"
         << "1|b|gisteren|1|1|"
         << "1|c|31-2-2026|1|1|"
         << "1|d||1|1|"
         << "1|e|1-1-2026|1|1|"
         << "1|f|1-3|1|1|";
    list.AddSum("3 + 4 = [7]", "8");
    EXPECT_EQ(list,
              QStringList({"1|a|1-3-2026|1|1|", "1|b|2-3-2026|1|1|", "1|c|2-3-2026|1|1|",
                           "1|d|2-3-2026|1|1|", "1|f|2-3-2026|1|1|", "1|3 + 4 = |2-3-2026|8|1|"}));

    // Later calls go on working, and the repaired records age out in their turn.
    clock.setNow(QDateTime(QDate(2026, 3, 31), QTime(9, 0)));
    list.AddSum("3 + 4 = [7]", "9");
    EXPECT_EQ(list, QStringList());
    clock.setNow(QDateTime(QDate(2026, 3, 31), QTime(9, 5)));
    list.AddSum("3 + 4 = [7]", "9");
    EXPECT_EQ(list, QStringList({"1|3 + 4 = |31-3-2026|9|1|"}));
}
