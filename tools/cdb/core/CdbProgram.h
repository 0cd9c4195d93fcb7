#pragma once

#include "foundation/db/DbLocation.h"

#include <QString>

// How the central tool names itself and finds its database.
namespace vnt::cdb {

inline const QString kCdbTitle = QStringLiteral("Zaxo Software Centrale Database");
// Held for the life of the program: one copy per user.
inline const QString kCdbCopyLockName = QStringLiteral("CDBZAXOCopy");
// The message by which a second start asks the running copy to show itself.
inline constexpr int kCdbRestoreMessage = 2;

// The tool works on the central database only: its own data folder, or in a demo
// installation the demo's central folder, which is where the demo's other programs look.
DbLocationVariant CdbzaxoLocation();

} // namespace vnt::cdb
