/*
 * Makes one pupil's homework stick and words the question that comes before overwriting one.
 * WriteStickOfPupil checks the identity, reads the pupil, asks the refusal and only then starts
 * the writing, turning a StickError into a Failed outcome. WorkThatWouldGo looks at the stick
 * without changing it, and its result is what OverwriteQuestion puts into words; WriteStickOfPupil
 * does not ask that question itself.
 */
#include "common/homework/presentation/StickOfPupil.h"

#include "common/homework/presentation/HuiswerkRec.h"
#include "common/homework/presentation/StickFiles.h"

namespace vnt::homework {

StickOutcome WriteStickOfPupil(db::Session& session, int pupilNo, const QString& mount,
                               const QString& mainDir, StickProgress& progress,
                               RandomSource& random, const StickRefusal& refusal,
                               const StickProgressSteps& steps) {
    using Kind = StickOutcome::Kind;
    // Reading the identity leaves the stick as it is; only a stick of this system, or one
    // without an identity, is written.
    if (!MayWriteStick(ReadStickIdentity(mount)))
        return {Kind::Foreign, {}};
    const StickPupil pupil = ReadStickPupil(session, pupilNo);
    // The refusal must hold a function, as calling an empty one throws. It also gets pupils
    // without settings, recognisable by hasSettings being false.
    if (const std::optional<QString> refused = refusal(pupil))
        return {Kind::Refused, *refused};
    // Only keeps the session and the numbers; the exercise table is opened at the first
    // nextExercise.
    DbStickRoute route(session, pupil.exerciseMapNo, pupil.exerciseNo);
    try {
        const StickWriteResult result =
            MakeHomeworkDisk(mount, mainDir, pupil.rec, route, progress, random, steps);
        return {Kind::Ready, StickReadyText(result), result.homeProgramMissing};
    } catch (const StickError& e) {
        return {Kind::Failed, StickFailedText(e.message())};
    }
}

std::optional<WorkOnStick> WorkThatWouldGo(const QString& mount, int pupilNo) {
    if (!MayWriteStick(ReadStickIdentity(mount)))
        return std::nullopt;
    WorkOnStick work;
    if (StickFileExists(mount, kPupilDatName)) {
        try {
            THuiswerkRec onStick;
            // When this throws, the two assignments below are passed over, so otherPupil stays
            // false and the name empty, but results are still looked for.
            ReadPupilDat(mount, onStick);
            work.stickFirstName = onStick.FirstName;
            work.otherPupil = onStick.PupilNo != pupilNo;
        } catch (const StickError&) {
            // Not a pupil record: nobody's homework.
        }
    }
    const std::optional<QByteArray> results = ReadStickFile(mount, kResultsName, 4096);
    // A file of only blanks and line ends does not count as results; the first 4096 bytes decide.
    work.results = results && !results->trimmed().isEmpty();
    // The pupil's own stick without results can be made again without loss, so there is nothing to
    // ask.
    if (!work.otherPupil && !work.results)
        return std::nullopt;
    return work;
}

QString OverwriteQuestion(const WorkOnStick& work, const QString& firstName,
                          StickAudience audience) {
    const QString other =
        work.stickFirstName.isEmpty() ? QStringLiteral("een andere leerling") : work.stickFirstName;
    const bool teacher = audience == StickAudience::Teacher;
    QString what;
    // With another pupil Anna and results, this reads "... het huiswerk van Anna, met wat Anna
    // thuis heeft gemaakt." The else branch speaks of results without testing for them: it relies
    // on WorkThatWouldGo giving a value only when at least one of the two flags is set.
    if (work.otherPupil)
        what = QStringLiteral("Op deze usb-stick staat het huiswerk van %1").arg(other) +
               (work.results ? QStringLiteral(", met wat %1 thuis heeft gemaakt. ").arg(other)
                             : QStringLiteral(". "));
    else
        what = teacher ? QStringLiteral("Op deze usb-stick staat wat %1 thuis heeft gemaakt. ")
                             .arg(firstName)
                       : QStringLiteral("Op deze usb-stick staat wat je thuis hebt gemaakt. ");
    if (teacher)
        return what + QStringLiteral("Als ik de usb-stick nu voor %1 klaarmaak, is dat weg. Wilt u "
                                     "doorgaan?")
                          .arg(firstName);
    return what +
           (work.otherPupil ? QStringLiteral("Als ik jouw huiswerk erop zet, is dat weg. ")
                            : QStringLiteral("Als ik nieuw huiswerk erop zet, is dat weg. ")) +
           QStringLiteral("Wil je dat?");
}

} // namespace vnt::homework
