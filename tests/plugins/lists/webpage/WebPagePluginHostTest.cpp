// The web-page plug-in under the test host, as the pupil program meets it.
#include "tests/plugins/lists/ListPluginHostFixture.h"

#include <QDate>

using vnt::test::ListPluginHostTest;

namespace {
constexpr int kPupil = vnt::test::kHostPupil;
} // namespace

// A request to close is refused while the page is open; the click on WordBankCell2 is what ends
// the run with exit code 0. The name in the row is the exercise's number, a full stop and its
// title.
TEST_F(ListPluginHostTest, WebPageKeepsTheVisitOnly) {
    int exitCode = -1;
    const QStringList out = run("exc_33.so", 9103, {"close", "click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_TRUE(out.contains("close:refused"));
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ExerciseNo"].toInt(), 9103);
    EXPECT_EQ(rows.first()["ExerciseName"].toString(), "3. Internet");
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), "");
}
