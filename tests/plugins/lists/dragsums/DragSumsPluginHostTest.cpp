// The drag plug-ins under the test host, as the pupil program meets them.
#include "tests/plugins/lists/ListPluginHostFixture.h"

using vnt::test::ListPluginHostTest;

namespace {
// Sets up two drag exercises over the same four sums, plays each through its plug-in with scripted
// clicks and drags, and reads back what was stored. run() takes the plug-in, the exercise number
// and the steps, and gives the output lines and the exit code. Both turns of the first test store
// under one pupil, so the rows are counted after the loop.
constexpr int kPupil = vnt::test::kHostPupil;
} // namespace

// Right after a wrong drop, right at once, skipped after two wrong drops and answered
// later, right; then Stop. MaxItems 0 still practises the four sums.
TEST_F(ListPluginHostTest, DragSumsAWholeTurnOnEachScreen) {
    install->exercise(9151, 81, 4, 4, "Slepen", 51, 1202);
    install->exercise(9152, 81, 5, 5, "Slepen groen", 50, 1202);
    // Both sets of settings are equal, so one script and one set of expectations serve both
    // plug-ins. Three of four right is 75 percent, above the limit of 70.
    install->updateSettings(kPupil, {{"Ex51MaxItems", 0},
                                     {"Ex51PercCorrect", 70},
                                     {"Ex51SkipWordCount", 2},
                                     {"Ex50MaxItems", 0},
                                     {"Ex50PercCorrect", 70},
                                     {"Ex50SkipWordCount", 2}});
    for (const auto& [plugin, exercise] : {std::pair{"exc_51.so", 9151}, {"exc_50.so", 9152}}) {
        SCOPED_TRACE(plugin);
        int exitCode = -1;
        // The click on InfoCell starts the game. Each wait gives a wrongly dropped answer real
        // time to go back, which matters for uitkomst4, as it is dragged again from its own place.
        const QStringList out =
            run(plugin, exercise,
                {"click:InfoCell", "drag:uitkomst2>som1", "wait:1100", "drag:uitkomst1>som1",
                 "drag:uitkomst2>som2", "drag:uitkomst4>som3", "wait:1100", "drag:uitkomst4>som3",
                 "wait:1100", "drag:uitkomst3>som3", "drag:uitkomst4>som4", "click:WordBankCell2"},
                &exitCode);
        EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
        EXPECT_TRUE(out.contains("top-level widgets left: 0"));
    }
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 2);
    for (const QVariantMap& row : rows) {
        SCOPED_TRACE(row["ExercisePageNo"].toInt());
        EXPECT_EQ(row["ItemCount"].toInt(), 4);
        EXPECT_EQ(row["CorrectCount"].toInt(), 3);
        EXPECT_EQ(row["PercCorrect"].toInt(), 75);
        EXPECT_TRUE(row["ResultsOK"].toBool());
        EXPECT_EQ(row["Afgebroken"].toInt(), 0);
        EXPECT_EQ(row["DenkTijd"].toString(), "");
        const QString report = row["Report"].toString();
        EXPECT_TRUE(report.contains("\r\n1 + 1 = 5\r\n")) << report.toStdString();
        EXPECT_TRUE(report.contains("\r\n2 + 3 = \r\n"));
        // Both wrong drops were the 10 of uitkomst4. The later right drop of 8 changes nothing
        // here and adds no line.
        EXPECT_TRUE(report.contains("\r\n{w}4 + 4 = 10, 10 (overgeslagen)\r\n"));
        EXPECT_TRUE(report.endsWith("\r\n5 + 5 = \r\n"));
    }
    const QString personal = install->settingsOf(kPupil)["PersonalSums"].toString();
    EXPECT_FALSE(personal.contains("4 + 4")) << "answered right at last";
}

TEST_F(ListPluginHostTest, DragSumsStopAtOnce) {
    install->exercise(9151, 81, 4, 4, "Slepen", 51, 1202);
    int exitCode = -1;
    // Stop comes before the balloon is clicked, so the run is stored as broken off with no sums
    // done.
    const QStringList out = run("exc_51.so", 9151, {"click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["Afgebroken"].toInt(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 0);
}
