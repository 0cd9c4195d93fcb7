// The glide plug-ins under the test host, as the pupil program meets them. The thinking
// time is one second, so a sum reaches the danger in under six seconds of real time.
#include "foundation/XDos.h"
#include "tests/plugins/lists/ListPluginHostFixture.h"

#include <QDate>

using vnt::test::ListPluginHostTest;

namespace {
// Runs two glide plug-ins, exc_38 and exc_32, through the host on one shared list of sums and
// checks that both leave the same kind of result. SetUp gives each its own exercise and its own
// set of settings with equal values. The first test plays the same steps on both and compares
// their rows in one loop; the second stops one before the start and the other after one sum, and
// looks at how the abort is stored.
constexpr int kPupil = vnt::test::kHostPupil;

class GlideHostTest : public ListPluginHostTest {
protected:
    void SetUp() override {
        ListPluginHostTest::SetUp();
        // The bracketed answer is part of the line and comes back in the report; the wrong answers
        // are written after it.
        install->sumList(1231, {"2 x 5 = [10]", "3 x 5 = [15]", "4 x 5 = [20]", "5 x 5 = [25]"});
        install->exercise(9131, 81, 4, 4, "Laser", 38, 1231);
        install->exercise(9132, 81, 5, 5, "Haai", 32, 1231);
        install->updateSettings(kPupil, {{"Ex38MaxItems", 4},
                                         {"Ex38PercCorrect", 50},
                                         {"Ex38SkipWordCount", 2},
                                         {"Ex38Denktijd", 1},
                                         {"Ex32MaxItems", 4},
                                         {"Ex32PercCorrect", 50},
                                         {"Ex32SkipWordCount", 2},
                                         {"Ex32Denktijd", 1}});
    }
};
} // namespace

// Right, wrong then right, skipped after two wrong answers, and the last one arrives.
TEST_F(GlideHostTest, AWholeTurnOnEachScreen) {
    for (const auto& [plugin, exercise] : {std::pair{"exc_38.so", 9131}, {"exc_32.so", 9132}}) {
        SCOPED_TRACE(plugin);
        // No hardest-sums window from the turn before.
        install->updateSettings(kPupil, {{"PersonalSums", ""}});
        int exitCode = -1;
        // 10 is right. 9 is wrong for 15, and bs rubs out that one digit before the right answer
        // is typed. 1 and 2 are both wrong for 20, which reaches the skip count of 2, so a space
        // closes the balloon. The wait of 8000 ms is longer than the last sum needs to arrive
        // unanswered.
        const QStringList out = run(plugin, exercise,
                                    {"space", "wait:600", "answer:10", "wait:1600", "answer:9",
                                     "bs", "answer:15", "wait:1600", "answer:1", "bs", "answer:2",
                                     "space", "wait:8000", "space", "click:WordBankCell2"},
                                    &exitCode);
        EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
        EXPECT_TRUE(out.contains("top-level widgets left: 0"));
        EXPECT_TRUE(out.contains("still mapped: no"));
    }
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    // One row from each plug-in; the loop below holds both to the same values.
    ASSERT_EQ(rows.size(), 2);
    for (const QVariantMap& row : rows) {
        SCOPED_TRACE(row["ExercisePageNo"].toInt());
        EXPECT_EQ(row["ItemCount"].toInt(), 4);
        EXPECT_EQ(row["CorrectCount"].toInt(), 2);
        // 2 of 4 is exactly the 50 asked for, and the row still counts as passed, so the limit
        // itself is enough.
        EXPECT_EQ(row["PercCorrect"].toInt(), 50);
        EXPECT_TRUE(row["ResultsOK"].toBool());
        EXPECT_EQ(row["BT"].toInt(), 1);
        EXPECT_EQ(row["Afgebroken"].toInt(), 0);
        EXPECT_EQ(row["DenkTijd"].toString(), "");
        EXPECT_EQ(row["Herkansingen"].toInt(), 0);
        const QString report = row["Report"].toString();
        EXPECT_TRUE(report.contains("\r\n2 x 5 = [10] \r\n")) << report.toStdString();
        EXPECT_TRUE(report.contains("\r\n3 x 5 = [15] 9\r\n"));
        EXPECT_TRUE(report.contains("\r\n{w}4 x 5 = [20] 1, 2 (overgeslagen)\r\n"));
        // A sum that ran out of time gets the same {w} as a skipped one, but with its own words
        // behind it.
        EXPECT_TRUE(report.endsWith("\r\n{w}5 x 5 = [25] (buiten de tijd)\r\n"));
    }
    const QString personal = install->settingsOf(kPupil)["PersonalSums"].toString();
    // Both the skipped sum and the one that arrived unanswered are kept for later practice.
    EXPECT_TRUE(personal.contains("4 x 5 = |")) << personal.toStdString();
    EXPECT_TRUE(personal.contains("5 x 5 = |"));
}

TEST_F(GlideHostTest, StopAtOnceAndHalfWay) {
    install->updateSettings(kPupil, {{"PersonalSums", ""}});
    int exitCode = -1;
    // Stopped before the first sum, and before options.ini is written below: this row does not
    // depend on the option.
    QStringList out = run("exc_38.so", 9131, {"click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    // Aborting allowed: Stop half-way writes the row.
    QFile options(vnt::CentralToolFile(install->programFolder(), "options.ini"));
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write("[options]\r\ncanabort=1\r\n");
    // Closed before the next run, so that the text is written out by the time the plug-in reads
    // its options.
    options.close();
    out = run("exc_32.so", 9132, {"space", "answer:10", "wait:1200", "click:WordBankCell2"},
              &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 2);
    // The rows come in the order of the runs: first the one stopped at once, then the one stopped
    // after its first sum.
    EXPECT_EQ(rows.at(0)["ItemCount"].toInt(), 0);
    EXPECT_EQ(rows.at(0)["Afgebroken"].toInt(), 1);
    EXPECT_EQ(rows.at(1)["ItemCount"].toInt(), 1);
    EXPECT_EQ(rows.at(1)["CorrectCount"].toInt(), 0) << "an aborted run counts nothing right";
    EXPECT_EQ(rows.at(1)["Afgebroken"].toInt(), 1);
    EXPECT_TRUE(rows.at(1)["Report"].toString().endsWith("{b}Oefening afgebroken!\r\n"));
}
