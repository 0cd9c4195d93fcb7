/*
 * Judges from the presence of two other programs whether the pupil program may go on, remembering
 * between calls when the teacher program was first seen.
 */
#include "pupil/presentation/ActivationCheck.h"

#include "platform/presence/Presence.h"
#include "pupil/presentation/PupilProgram.h"
#include "pupil/presentation/PupilTexts.h"

namespace vnt::pupil {

QString ActivationCheck::refusalTextFor(const QString& title) {
    return CloseFirstText(title);
}

ActivationCheck::Verdict ActivationCheck::check(qint64 nowMs) {
    refusalText_.clear();
    if (Presence::isPresent(kMaintenanceTitle)) {
        refusalText_ = refusalTextFor(kMaintenanceTitle);
        return Verdict::Refuse;
    }
    if (!Presence::isPresent(kTeacherTitle)) {
        teacherSeenSinceMs_ = -1;
        return Verdict::Go;
    }
    // First seen at 1000, the teacher program gives Wait up to 5999 and Refuse from 6000. Its
    // absence resets the count.
    if (teacherSeenSinceMs_ < 0)
        teacherSeenSinceMs_ = nowMs;
    if (nowMs - teacherSeenSinceMs_ < kTeacherLeavingMs)
        return Verdict::Wait;
    teacherSeenSinceMs_ = -1;
    refusalText_ = refusalTextFor(kTeacherTitle);
    return Verdict::Refuse;
}

} // namespace vnt::pupil
