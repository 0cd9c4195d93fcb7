#pragma once

#include "platform/db/Session.h"
#include "tests/support/InstallationBuilder.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

class QProcess;

namespace vnt::test {

// The tests' installation (see InstallationBuilder) with what the teacher tests add: the
// programs a test starts meet the test's presence registry, real program files are
// copied in, and copies still running at the end are ended by their process id.
class TeacherInstallation {
public:
    TeacherInstallation();
    ~TeacherInstallation();

    InstallationBuilder& school() { return school_; }
    QString root() const { return school_.root(); }
    QString mainDir() const { return school_.programFolder(); }
    db::Session& session() { return school_.session(); }

    // Copies a program file into a folder of the installation (relative to the root);
    // returns its path there.
    QString installProgram(const QString& source, const QString& folder = "vntnet3",
                           const QString& name = {});
    // A small executable script in a folder of the installation.
    QString installScript(const QString& folder, const QString& name);

    // Starts an installed program with the private registry folders; the caller owns it.
    // Variables in environment are set for that program only (an empty value removes one).
    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments = {},
                                    const QList<QPair<QString, QString>>& environment = {});

    // The process ids of running programs started from this installation's file.
    static QList<qint64> runningCopiesOf(const QString& program);
    // Ends every running copy of that program file (by process id).
    static void endCopiesOf(const QString& program);

private:
    InstallationBuilder school_;
    QByteArray previousRuntime_;
};

// Waits (handling events) until the condition holds; false after timeoutMs.
// Generous: a real program starting on a loaded machine may take many seconds.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000);

} // namespace vnt::test
