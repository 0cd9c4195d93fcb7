// The fishing plug-in under the test host, as the pupil program meets it. One fish an
// item at speed 1: each comes up in 2.6 seconds of real time, the answer box in half a
// second more.
#include "tests/plugins/lists/ListPluginHostFixture.h"

using vnt::test::ListPluginHostTest;

namespace {
// Runs the built fishing plug-in through the host with scripted steps, then checks what it left in
// the test install. SetUp stores a number list, the exercise that points at it and the pupil's
// settings; run plays the keys, clicks and waits; the tests then read the result row and the
// PersonalSums setting. SetUp calls the base fixture first, because install is used straight after
// it.
constexpr int kPupil = vnt::test::kHostPupil;

class FishingHostTest : public ListPluginHostTest {
protected:
    void SetUp() override {
        ListPluginHostTest::SetUp();
        // The {1} is no number to add: it sets one fish an item, so 4, 5 and 6 make three items.
        install->sumList(1256, {"{1}", "4", "5", "6"});
        install->exercise(9156, 81, 4, 4, "Vissen", 56, 1256);
        install->updateSettings(kPupil, {{"Ex56MaxItems", 10},
                                         {"Ex56PercCorrect", 60},
                                         {"Ex56SkipWordCount", 2},
                                         {"Ex56Snelheid", 1},
                                         {"PersonalSums", ""}});
    }
};
} // namespace

// Right, wrong then right, skipped after two wrong totals.
TEST_F(FishingHostTest, AWholeTurn) {
    int exitCode = -1;
    // Each wait of 4300 ms covers the 3.1 seconds a fish and the box need. 4 is right and the next
    // fish starts by itself; 9 is wrong for 5, so a space closes the balloon and the fish comes
    // again; 1 and 2 are both wrong for 6, which reaches Ex56SkipWordCount.
    const QStringList out = run("exc_56.so", 9156,
                                {"space", "wait:4300", "answer:4", "wait:4300", "answer:9", "space",
                                 "wait:4300", "answer:5", "wait:4300", "answer:1", "space",
                                 "wait:4300", "answer:2", "space", "click:WordBankCell2"},
                                &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_TRUE(out.contains("top-level widgets left: 0"));
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 56);
    EXPECT_EQ(row["ItemCount"].toInt(), 3);
    EXPECT_EQ(row["CorrectCount"].toInt(), 2);
    // 2 of 3 is 66.7, rounded to 67, which passes the 60 asked for.
    EXPECT_EQ(row["PercCorrect"].toInt(), 67);
    EXPECT_TRUE(row["ResultsOK"].toBool());
    EXPECT_EQ(row["BT"].toInt(), 0);
    EXPECT_EQ(row["DenkTijd"].toString(), "");
    EXPECT_EQ(row["Herkansingen"].toInt(), 0);
    const QString report = row["Report"].toString();
    // A total that is right at once leaves nothing after the equals sign; only wrong totals are
    // listed.
    EXPECT_TRUE(report.contains("\r\n4 = \r\n5 = 9\r\n{w}6 = 1, 2 (overgeslagen)"))
        << report.toStdString();
    const QString personal = install->settingsOf(kPupil)["PersonalSums"].toString();
    EXPECT_TRUE(personal.contains("|6|")) << personal.toStdString();
    EXPECT_TRUE(personal.contains("|2|"));
}

TEST_F(FishingHostTest, StopAtOnce) {
    int exitCode = -1;
    const QStringList out = run("exc_56.so", 9156, {"click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    // Stopping before the first fish still writes a row, marked as aborted with no items.
    EXPECT_EQ(rows.first()["Afgebroken"].toInt(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 0);
}
