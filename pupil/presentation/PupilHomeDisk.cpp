/*
 * Decides whether a pupil may have a homework stick and passes that decision to the shared stick
 * writer. The writer gets the refusal rule as a callback and hands it the pupil's data, so this
 * code opens no tables itself.
 */
#include "pupil/presentation/PupilHomeDisk.h"

#include "pupil/presentation/PupilTexts.h"

namespace vnt::pupil {

std::optional<QString> PupilStickRefusal(const homework::StickPupil& pupil,
                                         const QString& firstName) {
    // The missing settings come first, so the tag is looked at only for a pupil that has settings.
    if (!pupil.hasSettings)
        return NoLevelText(firstName) + QLatin1Char(' ');
    if (pupil.tag != 0)
        return firstName + QStringLiteral(" is bent klaar met dit programma, ik kan dus geen "
                                          "huiswerk usb-stick maken.");
    return std::nullopt;
}

PupilStickOutcome WritePupilStick(db::Session& session, int pupilNo, const QString& firstName,
                                  const QString& mount, const QString& mainDir,
                                  homework::StickProgress& progress, RandomSource& random) {
    // The callback holds firstName by reference, so it may be used only while this call runs.
    return homework::WriteStickOfPupil(
        session, pupilNo, mount, mainDir, progress, random,
        [&firstName](const homework::StickPupil& pupil) {
            return PupilStickRefusal(pupil, firstName);
        },
        homework::PupilStickSteps());
}

QString StickMadeLogAction(const QString& driveName) {
    return QStringLiteral("huiswerk usb-stick gemaakt op ") + driveName + QLatin1Char(':');
}

} // namespace vnt::pupil
