#pragma once

#include "platform/db/Session.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vnt::test {

enum class DbEngine { Sqlite, Postgres };

std::string engineName(const testing::TestParamInfo<DbEngine>& info);

// The PostgreSQL server of the test run, from the VNT_TEST_PG_* variables.
bool postgresConfigured();
bool postgresRequired();
db::RemoteSettings postgresSettings();
// A plain Qt connection to a database of the test run's server, added under the name and
// not yet open: a program that is not this one, or the server's maintenance database.
QSqlDatabase addServerConnection(const QString& connectionName, const QString& database);
// Drops a database of the test run's server, when it is there.
void dropServerDatabase(const QString& name);

// A throw-away place for one test's databases: folders in a temporary directory on
// SQLite, fresh databases on the PostgreSQL server (dropped at the end).
class ThrowAwayDatabases {
public:
    explicit ThrowAwayDatabases(DbEngine engine);
    ~ThrowAwayDatabases();

    DbEngine engine() const { return engine_; }
    // Binds a session's database: a folder named after the alias, or a server database.
    void bind(db::Session& session, db::Database& database);
    db::Database& make(db::Session& session, const QString& alias);
    // The same database seen from another session (another module).
    db::Database& sameAs(db::Session& other, const db::Database& source);
    QString root() const { return dir_.path(); }

private:
    DbEngine engine_;
    QTemporaryDir dir_;
    QStringList created_;
};

// A test fixture run once on each engine; the PostgreSQL run is skipped when no server
// is configured, and fails when one is required.
class EngineTest : public testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<ThrowAwayDatabases> place;
    std::unique_ptr<db::Session> session;
    db::Database* database = nullptr;
};

// In a fixture's SetUp: a PostgreSQL run skips when no server is configured and fails when
// one is required.
#define VNT_SKIP_WITHOUT_SERVER(engine)                                                            \
    do {                                                                                           \
        if ((engine) == vnt::test::DbEngine::Postgres && !vnt::test::postgresConfigured()) {       \
            if (vnt::test::postgresRequired())                                                     \
                FAIL() << "VNT_REQUIRE_PG is set but no PostgreSQL server is configured";          \
            GTEST_SKIP() << "no PostgreSQL server configured (VNT_TEST_PG_HOST)";                  \
        }                                                                                          \
    } while (false)

#define VNT_ENGINE_SUITE(Suite)                                                                    \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        Engines, Suite,                                                                            \
        testing::Values(vnt::test::DbEngine::Sqlite, vnt::test::DbEngine::Postgres),               \
        vnt::test::engineName)

} // namespace vnt::test
