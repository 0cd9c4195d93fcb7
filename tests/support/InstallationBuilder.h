#pragma once

#include "platform/db/Session.h"
#include "tests/platform/db/DbTestEnv.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace vnt::test {

// A throw-away installation for tests, made by the setup code: <root>/vntnet3 as the
// program folder (MainDir while the builder lives) with its data folder, <root>/cdbzaxo
// with the central database, the presence registry private to the installation, and a
// session bound to both databases. Small adders put in the rows a test needs; each
// returns the builder, so a fixture reads as one chain:
//
//   InstallationBuilder school;
//   school.group(10, "Groep 5").pupil(1, "Anna", {.group = 10}).settings(1);
class InstallationBuilder {
public:
    // In a temporary folder of its own.
    InstallationBuilder();
    // In the given root folder, which the caller keeps.
    explicit InstallationBuilder(const QString& root);
    // In the given root folder with both databases on the test run's PostgreSQL server
    // (dbsrvr.ini chooses remote mode, so every session the programs open goes there); the
    // server databases are dropped when the builder goes.
    struct OnServer {};
    InstallationBuilder(const QString& root, OnServer);
    ~InstallationBuilder();
    InstallationBuilder(const InstallationBuilder&) = delete;
    InstallationBuilder& operator=(const InstallationBuilder&) = delete;

    QString root() const { return root_; }
    QString programFolder() const { return programFolder_; }
    db::Session& session() { return *session_; }

    // --- adders --------------------------------------------------------------------------
    struct PupilRow {
        int group = 0; // PupilMapNo
        QString lastName = QStringLiteral("Test");
        QString inBetween = QString();
    };
    InstallationBuilder& group(int pupilMapNo, const QString& name, int orderNo = 0);
    InstallationBuilder& pupil(int pupilNo, const QString& firstName, const PupilRow& row);
    InstallationBuilder& pupil(int pupilNo, const QString& firstName);
    // The pupil's settings record; the fields override the table's defaults.
    InstallationBuilder& settings(int pupilNo, const QVariantMap& fields = {});
    // An exercise map; a free-choice map lets the child choose up to maxChoices times.
    InstallationBuilder& map(int exerciseMapNo, const QString& name, bool userChoice = false,
                             int maxChoices = 0);
    InstallationBuilder& exercise(int exerciseNo, int mapNo, int orderNo, int page,
                                  const QString& name, int screen, int wordListNo, int tag = 0);
    InstallationBuilder& sumList(int wordListNo, const QStringList& lines);
    struct ResultRow {
        int pupilNo = 0;
        int exerciseNo = 0;
        int mapNo = 0;
        bool passed = false;
        QString status = QStringLiteral("Oefenen");
    };
    // A results row; lastResultNo() tells the number it got.
    InstallationBuilder& result(const ResultRow& row);
    int lastResultNo() const { return lastResultNo_; }
    // options.ini [options] p of the central tool.
    InstallationBuilder& teacherPasswordHash(const QString& stored);
    // A program file named vntadmin in the program folder.
    InstallationBuilder& teacherProgram();

    // --- readers and changes -----------------------------------------------------------------
    void updateSettings(int pupilNo, const QVariantMap& fields);
    // The settings record as field name to value; empty when there is none.
    QVariantMap settingsOf(int pupilNo);
    // The pupil's results rows, oldest first.
    QList<QVariantMap> resultsOf(int pupilNo);
    int resultCount();

private:
    void create();

    std::unique_ptr<QTemporaryDir> ownDir_;
    QString root_;
    QString programFolder_;
    std::unique_ptr<db::Session> session_;
    int lastResultNo_ = 0;
    QStringList serverDatabases_;
};

// An installation in the root folder on the given engine: local folders, or the test run's
// PostgreSQL server.
std::unique_ptr<InstallationBuilder> MakeInstallation(const QString& root, DbEngine engine);

} // namespace vnt::test
