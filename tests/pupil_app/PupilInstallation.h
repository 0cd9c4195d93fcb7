#pragma once

#include "platform/db/Session.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace vnt::test {

// Gives this test process a user registry of its own (a fresh configuration folder), so
// tests that run side by side never read each other's last choices. Call it before the
// registry is first used; later calls do nothing.
void IsolateUserRegistry();

// A throw-away installation for the pupil program: <root>/vntnet3 as the program folder
// with its data folder, <root>/cdbzaxo/data and options.ini, the tables created empty,
// and a session bound to them by the pupil program's location rule. The presence registry
// and the user's registry are private to the test.
class PupilInstallation {
public:
    PupilInstallation();
    ~PupilInstallation();

    QString root() const { return dir_.path(); }
    QString mainDir() const { return dir_.path() + "/vntnet3"; }
    db::Session& session() { return *session_; }

    void addGroup(int pupilMapNo, int orderNo, const QString& name);
    void addPupil(int pupilNo, int pupilMapNo, const QString& firstName, const QString& lastName,
                  const QString& inBetween = {});
    struct Rights {
        bool CanCreateDisk = false;
        bool CanPrintPaper = false;
        bool CanSeeProgress = false;
        bool CanPrintDiplomas = false;
    };
    void addSettings(int pupilNo, const Rights& rights);

    // options.ini [options] p of the central tool.
    void setTeacherPasswordHash(const QString& stored);
    // A program file named vntadmin in the program folder.
    void installTeacherProgram();

private:
    QTemporaryDir dir_;
    std::unique_ptr<db::Session> session_;
};

} // namespace vnt::test
