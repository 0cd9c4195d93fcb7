#pragma once

#include "common/homework/presentation/StickSource.h"
#include "common/homework/presentation/StickWriter.h"

#include <QString>
#include <functional>
#include <optional>

namespace vnt {
class RandomSource;
}

namespace vnt::homework {

// How writing one pupil's stick ended.
struct StickOutcome {
    enum class Kind {
        Ready,   // message: the closing information; the stick is wholly written
        Failed,  // message: what went wrong; the stick is not ready
        Foreign, // a stick of another product: nothing changed, nothing told
        Refused, // message: why no stick is made for this pupil
    };
    Kind kind = Kind::Foreign;
    QString message;
};

// Why a program makes no stick for this pupil; nothing when one may be made.
using StickRefusal = std::function<std::optional<QString>(const StickPupil&)>;

// Writes the stick of the pupil on the drive mounted at mount, with the given progress
// steps. The identity is read first and a stick of another product is left as it is; the
// caller's refusal is asked before anything is written. Database errors reach the caller.
StickOutcome WriteStickOfPupil(db::Session& session, int pupilNo, const QString& mount,
                               const QString& mainDir, StickProgress& progress,
                               RandomSource& random, const StickRefusal& refusal,
                               const StickProgressSteps& steps = {});

} // namespace vnt::homework
