#pragma once

#include <QString>

// The names by which the pupil program and its neighbours find each other on one computer.
namespace vnt::pupil {

// Held for the life of the program, so that only one copy runs per user.
inline const QString kSingleCopyLockName = QStringLiteral("VNTNETPupilCopy");
// The title the pupil program announces; the teacher program refuses to work while it is
// present.
inline const QString kPupilTitle = QStringLiteral("Vennolt leerling");
// The maintenance program of the installation; while it runs, pupils may not work.
inline const QString kMaintenanceTitle = QStringLiteral("Vennolt onderhoud");
// The title the teacher program announces.
inline const QString kTeacherTitle = QStringLiteral("Vennolt 3 leraar");

// Message codes the running copy takes.
inline constexpr int kRestoreMessage = 2;
inline constexpr int kAdvanceProgressMessage = 3;

} // namespace vnt::pupil
