#pragma once

#include <QString>

namespace vnt {

// Asks where the homework stick is mounted: a folder choice captioned "Huiswerk
// usb-stick" that shows the prompt (the pupil program passes "Ik zet je huiswerk op:")
// and starts at Drive. True when the user confirmed a choice; Drive then holds it. On
// cancel Drive keeps its value. SecondForm names the teacher program's form of the
// question; both ask the same through the prompter.
bool AskHomeWorkDrive(QString& Drive, bool SecondForm, const QString& Prompt);

} // namespace vnt
