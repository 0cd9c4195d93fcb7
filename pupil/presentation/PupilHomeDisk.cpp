#include "pupil/presentation/PupilHomeDisk.h"

#include "common/homework/presentation/StickFiles.h"
#include "common/homework/presentation/StickSource.h"
#include "pupil/presentation/PupilTexts.h"

namespace vnt::pupil {

std::optional<QString> PupilStickRefusal(const homework::StickPupil& pupil,
                                         const QString& firstName) {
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
    using Kind = PupilStickOutcome::Kind;
    // Reading the identity leaves the stick as it is; only a stick of this system, or one
    // without an identity, is written.
    if (!homework::MayWriteStick(homework::ReadStickIdentity(mount)))
        return {Kind::Foreign, {}};
    const homework::StickPupil pupil = homework::ReadStickPupil(session, pupilNo);
    if (const std::optional<QString> refusal = PupilStickRefusal(pupil, firstName))
        return {Kind::Refused, *refusal};
    homework::DbStickRoute route(session, pupil.exerciseMapNo, pupil.exerciseNo);
    try {
        const homework::StickWriteResult result = homework::MakeHomeworkDisk(
            mount, mainDir, pupil.rec, route, progress, random, homework::PupilStickSteps());
        return {Kind::Ready, homework::StickReadyText(result)};
    } catch (const homework::StickError& e) {
        return {Kind::Failed, homework::StickFailedText(e.message())};
    }
}

QString StickMadeLogAction(const QString& driveName) {
    return QStringLiteral("huiswerk usb-stick gemaakt op ") + driveName + QLatin1Char(':');
}

} // namespace vnt::pupil
