// The right-or-wrong plug-in under the test host, as the pupil program meets it.
#include "tests/plugins/lists/ListPluginHostFixture.h"

#include <QDate>

using vnt::test::ListPluginHostTest;

namespace {
constexpr int kPupil = vnt::test::kHostPupil;

class RightWrongHostTest : public ListPluginHostTest {
protected:
    void SetUp() override {
        ListPluginHostTest::SetUp();
        install->sumList(1252, {"1 + 1 = [2]", "2 + 2 = [4]", "3 + 3 = [6]"});
        install->exercise(9152, 81, 52, 52, "Goed of fout", 52, 1252);
        install->updateSettings(kPupil, {{"Ex52MaxItems", 3},
                                         {"Ex52PercCorrect", 60},
                                         {"Ex52Denktijd", 1},
                                         {"ShowTimer", true},
                                         {"PersonalSums", ""}});
    }
};
} // namespace

TEST_F(RightWrongHostTest, AWholeTurnWithTimeUpAndItsRow) {
    // The first item is left until its second is over; the other two are judged.
    int exitCode = -1;
    const QStringList out =
        run("exc_52.so", 9152,
            {"click:InfoCell", "wait:1700", "click:InfoCell", "click:GoedCell", "click:InfoCell",
             "click:FoutCell", "click:InfoCell", "click:WordBankCell2"},
            &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1) << out.join('\n').toStdString();
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 52);
    EXPECT_EQ(row["ItemCount"].toInt(), 3);
    EXPECT_EQ(row["BT"].toInt(), 1);
    EXPECT_EQ(row["DenkTijd"].toString(), "1");
    const QString report = row["Report"].toString();
    EXPECT_TRUE(report.contains(" (overgeslagen)")) << report.toStdString();
    // The late item is one of the pupil's sums now.
    EXPECT_FALSE(install->settingsOf(kPupil)["PersonalSums"].toString().isEmpty());
    EXPECT_TRUE(install->settingsOf(kPupil)["ShowTimer"].toBool());
}

TEST_F(RightWrongHostTest, StopAtOnceWritesAnAbortedRowAndNoHardestSumsAreOffered) {
    // A sum of this list among the pupil's: this game has no hardest-sums window, so Stop
    // reaches the exercise window itself.
    const QString today = QDate::currentDate().toString("d-M-yyyy");
    install->updateSettings(kPupil, {{"PersonalSums", "3|2 + 2 = |" + today + "|5|3|\r\n"}});
    int exitCode = -1;
    const QStringList out = run("exc_52.so", 9152, {"click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 0);
    EXPECT_EQ(rows.first()["Afgebroken"].toInt(), 1);
}
