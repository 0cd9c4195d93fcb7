// A list exercise's data on each engine: the same installation made by the setup code in
// local folders or on the test run's PostgreSQL server, then a run loaded and kept.
#include "bench/school/LargeSchool.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/lists/PList.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/lists/core/ListDatabase.h"
#include "setup/lib/Installation.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/support/ManualClock.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace vnt;
using namespace vnt::lists;
using vnt::test::DbEngine;

namespace {

constexpr int kPupil = 31;
const ListScreen kFillIn{.screen = 4,
                         .letterSymbols = "~%()f,><x:+-= _[]?*/,",
                         .euroForF = false,
                         .maxItemsCap = -1,
                         .timed = true};

// Works over a connection to the server's "postgres" database, since PostgreSQL refuses to drop
// the database one is connected to. FORCE ends sessions still open on the target, and IF EXISTS
// makes the call harmless when setup stopped before creating it. If the server cannot be reached,
// nothing is dropped and the test does not fail on it.
void dropServerDatabase(const QString& name) {
    const QString connection = QStringLiteral("list-engine-test-drop");
    {
        // The handle lives in this inner block because Qt wants every copy of a connection gone
        // before removeDatabase(); otherwise it warns that the connection is still in use.
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        const db::RemoteSettings s = test::postgresSettings();
        admin.setHostName(s.host);
        admin.setPort(s.port);
        admin.setUserName(s.user);
        admin.setPassword(s.password);
        admin.setDatabaseName(QStringLiteral("postgres"));
        if (admin.open())
            QSqlQuery(admin).exec(
                QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name));
        admin.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// Runs every test once for each engine. Two sessions play two parts: admin creates and fills the
// installation and later reads the results, while session is the one the list code works with,
// located through the program folder as a plug-in does it.
class ListEngineTest : public testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override {
        server = GetParam() == DbEngine::Postgres;
        // Without a server the PostgreSQL runs are skipped, unless the environment demands them;
        // then they fail, so that a build meant to cover the server cannot pass without it.
        if (server && !test::postgresConfigured()) {
            if (test::postgresRequired())
                FAIL() << "VNT_REQUIRE_PG is set but no PostgreSQL server is configured";
            GTEST_SKIP() << "no PostgreSQL server configured (VNT_TEST_PG_HOST)";
        }
        ASSERT_TRUE(dir.isValid());
        setup::InstallOptions options;
        options.root = dir.path();
        programFolder = setup::ProgramFolder(options);
        if (server) {
            // The process number keeps test runs apart that use the same server at the same time.
            const QString stem =
                QStringLiteral("vnt_lists_%1").arg(QCoreApplication::applicationPid());
            centralName = stem + QStringLiteral("_c");
            productName = stem + QStringLiteral("_p");
            // Has to come before CreateInstallation, so that the databases are made on the server
            // and not in local folders.
            bench::WriteServerMode(programFolder, test::postgresSettings(), centralName,
                                   productName);
        }
        setup::CreateInstallation(options, admin);
        fill();
        // Reads back the location that the setup left in the program folder, so finding the right
        // engine is part of what is tested.
        ApplyDbLocation(session,
                        ReadDbLocation(programFolder, DbLocationVariant::Plugin("CDBZAXO")));
        DoAdaptThinkingTime = false;
        DoSaveWorkReports = true;
        DoSavePSums = true;
        CanAbortExercises = false;
    }
    // GoogleTest calls this even when SetUp skipped or failed. In a skipped run server is already
    // true while the names are still empty, hence the check on centralName. The sessions close
    // first, so that they hold no connection to a database about to be dropped.
    void TearDown() override {
        session.closeAll();
        admin.closeAll();
        if (server && !centralName.isEmpty()) {
            dropServerDatabase(centralName);
            dropServerDatabase(productName);
        }
    }

    // Writes the smallest set of records a run needs: a pupil in the central database, and
    // settings, list and exercise in the product's. Their numbers must agree: the settings point
    // to exercise 501, and that points to list 401.
    void fill() {
        db::Table pupils(admin, kCentralAlias, "pupils");
        pupils.open();
        pupils.append();
        pupils["PupilNo"].setInteger(kPupil);
        pupils["FirstName"].setString("Milan");
        pupils.post();
        db::Table settings(admin, kProductAlias, "psettings");
        settings.open();
        settings.append();
        settings["PupilNo"].setInteger(kPupil);
        settings["ExerciseNo"].setInteger(501);
        // This exact spelling makes it a test, so the number of items, the norm and the tries come
        // from the Toets fields; no Ex4 counterparts are filled in.
        settings["Status"].setString("Toetsen");
        settings["ToetsMaxItems"].setInteger(2);
        settings["ToetsPercCorrect"].setInteger(75);
        settings["ToetsSkipWordCount"].setInteger(1);
        settings["UseAllenDenktijd"].setBoolean(false);
        // The thinking time has no field of its own for a test: it comes from the screen's field
        // while UseAllenDenktijd is off.
        settings["Ex4DenkTijd"].setInteger(9);
        settings.post();
        db::Table lists(admin, kProductAlias, "lists");
        lists.open();
        lists.append();
        lists["WordListNo"].setInteger(401);
        // Four lines in one memo. The "___" line is no sum, so three items remain.
        lists["Lines"].setMemo("3_+_[4]_=_7\r\n___\r\n9 - [4] = 5\r\n[6] + 2 = 8\r\n");
        lists.post();
        db::Table exer(admin, kProductAlias, "exer");
        exer.open();
        exer.append();
        exer["ExerciseNo"].setInteger(501);
        exer["ExerciseMapNo"].setInteger(301);
        // The page number becomes the "6. " before the name in the results row.
        exer["Page"].setInteger(6);
        exer["Name"].setString("Ontbrekend deel");
        exer["ExercisePageNo"].setInteger(4);
        exer["WordListNo"].setInteger(401);
        exer.post();
        // Closes the admin side's tables, so the session under test does not meet them open.
        admin.closeAll();
    }

    QTemporaryDir dir;
    bool server = false;
    QString programFolder;
    QString centralName;
    QString productName;
    test::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    db::Session admin{"list-engine-admin"};
    db::Session session{"Default"};
};

} // namespace

// Takes one run through both engines from load to write. Every value read back passes through a
// different kind of field (text, integer, time, memo, boolean), so a difference between the
// engines in storing one of them shows here.
TEST_P(ListEngineTest, ATestRunIsLoadedAndItsOutcomeKept) {
    ListDatabase data(session, "CDBZAXO");
    TPList plist("ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|");
    // The -1 takes exercise 501 from the pupil's settings record.
    const ListSettings s = data.load(kFillIn, kPupil, -1, plist);
    EXPECT_TRUE(s.missing.isEmpty()) << s.missing.toStdString();
    EXPECT_TRUE(s.testing);
    EXPECT_EQ(s.items, (QStringList{"3 + [4] = 7", "9 - [4] = 5", "[6] + 2 = 8"}));
    // ToetsMaxItems allows two of the three sums.
    EXPECT_EQ(s.itemCount, 2);
    EXPECT_EQ(s.percCorrect, 75);
    EXPECT_EQ(s.skipWordCount, 1);
    EXPECT_EQ(s.denkTijd, 9);

    ListOutcome out;
    out.itemCount = 2;
    out.correctCount = 1;
    out.percCorrect = 50;
    out.status = "Toetsen";
    out.denkTijd = "9";
    out.herkansingen = 1;
    out.report = "{h}Ontbrekend deel - 2-3-2026\r\n3 + [4] = 7 ";
    out.personalSumsChanges.add(plist, "9 - = 5", "3");
    // The text is taken after the change was added to the outcome; keep that order.
    out.personalSums = plist.Text();
    out.storeShowTimer = true;
    out.showTimer = false;
    // 42000 ms, stored below as 0:00:42.
    clock.advance(42000);
    EXPECT_EQ(data.write(out), "");
    // Closes the run's session first, so the checks read through admin what was really stored.
    session.closeAll();

    db::Table results(admin, kProductAlias, "results");
    results.open();
    // Must hold before first() is used to read a row.
    ASSERT_EQ(results.recordCount(), 1);
    results.first();
    EXPECT_EQ(results["ExerciseName"].asString(), "6. Ontbrekend deel");
    EXPECT_EQ(results["ExercisePageNo"].asInteger(), 4);
    EXPECT_EQ(results["Status"].asString(), "Toetsen");
    EXPECT_EQ(results["PercCorrect"].asInteger(), 50);
    EXPECT_EQ(results["WorkedTime"].asTime(), QTime(0, 0, 42));
    EXPECT_EQ(results["Report"].asMemo(), out.report);
    db::Table settings(admin, kProductAlias, "psettings");
    settings.open();
    ASSERT_TRUE(settings.locate("PupilNo", {kPupil}));
    EXPECT_EQ(settings["PersonalSums"].asMemo(), "1|9 - = 5|2-3-2026|3|1|\r\n");
    EXPECT_FALSE(settings["ShowTimer"].asBoolean());
}

// Both loads stop early, for different reasons: exercise 777 does not exist for a known pupil, and
// pupil 4242 does not exist at all. One ListDatabase serves both, so a failed load must not spoil
// the next.
TEST_P(ListEngineTest, AMissingExerciseWritesNothing) {
    ListDatabase data(session, "CDBZAXO");
    TPList plist("ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|");
    EXPECT_EQ(data.load(kFillIn, kPupil, 777, plist).missing, MissingText(Missing::Exercise));
    EXPECT_EQ(data.load(kFillIn, 4242, -1, plist).missing, MissingText(Missing::Pupil));
    session.closeAll();
    db::Table results(admin, kProductAlias, "results");
    results.open();
    EXPECT_EQ(results.recordCount(), 0);
}

// A TEST_P body runs only when its suite is given parameters; this line supplies the engines.
VNT_ENGINE_SUITE(ListEngineTest);
