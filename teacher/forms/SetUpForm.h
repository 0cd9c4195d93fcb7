#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vnt::teacher {

// "Instellingen Vennolt": the hub from which the teacher reaches the mail account, the
// diploma picture, the diploma texts and the report options.
class TSetUpForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetUpForm(QWidget* parent = nullptr);
};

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

// "Instellingen ": report and level options for all groups.
class TReportSettingsForm : public QDialog {
    Q_OBJECT
public:
    explicit TReportSettingsForm(QWidget* parent = nullptr);

    QCheckBox* cbWorkReports = nullptr;
    QCheckBox* cbPSums = nullptr;
    QCheckBox* cbAdaptThinkingTime = nullptr;
    QSpinBox* seMinSpeedCorrect = nullptr;

private:
    void okClicked();
};

} // namespace vnt::teacher
