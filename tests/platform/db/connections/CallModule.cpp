/*
 * Runs one plug-in-like call against two databases and reports which server process served the
 * first. The exported function turns its pointer argument into a reference and hands over to a
 * local one, which opens a session, points it at folders or server databases, and performs the
 * chosen action. That session is a local variable, so it ends before the result reaches the
 * caller, even when an action leaves its transaction open.
 */
#include "tests/platform/db/connections/CallModule.h"

#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

#include <QSqlQuery>
#include <QString>

using namespace vnt;

namespace {

// The test run's server, as the tests name it in their environment.
db::RemoteSettings serverOfTheTests() {
    db::RemoteSettings server;
    server.host = qEnvironmentVariable("VNT_TEST_PG_HOST");
    server.port = qEnvironmentVariableIntValue("VNT_TEST_PG_PORT");
    server.user = qEnvironmentVariable("VNT_TEST_PG_USER");
    server.password = qEnvironmentVariable("VNT_TEST_PG_PASSWORD");
    return server;
}

long long backendOf(db::Database& database) {
    if (!database.session().isRemote())
        return 0;
    QSqlQuery pid(database.connection());
    // A failed query gives -1, the same value as a failed call, while 0 means a local database; a
    // caller that tests for a negative result catches both failures.
    return pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next()
               ? pid.value(0).toLongLong()
               : -1;
}

long long call(const VntCallPlace& place, int action) {
    db::Session session(QStringLiteral("Default"));
    if (place.remote)
        session.setRemote(serverOfTheTests());
    db::Database& first = session.database(QStringLiteral("first"));
    db::Database& second = session.database(QStringLiteral("second"));
    if (place.remote) {
        first.setRemoteName(QString::fromUtf8(place.first));
        second.setRemoteName(QString::fromUtf8(place.second));
    } else {
        first.setFolder(QString::fromUtf8(place.first));
        second.setFolder(QString::fromUtf8(place.second));
    }
    switch (action) {
    case VntCallTurn: {
        db::Table turns(first, QStringLiteral("turns"));
        turns.open();
        turns.append();
        // The cursor is already in append here; on a table without rows the new number is 0 + 1 =
        // 1.
        turns[QStringLiteral("No")].setInteger(turns.recordCount() + 1);
        turns.post();
        turns.close();
        db::Table pupils(second, QStringLiteral("pupils"));
        pupils.open();
        pupils.close();
        return backendOf(first);
    }
    case VntCallLeaveTransaction: {
        // Asked before the transaction begins, so the number names the very connection on which
        // the row stays uncommitted when the session ends.
        const long long backend = backendOf(first);
        first.connection().transaction();
        first.exec(QStringLiteral("INSERT INTO turns (\"No\") VALUES (?)"), {99});
        return backend;
    }
    }
    return -1;
}

} // namespace

extern "C" __attribute__((visibility("default"))) long long vntCall(const VntCallPlace* place,
                                                                    int action) {
    try {
        // A DbError stops here and becomes -1, so callers of the C interface test a number and
        // need no handler.
        return call(*place, action);
    } catch (const db::DbError&) {
        return -1;
    }
}
