// The which-sum plug-in under the test host, as the pupil program meets it.
#include "tests/plugins/lists/ListPluginHostFixture.h"

using vnt::test::ListPluginHostTest;

namespace {
constexpr int kPupil = vnt::test::kHostPupil;

// Adds a which-sum exercise to the installation of the base fixture, with settings that keep a run
// short: two items and one second to think. PersonalSums starts empty, so anything a run adds to
// it would show.
class WhichSumHostTest : public ListPluginHostTest {
protected:
    void SetUp() override {
        // The base has to go first: the lines below already use the `install` it makes and the
        // settings of its pupil.
        ListPluginHostTest::SetUp();
        // Equal answers: every card is right, whichever sums the dice draw.
        install->sumList(1253, {"6 + 7 = [13]", "10 + 3 = [13,0]"});
        install->exercise(9153, 81, 53, 53, "Welke som", 53, 1253);
        install->updateSettings(kPupil, {{"Ex53MaxItems", 2},
                                         {"Ex53PercCorrect", 50},
                                         {"Ex53SkipWordCount", 1},
                                         {"Ex53Denktijd", 1},
                                         {"PersonalSums", ""}});
    }
};
} // namespace

// The first item is answered right and the second is left until its second has passed. One right
// out of two is 50 percent, exactly the Ex53PercCorrect asked for, so the turn still passes. The
// late item is counted in BT and leaves PersonalSums empty.
TEST_F(WhichSumHostTest, ARightClickThenATimeUpAndTheRow) {
    int exitCode = -1;
    // The 600 ms let the pause after the right click end, so that the second item is on show; the
    // 1700 ms then outlast its one second. The next click on InfoCell goes on from the time-up
    // text, before the last click stops.
    const QStringList out = run("exc_53.so", 9153,
                                {"click:InfoCell", "click:som3", "wait:600", "wait:1700",
                                 "click:InfoCell", "click:WordBankCell2"},
                                &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1) << out.join('\n').toStdString();
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 53);
    EXPECT_EQ(row["ItemCount"].toInt(), 2);
    EXPECT_EQ(row["CorrectCount"].toInt(), 1);
    EXPECT_EQ(row["PercCorrect"].toInt(), 50);
    EXPECT_TRUE(row["ResultsOK"].toBool());
    EXPECT_EQ(row["BT"].toInt(), 1);
    EXPECT_EQ(row["DenkTijd"].toString(), "1");
    EXPECT_TRUE(row["Report"].toString().contains(" =  (buiten de tijd)"))
        << row["Report"].toString().toStdString();
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), "");
}

// One of the two items is done when the stop is clicked, so the turn stays open and no row may be
// written.
TEST_F(WhichSumHostTest, StopHalfWayIsAdviceUntilEveryItemIsDone) {
    int exitCode = -1;
    const QStringList out =
        run("exc_53.so", 9153, {"click:InfoCell", "click:som1", "wait:600", "click:WordBankCell2"},
            &exitCode);
    // Aborting is not allowed: the window only closes by force.
    EXPECT_EQ(exitCode, 4) << out.join('\n').toStdString();
    EXPECT_TRUE(install->resultsOf(kPupil).isEmpty());
}
