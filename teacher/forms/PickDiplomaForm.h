/*
 * Declares a dialog that previews a picture file for the diplomas and applies the chosen name on
 * OK.
 */
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace vnt::teacher {

// "Plaatje bij diploma".
class TPickDiplomaForm : public QDialog {
    Q_OBJECT
public:
    explicit TPickDiplomaForm(QWidget* parent = nullptr);

    QLabel* cellPicture = nullptr;
    QLineEdit* edFileName = nullptr;

private:
    void showPicture(const QString& fileName);
    void okClicked();
};

} // namespace vnt::teacher
