#pragma once

#include <QDialog>

class QHBoxLayout;
class QPushButton;

namespace vnt::teacher {

// What the three pickers share: "OK" (default), "&Annuleren" and "&Help". Cancel always
// closes; OK closes only when the choice is valid.
class TPickerDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPickerDialog(QWidget* parent);

    void done(int result) override;

    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btHelp = nullptr;

protected:
    // OK was pressed: make the choice valid or say why not (false keeps the dialog open).
    virtual bool acceptChoice() = 0;
    QHBoxLayout* buttonRow();
};

// Opens the manual, or says it is not there.
void OpenManual();
// Opens a web page, file or folder through the desktop; says so when the desktop cannot.
void OpenOnDesktop(const QString& fileOrUrl);

} // namespace vnt::teacher
