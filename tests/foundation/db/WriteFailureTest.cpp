// Writes whose commit fails after the database already sent back the new row or number:
// the failure reaches the caller, nothing is stored, and no number is handed out twice.
// The commit is made to fail by a check the engine runs only at commit time, and on
// SQLite also by a file that may not grow (as on a full disk).
#include "foundation/db/VntDb.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/support/ScriptedPrompter.h"

#include <QSqlQuery>
#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace vnt;
using namespace vnt::db;
using vnt::test::DbEngine;
using vnt::test::EngineTest;

namespace {

constexpr int kRefusedPupil = 99;
constexpr int kRefusedCounter = 4; // the counter after handing out 3

// Makes commits fail while it is on.
struct FailingCommits {
    // Shown in the trace of a failing check, to tell which cause was active.
    const char* cause;
    std::function<void(Database&)> on;
    // Has to undo what "on" did, because the tests repeat the same write afterwards and expect it
    // to succeed.
    std::function<void(Database&)> off;
};

// A check deferred to the commit refuses a results row of one pupil and the counter
// record when it reaches one value.
FailingCommits refusedAtCommit(DbEngine engine) {
    if (engine == DbEngine::Sqlite)
        return {"refused at commit",
                [](Database& db) {
                    // SQLite does not enforce foreign keys on a connection unless this is switched
                    // on; without it the commit would succeed.
                    db.exec("PRAGMA foreign_keys = ON");
                    // This table stays empty, so the 1 that the triggers put in refusal refers to
                    // nothing.
                    db.exec("CREATE TABLE IF NOT EXISTS nowhere (id INTEGER PRIMARY KEY)");
                    // Because the check is deferred, the insert in the trigger succeeds and the
                    // error comes only at the commit, after the new row or number was already sent
                    // back.
                    db.exec("CREATE TABLE IF NOT EXISTS refusal (id INTEGER REFERENCES "
                            "nowhere (id) DEFERRABLE INITIALLY DEFERRED)");
                    db.exec(QStringLiteral("CREATE TRIGGER refuse_row AFTER INSERT ON results "
                                           "WHEN NEW.\"PupilNo\" = %1 BEGIN INSERT INTO refusal "
                                           "VALUES (1); END")
                                .arg(kRefusedPupil));
                    db.exec(QStringLiteral("CREATE TRIGGER refuse_no AFTER UPDATE ON nextno "
                                           "WHEN NEW.\"No\" = %1 BEGIN INSERT INTO refusal "
                                           "VALUES (1); END")
                                .arg(kRefusedCounter));
                },
                [](Database& db) {
                    // Only the triggers go. The two helper tables stay behind, which is why they
                    // are created with IF NOT EXISTS.
                    db.exec("DROP TRIGGER refuse_row");
                    db.exec("DROP TRIGGER refuse_no");
                }};
    return {"refused at commit",
            [](Database& db) {
                db.exec("CREATE OR REPLACE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE "
                        "EXCEPTION 'refused at commit'; END $$ LANGUAGE plpgsql");
                // In PostgreSQL only a constraint trigger can be deferred. This one calls the
                // raising function at the commit instead of right after the insert.
                db.exec(QStringLiteral("CREATE CONSTRAINT TRIGGER refuse_row AFTER INSERT ON "
                                       "results DEFERRABLE INITIALLY DEFERRED FOR EACH ROW WHEN "
                                       "(NEW.\"PupilNo\" = %1) EXECUTE FUNCTION refuse()")
                            .arg(kRefusedPupil));
                db.exec(QStringLiteral("CREATE CONSTRAINT TRIGGER refuse_no AFTER UPDATE ON "
                                       "nextno DEFERRABLE INITIALLY DEFERRED FOR EACH ROW WHEN "
                                       "(NEW.\"No\" = %1) EXECUTE FUNCTION refuse()")
                            .arg(kRefusedCounter));
            },
            [](Database& db) {
                db.exec("DROP TRIGGER refuse_row ON results");
                db.exec("DROP TRIGGER refuse_no ON nextno");
            }};
}

// The log of the database may not grow: its first frame, written at the commit, fails.
FailingCommits fileMayNotGrow() {
    return {"file may not grow",
            [](Database& db) {
                QSqlQuery q(db.connection());
                // Moves the contents of the log into the database and cuts the log to zero bytes.
                // The next commit then has to write it from the start and meets the limit at once.
                ASSERT_TRUE(q.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
                q.finish();
                // Writing past the limit sends this signal, which ends the process by default.
                // Ignored, the write returns an error that SQLite can report.
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                // Only the soft limit is lowered; a process may raise that again up to the hard
                // limit, which is how the limit is lifted afterwards. It holds for the whole
                // process, so other files cannot grow past 16 bytes either until then.
                limit.rlim_cur = 16;
                ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            },
            [](Database&) {
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = limit.rlim_max;
                setrlimit(RLIMIT_FSIZE, &limit);
            }};
}

class WriteFailureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const TableDef& t : ProductTables())
            database->createTable(t);
        database->exec(QStringLiteral("INSERT INTO nextno (\"No\") VALUES (1)"));
    }

    QList<FailingCommits> causes() const {
        QList<FailingCommits> list{refusedAtCommit(GetParam())};
        if (GetParam() == DbEngine::Sqlite)
            list << fileMayNotGrow();
        return list;
    }

    // Counts through a second Table with a range of one key, so the record that a test is still
    // inserting in its own Table is not disturbed.
    int storedRows(int pupilNo) {
        Table check(*database, QStringLiteral("results"));
        check.setIndexName(QStringLiteral("ByPupilNo"));
        check.setRange({pupilNo}, {pupilNo});
        check.open();
        return check.recordCount();
    }

    test::ScriptedPrompter prompts;
};

TEST_P(WriteFailureTest, AFailedCommitOfAPostIsReportedAndThePostCanBeRepeated) {
    for (const FailingCommits& failing : causes()) {
        SCOPED_TRACE(failing.cause);
        Table results(*database, QStringLiteral("results"));
        results.open();
        // Switched on after the table is open, so that the post is the write that fails.
        failing.on(*database);
        results.append();
        results[QStringLiteral("PupilNo")].setInteger(kRefusedPupil);
        results[QStringLiteral("Report")].setMemo(QString(5000, QLatin1Char('x')));
        EXPECT_THROW(results.post(), DbError);
        failing.off(*database);
        EXPECT_EQ(results.state(), Table::State::Insert) << "the record is kept to post again";
        EXPECT_EQ(storedRows(kRefusedPupil), 0);
        // Posts the same record without filling it again; one stored row shows that its contents
        // survived the failure.
        results.post();
        EXPECT_EQ(storedRows(kRefusedPupil), 1);
        // Removes the row so that the next cause starts from zero stored rows again.
        results.deleteRecord();
    }
}

TEST_P(WriteFailureTest, ANumberWhoseCommitFailedIsNeverHandedOut) {
    int expected = 1;
    for (const FailingCommits& failing : causes()) {
        SCOPED_TRACE(failing.cause);
        // Each cause starts with the counter at 2. The first call gives 2 and leaves 3; the next
        // would give 3 and raise the counter to 4, the refused value. After that failure the
        // counter must still be 3, so 3 and then 4 follow.
        database->exec(QStringLiteral("UPDATE nextno SET \"No\" = %1").arg(kRefusedCounter - 2));
        expected = kRefusedCounter - 2;
        EXPECT_EQ(GetNextNo(*database), expected);
        failing.on(*database);
        EXPECT_THROW(GetNextNo(*database), DbError);
        failing.off(*database);
        EXPECT_EQ(GetNextNo(*database), expected + 1) << "the failed number is handed out now";
        EXPECT_EQ(GetNextNo(*database), expected + 2);
    }
}

VNT_ENGINE_SUITE(WriteFailureTest);

} // namespace
