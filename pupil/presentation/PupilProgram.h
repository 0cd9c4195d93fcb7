#pragma once

#include "foundation/ProgramNames.h"

// The names by which the pupil program and its neighbours find each other on one computer.
namespace vnt::pupil {

// Held for the life of the program, so that only one copy runs per user.
using vnt::kPupilCopyLockName;
// The title the pupil program announces; the teacher program refuses to work while it is
// present.
using vnt::kPupilTitle;
// The maintenance program of the installation; while it runs, pupils may not work.
using vnt::kMaintenanceTitle;
// The title the teacher program announces.
using vnt::kTeacherTitle;

// Message codes the running copy takes.
inline constexpr int kRestoreMessage = 2;
inline constexpr int kAdvanceProgressMessage = 3;

} // namespace vnt::pupil
