// Exclusive and shared opens, record locks and the counter between sessions of one
// program, on both engines.
#include "foundation/db/VntDb.h"
#include "foundation/db/VntSchema.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/FileLockManager.h"
#include "platform/db/PgLockManager.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/platform/db/locks/LockTestTables.h"
#include "tests/support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <cstdio>
#include <functional>

using namespace vnt;
using namespace vnt::db;
using vnt::test::EngineTest;

namespace {

// Gives every test two sessions on one database: the fixture's own and "Other". Both live in this
// process, so conflicts between them are decided with the layer's knowledge of both.
class LockTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base class may have skipped or failed without ending this function, and the database
        // used below would then be missing.
        if (IsSkipped() || HasFatalFailure())
            return;
        test::createLockTestTables(*database, 3);
        other = std::make_unique<Session>(QStringLiteral("Other"));
        otherDb = &place->sameAs(*other, *database);
    }
    void TearDown() override {
        // The second session goes first, while the database it shares with the fixture is still in
        // place.
        other.reset();
        EngineTest::TearDown();
    }

    // The error of an open, or none.
    static std::optional<DbError> openError(Table& table) {
        try {
            table.open();
        } catch (const DbError& e) {
            return e;
        }
        // An empty result means the open succeeded. The tests therefore read
        // "EXPECT_FALSE(openError(t))" as "t opens".
        return std::nullopt;
    }

    // Runs the body as a program runs a handler: inside its event loop, which is where a
    // table's hold may outlast its last close until the program is idle.
    static void insideEventLoop(const std::function<void()>& body) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            // An exception must not travel through Qt's event loop. It is reported as a failure
            // here, and the quit below is still reached, without which the loop would never end.
            try {
                body();
            } catch (const DbError& e) {
                ADD_FAILURE() << e.what();
            }
            loop.quit();
        });
        loop.exec();
    }

    std::unique_ptr<Session> other;
    Database* otherDb = nullptr;
};

TEST_P(LockTest, OpensConflictAsTheirModesDemand) {
    struct Case {
        const char* name;
        bool firstExclusive, firstReadOnly, secondExclusive, sameSession, secondOpens;
    };
    // Two shared cursors go together and every pairing with an exclusive one is refused, whichever
    // came first. A read-only cursor still counts as a user, and belonging to the same session
    // earns no exception.
    const Case cases[] = {
        {"shared beside shared", false, false, false, false, true},
        {"exclusive beside shared", false, false, true, false, false},
        {"shared beside exclusive", true, false, false, false, false},
        {"exclusive beside exclusive", true, false, true, false, false},
        {"exclusive beside a read-only cursor", false, true, true, false, false},
        {"exclusive beside a cursor of the same session", false, false, true, true, false},
        {"shared beside an exclusive cursor of the same session", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "GP.DAT" here and "gp" below name the same table. The conflict must be found across the
        // two spellings, and the message quotes the short one.
        Table first(*database, QStringLiteral("GP.DAT"));
        first.setExclusive(c.firstExclusive);
        first.setReadOnly(c.firstReadOnly);
        first.open();
        Table second(c.sameSession ? *database : *otherDb, QStringLiteral("gp"));
        second.setExclusive(c.secondExclusive);
        const std::optional<DbError> refused = openError(second);
        EXPECT_EQ(!refused, c.secondOpens);
        if (refused) {
            EXPECT_EQ(refused->number(), 11013);
            EXPECT_EQ(refused->message(),
                      QStringLiteral("De tabel \"gp\" is in gebruik door een ander programma."));
            EXPECT_FALSE(second.isActive());
            // The refused cursor is used again with its mode unchanged: a refusal leaves it closed
            // but fit for another try.
            first.close();
            EXPECT_FALSE(openError(second)) << "the close lets the table go";
        }
    }
}

TEST_P(LockTest, AnotherSessionTakesATableExclusivelyRightAfterItsLastClose) {
    struct Case {
        const char* name;
        int opensBefore;   // opened and closed this often on the first session
        bool reopened;     // and then opened once more, left open
        bool secondCursor; // a second cursor of the first session open meanwhile
    };
    const Case cases[] = {
        {"closed once", 1, false, false},
        {"opened and closed again and again", 3, false, false},
        {"opened again after a close", 1, true, false},
        {"another cursor of the session still has it", 1, false, true},
    };
    // Runs in a loop because only there may a shared hold outlast the close. The other session
    // must get the table nonetheless, before any idle moment comes.
    insideEventLoop([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Declared in every case but opened only where a second cursor is wanted; unopened, it
            // holds nothing.
            Table keeping(*database, QStringLiteral("gp"));
            if (c.secondCursor)
                keeping.open();
            for (int i = 0; i < c.opensBefore; ++i) {
                // Destroyed at the end of each turn, and that is the close being tested. Three
                // turns check that repeated opens do not pile up holds that a single release would
                // leave behind.
                Table first(*database, QStringLiteral("gp"));
                first.open();
            }
            Table again(*database, QStringLiteral("gp"));
            if (c.reopened)
                again.open();
            // In use means a cursor is open now, not that one was open before. "Closed once" gives
            // false and the exclusive open succeeds; "opened again after a close" gives true and
            // it is refused.
            const bool inUse = c.reopened || c.secondCursor;
            Table second(*otherDb, QStringLiteral("gp"));
            second.setExclusive(true);
            EXPECT_EQ(!openError(second), !inUse);
            if (inUse) {
                // One of the two was never opened, and closing it must do no harm. After both, no
                // cursor of the first session is left.
                keeping.close();
                again.close();
                EXPECT_FALSE(openError(second)) << "the last close lets the table go";
            }
        }
    });
}

// A session keeps the lock file of a table it closed open for its next open. Should the
// file be removed, replaced or moved away meanwhile, the others lock the file now at its
// place, so that is the one the next open locks.
TEST_P(LockTest, AnOpenLocksTheLockFileNowInPlaceWhenTheOneKeptWasRemovedOrReplaced) {
    if (GetParam() != test::DbEngine::Sqlite)
        GTEST_SKIP() << "only a local database has lock files";
    const QString path = FileLockManager::lockFilePath(*database, QStringLiteral("gp"));
    const std::pair<const char*, std::function<bool()>> changes[] = {
        {"removed", [&] { return QFile::remove(path); }},
        {"moved away",
         [&] {
             // QFile::rename does not overwrite, so a file left under the target name would make
             // the move fail.
             QFile::remove(path + QStringLiteral(".old"));
             return QFile::rename(path, path + QStringLiteral(".old"));
         }},
        {"replaced",
         [&] {
             QFile fresh(path + QStringLiteral(".new"));
             return fresh.open(QIODevice::WriteOnly) &&
                    ::rename(QFile::encodeName(fresh.fileName()).constData(),
                             QFile::encodeName(path).constData()) == 0;
         }},
    };
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        {
            // Closed at the end of the block, which leaves the session with the lock file it keeps
            // for later. The change is applied only after that.
            Table first(*database, QStringLiteral("gp"));
            first.open();
        }
        ASSERT_TRUE(apply());
        Table theirs(*otherDb, QStringLiteral("gp"));
        theirs.setExclusive(true);
        // The other session locks the file now found at the path. The file kept by the first
        // session is a different one, even if its name was the same.
        ASSERT_FALSE(openError(theirs)) << "a fresh file, free";
        Table mine(*database, QStringLiteral("gp"));
        // The point of the test: a lock on the kept file would succeed, as nobody else holds that
        // one, and both sessions would believe they have the table. The refusal shows that the
        // open looked at the path again.
        const std::optional<DbError> refused = openError(mine);
        ASSERT_TRUE(refused) << "the other session has the table to itself";
        EXPECT_EQ(refused->number(), 11013);
        theirs.close();
        EXPECT_FALSE(openError(mine));
    }
}

// A program that is not this one (a connection of its own to the server, unknown to the
// layer) finds a table free once the program that used it last is idle, has sent its next
// lock statement, or has closed its connection; outside an event loop at the close itself.
TEST_P(LockTest, AnOutsideProgramFindsATableFreeOnceItsLastUserLetsGo) {
    if (GetParam() != test::DbEngine::Postgres)
        GTEST_SKIP() << "a local database's lock files are let go at the close";
    // The fixture's address in hexadecimal sets the connection name apart from others in the
    // process.
    const QString name = QStringLiteral("outside-%1").arg(quintptr(this), 0, 16);
    {
        // The handle and the queries on it live in this block, because removeDatabase() below
        // wants no copy of the connection still in use.
        QSqlDatabase outside = test::addServerConnection(name, database->remoteName());
        ASSERT_TRUE(outside.open());
        // The same key the layer computes for this table, so the outside connection competes for
        // the very lock the layer uses.
        const qint64 key =
            PgAdvisoryLockManager::tableKey(database->remoteName(), QStringLiteral("gp"));
        // Tries without waiting and for the exclusive form, which a shared hold of another
        // connection already blocks. A lock it gets is given back at once: advisory locks of this
        // kind stay with the connection, and one left here would spoil the next probe.
        const auto outsideTakesIt = [&] {
            QSqlQuery query(outside);
            query.prepare(QStringLiteral("SELECT pg_try_advisory_lock(?)"));
            query.addBindValue(key);
            const bool taken = query.exec() && query.next() && query.value(0).toBool();
            if (taken) {
                query.prepare(QStringLiteral("SELECT pg_advisory_unlock(?)"));
                query.addBindValue(key);
                query.exec();
            }
            return taken;
        };
        const std::pair<const char*, std::function<void()>> lettingGo[] = {
            {"idle", [] { QCoreApplication::processEvents(); }},
            {"next lock statement",
             [&] {
                 // Opening an unrelated table sends a lock statement, and the leftover hold on
                 // "gp" has to go along with it.
                 Table results(*database, QStringLiteral("results"));
                 results.open();
             }},
            {"connection closed", [&] { database->close(); }},
        };
        insideEventLoop([&] {
            for (const auto& [way, letGo] : lettingGo) {
                SCOPED_TRACE(way);
                Table gp(*database, QStringLiteral("gp"));
                gp.open();
                EXPECT_FALSE(outsideTakesIt()) << "an open table is in use";
                gp.close();
                // Tells the cases apart from a plain release at the close: the table must still be
                // held here, so that it is letGo() that frees it.
                EXPECT_FALSE(outsideTakesIt()) << "the hold outlasts the close for a moment";
                letGo();
                EXPECT_TRUE(outsideTakesIt());
            }
        });
        // The helper's loop has ended by now, so there is no idle moment to wait for and the close
        // must release the table itself.
        Table gp(*database, QStringLiteral("gp"));
        gp.open();
        gp.close();
        EXPECT_TRUE(outsideTakesIt()) << "outside an event loop the close lets go at once";
        outside.close();
    }
    QSqlDatabase::removeDatabase(name);
}

TEST_P(LockTest, ARowIsLockedFromEditUntilPostOrCancel) {
    Table mine(*database, QStringLiteral("results"));
    Table theirs(*otherDb, QStringLiteral("results"));
    Table sameSession(*database, QStringLiteral("results"));
    // The three cursors stand on the same first row, two of them in one session.
    for (Table* t : {&mine, &theirs, &sameSession})
        t->open();
    // The lock is taken here and not at the first change of a field; the value 41 is written under
    // it and read back by the other session later.
    mine.edit();
    mine[QStringLiteral("Number")].setInteger(41);

    EXPECT_FALSE(mine.isRecordLocked()) << "its own edit does not count";
    EXPECT_TRUE(theirs.isRecordLocked());
    EXPECT_TRUE(sameSession.isRecordLocked()) << "every cursor is a holder of its own";
    try {
        theirs.edit();
        FAIL() << "the edit of a locked row must fail";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::RecordLocked);
        EXPECT_EQ(e.message(), QStringLiteral("Dit record van de tabel \"results\" wordt op het "
                                              "ogenblik door een andere gebruiker bewerkt."));
    }
    // The refused edit must leave the cursor browsing, so that it can move on and try again.
    EXPECT_EQ(theirs.state(), Table::State::Browse);
    EXPECT_THROW(theirs.deleteRecord(), DbError);
    theirs.next();
    EXPECT_FALSE(theirs.isRecordLocked()) << "only the edited row is locked";
    // Editing and cancelling the second row succeeds while the first is locked; then the cursor
    // goes back to the locked row for the next step.
    theirs.edit();
    theirs.cancel();
    theirs.first();

    mine.post();
    EXPECT_FALSE(theirs.isRecordLocked());
    // Asked a second time on purpose: had the first question left a lock behind, this one or the
    // edit below could run into it.
    EXPECT_FALSE(theirs.isRecordLocked()) << "the test itself takes no lock";
    theirs.edit();
    EXPECT_TRUE(mine.isRecordLocked());
    // The roles are now reversed, and the cursor that has just posted gets no preference for the
    // row.
    EXPECT_THROW(mine.edit(), DbError);
    EXPECT_EQ(theirs[QStringLiteral("Number")].asInteger(), 41) << "the edit reads the posted row";
    theirs.cancel();
    EXPECT_FALSE(mine.isRecordLocked());

    mine.edit();
    mine.close(); // a close in the middle of an edit lets the row go
    EXPECT_FALSE(theirs.isRecordLocked());
    // Works only because the close above released the row. Of the three rows made in the set-up,
    // two remain.
    theirs.deleteRecord();
    EXPECT_EQ(theirs.recordCount(), 2);
}

// A clock on which every reading is a second later: a wait for a time-out ends at once.
class StridingClock final : public Clock {
public:
    // Puts itself in place as the program's clock for as long as it lives, and the destructor
    // takes it out again so that later tests do not reach a destroyed object.
    StridingClock() { setClock(this); }
    ~StridingClock() override { setClock(nullptr); }
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 2), QTime(9, 0)); }
    // Successive readings give 1000, 2000, 3000 and so on, without real time passing. The counter
    // is mutable because a reading is a const call, while now() stands still.
    qint64 tickMs() const override { return ticks_ += 1000; }

private:
    mutable qint64 ticks_ = 0;
};

TEST_P(LockTest, GetNextNoWaitsForTheSessionThatHoldsTheCounter) {
    test::ScriptedPrompter prompter;
    StridingClock clock;
    Table holder(*otherDb, QStringLiteral("NEXTNO.DAT"));
    holder.setExclusive(true);
    holder.open();
    // The answer is laid ready before the call, since GetNextNo asks its question while it runs.
    prompter.answerMessage(Button::No);
    try {
        GetNextNo(*database);
        FAIL() << "No passes the refusal on";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::TableInUse);
    }
    // Exactly one question: the answer No ends the attempt, and the refusal reaches the caller as
    // TableInUse.
    EXPECT_EQ(
        prompter.messageTexts(),
        QStringList{QStringLiteral("Ik kan de tabel NEXTNO.DAT niet openen. Nog eens proberen?")});
    holder.close();
    // The first number is 1, so the refused attempt used none up. The other session then gets 2,
    // because both count in the same table.
    EXPECT_EQ(GetNextNo(*database), 1);
    EXPECT_EQ(GetNextNo(*otherDb), 2);
    // Still the one question from the refused attempt; the two successful calls asked nothing.
    EXPECT_EQ(prompter.messages().size(), 1);
}

VNT_ENGINE_SUITE(LockTest);

} // namespace
