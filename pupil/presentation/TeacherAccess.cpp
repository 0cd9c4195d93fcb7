/*
 * Reads the teacher password entry once, at construction, and judges each typed answer against
 * that copy, so a password changed later is seen only by a new object.
 */
#include "pupil/presentation/TeacherAccess.h"

#include "foundation/Kesu.h"
#include "foundation/XDos.h"
#include "foundation/password/TeacherPassword.h"
#include "pupil/presentation/PupilTexts.h"

#include <QFileInfo>

namespace vnt::pupil {

TeacherAccess::TeacherAccess(const QString& mainDir) : mainDir_(mainDir) {
    stored_ = ReadFromIni(optionsFile(), QStringLiteral("options"), QStringLiteral("p"), {});
}

QString TeacherAccess::optionsFile() const {
    return CentralToolFile(mainDir_, QStringLiteral("options.ini"));
}

QString TeacherAccess::teacherProgram() const {
    return mainDir_ + QStringLiteral("/vntadmin");
}

TeacherAccess::Verdict TeacherAccess::check(const QString& typed) const {
    if (typed.isEmpty())
        return Verdict::Cancelled;
    if (!VerifyTeacherPassword(typed, stored_))
        return Verdict::WrongPassword;
    // Looked up at each check and only after the password matched, so a wrong password gives
    // WrongPassword even where the program is absent.
    const QFileInfo program(teacherProgram());
    if (!program.isFile() || !program.isExecutable())
        return Verdict::NotInstalled;
    return Verdict::Granted;
}

} // namespace vnt::pupil
