/*
 * Gives a database test an empty database of its own on the engine it runs for, and removes it
 * afterwards. The fixture first decides whether the engine can be used, then makes the place, the
 * session and the database in that order. Binding gives the database a folder under a temporary
 * directory on SQLite; on PostgreSQL it creates a uniquely named database and points the session
 * at the server. Created names are kept in a list and dropped when the place is destroyed, so
 * sessions must be gone by then.
 */
#include "tests/platform/db/DbTestEnv.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace vnt::test {

std::string engineName(const testing::TestParamInfo<DbEngine>& info) {
    return info.param == DbEngine::Sqlite ? "Sqlite" : "Postgres";
}

// Only the host decides. A missing port is not noticed here and comes out as 0 in the settings.
bool postgresConfigured() {
    return !qEnvironmentVariable("VNT_TEST_PG_HOST").isEmpty();
}

// Just the value 1 counts; a word such as true leaves the server optional.
bool postgresRequired() {
    return qEnvironmentVariable("VNT_REQUIRE_PG") == QLatin1String("1");
}

db::RemoteSettings postgresSettings() {
    db::RemoteSettings s;
    s.host = qEnvironmentVariable("VNT_TEST_PG_HOST");
    s.port = qEnvironmentVariableIntValue("VNT_TEST_PG_PORT");
    s.user = qEnvironmentVariable("VNT_TEST_PG_USER");
    s.password = qEnvironmentVariable("VNT_TEST_PG_PASSWORD");
    return s;
}

QSqlDatabase addServerConnection(const QString& connectionName, const QString& database) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    const db::RemoteSettings s = postgresSettings();
    db.setHostName(s.host);
    db.setPort(s.port);
    db.setUserName(s.user);
    db.setPassword(s.password);
    db.setDatabaseName(database);
    return db;
}

namespace {

// Runs one statement on the server's maintenance database.
void adminExec(const QString& sql) {
    // A fresh name for each call, because adding a connection under a name in use replaces the
    // earlier one.
    const QString name = QStringLiteral("vnt-test-admin-") + QUuid::createUuid().toString();
    {
        QSqlDatabase db = addServerConnection(name, QStringLiteral("postgres"));
        if (!db.open())
            ADD_FAILURE() << "PostgreSQL: " << db.lastError().text().toStdString();
        else {
            QSqlQuery q(db);
            if (!q.exec(sql))
                ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        }
        db.close();
    }
    // Must come after the inner block: Qt warns and breaks running queries when a connection is
    // removed while a QSqlDatabase or QSqlQuery still uses it.
    QSqlDatabase::removeDatabase(name);
}

} // namespace

// FORCE ends connections that are still open, which would otherwise make the server refuse the
// drop.
void dropServerDatabase(const QString& name) {
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name));
}

ThrowAwayDatabases::ThrowAwayDatabases(DbEngine engine) : engine_(engine) {
}

ThrowAwayDatabases::~ThrowAwayDatabases() {
    for (const QString& name : std::as_const(created_))
        dropServerDatabase(name);
}

void ThrowAwayDatabases::bind(db::Session& session, db::Database& database) {
    const QString alias = database.alias().toLower();
    if (engine_ == DbEngine::Sqlite) {
        const QString folder = dir_.filePath(alias);
        QDir().mkpath(folder);
        database.setFolder(folder);
        return;
    }
    // The process id keeps test programs running side by side apart, and the counter keeps
    // databases within one program apart. With process 4711 the first Vennolt becomes
    // vnt_t4711_0_vennolt. Cutting the alias to 20 characters keeps the name under PostgreSQL's
    // limit of 63 bytes.
    static QAtomicInteger<int> counter;
    const QString name = QStringLiteral("vnt_t%1_%2_%3")
                             .arg(QCoreApplication::applicationPid())
                             .arg(counter.fetchAndAddRelaxed(1))
                             .arg(alias.left(20).replace(QRegularExpression(QStringLiteral("\\W")),
                                                         QStringLiteral("_")));
    if (!created_.contains(name)) {
        adminExec(QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
        created_ << name;
    }
    // Several databases can be bound to one session, so the server is set only the first time.
    if (!session.isRemote())
        session.setRemote(postgresSettings());
    database.setRemoteName(name);
}

db::Database& ThrowAwayDatabases::make(db::Session& session, const QString& alias) {
    db::Database& database = session.database(alias);
    bind(session, database);
    return database;
}

// Copies the binding without creating anything, and does not record the name: the place that made
// the database still drops it.
db::Database& ThrowAwayDatabases::sameAs(db::Session& other, const db::Database& source) {
    if (source.session().isRemote() && !other.isRemote())
        other.setRemote(source.session().remoteSettings());
    db::Database& database = other.database(source.alias());
    database.setFolder(source.folder());
    database.setRemoteName(source.remoteName());
    return database;
}

void EngineTest::SetUp() {
    // The macro returns from this function on a skip or failure, leaving the three members null.
    // Derived fixtures therefore check for that before they use database.
    VNT_SKIP_WITHOUT_SERVER(GetParam());
    place = std::make_unique<ThrowAwayDatabases>(GetParam());
    session = std::make_unique<db::Session>(QStringLiteral("Test"));
    database = &place->make(*session, QStringLiteral("Vennolt"));
}

void EngineTest::TearDown() {
    // The session goes first, so that its connections are closed before the folder is deleted or
    // the server database dropped.
    session.reset();
    place.reset();
}

} // namespace vnt::test
