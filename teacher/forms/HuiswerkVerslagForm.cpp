/*
 * Reports on a homework stick that came back. ShowHomeDiskReport asks for the drive, has
 * DecideStickReport judge the stick and then either opens the report form or tells why there is
 * none. The form fills its labels once from the record it is given, and goes back to the stick for
 * the result lines when the button is clicked. Both windows are shown through a replaceable
 * function, with runModal as the default.
 */
#include "teacher/forms/HuiswerkVerslagForm.h"

#include "common/homework/forms/HomeWorkDrive.h"
#include "foundation/Misc.h"
#include "platform/core/Prompter.h"
#include "teacher/forms/HuiswerkTekstVerslagForm.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/presentation/HomeDiskByTeacherModel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

// Plain text matters because QLabel otherwise guesses the format: a value such as "<b>Jan</b>"
// would be shown in bold instead of as it was written. Long values wrap, with at least 260 pixels
// to do so in.
QLabel* valueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(260);
    return label;
}

// Drops the result code of exec, as no caller here needs it, and has the signature that showModal
// asks for.
void runModal(QDialog& dialog) {
    dialog.exec();
}

} // namespace

THuiswerkVerslagForm::THuiswerkVerslagForm(const QString& mount, const homework::THuiswerkRec& rec,
                                           const QDateTime& written, QWidget* parent)
    : QDialog(parent), showModal(runModal), mount_(mount), rec_(rec) {
    setObjectName(QStringLiteral("HuiswerkVerslagForm"));
    setWindowTitle(QStringLiteral("Verslag huiswerk usb-stick"));
    lbNaam = valueLabel(this);
    lbDatum = valueLabel(this);
    lbVooruitgang = valueLabel(this);
    lbMapNaam = valueLabel(this);
    lbAantaloef = valueLabel(this);
    lbAantalSom = valueLabel(this);
    lbMaxDenktijd = valueLabel(this);
    lbHerkansing = valueLabel(this);
    lbNorm7 = valueLabel(this);

    auto* pupilBox = new QGroupBox(QStringLiteral("Leerlinggegevens"), this);
    auto* pupilForm = new QFormLayout(pupilBox);
    pupilForm->addRow(QStringLiteral("Naam:"), lbNaam);
    pupilForm->addRow(QStringLiteral("USB-stick aangemaakt:"), lbDatum);
    pupilForm->addRow(QStringLiteral("Vooruitgang:"), lbVooruitgang);
    auto* settingsBox = new QGroupBox(QStringLiteral("Instelling oefeningen"), this);
    auto* settingsForm = new QFormLayout(settingsBox);
    settingsForm->addRow(QStringLiteral("Oefeningenmap:"), lbMapNaam);
    settingsForm->addRow(QStringLiteral("Aantal oefeningen:"), lbAantaloef);
    settingsForm->addRow(QStringLiteral("Aantal sommen:"), lbAantalSom);
    settingsForm->addRow(QStringLiteral("Denktijd:"), lbMaxDenktijd);
    settingsForm->addRow(QStringLiteral("Herkansingen:"), lbHerkansing);
    settingsForm->addRow(QStringLiteral("Norm:"), lbNorm7);

    btResultaten = new QPushButton(QStringLiteral("Resultaten"), this);
    btClose = new QPushButton(QStringLiteral("Sluiten"), this);
    btHelp = new QPushButton(QStringLiteral("Help"), this);
    connect(btResultaten, &QPushButton::clicked, this, &THuiswerkVerslagForm::btResultatenClick);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btHelp, &QPushButton::clicked, this, [] { OpenManual(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btResultaten);
    buttons->addStretch();
    buttons->addWidget(btHelp);
    buttons->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pupilBox);
    layout->addWidget(settingsBox);
    layout->addLayout(buttons);

    // The texts come ready-made from ReportLabels, so a change in how a value is worded belongs
    // there and not in this form.
    const homework::HuiswerkVerslagLabels labels = homework::ReportLabels(rec, written);
    lbNaam->setText(labels.naam);
    lbDatum->setText(labels.datum);
    lbVooruitgang->setText(labels.vooruitgang);
    lbMapNaam->setText(labels.mapNaam);
    lbAantaloef->setText(labels.aantalOef);
    lbAantalSom->setText(labels.aantalSom);
    lbMaxDenktijd->setText(labels.maxDenktijd);
    lbHerkansing->setText(labels.herkansing);
    lbNorm7->setText(labels.norm7);
}

// Reads the lines at each click. No value means that there is nothing to show and gives a message;
// a list that is present but empty still opens the window.
void THuiswerkVerslagForm::btResultatenClick() {
    const std::optional<QStringList> lines = homework::ReadResultLines(mount_);
    if (!lines) {
        messageDlg(homework::kNotPractisedText, MessageKind::Information, Button::Ok);
        return;
    }
    THuiswerkTekstVerslagForm results(*lines, this);
    showModal(results);
}

// An empty askDrive or showModal selects the real dialog. The function returns after the report is
// closed, since the default runs it modally.
void ShowHomeDiskReport(QWidget* parent, const std::function<bool(QString& drive)>& askDrive,
                        const std::function<void(QDialog&)>& showModal) {
    QString drive = QStringLiteral("a");
    const bool chosen = askDrive
                            ? askDrive(drive)
                            : homework::AskHomeWorkDrive(drive, true, kChooseDrivePrompt, parent);
    if (!chosen)
        return;
    // Stored before the stick is judged, so the drive is remembered even when there turns out to
    // be no report.
    CFG.LastDrive = drive;
    using Step = homework::StickReportDecision::Step;
    const homework::StickReportDecision decision = homework::DecideStickReport(drive);
    switch (decision.step) {
    case Step::ShowReport: {
        THuiswerkVerslagForm report(drive, decision.rec, decision.written, parent);
        // Handed on to the form as well, so that the results window opened from the report goes
        // through the same replacement.
        if (showModal)
            report.showModal = showModal;
        (showModal ? showModal : runModal)(report);
        return;
    }
    case Step::PupilDataMissing:
        messageDlg(homework::kPupilDataMissingText, MessageKind::Information, Button::Ok);
        return;
    case Step::NotAvailable:
        messageDlg(homework::kStickNotAvailableText, MessageKind::Information, Button::Ok);
        return;
    // Ends without a message, unlike the two steps above.
    case Step::Foreign:
        return;
    }
}

} // namespace vnt::teacher
