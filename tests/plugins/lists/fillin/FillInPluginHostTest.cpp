// The fill-in plug-in under the test host, as the pupil program meets it.
#include "tests/plugins/lists/ListPluginHostFixture.h"

#include <QDate>

using vnt::test::ListPluginHostTest;

namespace {
constexpr int kPupil = vnt::test::kHostPupil;
} // namespace

// Right, wrong and skipped, late, right; the thinking time is one second, so the late
// item waits for it in real time.
TEST_F(ListPluginHostTest, FillInAWholeTurn) {
    int exitCode = -1;
    const QStringList out = run("exc_4.so", -1,
                                {"close", "space", "answer:4", "answer:1", "space", "answer:3",
                                 "space", "wait:2500", "space", "answer:2", "click:WordBankCell2"},
                                &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_TRUE(out.contains("close:refused"));
    EXPECT_TRUE(out.contains("top-level widgets left: 0"));
    EXPECT_TRUE(out.contains("still mapped: no"));

    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExerciseNo"].toInt(), 9101);
    EXPECT_EQ(row["ExerciseMapNo"].toInt(), 81);
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 4);
    EXPECT_EQ(row["ExerciseName"].toString(), "1. Ontbrekend deel");
    EXPECT_EQ(row["ItemCount"].toInt(), 4);
    EXPECT_EQ(row["CorrectCount"].toInt(), 2);
    EXPECT_EQ(row["PercCorrect"].toInt(), 50);
    EXPECT_TRUE(row["ResultsOK"].toBool());
    EXPECT_EQ(row["BT"].toInt(), 1);
    EXPECT_EQ(row["Afgebroken"].toInt(), 0);
    EXPECT_EQ(row["Status"].toString(), "Oefenen");
    EXPECT_EQ(row["DenkTijd"].toString(), "1");
    EXPECT_EQ(row["Herkansingen"].toInt(), 2);
    EXPECT_EQ(row["Date"].toDate(), QDate::currentDate());
    const QString report = row["Report"].toString();
    EXPECT_TRUE(report.startsWith("{h}Ontbrekend deel - ")) << report.toStdString();
    EXPECT_TRUE(report.contains("\r\n3 + [4] = 7 \r\n"));
    EXPECT_TRUE(report.contains("\r\n{w}9 - [4] = 5 1 3 (overgeslagen)\r\n"));
    EXPECT_TRUE(report.contains("\r\n{w}[6] + 2 = 8 (buiten de tijd)\r\n"));
    EXPECT_TRUE(report.endsWith("\r\n2 + [2] = 4 \r\n"));

    const QVariantMap settings = install->settingsOf(kPupil);
    const QString personal = settings["PersonalSums"].toString();
    // The skipped item with the answer that skipped it, the late one without an answer.
    EXPECT_TRUE(personal.contains("1|9 - = 5|")) << personal.toStdString();
    EXPECT_TRUE(personal.contains("|3|1|"));
    EXPECT_TRUE(personal.contains("1| + 2 = 8|"));
    EXPECT_TRUE(settings["ShowTimer"].toBool());
    EXPECT_EQ(settings["ExerciseNo"].toInt(), 9101) << "the level rules move the pupil";
}
