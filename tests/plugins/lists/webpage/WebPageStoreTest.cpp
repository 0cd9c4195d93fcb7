// The web page screen's data in a throw-away installation: what a visit reads and the one
// row it keeps.
#include "plugins/lists/webpage/core/WebPageStore.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "plugins/lists/core/ListDatabase.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using vnt::test::InstallationBuilder;

namespace {

constexpr int kPupil = 601;

// Each test has its own temporary folder, and the session is pointed at the database location read
// from the program folder in it. Members are destroyed in reverse order, so the session goes
// first, then the builder, and the folder last.
class WebPageStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        install = std::make_unique<InstallationBuilder>(dir.path());
        install->pupil(kPupil, "Sem")
            .settings(kPupil, {{"ExerciseMapNo", 70}, {"Status", "Oefenen"}, {"ShowTimer", true}});
        ApplyDbLocation(session, ReadDbLocation(install->programFolder(),
                                                DbLocationVariant::Plugin("CDBZAXO")));
    }

    QTemporaryDir dir;
    test::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    std::unique_ptr<InstallationBuilder> install;
    db::Session session{"Default"};
};

} // namespace

TEST_F(WebPageStoreTest, TheWebPageRunReadsTheAddressAndKeepsOnlyTheVisit) {
    // The list holds one line, the address, and the exercise names that list by its number, 813.
    // The 5 comes back as the page of the run and in front of the name in the row.
    install->sumList(813, {"pagina/les.html"});
    install->exercise(8004, 70, 4, 5, "Internet", 33, 813);
    WebPageStore data(session, "CDBZAXO");
    const WebPageStore::PageRun run = data.loadPage(33, kPupil, 8004);
    EXPECT_TRUE(run.missing.isEmpty());
    EXPECT_EQ(run.listText.trimmed(), "pagina/les.html");
    EXPECT_EQ(run.page, 5);
    // The clock stands still unless it is stepped, so the 60000 ms between loading and writing are
    // exactly the one minute expected in WorkedTime.
    clock.advance(60000);
    EXPECT_EQ(data.writeVisit(), "");
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ExerciseNo"].toInt(), 8004);
    EXPECT_EQ(rows.first()["ExercisePageNo"].toInt(), 33);
    EXPECT_EQ(rows.first()["ExerciseName"].toString(), "5. Internet");
    EXPECT_EQ(rows.first()["WorkedTime"].toTime(), QTime(0, 1));
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 0);
    EXPECT_TRUE(rows.first()["ResultsOK"].toBool()) << "a visit is a passed turn";
    EXPECT_EQ(rows.first()["Status"].toString(), "");
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), "");

    // Pupil 4242 was never made, so the load has to report the missing pupil in `missing`, which
    // was empty for the good run above.
    WebPageStore other(session, "CDBZAXO");
    EXPECT_EQ(other.loadPage(33, 4242, 8004).missing, MissingText(Missing::Pupil));
}
