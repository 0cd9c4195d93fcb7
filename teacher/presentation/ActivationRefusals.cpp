/*
 * Asks Presence for the maintenance program and then the pupil program, and collects a refusal
 * text for each one found, in that order.
 */
#include "teacher/presentation/ActivationRefusals.h"

#include "platform/presence/Presence.h"
#include "teacher/presentation/TeacherNames.h"

namespace vnt::teacher {

QString RefusalTextFor(const QString& title) {
    return QStringLiteral("U moet eerst %1 afsluiten, voordat u dit programma start.").arg(title);
}

QStringList ActivationRefusals() {
    QStringList texts;
    for (const QString& title : {kMaintenanceTitle, kPupilTitle})
        if (Presence::isPresent(title))
            texts << RefusalTextFor(title);
    return texts;
}

} // namespace vnt::teacher
