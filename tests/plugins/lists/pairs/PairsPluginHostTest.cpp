// The pairs plug-in under the test host, as the pupil program meets it.
#include "tests/plugins/lists/ListPluginHostFixture.h"

using vnt::test::ListPluginHostTest;

namespace {
// Runs the pairs plug-in from its library, exc_54.so, with scripted clicks and drags, and then
// reads what it left in the pupil's results and settings. The waits give flashes and glides real
// time to end, since cards take no clicks before that.
constexpr int kPupil = vnt::test::kHostPupil;
constexpr int kPairs = 9154;

class PairsHostTest : public ListPluginHostTest {
protected:
    void SetUp() override {
        ListPluginHostTest::SetUp();
        // Every card is a 4, so any two make the target and a split gives 2 and 2.
        install->sumList(1254, {"{8}", "4"});
        install->exercise(kPairs, 81, 5, 5, "Paren", 54, 1254);
        install->updateSettings(kPupil, {{"PersonalSums", personal}});
    }
    // The fields are error count, sum, date, answer and times offered. The pairs game must hand
    // this text back unchanged, so the test compares it whole.
    const QString personal = "1|2 + 3 = |1-3-2026|6|1|\r\n";
};
} // namespace

TEST_F(PairsHostTest, PairsAndASplitThenStop) {
    int exitCode = -1;
    // Cards 1 and 2 make 8, and card 3 is split into 100 and 101, which make only 4. The wrong
    // pair leaves card 100 selected, so it is clicked once more to let it go; otherwise card 4
    // would be judged against that 2.
    const QStringList out =
        run("exc_54.so", kPairs,
            {"click:card1", "click:card2", "wait:2200", "drag:card3>cellMachine", "wait:3000",
             "click:card100", "click:card101", "wait:1200", "click:card100", "click:card4",
             "click:card5", "wait:2200", "click:WordBankCell2"},
            &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_FALSE(out.contains("forced")) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 54);
    EXPECT_EQ(row["ItemCount"].toInt(), 0);
    EXPECT_EQ(row["CorrectCount"].toInt(), 2);
    EXPECT_EQ(row["PercCorrect"].toInt(), 100) << "two pairs of one item";
    EXPECT_TRUE(row["ResultsOK"].toBool());
    EXPECT_EQ(row["Afgebroken"].toInt(), 0);
    EXPECT_TRUE(row["Report"].toString().endsWith("4 + 4 = 8\r\n{w}2 + 2 = 8\r\n4 + 4 = 8\r\n"))
        << row["Report"].toString().toStdString();
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), personal);
}

TEST_F(PairsHostTest, StopBeforeAnyPairIsAborted) {
    int exitCode = -1;
    // Stop is the only step, so the row must still be written without one pair made.
    const QStringList out = run("exc_54.so", kPairs, {"click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["Afgebroken"].toInt(), 1);
    EXPECT_FALSE(rows.first()["ResultsOK"].toBool());
}
