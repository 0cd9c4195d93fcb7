/*
 * Builds the drive dialog and fills its list from the removable drives present. Showing the dialog
 * calls fillDrives, which reads the drives anew, rebuilds the combo box and switches OK on or off.
 * Each entry carries its mount folder as item data, and chosenDrive reads it from there, so the
 * visible text plays no part in the result.
 */
#include "common/homework/forms/InsertDiskParts.h"

#include "common/homework/presentation/DriveChoice.h"
#include "platform/core/Prompter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vnt::homework {

TInsertDiskBase::TInsertDiskBase(const QString& designPrompt, const QString& cancelCaption,
                                 QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(kDriveDialogCaption);
    Label2 = new QLabel(designPrompt, this);
    Label2->setWordWrap(true);
    cbDrives = new QComboBox(this);
    cbDrives->setMinimumWidth(320);
    cbDrives->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setDefault(true);
    btCancel = new QPushButton(cancelCaption, this);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(cbDrives);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

bool TInsertDiskBase::fillDrives() {
    drives_ = removableDrives().list();
    cbDrives->clear();
    for (const RemovableDrive& drive : drives_)
        cbDrives->addItem(DriveEntryText(drive), drive.mountFolder);
    if (!drives_.isEmpty())
        cbDrives->setCurrentIndex(0);
    // Without a drive OK is greyed out, which leaves cancelling as the way out.
    btOK->setEnabled(!drives_.isEmpty());
    return !drives_.isEmpty();
}

QString TInsertDiskBase::chosenDrive() const {
    return cbDrives->currentIndex() < 0 ? QString() : cbDrives->currentData().toString();
}

void TInsertDiskBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const bool any = fillDrives();
    adjustSize(); // the list as wide as its longest drive
    // The zero timer waits for the event loop; called directly, the message box would block inside
    // showEvent before the dialog is drawn. With this as context the call is dropped if the dialog
    // is destroyed first.
    if (!any)
        QTimer::singleShot(0, this,
                           [] { messageDlg(kNoDriveText, MessageKind::Information, Button::Ok); });
}

} // namespace vnt::homework
