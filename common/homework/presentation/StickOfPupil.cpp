#include "common/homework/presentation/StickOfPupil.h"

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
    if (const std::optional<QString> refused = refusal(pupil))
        return {Kind::Refused, *refused};
    DbStickRoute route(session, pupil.exerciseMapNo, pupil.exerciseNo);
    try {
        const StickWriteResult result =
            MakeHomeworkDisk(mount, mainDir, pupil.rec, route, progress, random, steps);
        return {Kind::Ready, StickReadyText(result)};
    } catch (const StickError& e) {
        return {Kind::Failed, StickFailedText(e.message())};
    }
}

} // namespace vnt::homework
