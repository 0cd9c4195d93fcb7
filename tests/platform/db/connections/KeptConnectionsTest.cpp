/*
 * Checks that server connections outlive the sessions and plug-in calls that used them, without
 * passing on locks or open transactions. The fixture creates the two databases on the engine under
 * test, then calls the loaded module from an event loop, while a second session named "Other"
 * looks on as another program would. Row counts, exclusive opens and server process numbers seen
 * through that session decide the outcome. The last test leaves the fixture aside and starts
 * thirty real processes to measure their connections together on the server.
 */
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/platform/db/connections/CallModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace vnt;
using namespace vnt::db;
using vnt::test::DbEngine;

// The module, loaded for a call and unloaded after it, as the pupil program does.
class Module {
public:
    Module() { load(); }
    ~Module() { unload(); }
    // A library that cannot be loaded leaves both members null, and so does a missing symbol leave
    // the call pointer, so loaded() answers for both steps. The handle is kept even when the
    // symbol is missing, so that unload() can still give it back.
    void load() {
        handle_ = dlopen(VNT_CALL_MODULE, RTLD_NOW | RTLD_LOCAL);
        call_ = handle_ ? reinterpret_cast<VntCallProc>(dlsym(handle_, VNT_CALL_SYMBOL)) : nullptr;
    }
    void unload() {
        if (handle_)
            dlclose(handle_);
        // Both are cleared because the function's address means nothing once the library is gone;
        // the destructor may then run unload() again after a test has done so.
        handle_ = nullptr;
        call_ = nullptr;
    }
    bool loaded() const { return call_ != nullptr; }
    // Needs loaded() to be true: the pointer is used without a test.
    long long call(const VntCallPlace& place, int action) const { return call_(&place, action); }

private:
    void* handle_ = nullptr;
    VntCallProc call_ = nullptr;
};

// Runs the work from the program's event loop, as a click does: a table's shared hold may
// outlast its last close there until the loop is idle.
void fromTheEventLoop(const std::function<void()>& work) {
    // The work is queued before the loop starts and ends the loop itself, so the caller gets
    // control back only after it has run. Work that threw would never reach the quit.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        work();
        loop.quit();
    });
    loop.exec();
}

// The module's sessions are called "Default" and the observer "Other", so what the observer finds
// free or committed is seen from outside the session under test.
class KeptConnectionsTest : public vnt::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A base set-up that skipped or failed does not stop this function by itself; the members
        // used below might then not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        first_ = &place->make(*session, QStringLiteral("first"));
        second_ = &place->make(*session, QStringLiteral("second"));
        first_->createTable({QStringLiteral("turns"), {intField(QStringLiteral("No"))}, {}});
        second_->createTable({QStringLiteral("pupils"), {intField(QStringLiteral("No"))}, {}});
        // The session that created the tables lets go of both databases, so the calls start
        // without it.
        session->closeAll();
        const bool remote = GetParam() == DbEngine::Postgres;
        firstName_ = (remote ? first_->remoteName() : first_->folder()).toUtf8();
        secondName_ = (remote ? second_->remoteName() : second_->folder()).toUtf8();
        // The struct holds bare pointers into the two byte arrays. They are members for that
        // reason: as locals they would be gone before the first call.
        where_ = {remote ? 1 : 0, firstName_.constData(), secondName_.constData()};
        other_ = std::make_unique<Session>(QStringLiteral("Other"));
        otherFirst_ = &place->sameAs(*other_, *first_);
    }
    void TearDown() override {
        // The observer's session ends first, then the connections kept beyond their sessions are
        // closed, and only then does the base class clean up.
        other_.reset();
        closeKeptConnections();
        EngineTest::TearDown();
    }

    bool remote() const { return GetParam() == DbEngine::Postgres; }

    // The rows of "turns" as another program sees them.
    int turnsSeenByAnother() {
        // The observer reads over its own connection, so a row in a transaction that is still open
        // elsewhere is not counted.
        QSqlQuery count(otherFirst_->connection());
        EXPECT_TRUE(count.exec(QStringLiteral("SELECT count(*) FROM turns")) && count.next())
            << count.lastError().text().toStdString();
        return count.value(0).toInt();
    }

    // Whether another program can hold the table to itself now.
    bool freeForAnother(const QString& table = QStringLiteral("turns")) {
        try {
            // The cursor lives inside the try block, so a successful probe gives the table back on
            // return and can be repeated. Any DbError counts as "not free", not just a lock
            // conflict.
            Table t(*otherFirst_, table);
            t.setExclusive(true);
            t.open();
            return true;
        } catch (const DbError&) {
            return false;
        }
    }

    // Seen from the server: whether that server process is there.
    bool serverProcessThere(long long pid) {
        QSqlQuery there(otherFirst_->connection());
        EXPECT_TRUE(
            there.exec(
                QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)) &&
            there.next());
        // A process number occurs at most once among the running server processes, so the count is
        // 1 or 0.
        return there.value(0).toInt() == 1;
    }

    long long callFromTheLoop(const Module& module, int action) {
        long long result = -1;
        fromTheEventLoop([&] { result = module.call(where_, action); });
        return result;
    }

    Database* first_ = nullptr;
    Database* second_ = nullptr;
    QByteArray firstName_, secondName_;
    VntCallPlace where_{};
    std::unique_ptr<Session> other_;
    Database* otherFirst_ = nullptr;
};

TEST_P(KeptConnectionsTest, TwoPluginCallsInOneProcessUseOneServerConnection) {
    Module module;
    ASSERT_TRUE(module.loaded()) << dlerror();
    const long long firstCall = callFromTheLoop(module, VntCallTurn);
    // Unloading between the calls makes the second one start from a freshly loaded module, so
    // whatever connection it finds must have been kept outside the module's own session.
    module.unload();
    module.load();
    const long long secondCall = callFromTheLoop(module, VntCallTurn);
    // Zero is a good result here: a local database has no server process and reports 0.
    ASSERT_GE(firstCall, 0);
    ASSERT_GE(secondCall, 0);
    EXPECT_EQ(turnsSeenByAnother(), 2);
    if (!remote())
        return;
    // Equal process numbers mean the second session got the first one's connection. A new
    // connection would be served by another process, since PostgreSQL gives each its own.
    EXPECT_EQ(secondCall, firstCall);
    EXPECT_TRUE(serverProcessThere(firstCall)); // kept for the next call
}

TEST_P(KeptConnectionsTest, ALockTakenInACallIsFreeForAnotherProgramAfterIt) {
    Module module;
    ASSERT_TRUE(module.loaded());
    fromTheEventLoop([&] {
        // Still inside the loop, before any idle moment: the call's holds are gone.
        ASSERT_GE(module.call(where_, VntCallTurn), 0);
        // Asked within the same event handler as the call, so a hold that waited for the idle
        // moment would still be found.
        EXPECT_TRUE(freeForAnother());
    });
    module.unload();
    EXPECT_TRUE(freeForAnother());
}

TEST_P(KeptConnectionsTest, APluginUnloadedAndLoadedAgainFindsTheLayerSound) {
    Module module;
    ASSERT_TRUE(module.loaded());
    for (int round = 0; round < 3; ++round) {
        // A shared hold the call's cursor kept would be let go at the next idle moment;
        // the module is unloaded before that moment comes.
        fromTheEventLoop([&] { ASSERT_GE(module.call(where_, VntCallTurn), 0); });
        module.unload();
        QCoreApplication::processEvents();
        // Deferred deletions are asked for by name because processEvents() may leave them queued
        // when no event loop is running. Whatever the call left behind for later thus runs now,
        // with the module already unloaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(freeForAnother());
        module.load();
        ASSERT_TRUE(module.loaded());
    }
    // One row for each of the three rounds, so no call lost its row to the unloading.
    EXPECT_EQ(turnsSeenByAnother(), 3);
}

TEST_P(KeptConnectionsTest, AConnectionTheServerEndedBetweenCallsIsReplaced) {
    if (!remote())
        GTEST_SKIP() << "a local database has no server";
    Module module;
    const long long firstCall = callFromTheLoop(module, VntCallTurn);
    // Must be above zero, as the number is about to be given to the server as the process to end.
    ASSERT_GT(firstCall, 0);
    // The server ends the kept connection, as a restart or an administrator does.
    QSqlQuery end(otherFirst_->connection());
    ASSERT_TRUE(end.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(firstCall)));
    QElapsedTimer waited;
    waited.start();
    // pg_terminate_backend only sends a signal and returns before the process is gone. The wait
    // looks every 10 ms and gives up after five seconds; calling at once could still meet the old
    // connection alive.
    while (serverProcessThere(firstCall) && waited.elapsed() < 5000)
        QThread::msleep(10);
    const long long secondCall = callFromTheLoop(module, VntCallTurn);
    EXPECT_GT(secondCall, 0);
    // A different process number proves a new connection; the count of 2 below proves that the row
    // written before the break survived and the new call's row arrived.
    EXPECT_NE(secondCall, firstCall);
    EXPECT_EQ(turnsSeenByAnother(), 2);
}

// With the program's own session on the connection (the pupil program's run loop while it
// calls a plug-in) and without it.
TEST_P(KeptConnectionsTest, ACallThatEndsInATransactionDoesNotHandItOn) {
    Module module;
    for (const bool programOnIt : {false, true}) {
        SCOPED_TRACE(programOnIt ? "the program's session on the connection" : "alone");
        // Carries the same name as the module's session, which is what can bring both onto one
        // connection. It exists in both rounds, but its connection is asked for here only in the
        // second.
        Session program(QStringLiteral("Default"));
        Database& programFirst = place->sameAs(program, *first_);
        // Stays 0 on a local database, where the closing query is "SELECT 0", so one comparison
        // serves both engines.
        long long programBackend = 0;
        if (programOnIt) {
            QSqlQuery pid(programFirst.connection());
            if (remote() && pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next())
                programBackend = pid.value(0).toLongLong();
        }
        // Counted anew per round, because the first round leaves a row: it goes from 0 to 1, the
        // second from 1 to 2. The row numbered 99 must not appear in either.
        const int before = turnsSeenByAnother();
        ASSERT_GE(callFromTheLoop(module, VntCallLeaveTransaction), 0);
        // This call commits nothing of the earlier one. Had it inherited the open transaction, its
        // own row would be invisible to the observer, or the 99 would have come along with it.
        ASSERT_GE(callFromTheLoop(module, VntCallTurn), 0);
        // The next call's row is there for everyone; the row of the open transaction never.
        EXPECT_EQ(turnsSeenByAnother(), before + 1);
        EXPECT_TRUE(freeForAnother());
        if (programOnIt) {
            // The program keeps its connection and can go on.
            QSqlQuery pid(programFirst.connection());
            ASSERT_TRUE(pid.exec(remote() ? QStringLiteral("SELECT pg_backend_pid()")
                                          : QStringLiteral("SELECT 0")) &&
                        pid.next())
                << pid.lastError().text().toStdString();
            // The same process as before the calls: undoing the leftover transaction must not cost
            // the program its connection.
            EXPECT_EQ(pid.value(0).toLongLong(), programBackend);
        }
    }
}

TEST_P(KeptConnectionsTest, ASessionThatEndsWithACursorHoldingItsTableLetsGoOfTheLock) {
    if (!remote())
        GTEST_SKIP() << "a local table's hold is its cursor's lock file, not the connection's";
    Session call(QStringLiteral("Default"));
    // Declared after its session, so it is destroyed before it, although the session is closed by
    // hand while the cursor is open.
    Table held(place->sameAs(call, *first_), QStringLiteral("turns"));
    held.setExclusive(true);
    held.open();
    // Shows that the exclusive hold really exists; without this the checks after the close would
    // prove nothing.
    EXPECT_FALSE(freeForAnother());
    call.closeAll(); // the session ends with its cursor still open
    EXPECT_TRUE(freeForAnother());
    {
        // The next session of the name takes the kept connection without the hold.
        Session next(QStringLiteral("Default"));
        Table t(place->sameAs(next, *first_), QStringLiteral("turns"));
        t.setExclusive(true);
        EXPECT_NO_THROW(t.open());
    }
    // The cursor's late close finds its session already closed. It must neither throw nor disturb
    // the table, which the check below asks for once more.
    EXPECT_NO_THROW(held.close());
    EXPECT_TRUE(freeForAnother());
}

VNT_ENGINE_SUITE(KeptConnectionsTest);

// PostgreSQL allows 100 connections unless told otherwise, three of them kept for its
// administrators.
constexpr int kDefaultServerLimit = 100 - 3;

TEST(KeptConnections, ThirtyPupilProgramsAtOnceStayWithinTheServersDefaultLimit) {
    if (!vnt::test::postgresConfigured()) {
        // Where a server is demanded, its absence is a failure, so the test cannot drop out
        // unnoticed as a skip.
        if (vnt::test::postgresRequired())
            FAIL() << "VNT_REQUIRE_PG is set but no PostgreSQL server is configured";
        GTEST_SKIP() << "no PostgreSQL server configured (VNT_TEST_PG_HOST)";
    }
    vnt::test::ThrowAwayDatabases place(DbEngine::Postgres);
    Session setup(QStringLiteral("Setup"));
    Database& first = place.make(setup, QStringLiteral("first"));
    Database& second = place.make(setup, QStringLiteral("second"));
    first.createTable({QStringLiteral("turns"), {intField(QStringLiteral("No"))}, {}});
    second.createTable({QStringLiteral("pupils"), {intField(QStringLiteral("No"))}, {}});
    setup.closeAll();
    // The set-up's own connections to these databases would otherwise be counted along with those
    // of the programs.
    closeKeptConnections();

    constexpr int kPrograms = 30;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < kPrograms; ++i) {
        auto program = std::make_unique<QProcess>();
        // Started without waiting for one another. Each makes 12 calls with a pause of 30 ms after
        // each, so its calls take at least 360 ms, which gives the programs time to overlap.
        program->start(QStringLiteral(VNT_CALL_PROGRAM),
                       {QStringLiteral(VNT_CALL_MODULE), QStringLiteral("postgres"),
                        first.remoteName(), second.remoteName(), QStringLiteral("12")});
        programs.push_back(std::move(program));
    }
    Session observer(QStringLiteral("Observer"));
    Database& seen = place.sameAs(observer, first);
    int mostOnServer = 0;
    const auto running = [&] {
        for (const auto& program : programs)
            if (program->state() != QProcess::NotRunning)
                return true;
        return false;
    };
    while (running()) {
        QSqlQuery count(seen.connection());
        // Counts the connections to the two databases, leaving out the one that asks.
        ASSERT_TRUE(count.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE "
                                              "(datname = '%1' OR datname = '%2') AND pid <> "
                                              "pg_backend_pid()")
                                   .arg(first.remoteName(), second.remoteName())) &&
                    count.next());
        mostOnServer = std::max(mostOnServer, count.value(0).toInt());
        // No event loop runs here, so the process objects learn of an exit only through these
        // waits. The first one also paces the sampling at up to 20 ms; the zero waits merely
        // refresh the state of the others.
        programs.front()->waitForFinished(20);
        for (const auto& program : programs)
            program->waitForFinished(0);
    }
    for (const auto& program : programs) {
        // The program exits with 1 when a call failed and with 2 when its arguments were wrong.
        EXPECT_EQ(program->exitCode(), 0) << program->readAllStandardError().toStdString();
        // Two databases: at most two connections, whatever the number of calls.
        EXPECT_EQ(QString::fromLocal8Bit(program->readAllStandardOutput()).trimmed(),
                  QStringLiteral("connections 2"));
    }
    // Two connections for each of 30 programs make 60, well within the 97 of the second check.
    // Four for each, as with separate ones for program and plug-in, would make 120 and be refused
    // by a default server.
    EXPECT_LE(mostOnServer, 2 * kPrograms);
    EXPECT_LT(mostOnServer, kDefaultServerLimit);
    Session counter(QStringLiteral("Counter"));
    QSqlQuery rows(place.sameAs(counter, first).connection());
    ASSERT_TRUE(rows.exec(QStringLiteral("SELECT count(*) FROM turns")) && rows.next());
    // 30 programs with 12 calls each give 360 rows; a smaller count would mean that a call
    // reported success without its row.
    EXPECT_EQ(rows.value(0).toInt(), kPrograms * 12);
}

} // namespace
