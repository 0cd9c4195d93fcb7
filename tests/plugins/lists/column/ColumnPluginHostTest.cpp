// The column plug-in under the test host, as the pupil program meets it.
#include "tests/plugins/lists/ListPluginHostFixture.h"

#include <QDate>

using vnt::test::ListPluginHostTest;

namespace {
// Loads exc_3.so through the host, plays one turn of three sums and checks the result row and
// personal list left in the database. The list is prepared before the run, because the test
// compares it with what the turn made of it.
constexpr int kPupil = vnt::test::kHostPupil;
} // namespace

TEST_F(ListPluginHostTest, ColumnAWholeTurnAndItsPersonalSums) {
    // Dated today: the list forgets sums after four weeks.
    const QString today = QDate::currentDate().toString("d-M-yyyy");
    install->updateSettings(kPupil, {{"PersonalSums", "1|2 + 3 = |" + today + "|6|1|\r\n"}});
    int exitCode = -1;
    // The 6 is wrong for 2 + 3 and that sum is skipped at once; the space clears the balloon so
    // that the 8 reaches the next sum.
    const QStringList out =
        run("exc_3.so", 9102,
            {"click:BitBtn1", "answer:2", "answer:6", "space", "answer:8", "click:WordBankCell2"},
            &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 3);
    EXPECT_EQ(row["ItemCount"].toInt(), 3) << "Ex3MaxItems";
    EXPECT_EQ(row["CorrectCount"].toInt(), 2);
    // Two right out of three is 66.7 percent, rounded to 67.
    EXPECT_EQ(row["PercCorrect"].toInt(), 67);
    EXPECT_FALSE(row["ResultsOK"].toBool());
    EXPECT_EQ(row["DenkTijd"].toString(), "-");
    EXPECT_EQ(row["Herkansingen"].toInt(), 1);
    EXPECT_TRUE(row["BT"].isNull()) << "this screen keeps no count of items out of time";
    EXPECT_TRUE(row["Report"].toString().contains("{w}2 + 3 = [5] 6 (overgeslagen)"));
    const QString personal = install->settingsOf(kPupil)["PersonalSums"].toString();
    // The new mistake is added to the existing record: the count goes from 1 to 2 and the wrong
    // answers from 6 to 6, 6.
    EXPECT_TRUE(personal.startsWith("2|2 + 3 = |")) << personal.toStdString();
    EXPECT_TRUE(personal.contains("|6, 6|"));
}
