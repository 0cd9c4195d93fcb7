/*
 * Lets the teacher pick a pupil in the browse form it derives from and opens the worksheet that
 * belongs to that pupil. A click reads the pupil and builds a plan, and ShowWorksheetPlan then
 * either shows the refusal or writes the file and opens the sheet. The chosen group and pupil are
 * kept in CFG, so the form opens again at the same place. The sheet form for a freely chosen
 * exercise uses ShowWorksheetPlan too.
 */
#include "teacher/forms/SheetByTeacherForm.h"

#include "common/sheets/forms/BrSheetsForm.h"
#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Table.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/presentation/SheetByTeacherModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

TSheetByTeacherForm::TSheetByTeacherForm(db::Session& session, QWidget* parent)
    : TPupilBrowseForm(session, QStringLiteral("Afdrukken werkblad"),
                       QStringLiteral("Werkblad bij het niveau van een leerling"), parent),
      session_(session) {
    setObjectName(QStringLiteral("SheetByTeacherForm"));
    auto* explanation = new QLabel(
        QStringLiteral("Kies een groep en een leerling en klik op \"Werkblad\". Het werkblad "
                       "hoort bij de oefening waar de leerling nu is."),
        this);
    explanation->setWordWrap(true);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(8, 0, 0, 0);
    rightLayout->addWidget(explanation);
    rightLayout->addStretch();
    right->setMinimumWidth(240);

    btSheet = new QPushButton(QStringLiteral("Werkblad"), this);
    btExit = new QPushButton(QStringLiteral("Afsluiten"), this);
    BitBtn3 = new QPushButton(QStringLiteral("&Help"), this);
    connect(btSheet, &QPushButton::clicked, this, &TSheetByTeacherForm::btSheetClick);
    connect(btExit, &QPushButton::clicked, this, &TSheetByTeacherForm::btExitClick);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OpenManual(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btSheet);
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    buttons->addWidget(btExit);
    place(right, buttons);
    resize(720, 440);

    connect(&choice_.tbPupils(), &db::Table::viewChanged, this,
            &TSheetByTeacherForm::pupilsChanged);
    connect(&choice_.tbPupils(), &db::Table::currentChanged, this,
            &TSheetByTeacherForm::pupilsChanged);
    db::reportingDbErrors([this] { choice_.locate(CFG.LastPupilMap, CFG.LastPupil); });
    // Sets the button's first state even if restoring the place above raised no signal.
    pupilsChanged();
}

TSheetByTeacherForm::~TSheetByTeacherForm() {
    storePlace();
    db::reportingDbErrors([] { WriteCFG(); });
    // choice_ is not a member of this class but of the base, so it outlives this body. A late
    // signal from its table must not reach pupilsChanged on a half-destroyed form.
    disconnect(&choice_.tbPupils(), nullptr, this, nullptr);
}

// A group or pupil number of 0 means no choice and leaves the stored value alone, so an empty list
// does not wipe the last place. This only fills CFG; the destructor writes it out.
void TSheetByTeacherForm::storePlace() {
    db::reportingDbErrors([this] {
        if (const int group = choice_.groupNo())
            CFG.LastPupilMap = group;
        if (const int pupil = choice_.pupilNo())
            CFG.LastPupil = pupil;
    });
}

void TSheetByTeacherForm::pupilsChanged() {
    // Starts as false, so a failed read leaves the button disabled.
    bool hasPupils = false;
    db::reportingDbErrors([&] { hasPupils = !choice_.tbPupils().isEmpty(); });
    btSheet->setEnabled(hasPupils);
}

void TSheetByTeacherForm::btExitClick() {
    storePlace();
    accept();
}

void TSheetByTeacherForm::btSheetClick() {
    // Whichever way this ends, the hand-over files go with it.
    const sheets::SheetHandOver handOver;
    WorksheetPlan plan;
    QString fullName;
    int pupilNo = 0;
    // Without a pupil the lambda returns early and the read still counts as successful, which is
    // why both read and pupilNo are tested afterwards.
    const bool read = db::reportingDbErrors([&] {
        pupilNo = choice_.pupilNo();
        if (pupilNo == 0)
            return;
        fullName = choice_.tbPupils()[fields::pupils::FullName].asString();
        plan = PupilWorksheetPlan(session_, pupilNo, handOver);
    });
    if (read && pupilNo != 0)
        ShowWorksheetPlan(this, plan, handOver, fullName);
}

// The caller's handOver must live until this returns, because the sheet form works on its path
// while exec runs. The refusal is tested first, so nothing is written for a refused plan, and the
// form opens only after the file was written.
void ShowWorksheetPlan(QWidget* owner, const WorksheetPlan& plan,
                       const sheets::SheetHandOver& handOver, const QString& footerName) {
    if (plan.refusal) {
        messageDlg(*plan.refusal, MessageKind::Information, Button::Ok);
        return;
    }
    if (!WriteWorksheet(plan, handOver)) {
        messageDlg(kSheetNotWrittenText, MessageKind::Error, Button::Ok);
        return;
    }
    sheets::TBrSheetsForm sheet(owner, handOver.SheetPath());
    sheet.FooterName = footerName;
    sheet.exec();
}

} // namespace vnt::teacher
