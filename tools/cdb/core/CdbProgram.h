#pragma once

#include "foundation/ProgramNames.h"
#include "foundation/db/DbLocation.h"

// How the central tool names itself and finds its database.
namespace vnt::cdb {

using vnt::kCdbTitle;
// Held for the life of the program: one copy per user.
using vnt::kCdbCopyLockName;
// The message by which a second start asks the running copy to show itself.
inline constexpr int kCdbRestoreMessage = 2;

// The tool works on the central database only: its own data folder, or in a demo
// installation the demo's central folder, which is where the demo's other programs look.
DbLocationVariant CdbzaxoLocation();

} // namespace vnt::cdb
