#include "teacher/presentation/HomeDiskByTeacherModel.h"

#include "common/homework/presentation/StickFiles.h"

namespace vnt::teacher {

std::optional<QString> HomeDiskRefusal(const homework::StickPupil& pupil) {
    if (!pupil.hasSettings)
        return QStringLiteral("Er is nog geen niveau voor de leerling ingesteld.");
    if (pupil.tag != 0)
        return pupil.rec.FirstName + QStringLiteral(" is bent klaar met dit programma, ik kan "
                                                    "dus geen huiswerk usb-stick maken.");
    return std::nullopt;
}

HomeDiskOutcome WriteHomeDisk(db::Session& session, int pupilNo, const QString& mount,
                              const QString& mainDir, homework::StickProgress& progress,
                              RandomSource& random) {
    using Kind = HomeDiskOutcome::Kind;
    if (!homework::MayWriteStick(homework::ReadStickIdentity(mount)))
        return {Kind::Foreign, {}};
    const homework::StickPupil pupil = homework::ReadStickPupil(session, pupilNo);
    if (const std::optional<QString> refusal = HomeDiskRefusal(pupil))
        return {Kind::Failed, *refusal};
    homework::DbStickRoute route(session, pupil.exerciseMapNo, pupil.exerciseNo);
    try {
        const homework::StickWriteResult result =
            homework::MakeHomeworkDisk(mount, mainDir, pupil.rec, route, progress, random);
        return {Kind::Ready, homework::StickReadyText(result)};
    } catch (const homework::StickError& e) {
        return {Kind::Failed, homework::StickFailedText(e.message())};
    }
}

} // namespace vnt::teacher
