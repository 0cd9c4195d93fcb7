/*
 * Runs one of two drive dialogs modally and hands back the folder picked there; both share a base
 * class, so everything after the choice of dialog is the same for either.
 */
#include "common/homework/forms/HomeWorkDrive.h"

#include "common/homework/forms/InsertDisk2Form.h"
#include "common/homework/forms/InsertDiskForm.h"

#include <QLabel>
#include <memory>

namespace vnt::homework {

bool AskHomeWorkDrive(QString& Drive, bool SecondForm, const QString& Prompt, QWidget* parent) {
    std::unique_ptr<TInsertDiskBase> dialog;
    if (SecondForm)
        dialog = std::make_unique<TInsertDisk2Form>(parent);
    else
        dialog = std::make_unique<TInsertDiskForm>(parent);
    dialog->Label2->setText(Prompt);
    const bool ok = dialog->exec() == QDialog::Accepted;
    // An empty choice leaves Drive at the value the caller passed in.
    if (const QString chosen = dialog->chosenDrive(); !chosen.isEmpty())
        Drive = chosen;
    return ok && !dialog->chosenDrive().isEmpty();
}

} // namespace vnt::homework
