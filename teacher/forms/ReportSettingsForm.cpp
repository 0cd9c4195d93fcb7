/*
 * Shows the report, thinking time and test mode settings that hold for all groups, and saves them
 * on OK. The constructor builds the boxes and then fills them from the current settings;
 * okClicked() gathers the values and closes the dialog only if saving succeeded.
 */
#include "teacher/forms/ReportSettingsForm.h"

#include "teacher/forms/SetUpParts.h"
#include "teacher/presentation/SetUpModels.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vnt::teacher {

TReportSettingsForm::TReportSettingsForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Instellingen "));
    auto* layout = new QVBoxLayout(this);
    const QString forAll = QStringLiteral("Deze instellingen gelden voor alle groepen.");
    // Each call adds a titled box below the previous one and returns its inner layout, so the
    // order of the calls is the order on screen.
    const auto group = [&](const QString& title) {
        auto* box = new QGroupBox(title, this);
        auto* boxLayout = new QVBoxLayout(box);
        layout->addWidget(box);
        return boxLayout;
    };
    auto* reports = group(QStringLiteral("Verslagen"));
    cbWorkReports = new QCheckBox(QStringLiteral("Beurtenverslag aanleggen"), this);
    cbPSums = new QCheckBox(QStringLiteral("Moeilijke sommen bewaren"), this);
    reports->addWidget(cbWorkReports);
    reports->addWidget(cbPSums);
    reports->addWidget(SettingsNote(forAll, this));
    auto* thinking = group(QStringLiteral("Denktijd"));
    cbAdaptThinkingTime = new QCheckBox(QStringLiteral("Denktijd adaptief aanpassen"), this);
    thinking->addWidget(cbAdaptThinkingTime);
    thinking->addWidget(SettingsNote(forAll, this));
    auto* test = group(QStringLiteral("Toetsstand"));
    test->addWidget(
        SettingsNote(QStringLiteral("Automatisch in de versnellingsstand zetten na minimaal "
                                    "aantal voldoende beurten"),
                     this));
    seMinSpeedCorrect = new QSpinBox(this);
    // The range has to include 0, which the note below offers as the way to switch this off.
    seMinSpeedCorrect->setRange(0, kMinSpeedCorrectMaximum);
    test->addWidget(seMinSpeedCorrect, 0, Qt::AlignLeft);
    test->addWidget(
        SettingsNote(QStringLiteral("Stel in op 0 als u hier geen gebruik van wilt maken."), this));
    test->addWidget(SettingsNote(forAll, this));
    QPushButton* ok = nullptr;
    // SettingsButtonRow() hands back its OK button through the pointer, so the connection can only
    // be made afterwards.
    layout->addLayout(SettingsButtonRow(this, &ok));
    connect(ok, &QPushButton::clicked, this, &TReportSettingsForm::okClicked);

    const ReportSettingsValues values = CurrentReportSettings();
    cbWorkReports->setChecked(values.workReports);
    cbPSums->setChecked(values.pSums);
    cbAdaptThinkingTime->setChecked(values.adaptThinkingTime);
    seMinSpeedCorrect->setValue(values.minSpeedCorrect);
    // The size is fixed last, when all contents count. The width is at least 420: a hint of 380 by
    // 300 becomes 420 by 300, while the 0 leaves the height as it is.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

void TReportSettingsForm::okClicked() {
    // Filled by position, so the order must follow the fields of ReportSettingsValues.
    const ReportSettingsValues values{cbWorkReports->isChecked(), cbPSums->isChecked(),
                                      cbAdaptThinkingTime->isChecked(), seMinSpeedCorrect->value()};
    // After a failed save the dialog stays open with the input intact, so the teacher can try
    // again or cancel.
    if (!SaveReportSettings(SettingsIniFile(), values)) {
        SettingsError(QStringLiteral("Ik kan %1 niet bewaren.").arg(SettingsIniFile()));
        return;
    }
    accept();
}

} // namespace vnt::teacher
