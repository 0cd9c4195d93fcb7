#pragma once

#include "foundation/ProgramNames.h"

// The names by which the teacher program and its neighbours find each other on one
// computer.
namespace vnt::teacher {

// Held for the life of the program, so that only one copy runs per user.
using vnt::kTeacherCopyLockName;
// The title the teacher program announces; the pupil program looks for it.
using vnt::kTeacherTitle;
// While either of these programs runs, the teacher program refuses to work.
using vnt::kMaintenanceTitle;
using vnt::kPupilTitle;

// The message a second start sends the running copy: show and raise the window.
inline constexpr int kRestoreMessage = 2;

} // namespace vnt::teacher
