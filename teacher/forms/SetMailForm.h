#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vnt::teacher {

// "Instellingen e-mail": the mail account in mail.ini and whether this computer is the
// post office that mails the group reports.
class TSetMailForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetMailForm(QWidget* parent = nullptr);

    QLineEdit* edHost = nullptr;
    QLineEdit* edPort = nullptr;
    QLineEdit* edUserName = nullptr;
    QLineEdit* edPassWord = nullptr;
    QCheckBox* cbVerificatie = nullptr;
    QCheckBox* cbUseAsPostOffice = nullptr;
    QPushButton* btTest = nullptr;

private:
    void okClicked();
    void testClicked();
    QString storedPassword_;
    bool passwordEdited_ = false;
    QString testAddress_;
};

} // namespace vnt::teacher
