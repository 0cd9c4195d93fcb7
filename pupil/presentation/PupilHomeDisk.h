#pragma once

#include "common/homework/presentation/StickOfPupil.h"

#include <QString>
#include <optional>

namespace vnt {
class RandomSource;
namespace db {
class Session;
}
} // namespace vnt

// "Maak je usb-stick klaar.": the pupil writes its own homework stick with the writer both
// programs share; what the child is told and what is logged follows what the writer did.
namespace vnt::pupil {

inline const QString kHomeWorkDrivePrompt = QStringLiteral("Ik zet je huiswerk op:");

// Why no stick is made for the pupil; nothing when one may be made.
std::optional<QString> PupilStickRefusal(const homework::StickPupil& pupil,
                                         const QString& firstName);

// How writing the pupil's stick ended: Ready is made and logged, Failed is told and not
// logged, Foreign changes and tells nothing, Refused says why no stick is made.
using PupilStickOutcome = homework::StickOutcome;

// Writes the stick of the pupil on the drive mounted at mount with the pupil program's
// steps, unless the stick belongs to another product. Database errors reach the caller.
PupilStickOutcome WritePupilStick(db::Session& session, int pupilNo, const QString& firstName,
                                  const QString& mount, const QString& mainDir,
                                  homework::StickProgress& progress, RandomSource& random);

// The log line of a made stick: the name the child chose the drive by.
QString StickMadeLogAction(const QString& driveName);

} // namespace vnt::pupil
