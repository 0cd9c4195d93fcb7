#include "teacher/presentation/HomeDiskByTeacherModel.h"

#include "common/homework/presentation/StickOfPupil.h"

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
    HomeDiskOutcome outcome = homework::WriteStickOfPupil(session, pupilNo, mount, mainDir,
                                                          progress, random, HomeDiskRefusal);
    // The teacher reads a refusal as any other reason the stick is not ready.
    if (outcome.kind == HomeDiskOutcome::Kind::Refused)
        outcome.kind = HomeDiskOutcome::Kind::Failed;
    // Only the teacher hears of the home program, in one plain sentence.
    if (outcome.kind == HomeDiskOutcome::Kind::Ready && outcome.homeProgramMissing)
        outcome.message += QLatin1Char(' ') + homework::kHomeProgramNotInstalledText;
    return outcome;
}

} // namespace vnt::teacher
