// What a teacher reads when a statement fails: a table another program holds, a full disk,
// a server that went away in the middle of a statement, a broken connection, another fault.
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

using namespace vnt::db;
using vnt::test::DbEngine;
using vnt::test::EngineTest;

namespace {

TEST(StatementError, EachFailureHasItsOwnMessage) {
    // The expected messages take their location, table, host and port from these two places; the
    // third value tells a server from a local database.
    const StatementPlace local{"/school/data", "results", false, {}, 0};
    const StatementPlace server{"vnt_pupils", "results", true, "10.0.0.5", 12005};
    // The error type alone does not settle the code. The local full disk and the local I/O error
    // are both ConnectionError, yet one must give DiskFull and the other Connection; a server that
    // went away comes as a StatementError, just like a syntax error. The last argument is the
    // engine's own code: an SQLite result code or a PostgreSQL SQLSTATE.
    const struct {
        const char* what;
        QSqlError error;
        StatementPlace place;
        DbError::Code code;
        QString message;
    } cases[] = {
        {"sqlite busy", QSqlError("", "database is locked", QSqlError::StatementError, "5"), local,
         DbError::Code::TableInUse, "De tabel \"results\" is in gebruik door een ander programma."},
        {"sqlite disk full",
         QSqlError("Unable to fetch row", "database or disk is full", QSqlError::ConnectionError,
                   "13"),
         local, DbError::Code::DiskFull,
         "De schijf van de database \"/school/data\" is vol: wat nu bewaard moest worden, is "
         "niet bewaard. Maak ruimte vrij op de schijf en probeer het nog eens."},
        {"server disk full",
         QSqlError("", "could not extend file: No space left on device", QSqlError::StatementError,
                   "53100"),
         server, DbError::Code::DiskFull, ""},
        {"server gone mid-statement",
         QSqlError("",
                   "server closed the connection unexpectedly\n\tThis probably means the "
                   "server terminated abnormally",
                   QSqlError::StatementError, ""),
         server, DbError::Code::Connection,
         "De databaseserver 10.0.0.5 (poort 12005) is niet bereikbaar."},
        {"server shut down",
         QSqlError("", "terminating connection", QSqlError::StatementError, "57P01"), server,
         DbError::Code::Connection, "De databaseserver 10.0.0.5 (poort 12005) is niet bereikbaar."},
        {"local connection error",
         QSqlError("Unable to fetch row", "disk I/O error", QSqlError::ConnectionError, "10"),
         local, DbError::Code::Connection,
         "De verbinding met de database \"/school/data\" is verbroken."},
        {"another fault", QSqlError("", "syntax error", QSqlError::StatementError, "42601"), server,
         DbError::Code::Other, "Fout in de database \"vnt_pupils\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DbError error = StatementError(c.error, c.place);
        EXPECT_EQ(error.code(), c.code);
        // A row without a message checks the code and the detail only.
        if (!c.message.isEmpty())
            EXPECT_EQ(error.message(), c.message);
        // Whatever the teacher reads, the driver's full text stays available in the detail.
        EXPECT_EQ(error.detail(), c.error.text());
    }
}

// Gives the failure tests a table with a memo field, so that a few rows are enough to take up much
// room.
class FailingStatementTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        database->createTable(TableDef{
            QStringLiteral("notes"),
            {intField(QStringLiteral("Id")), typedField(QStringLiteral("Text"), FieldType::Memo)},
            {}});
    }

    // Appends rows until the engine refuses one; the error it gave.
    std::optional<DbError> appendUntilRefused(int rows) {
        Table notes(*database, QStringLiteral("notes"));
        // At a page size of 4096 bytes the 40 pages allowed below hold 163840 bytes, so about
        // eight of these texts fill the file.
        const QString text(20000, QLatin1Char('x'));
        // The open is inside the try as well: on a broken connection it may be the first call to
        // fail, and that error has to be returned too.
        try {
            notes.open();
            for (int i = 0; i < rows; ++i) {
                notes.append();
                notes[QStringLiteral("Id")].setInteger(i);
                notes[QStringLiteral("Text")].setMemo(text);
                notes.post();
            }
        } catch (const DbError& error) {
            // Drops a row still being edited before the table goes out of scope. The table is
            // asked whether it is active first, because the error may have come from the open.
            if (notes.isActive() && notes.isEditing())
                notes.cancel();
            return error;
        }
        // No error means that all rows were accepted.
        return std::nullopt;
    }
};

TEST_P(FailingStatementTest, AFullDiskSaysTheDiskIsFull) {
    if (GetParam() == DbEngine::Postgres)
        GTEST_SKIP() << "a server's disk cannot be filled from a test; the code is held above";
    // The file may not grow past a few pages: the engine reports its disk full.
    QSqlQuery(database->connection()).exec(QStringLiteral("PRAGMA max_page_count = 40"));
    // A hundred rows of 20000 characters are two million bytes, far past the limit, so the refusal
    // comes well before the loop ends.
    const std::optional<DbError> error = appendUntilRefused(100);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), DbError::Code::DiskFull) << error->what();
    EXPECT_EQ(error->message(),
              "De schijf van de database \"" + database->location() +
                  "\" is vol: wat nu bewaard moest worden, is niet bewaard. Maak ruimte vrij op "
                  "de schijf en probeer het nog eens.");
}

TEST_P(FailingStatementTest, AServerThatWentAwayMidStatementCannotBeReached) {
    if (GetParam() == DbEngine::Sqlite)
        GTEST_SKIP() << "a local database has no server";
    // One row must go in first: it shows that the connection works, so the later failure can only
    // come from ending it.
    ASSERT_FALSE(appendUntilRefused(1));
    // The server ends this program's connection, as a crash or a restart does.
    QSqlQuery pid(database->connection());
    ASSERT_TRUE(pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next());
    // The server's process number for this connection, which names it to the second connection.
    const int backend = pid.value(0).toInt();
    // Releases the result, so no query is still active on the connection about to be ended.
    pid.finish();
    Session admin(QStringLiteral("Admin"));
    // A second session has a connection of its own, which stays alive to end the first one and to
    // watch it go.
    Database& other = place->sameAs(admin, *database);
    QSqlQuery ending(other.connection());
    ASSERT_TRUE(ending.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(backend)));
    // The server ends it a moment later: wait until it is gone.
    for (int tries = 0; tries < 500; ++tries) {
        // Up to 500 tries with 10 ms between them, so about five seconds of waiting at most.
        ASSERT_TRUE(ending.exec(
            QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(backend)));
        if (ending.next() && ending.value(0).toInt() == 0)
            break;
        QThread::msleep(10);
    }
    // Uses the same Database object as before, so the failure arises on the connection that was
    // ended.
    const std::optional<DbError> error = appendUntilRefused(1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), DbError::Code::Connection) << error->what();
    const RemoteSettings server = vnt::test::postgresSettings();
    EXPECT_EQ(error->message(),
              QStringLiteral("De databaseserver %1 (poort %2) is niet bereikbaar.")
                  .arg(server.host)
                  .arg(server.port));
}

VNT_ENGINE_SUITE(FailingStatementTest);

} // namespace
