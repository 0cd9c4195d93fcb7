// Remote mode against the test run's PostgreSQL server: what the user is told when the
// server cannot be used, the password file, and an installation made on the server.
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "setup/lib/Installation.h"
#include "tests/platform/db/DbTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace vnt;
using namespace vnt::db;

namespace {

// Gives each test a temporary root with the program folder vntnet3 beside dbsrvr, where
// ReadDbLocation is expected to find the ini file. Tests write that file themselves, since what it
// leaves out is part of what they check.
class RemoteModeTest : public testing::Test {
protected:
    void SetUp() override {
        // Both ways out leave SetUp before the folders are made, and the test body does not run. A
        // run that demands PostgreSQL thus fails instead of passing with these tests skipped.
        if (!test::postgresConfigured()) {
            if (test::postgresRequired())
                FAIL() << "VNT_REQUIRE_PG is set but no PostgreSQL server is configured";
            GTEST_SKIP() << "no PostgreSQL server configured (VNT_TEST_PG_HOST)";
        }
        server = test::postgresSettings();
        main = dir.filePath(QStringLiteral("vntnet3"));
        QDir().mkpath(main);
        QDir().mkpath(dir.filePath(QStringLiteral("dbsrvr")));
    }

    // dbsrvr.ini choosing remote mode, with these lines under [Server Parameters].
    void writeServerIni(const QStringList& parameters) const {
        writeFile(dir.filePath(QStringLiteral("dbsrvr/dbsrvr.ini")),
                  QStringList{QStringLiteral("[setup]"), QStringLiteral("database=remote"),
                              QStringLiteral("[Server Parameters]")} +
                      parameters);
    }
    QStringList serverLines(bool withPassword = true) const {
        QStringList lines{QStringLiteral("Server Address=") + server.host,
                          QStringLiteral("Server Port=%1").arg(server.port),
                          QStringLiteral("Server User=") + server.user};
        // Without a password the key is still written, with nothing after the equals sign. That
        // differs from leaving the line out: a missing key gives the built-in password, an empty
        // one stays empty.
        lines << QStringLiteral("Server Password=") + (withPassword ? server.password : QString());
        return lines;
    }
    static void writeFile(const QString& path, const QStringList& lines) {
        QFile file(path);
        // A failed ASSERT returns from this helper only; the calling test goes on and fails later
        // on the file's absence.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }

    // The error of the first use of a database, or an empty message.
    static DbError firstUse(Database& database) {
        // Asking for the table names makes the session really connect, which setting the remote
        // name alone need not do.
        try {
            database.tableNames();
        } catch (const DbError& e) {
            return e;
        }
        // Success also yields a DbError, so callers tell it by the empty message. Its code, Other,
        // makes a check for Connection fail when no error came.
        return DbError(DbError::Code::Other, {});
    }

    static void dropDatabase(const QString& name) {
        const QString connection = QStringLiteral("remote-mode-test-drop");
        {
            // PostgreSQL refuses to drop the database a connection is using, so this one goes to
            // the postgres database. The inner block destroys the QSqlDatabase and its query
            // before removeDatabase, which needs the connection to be out of use.
            QSqlDatabase admin = test::addServerConnection(connection, QStringLiteral("postgres"));
            // FORCE ends sessions still connected to the database, which would otherwise block the
            // drop. Quotes in the name are doubled to stay inside the quoted identifier: a "b" is
            // sent as "a ""b""".
            if (admin.open())
                QSqlQuery(admin).exec(
                    QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)")
                        .arg(QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))));
            admin.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    QTemporaryDir dir;
    QString main;
    RemoteSettings server;
};

TEST_F(RemoteModeTest, AMissingServerAddressIsReportedNotGuessed) {
    // With the section left empty, port, user and password fall back to defaults, while the host
    // has none and stays empty.
    writeServerIni({});
    const DbLocation location = ReadDbLocation(main, DbLocationVariant::Vntadmin());
    ASSERT_TRUE(location.remote);
    EXPECT_TRUE(location.server.host.isEmpty());
    EXPECT_EQ(location.server.port, 12005);
    EXPECT_EQ(location.server.user, QStringLiteral("Admin"));
    EXPECT_EQ(location.server.password, QStringLiteral("QrStudy"));
    Session session;
    ApplyDbLocation(session, location);
    Table gp(session.database(kProductAlias), QStringLiteral("gp"));
    try {
        // Only this call stands in the try block, so the missing address must be reported on
        // opening the table and not earlier, when the location is applied.
        gp.open();
        FAIL() << "no server address: nothing may be tried";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::Connection);
        EXPECT_EQ(e.message(), QStringLiteral("Het adres van de databaseserver is niet ingesteld "
                                              "(\"Server Address\" in dbsrvr.ini)."));
    }
}

TEST_F(RemoteModeTest, EachRefusalOfTheServerIsToldInItsOwnWords) {
    test::ThrowAwayDatabases place(test::DbEngine::Postgres);
    Session owner;
    // The database really exists, so in the cases that use it the refusal can only come from the
    // one setting that was changed.
    const QString existing = place.make(owner, QStringLiteral("Vennolt")).remoteName();
    struct Case {
        const char* what;
        RemoteSettings settings;
        QString database;
        QString message;
    };
    RemoteSettings wrongPassword = server, unknownUser = server, closedPort = server;
    wrongPassword.password = QStringLiteral("niet-het-wachtwoord");
    unknownUser.user = QStringLiteral("onbekend");
    closedPort.port = 1;
    const QString host = server.host;
    const Case cases[] = {
        {"wrong password", wrongPassword, existing,
         QStringLiteral("De databaseserver %1 weigert de gebruiker \"%2\": de gebruikersnaam of "
                        "het wachtwoord klopt niet.")
             .arg(host, server.user)},
        {"unknown user", unknownUser, existing,
         QStringLiteral("De databaseserver %1 weigert de gebruiker \"onbekend\": de "
                        "gebruikersnaam of het wachtwoord klopt niet.")
             .arg(host)},
        {"missing database", server, QStringLiteral("Zaxo Bestaat Niet"),
         QStringLiteral("De database \"Zaxo Bestaat Niet\" bestaat niet op de databaseserver %1.")
             .arg(host)},
        {"nothing listening", closedPort, existing,
         QStringLiteral("De databaseserver %1 (poort 1) is niet bereikbaar.").arg(host)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session for each case keeps the settings and connection of the previous one out of
        // it.
        Session session;
        session.setRemote(c.settings);
        Database& db = session.database(kProductAlias);
        db.setRemoteName(c.database);
        const DbError e = firstUse(db);
        EXPECT_EQ(e.code(), DbError::Code::Connection);
        EXPECT_EQ(e.message(), c.message) << e.detail().toStdString();
    }
}

TEST_F(RemoteModeTest, APasswordLeftEmptyComesFromThePasswordFile) {
    test::ThrowAwayDatabases place(test::DbEngine::Postgres);
    Session owner;
    const QString name = place.make(owner, QStringLiteral("Vennolt")).remoteName();
    writeServerIni(serverLines(false));
    const DbLocation location = ReadDbLocation(main, DbLocationVariant::Vntadmin());
    EXPECT_TRUE(location.server.password.isEmpty());

    const QString passFile = dir.filePath(QStringLiteral("pgpass"));
    // The fields are host, port, database, user and password; the asterisk matches any database,
    // so the generated name need not be filled in.
    writeFile(passFile, {QStringLiteral("%1:%2:*:%3:%4")
                             .arg(server.host)
                             .arg(server.port)
                             .arg(server.user, server.password)});
    // On Unix, libpq ignores a password file that group or others can read, so the first round
    // would fail without this.
    QFile::setPermissions(passFile, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray saved = qgetenv("PGPASSFILE");
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile ? "with the password file" : "without it");
        // The file named "none" is never made. Naming it, rather than clearing the variable, keeps
        // libpq from falling back to the password file in the user's home folder.
        qputenv("PGPASSFILE",
                (withFile ? passFile : dir.filePath(QStringLiteral("none"))).toLocal8Bit());
        Session session;
        ApplyDbLocation(session, location);
        Database& db = session.database(kProductAlias);
        db.setRemoteName(name);
        const DbError e = firstUse(db);
        // The first round must connect and the second must be refused, which also shows that the
        // server really asks for a password.
        EXPECT_EQ(e.message().isEmpty(), withFile) << e.what();
        // The next round must log in anew, not take the connection this one left kept.
        session.closeAll();
        closeKeptConnections();
    }
    // A null value means the variable was not set, which is restored differently from one set to
    // empty.
    if (saved.isNull())
        qunsetenv("PGPASSFILE");
    else
        qputenv("PGPASSFILE", saved);
}

TEST_F(RemoteModeTest, SetupMakesBothDatabasesOnTheServerUnderNamesWithSpaces) {
    // The process id keeps runs that share the server apart: process 4711 gets names starting with
    // "vnt test 4711". The product name also holds double quotes, so its quoting is tried as well.
    const QString tag = QStringLiteral("vnt test %1").arg(QCoreApplication::applicationPid());
    const QString centralName = tag + QStringLiteral(" Centrale Leerlingen");
    const QString productName = tag + QStringLiteral(" \"Vennolt\"");
    writeServerIni(serverLines());
    // The key pupils names the product database, although the table pupils is looked for in the
    // central one, named by cdbzaxo.
    writeFile(dir.filePath(QStringLiteral("vntnet3/database.ini")),
              {QStringLiteral("[remotedatabase]"), QStringLiteral("cdbzaxo=") + centralName,
               QStringLiteral("pupils=") + productName});
    {
        // Both sessions live in this block, so they are gone before the databases are dropped.
        Session installer(QStringLiteral("vntsetup"));
        setup::InstallOptions options;
        options.root = dir.path();
        EXPECT_NO_THROW(setup::CreateInstallation(options, installer));

        // A program of the installation finds both on the server.
        Session program;
        ApplyDbLocation(program, ReadDbLocation(main, DbLocationVariant::Vntpupil()));
        Database& product = program.database(kProductAlias);
        Database& central = program.database(kCentralAlias);
        EXPECT_EQ(product.remoteName(), productName);
        for (Database* db : {&product, &central}) {
            EXPECT_TRUE(db->tableExists(QStringLiteral("NEXTNO.DAT")));
            // Drawing a number shows that the counter holds a usable row, which the table's
            // existence alone does not prove.
            EXPECT_GT(GetNextNo(*db), 0);
        }
        EXPECT_TRUE(product.tableExists(QStringLiteral("gp")));
        EXPECT_TRUE(central.tableExists(QStringLiteral("pupils")));
    }
    // No ThrowAwayDatabases looks after these two, so they are dropped by name. The checks above
    // are EXPECTs, so a failed one still reaches this point.
    dropDatabase(centralName);
    dropDatabase(productName);
}

} // namespace
