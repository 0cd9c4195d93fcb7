// The splitting-table plug-in under the test host: cards dragged onto their rows.
#include "tests/plugins/lists/ListPluginHostFixture.h"

using vnt::test::ListPluginHostTest;

namespace {
constexpr int kPupil = vnt::test::kHostPupil;

class SplitTableHostTest : public ListPluginHostTest {
protected:
    void SetUp() override {
        ListPluginHostTest::SetUp();
        // Equal parts: every card fits every row, whatever order the dice deal.
        install->sumList(1330, {"10: 5 5", "geen tabel", "8: 4 4"});
        install->exercise(9130, 81, 30, 30, "Splitstabel", 30, 1330);
        // With no mistakes allowed, one wrong card would make a table count as wrong. CorrectCount
        // 2 therefore also shows that the refused drop in the first test is not held against the
        // pupil.
        install->updateSettings(kPupil, {{"Ex30MaxItems", 10},
                                         {"Ex30PercCorrect", 60},
                                         {"Ex30MaxMistakes", 0},
                                         {"PersonalSums", ""}});
    }
};
} // namespace

// Cells 16 and 17 hold the cards and cells 9 and 10 the open places in the rows. The second table
// appears in the same cells, so the last two drags repeat the first two.
TEST_F(SplitTableHostTest, TwoTablesFilledByDraggingAndTheRow) {
    int exitCode = -1;
    const QStringList out =
        run("exc_30.so", 9130,
            {"click:InfoCell", "drag:WordBankCell16>WordBankCell9", "wait:300",
             // A filled row takes no second card.
             "drag:WordBankCell17>WordBankCell9", "wait:700", "drag:WordBankCell17>WordBankCell10",
             "wait:500", "drag:WordBankCell16>WordBankCell9", "wait:300",
             "drag:WordBankCell17>WordBankCell10", "wait:500", "click:WordBankCell2"},
            &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1) << out.join('\n').toStdString();
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 30);
    EXPECT_EQ(row["ItemCount"].toInt(), 2);
    EXPECT_EQ(row["CorrectCount"].toInt(), 2);
    EXPECT_TRUE(row["ResultsOK"].toBool());
    const QString report = row["Report"].toString();
    // The three dots of evidence are consecutive lines: two fives for the first table, then the
    // first four of the second. A line for the refused drop would break this text.
    EXPECT_TRUE(report.contains("10 = 5 +  5\r\n10 = 5 +  5\r\n8 = 4 +  4"))
        << report.toStdString();
    // Wrong drops are reported with "{w}", so its absence shows that the refused card left no
    // trace.
    EXPECT_FALSE(report.contains("{w}"));
}

// The tables were dealt but nothing was dropped, so the row is marked as aborted and the personal
// sums stay empty.
TEST_F(SplitTableHostTest, StopAtOnceWritesAnAbortedRow) {
    int exitCode = -1;
    const QStringList out = run("exc_30.so", 9130, {"click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["Afgebroken"].toInt(), 1);
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), "");
}
