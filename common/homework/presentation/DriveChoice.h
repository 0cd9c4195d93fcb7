#pragma once

#include "platform/os/RemovableDrives.h"

#include <QString>

namespace vnt::homework {

inline const QString kNoDriveText = QStringLiteral("Geen geschikt station gevonden.");
inline const QString kDriveDialogCaption = QStringLiteral("Huiswerk usb-stick");

// How a drive reads in the drive list: its label with the folder it is mounted on, so two
// sticks of the same name are told apart.
inline QString DriveEntryText(const RemovableDrive& drive) {
    return drive.label + QStringLiteral("  (") + drive.mountFolder + QLatin1Char(')');
}

} // namespace vnt::homework
