// Five in a row under the test host, as the pupil program meets it.
#include "tests/plugins/lists/ListPluginHostFixture.h"

using vnt::test::ListPluginHostTest;

namespace {
// Plays five in a row through the plug-in host by clicking the cells of the first column. The
// board holds five sums with outcomes 1 to 5, and the number shown decides which click counts, so
// the script repeats passes over all five instead of aiming at one cell. Afterwards the tests
// compare the result row and, for a won game, the pupil's settings, which must be as SetUp left
// them.
constexpr int kPupil = vnt::test::kHostPupil;
constexpr int kFive = 9155;

class FiveInARowHostTest : public ListPluginHostTest {
protected:
    void SetUp() override {
        ListPluginHostTest::SetUp();
        // Five sums down the first column, each making a number of its own.
        install->sumList(1255, {"1 + 0", "2 + 0", "3 + 0", "4 + 0", "5 + 0"});
        install->exercise(kFive, 81, 6, 6, "Vijf op een rij", 55, 1255);
        // Both values are there to be found again: the game must neither add to PersonalSums nor
        // turn the stored Status into practice.
        install->updateSettings(kPupil, {{"PersonalSums", personal}, {"Status", "Toetsen"}});
    }
    // One pass over the five sums: whichever makes the number shown turns green.
    static QStringList pass() {
        // The cells of one column are ten apart in their names, so 3, 13, 23, 33 and 43 are the
        // first five rows. Clicks on a wrong or green sum turn nothing green.
        return {"click:WordBankCell3", "click:WordBankCell13", "click:WordBankCell23",
                "click:WordBankCell33", "click:WordBankCell43"};
    }
    const QString personal = "1|2 + 3 = |1-3-2026|6|1|\r\n";
};
} // namespace

TEST_F(FiveInARowHostTest, FiveInAColumnWinsAndTheSettingsRecordStays) {
    QStringList steps;
    // Five passes are enough in any order of numbers: each pass clicks every sum, so at least one
    // open sum turns green in it.
    for (int i = 0; i < 5; ++i)
        steps << pass();
    steps << "click:WordBankCell2";
    int exitCode = -1;
    const QStringList out = run("exc_55.so", kFive, steps, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_FALSE(out.contains("forced")) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_TRUE(row["ResultsOK"].toBool());
    EXPECT_EQ(row["Afgebroken"].toInt(), 0);
    EXPECT_EQ(row["Status"].toString(), "Oefenen") << "in a test too";
    // Percentage and right count stay 0 even when the game is won.
    EXPECT_EQ(row["PercCorrect"].toInt(), 0);
    EXPECT_EQ(row["CorrectCount"].toInt(), 0);
    EXPECT_EQ(row["WillekeurigeVolgorde"].toString(), "ja");
    const QVariantMap settings = install->settingsOf(kPupil);
    EXPECT_EQ(settings["PersonalSums"].toString(), personal);
    EXPECT_EQ(settings["Status"].toString(), "Toetsen");
}

TEST_F(FiveInARowHostTest, StopHalfWayIsAborted) {
    QStringList steps = pass();
    steps << "click:WordBankCell2";
    int exitCode = -1;
    const QStringList out = run("exc_55.so", kFive, steps, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows.first()["ResultsOK"].toBool());
    EXPECT_EQ(rows.first()["Afgebroken"].toInt(), 1);
    // How many sums one pass gets right depends on the order of the numbers, so no exact count is
    // asked.
    EXPECT_GT(rows.first()["ItemCount"].toInt(), -1);
}
