#pragma once

#include <QString>

// The names by which the teacher program and its neighbours find each other on one
// computer.
namespace vnt::teacher {

// Held for the life of the program, so that only one copy runs per user.
inline const QString kTeacherCopyLockName = QStringLiteral("VNTNetCopy");
// The title the teacher program announces; the pupil program looks for it.
inline const QString kTeacherTitle = QStringLiteral("Vennolt 3 leraar");
// While either of these programs runs, the teacher program refuses to work.
inline const QString kMaintenanceTitle = QStringLiteral("Vennolt onderhoud");
inline const QString kPupilTitle = QStringLiteral("Vennolt leerling");

// The message a second start sends the running copy: show and raise the window.
inline constexpr int kRestoreMessage = 2;

} // namespace vnt::teacher
