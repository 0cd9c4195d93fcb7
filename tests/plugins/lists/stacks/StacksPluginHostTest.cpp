// The falling-stacks plug-in under the test host, as the pupil program meets it.
#include "tests/plugins/lists/ListPluginHostFixture.h"

using vnt::test::ListPluginHostTest;

namespace {
constexpr int kPupil = vnt::test::kHostPupil;
constexpr int kStacks = 9131;

class StacksHostTest : public ListPluginHostTest {
protected:
    void SetUp() override {
        ListPluginHostTest::SetUp();
        // Ones never make 50, so seven blocks fill column 1.
        install->sumList(1231, {"50 1 1", "20 2 3"});
        // The 31 comes back as ExercisePageNo and matches the "Ex31" settings below.
        install->exercise(kStacks, 81, 4, 4, "Stapelen", 31, 1231);
        install->updateSettings(kPupil, {{"Ex31MaxItems", 5}, {"PersonalSums", personal}});
    }
    // Stored before the run and compared as a whole afterwards, to show that this game leaves the
    // pupil's personal sums untouched.
    const QString personal = "1|2 + 3 = |1-3-2026|6|1|\r\n";
};
} // namespace

// The game has no separate items, so a full column counts as one finished item even though
// Ex31MaxItems is 5.
TEST_F(StacksHostTest, AFullStackIsAWholeRunAndStopWritesIt) {
    QStringList steps{"click:InfoCell", "wait:200"};
    // Down drops the block straight onto column 1, where every block starts. The wait is longer
    // than the 1700 ms a new block hangs still, so each block has landed before the next key.
    for (int block = 0; block < 7; ++block)
        steps << "key:Down"
              << "wait:1900";
    steps << "click:WordBankCell2";
    int exitCode = -1;
    const QStringList out = run("exc_31.so", kStacks, steps, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_FALSE(out.contains("forced")) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 31);
    EXPECT_EQ(row["ItemCount"].toInt(), 1);
    EXPECT_EQ(row["CorrectCount"].toInt(), 0);
    EXPECT_EQ(row["PercCorrect"].toInt(), 0);
    EXPECT_EQ(row["Afgebroken"].toInt(), 0);
    // A finished game passes although no item is correct and the percentage is 0.
    EXPECT_TRUE(row["ResultsOK"].toBool());
    // The report holds this fixed text in place of a list of mistakes.
    EXPECT_TRUE(row["Report"].toString().contains(
        "Bij deze oefening heb ik geen fouten genoteerd, omdat \r\n"
        "het spelelement bij deze oefening daarvoor te groot is. "));
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), personal);
}

// Stopping before a block has come gives a row without items that does not pass, and its report
// ends with the abort line.
TEST_F(StacksHostTest, StopAtOnceWritesAnAbortedRun) {
    int exitCode = -1;
    const QStringList out = run("exc_31.so", kStacks, {"click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_FALSE(out.contains("forced"));
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["Afgebroken"].toInt(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 0);
    EXPECT_FALSE(rows.first()["ResultsOK"].toBool());
    EXPECT_TRUE(rows.first()["Report"].toString().endsWith("{b}Oefening afgebroken!\r\n"));
}
