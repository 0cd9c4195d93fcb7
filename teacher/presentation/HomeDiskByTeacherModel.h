#pragma once

#include "common/homework/presentation/StickOfPupil.h"

#include <QString>
#include <optional>

namespace vnt::teacher {

inline const QString kChooseDrivePrompt = QStringLiteral("Kies het station en klik op OK.");

// Why the "Huiswerk" button makes no stick for this pupil: no settings record, or the map
// is finished; nothing when a stick can be made.
std::optional<QString> HomeDiskRefusal(const homework::StickPupil& pupil);

// How writing a stick for one pupil ended: Ready with the closing information, Failed with
// what went wrong (a refusal included), Foreign for a stick of another product, left alone.
using HomeDiskOutcome = homework::StickOutcome;

// Writes the stick of the pupil on the drive mounted at mount, unless it belongs to another
// product. The closing message says so when the home program is not installed. Database
// errors are left to the caller.
HomeDiskOutcome WriteHomeDisk(db::Session& session, int pupilNo, const QString& mount,
                              const QString& mainDir, homework::StickProgress& progress,
                              RandomSource& random);

} // namespace vnt::teacher
