#pragma once

#include "platform/os/RemovableDrives.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;

namespace vnt::homework {

// What both drive dialogs share: the prompt, the list of the drives a stick can be on
// (filled when the dialog shows; the first one chosen), OK and a cancel button.
class TInsertDiskBase : public QDialog {
    Q_OBJECT
public:
    QLabel* Label2 = nullptr;
    QComboBox* cbDrives = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;

    // Reads the drives again and chooses the first; false when there is none, which is
    // then told once the dialog is on the screen.
    bool fillDrives();
    // The mount folder of the chosen drive; empty when there is none.
    QString chosenDrive() const;

protected:
    TInsertDiskBase(const QString& designPrompt, const QString& cancelCaption, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    QList<RemovableDrive> drives_;
};

} // namespace vnt::homework
