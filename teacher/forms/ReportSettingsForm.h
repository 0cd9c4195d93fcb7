#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace vnt::teacher {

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
