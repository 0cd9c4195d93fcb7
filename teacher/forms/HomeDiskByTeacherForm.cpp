/*
 * Lets the teacher pick a group and a pupil and puts that pupil's next exercises on a stick. The
 * selection lives in the tables of choice_; each time one of them changes, pupilChanged refreshes
 * the text and the button. A click checks whether the pupil can be served, asks for the drive and
 * hands the mount to MakeHomeworkDisk, which looks at what is on the stick before it writes.
 * Results of database work are kept in variables set beforehand, so they have a defined value when
 * the reading breaks off. The last group, pupil and drive pass through CFG to the next visit.
 */
#include "teacher/forms/HomeDiskByTeacherForm.h"

#include "common/homework/forms/HomeWorkDrive.h"
#include "common/homework/forms/WritingHuiswerkdiskForm.h"
#include "common/homework/presentation/StickFiles.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/core/Random.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Table.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/presentation/HomeDiskByTeacherModel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

// Restores the cursor however the writing ends.
struct BusyWhileWriting {
    // Qt keeps override cursors on a stack, so this push needs exactly the one pop in the
    // destructor.
    BusyWhileWriting() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyWhileWriting() { QApplication::restoreOverrideCursor(); }
};

} // namespace

THomeDiskByTeacherForm::THomeDiskByTeacherForm(db::Session& session, QWidget* parent)
    : TPupilBrowseForm(session, QStringLiteral("Maken huiswerkdiskette"),
                       QStringLiteral("Maken huiswerk usb-stick"), parent),
      session_(session) {
    setObjectName(QStringLiteral("HomeDiskByTeacherForm"));
    // Set in the constructor, so that a test can put its own function here afterwards, before it
    // clicks.
    askDrive = [this](QString& drive) {
        return homework::AskHomeWorkDrive(drive, true, kChooseDrivePrompt, this);
    };
    auto* explanation = new QLabel(
        QStringLiteral("Kies een groep en een leerling en klik op \"Huiswerk\". Ik zet dan de "
                       "volgende oefeningen van de leerling (ten hoogste tien) met het "
                       "oefenprogramma op de usb-stick."),
        this);
    explanation->setWordWrap(true);
    lbPupil = new QLabel(this);
    lbPupil->setWordWrap(true);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(8, 0, 0, 0);
    rightLayout->addWidget(explanation);
    rightLayout->addSpacing(12);
    rightLayout->addWidget(lbPupil);
    rightLayout->addStretch();
    right->setMinimumWidth(260);

    btMakeDisk = new QPushButton(QStringLiteral("Huiswerk"), this);
    btClose = new QPushButton(QStringLiteral("Afsluiten"), this);
    btHelp = new QPushButton(QStringLiteral("&Help"), this);
    connect(btMakeDisk, &QPushButton::clicked, this, &THomeDiskByTeacherForm::btMakeDiskClick);
    connect(btClose, &QPushButton::clicked, this, [this] {
        storePlace();
        accept();
    });
    connect(btHelp, &QPushButton::clicked, this, [] { OpenManual(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btMakeDisk);
    buttons->addStretch();
    buttons->addWidget(btHelp);
    buttons->addWidget(btClose);
    place(right, buttons);
    resize(760, 460);

    // Connected only now because pupilChanged uses lbPupil and btMakeDisk, which must exist by
    // then.
    for (db::Table* table : {&choice_.tbPupils(), &choice_.tbPupilSettings()}) {
        connect(table, &db::Table::currentChanged, this, &THomeDiskByTeacherForm::pupilChanged);
        connect(table, &db::Table::viewChanged, this, &THomeDiskByTeacherForm::pupilChanged);
    }
    db::reportingDbErrors([this] { choice_.locate(CFG.LastPupilMap, CFG.LastPupil); });
    // Fills the text and the button once in any case, also when locating the last pupil moved
    // nothing and so sent no signal.
    pupilChanged();
}

// The tables belong to the inherited choice_, which outlives this part of the object. Without the
// disconnects a signal sent while they are torn down could still reach pupilChanged on a form that
// is half gone.
THomeDiskByTeacherForm::~THomeDiskByTeacherForm() {
    db::reportingDbErrors([] { WriteCFG(); });
    disconnect(&choice_.tbPupils(), nullptr, this, nullptr);
    disconnect(&choice_.tbPupilSettings(), nullptr, this, nullptr);
}

// A number of 0 means that nothing is current, and then the stored value stays. With group 3
// current and no pupil, LastPupilMap becomes 3 and LastPupil keeps its old number.
void THomeDiskByTeacherForm::storePlace() {
    db::reportingDbErrors([this] {
        if (const int group = choice_.groupNo())
            CFG.LastPupilMap = group;
        if (const int pupil = choice_.pupilNo())
            CFG.LastPupil = pupil;
    });
}

// The return inside the lambda leaves only the lambda, so the label and the button are set on
// every path. Without a current pupil, or for one without settings, the text is empty; the button
// depends only on whether the pupil table has rows.
void THomeDiskByTeacherForm::pupilChanged() {
    bool hasPupils = false;
    QString text;
    db::reportingDbErrors([&] {
        hasPupils = !choice_.tbPupils().isEmpty();
        const int pupilNo = choice_.pupilNo();
        if (pupilNo == 0)
            return;
        const homework::StickPupil pupil = homework::ReadStickPupil(session_, pupilNo);
        if (pupil.hasSettings)
            text = QStringLiteral("Oefeningenmap: ") + pupil.rec.ExerciseMapName;
    });
    lbPupil->setText(text);
    btMakeDisk->setEnabled(hasPupils);
}

// Works in the order refusal, drive, writing, so the teacher is not asked for a drive when the
// pupil cannot be served. An empty refusal means that there is no objection; a pupil number of 0
// ends the click without a message.
void THomeDiskByTeacherForm::btMakeDiskClick() {
    int pupilNo = 0;
    std::optional<QString> refusal;
    db::reportingDbErrors([&] {
        pupilNo = choice_.pupilNo();
        refusal = HomeDiskRefusal(homework::ReadStickPupil(session_, pupilNo));
    });
    if (pupilNo == 0)
        return;
    if (refusal) {
        messageDlg(*refusal, MessageKind::Information, Button::Ok);
        return;
    }
    // The form stays on screen under the drive question and the progress window: it runs
    // modally, and hiding a modal window ends its run while this click is still busy.
    QString drive = QStringLiteral("a");
    if (!askDrive(drive))
        return;
    // Remembered only after a drive was really chosen; a cancelled question leaves the old one in
    // place.
    CFG.LastDrive = drive;
    MakeHomeworkDisk(drive);
}

// Reads the pupil number once, so that the overwrite question and the writing are about the same
// pupil.
void THomeDiskByTeacherForm::MakeHomeworkDisk(const QString& mount) {
    const int pupilNo = choice_.pupilNo();
    // A stick of another product is left as it is, without a word.
    if (!homework::MayWriteStick(homework::ReadStickIdentity(mount)))
        return;
    // Another pupil's homework or results from home go only when the teacher says so.
    std::optional<homework::WorkOnStick> work;
    QString firstName;
    db::reportingDbErrors([&] {
        work = homework::WorkThatWouldGo(mount, pupilNo);
        if (work)
            firstName = homework::ReadStickPupil(session_, pupilNo).rec.FirstName;
    });
    if (work &&
        messageDlg(homework::OverwriteQuestion(*work, firstName, homework::StickAudience::Teacher),
                   MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
        return;
    // Declared outside the block below, so that the message can be shown after the progress window
    // and the wait cursor are gone.
    HomeDiskOutcome outcome;
    {
        BusyWhileWriting busy;
        homework::TWritingHuiswerkdiskForm progress(this);
        progress.show();
        progress.ShowProgress(10);
        // This kind shows no message in the switch below. If the writing breaks off with a
        // database error before an outcome is assigned, no second message with an empty text
        // follows.
        outcome.kind = HomeDiskOutcome::Kind::Foreign;
        db::reportingDbErrors([&] {
            outcome = WriteHomeDisk(session_, pupilNo, mount, MainDir(), progress, randomSource());
        });
    }
    switch (outcome.kind) {
    case HomeDiskOutcome::Kind::Ready:
        messageDlg(outcome.message, MessageKind::Information, Button::Ok);
        break;
    case HomeDiskOutcome::Kind::Failed:
    case HomeDiskOutcome::Kind::Refused:
        messageDlg(outcome.message, MessageKind::Error, Button::Ok);
        break;
    case HomeDiskOutcome::Kind::Foreign:
        break;
    }
}

} // namespace vnt::teacher
