#pragma once

#include "platform/db/Session.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class QProcess;

namespace vnt::test {

// A throw-away installation for the teacher program: <root>/vntnet3 as the program
// folder with its data folder, <root>/cdbzaxo/data, the tables created empty, and a
// session bound to them by the teacher program's location rule. The presence registry
// (also of the programs a test starts) and the user's registry are private to the test.
class TeacherInstallation {
public:
    TeacherInstallation();
    ~TeacherInstallation();

    QString root() const { return dir_.path(); }
    QString mainDir() const { return dir_.path() + "/vntnet3"; }
    db::Session& session() { return *session_; }

    // Copies a program file into a folder of the installation (relative to the root);
    // returns its path there.
    QString installProgram(const QString& source, const QString& folder = "vntnet3",
                           const QString& name = {});
    // A small executable script in a folder of the installation.
    QString installScript(const QString& folder, const QString& name);

    // Starts an installed program with the private registry folders; the caller owns it.
    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments = {});

    // The process ids of running programs started from this installation's file.
    static QList<qint64> runningCopiesOf(const QString& program);
    // Ends every running copy of that program file (by process id).
    static void endCopiesOf(const QString& program);

    void add(const QString& table, const QVariantMap& fields);

private:
    QTemporaryDir dir_;
    QByteArray previousRuntime_;
    std::unique_ptr<db::Session> session_;
};

// Waits (handling events) until the condition holds; false after timeoutMs.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

} // namespace vnt::test
