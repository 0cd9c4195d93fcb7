#pragma once

#include <QString>

class QWidget;

namespace vnt::homework {

// Asks on which drive the homework stick is: TInsertDisk2Form when SecondForm is set (the
// teacher program), else TInsertDiskForm, with Prompt as its label. Afterwards Drive holds
// the mount folder chosen in the list (also after a cancel, when there was a drive); true
// when the dialog closed with OK.
bool AskHomeWorkDrive(QString& Drive, bool SecondForm, const QString& Prompt,
                      QWidget* parent = nullptr);

} // namespace vnt::homework
