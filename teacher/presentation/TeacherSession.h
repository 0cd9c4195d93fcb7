#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// What the teacher program holds for its whole run: the settings record, the two
// databases bound by the location rule, and the sentinel table gp, open shared from the
// start to the end so that the database assistant and structural edits elsewhere know
// that a teacher works. Also the program path the teacher program was started with,
// started again at the end.
class TeacherSession {
public:
    explicit TeacherSession(db::Session& session);
    ~TeacherSession();

    // The start: keeps the first argument, reads the settings record, applies the location
    // rule and opens gp shared. A DbError reaches the caller.
    void open(const QStringList& arguments);

    QString keptArgument() const { return keptArgument_; }
    // The database session the program's forms work in.
    db::Session& session() { return session_; }
    bool isSentinelOpen() const;

    // True when nobody else works (gp could be opened exclusively), false when others work.
    // Afterwards gp is open shared again; when that reopen fails the sentinel is lost:
    // the answer is false and onSentinelLost runs, so that the program stops.
    bool CheckSingleUser();
    bool sentinelLost() const { return sentinelLost_; }
    std::function<void()> onSentinelLost;

    // Lets go of gp, e.g. before the database assistant, which needs it alone.
    void closeSentinel();
    // Every way out: the settings record is written and gp closed. Runs once.
    void close();

    // The kept argument as a program to start at the end: only a program file of this
    // installation (the program folders beside MainDir); anything else is logged and
    // gives an empty path.
    QString programToRestart() const;
    // The remote database name of the product database; empty in local mode.
    QString remoteDatabaseName() const;

    static const QString kSentinelLostText;

private:
    db::Session& session_;
    std::unique_ptr<db::Table> tbGP_;
    QString keptArgument_;
    bool sentinelLost_ = false;
    bool closed_ = false;
};

// Whether a path names a program file in one of the installation's program folders
// around mainDir (its own, the central tool's and the care overview's, plain or demo).
bool IsProgramOfInstallation(const QString& path, const QString& mainDir);

// The "CS" mark of the dashboard: shown only when dbsrvr.ini says exactly "remote".
bool UsesDatabaseServer(const QString& mainDir);

} // namespace vnt::teacher
