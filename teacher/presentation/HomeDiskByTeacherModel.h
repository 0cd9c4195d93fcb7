#pragma once

#include "common/homework/presentation/StickSource.h"
#include "common/homework/presentation/StickWriter.h"

#include <QString>
#include <optional>

namespace vnt::teacher {

inline const QString kChooseDrivePrompt = QStringLiteral("Kies het station en klik op OK.");

// Why the "Huiswerk" button makes no stick for this pupil: no settings record, or the map
// is finished; nothing when a stick can be made.
std::optional<QString> HomeDiskRefusal(const homework::StickPupil& pupil);

// How writing a stick for one pupil ended.
struct HomeDiskOutcome {
    enum class Kind {
        Ready,   // message: the closing information
        Failed,  // message: what went wrong; the stick is not ready
        Foreign, // a stick of another product: left alone, nothing told
    };
    Kind kind = Kind::Ready;
    QString message;
};

// Writes the stick of the pupil on the drive mounted at mount, unless it belongs to another
// product. Database errors are left to the caller.
HomeDiskOutcome WriteHomeDisk(db::Session& session, int pupilNo, const QString& mount,
                              const QString& mainDir, homework::StickProgress& progress,
                              RandomSource& random);

} // namespace vnt::teacher
