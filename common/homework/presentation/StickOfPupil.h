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
    // Ready: the program folder has no home program, so the stick lacks it.
    bool homeProgramMissing = false;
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

// Who is asked before a stick is written over: the teacher, or the child at the pupil
// program.
enum class StickAudience { Teacher, Child };

// What writing a stick of this system for the pupil would remove that is not the pupil's
// own stick as it was made: the homework of another pupil (pupil.dat names another pupil
// number), or results the home program wrote (a results.txt with text), which no program
// has kept anywhere else.
struct WorkOnStick {
    bool otherPupil = false;
    bool results = false;
    QString stickFirstName; // the pupil of the stick's pupil.dat; empty without one
};
std::optional<WorkOnStick> WorkThatWouldGo(const QString& mount, int pupilNo);

// The question before such a stick is written over, naming the pupil whose work would go;
// firstName is the pupil the stick is now made for.
QString OverwriteQuestion(const WorkOnStick& work, const QString& firstName,
                          StickAudience audience);

} // namespace vnt::homework
