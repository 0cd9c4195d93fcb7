/*
 * Supplies the buttons and closing rule shared by the pickers, and opens the manual or another
 * target on the desktop. A derived form adds buttonRow() to its own layout and supplies
 * acceptChoice(), which done() consults on OK.
 */
#include "teacher/forms/PickerDialog.h"

#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/os/Shell.h"
#include "teacher/presentation/DashboardLinks.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vnt::teacher {

// The buttons belong to the dialog from here on but have no place until a derived form lays out
// buttonRow().
TPickerDialog::TPickerDialog(QWidget* parent) : QDialog(parent) {
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setDefault(true);
    btCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    btHelp = new QPushButton(QStringLiteral("&Help"), this);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btHelp, &QPushButton::clicked, this, [] { OpenManual(); });
}

QHBoxLayout* TPickerDialog::buttonRow() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btOK);
    row->addWidget(btCancel);
    row->addWidget(btHelp);
    return row;
}

void TPickerDialog::done(int result) {
    // The result is tested first, so cancelling does not run acceptChoice() and its side effects.
    if (result == QDialog::Accepted && !acceptChoice())
        return;
    QDialog::done(result);
}

void OpenManual() {
    const QString manual = ManualFile(MainDir());
    // Checked beforehand so that a missing manual gets its own message instead of the general one
    // from OpenOnDesktop().
    if (!IsFile(manual)) {
        showMessage(kManualMissingText);
        return;
    }
    OpenOnDesktop(manual);
}

void OpenOnDesktop(const QString& fileOrUrl) {
    if (!openWithDesktop(fileOrUrl))
        showMessage(CannotOpenText(fileOrUrl));
}

} // namespace vnt::teacher
