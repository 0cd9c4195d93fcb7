/*
 * Connects four optional menu cells of the start screen to the windows behind them: progress,
 * homework stick, diplomas and worksheet. InstallMenuForms stores one action per cell, and the
 * form later runs it with itself as argument, so each action takes the current pupil from the
 * form's model at the moment of the click. Where a hook is filled it replaces the dialog or
 * printer, and the rest of the path stays the same. A finished stick, a printed worksheet and a
 * visit to the progress view are written to the log in the central database.
 */
#include "pupil/forms/PupilMenuForms.h"

#include "common/homework/forms/HomeWorkDrive.h"
#include "common/homework/forms/WritingHuiswerkdiskForm.h"
#include "common/homework/presentation/StickSource.h"
#include "common/sheets/forms/BrSheetsForm.h"
#include "common/sheets/presentation/SheetFile.h"
#include "common/sheets/presentation/SheetRules.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/core/Random.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Session.h"
#include "platform/os/RemovableDrives.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/forms/PupilProgressForm.h"
#include "pupil/forms/SelfPrintDiplomaForm.h"
#include "pupil/presentation/PupilHomeDisk.h"
#include "pupil/presentation/PupilWorksheet.h"
#include "pupil/presentation/StartScreenModel.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>

namespace vnt::pupil {

namespace {

void logAction(StartScreenModel& model, int pupilNo, const QString& action) {
    AddLogRecord(model.session().database(kCentralAlias), pupilNo, action);
}

void ShowProgress(TMainFormVNTNETPupil& form) {
    StartScreenModel& model = form.model();
    // Read once before the window opens, so the window and the log record speak of the same pupil.
    const int pupilNo = model.currentPupilNo();
    {
        TPupilProgressForm progress(model.session(), &form);
        progress.setPupilNo(pupilNo);
        progress.exec();
    }
    // The result of exec is not looked at: opening the view is what counts, however it was closed.
    logAction(model, pupilNo, kProgressLogAction);
}

// The name the child knows the drive by: its label in the drive list.
QString driveName(const QString& mount) {
    // A mount folder that is no longer in the list falls back to its last path part, so
    // "/media/STICK" becomes "STICK".
    for (const RemovableDrive& drive : removableDrives().list())
        if (drive.mountFolder == mount)
            return drive.label;
    return QFileInfo(mount).fileName();
}

// Shows the start screen again however the writing ends.
struct HiddenWhileWriting {
    explicit HiddenWhileWriting(QWidget* form) : form_(form) { form_->hide(); }
    ~HiddenWhileWriting() {
        // Restoring is harmless when no wait cursor was set, as Qt ignores the call on an empty
        // cursor stack. That lets the early returns in MakeStick use the same guard.
        QApplication::restoreOverrideCursor();
        form_->show();
    }
    QWidget* form_;
};

void MakeStick(TMainFormVNTNETPupil& form, const MenuFormHooks& hooks) {
    StartScreenModel& model = form.model();
    const int pupilNo = model.currentPupilNo();
    const QString firstName = model.currentFirstName();
    // Asked before anything is hidden or chosen, so a pupil who cannot have a stick gets the
    // reason at once.
    if (const std::optional<QString> refusal =
            PupilStickRefusal(homework::ReadStickPupil(model.session(), pupilNo), firstName)) {
        messageDlg(*refusal, MessageKind::Information, Button::Ok);
        return;
    }
    PupilStickOutcome outcome;
    QString drive = CFG.LastDrive.isEmpty() ? QStringLiteral("a") : CFG.LastDrive;
    {
        // This block ends before the outcome is told, so the start screen is back and the wait
        // cursor gone when the message appears. The outcome and the drive are declared outside it
        // because they are needed afterwards.
        HiddenWhileWriting hidden(&form);
        const bool chosen =
            hooks.askStickDrive
                ? hooks.askStickDrive(drive, &form)
                : homework::AskHomeWorkDrive(drive, false, kHomeWorkDrivePrompt, &form);
        if (!chosen)
            return;
        // Kept before the overwrite question, so the drive is proposed again next time even when
        // the child answers No.
        CFG.LastDrive = drive;
        // Another pupil's homework or results from home go only when the child says so.
        std::optional<homework::WorkOnStick> work = homework::WorkThatWouldGo(drive, pupilNo);
        if (work && messageDlg(homework::OverwriteQuestion(*work, firstName,
                                                           homework::StickAudience::Child),
                               MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
            return;
        // Set only after the last question, so the dialogs above keep the normal cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        homework::TWritingHuiswerkdiskForm progress(&form);
        progress.show();
        outcome = WritePupilStick(model.session(), pupilNo, firstName, drive, MainDir(), progress,
                                  randomSource());
    }
    switch (outcome.kind) {
    case PupilStickOutcome::Kind::Ready:
        QApplication::beep();
        // Only a stick that is ready reaches the log; the other outcomes leave no record.
        logAction(model, pupilNo, StickMadeLogAction(driveName(drive)));
        messageDlg(outcome.message, MessageKind::Information, Button::Ok);
        return;
    case PupilStickOutcome::Kind::Failed:
        messageDlg(outcome.message, MessageKind::Error, Button::Ok);
        return;
    case PupilStickOutcome::Kind::Refused:
        messageDlg(outcome.message, MessageKind::Information, Button::Ok);
        return;
    case PupilStickOutcome::Kind::Foreign:
        return; // another product's stick is left alone without a word
    }
}

void PrintDiplomas(TMainFormVNTNETPupil& form, const MenuFormHooks& hooks) {
    StartScreenModel& model = form.model();
    TSelfPrintDiplomaForm diplomas(
        model.session(), model.currentPupilNo(),
        hooks.printDiploma ? hooks.printDiploma : DiplomaPrinter(PrintDiplomaOnSheetsForm), &form);
    diplomas.exec();
}

bool ShowWorksheetForm(const QString& sheetFile, const QString& footerName, QWidget* owner) {
    sheets::TBrSheetsForm sheet(owner, sheetFile);
    sheet.FooterName = footerName;
    sheet.SetRowEditing(false);
    // Printed is read after exec returns, so it covers the whole time the window was open.
    sheet.exec();
    return sheet.Printed;
}

void PrintWorksheet(TMainFormVNTNETPupil& form, const MenuFormHooks& hooks) {
    StartScreenModel& model = form.model();
    const int pupilNo = model.currentPupilNo();
    // The hand-over files go however this ends.
    const sheets::SheetHandOver handOver;
    const WorksheetPreparation prep =
        PreparePupilWorksheet(model.session(), pupilNo, handOver.SheetPath(), handOver.TmpPath());
    if (prep.refusal) {
        showMessage(*prep.refusal);
        return;
    }
    const bool printed = hooks.showWorksheet
                             ? hooks.showWorksheet(handOver.SheetPath(), prep.fullName, &form)
                             : ShowWorksheetForm(handOver.SheetPath(), prep.fullName, &form);
    // Closing the worksheet without printing leaves no record in the log.
    if (printed)
        logAction(model, pupilNo, kWorksheetLogAction);
}

} // namespace

bool PrintDiplomaOnSheetsForm(const DiplomaTexts& texts, QWidget* owner) {
    sheets::TBrSheetsForm sheet(owner);
    sheet.SetPage(sheets::pgDiploma);
    sheet.PrintName = texts.printName;
    const struct {
        const char* cell;
        const QString& text;
    } fills[] = {{"AanhefText", texts.aanhef},
                 {"NaamText", texts.naam},
                 {"Uitleg1Text", texts.uitleg1},
                 {"Uitleg2Text", texts.uitleg2}};
    for (const auto& fill : fills)
        if (TWordBankCell* cell = sheet.Cell(QString::fromLatin1(fill.cell)))
            cell->SetCellText(fill.text);
    // A signature left empty keeps the page's own caption above its line.
    if (!texts.signatureTeacher.isEmpty())
        sheet.SignatureTeacher->setText(texts.signatureTeacher);
    if (!texts.signatureHead.isEmpty())
        sheet.SignatureHead->setText(texts.signatureHead);
    // The page is printed without running the window as a dialog: the button's handler is called
    // directly, and Printed then tells how it ended. The texts must therefore all be in place
    // before this call.
    sheet.PrintButtonClick();
    return sheet.Printed;
}

// Each action keeps its own copy of the hooks, so the caller's struct need not outlive this call.
// Whatever the hooks themselves capture by reference must live as long as the form can run its
// actions.
void InstallMenuForms(TMainFormVNTNETPupil& form, MenuFormHooks hooks) {
    form.setMenuAction(Progress, ShowProgress);
    form.setMenuAction(HomeWork, [hooks](TMainFormVNTNETPupil& f) { MakeStick(f, hooks); });
    form.setMenuAction(Diplomas, [hooks](TMainFormVNTNETPupil& f) { PrintDiplomas(f, hooks); });
    form.setMenuAction(Sheet, [hooks](TMainFormVNTNETPupil& f) { PrintWorksheet(f, hooks); });
}

} // namespace vnt::pupil
