/*
 * Runs the child's start screen, from choosing a group and a pupil to practising and leaving. The
 * cells come from a fixed table, and a change of pupil arrives through the model's callback, which
 * lays out the menu again and puts away words meant for another child. Practice and the optional
 * cells run handlers installed from outside, or show a balloon text when there is none. Becoming
 * active starts a timed check that can close the window. Closing hands over the report mail once;
 * destruction saves the last pupil, closes the model and restores hidden desktop icons.
 */
#include "pupil/forms/MainFormVNTNETPupil.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/os/UserRegistry.h"
#include "pupil/forms/PickPupilMapForm.h"
#include "pupil/forms/StartScreenPictures.h"
#include "pupil/presentation/PupilTexts.h"
#include "pupil/presentation/ReportMail.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>

#include <algorithm>

namespace vnt::pupil {

namespace {
// Colours are in blue-green-red order: 0xDAFEEB is red 0xEB, green 0xFE and blue 0xDA, a light
// green.
constexpr TColor kFormColor = 0xDAFEEB;
constexpr TColor kMenuLineColor = 0x0069D200;

// The title bar: dark green text beside the emblem on a light green bar.
constexpr CellStyle kTitleBar = [] {
    CellStyle style = CellStyle{}.withColours(0xD6FFA8, kMenuLineColor);
    style.align = taCenterLeft;
    // Wider than the 16 of kChildTitleBar, to keep the text clear of the emblem, which starts 12
    // pixels in.
    style.textHMarge = 55;
    style.fontPixels = 24;
    style.bold = true;
    style.fontColor = 0x006000;
    return style;
}();
// The talking balloon in the start screen's yellow.
constexpr CellStyle kStartBalloon = [] {
    CellStyle style = cellstyle::Balloon.withColours(0xB0FFFF, 0x22CCFD);
    style.textHMarge = 12;
    style.textVMarge = 12;
    style.fontPixels = 18;
    style.fontColor = clWindowText;
    return style;
}();

constexpr int kMenuWidth = 260;
constexpr int kMenuHeight = 49;
// Only the top differs between menu cells. With a height of 49, tops 63 and 119 leave a gap of 7
// pixels: 63 + 49 = 112.
constexpr QRect menuPlace(int top) {
    return {TMainFormVNTNETPupil::kMenuLeft, top, kMenuWidth, kMenuHeight};
}

// The cells of the start screen as the design places them. The optional cells stand at
// their first free place here; the pupil's rights move them (MenuLayout).
constexpr CellSpec kStartCells[] = {
    {"cellTitle", {-1, -2, 793, 43}, &kTitleBar, 0, kTitleCellText},
    {"WordBankCell2", menuPlace(63), &cellstyle::MenuButton, 0, kPickGroupCellText},
    {"WordBankCell1", menuPlace(119), &cellstyle::MenuButton, 0, kPractiseCellText},
    {"cellHomeWork", menuPlace(MenuLayout::kTops[0]), &cellstyle::MenuButton, 0, kHomeWorkCellText},
    {"cellSheet", menuPlace(MenuLayout::kTops[1]), &cellstyle::MenuButton, 0, kSheetCellText},
    {"cellProgress", menuPlace(MenuLayout::kTops[2]), &cellstyle::MenuButton, 0, kProgressCellText},
    {"cellDiplomas", menuPlace(MenuLayout::kTops[3]), &cellstyle::MenuButton, 0, kDiplomasCellText},
    {"cellStop", menuPlace(MenuLayout::kTops[4]), &cellstyle::MenuButton, 0, kStopCellText},
    {"InfoCell", {536, 313, 249, 128}, &kStartBalloon, 0, kBalloonFirstText},
};
} // namespace

// The table has static storage, so the span stays valid without a form.
std::span<const CellSpec> TMainFormVNTNETPupil::cellTable() {
    return kStartCells;
}

TMainFormVNTNETPupil::TMainFormVNTNETPupil(StartScreenModel& model,
                                           const TeacherAccess& teacherAccess, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model),
      teacherAccess_(teacherAccess) {
    setWindowTitle(kStartScreenCaption);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kFormColor));
    setPalette(palette);
    setFixedSize(kClientWidth, kClientHeight);

    // Cells come before the code below, which uses btToTeacherApp and InfoCell, both made in
    // buildCells.
    buildPictures();
    buildCells();
    buildPupilGrid();

    lbDemo = new QLabel(kDemoLabelText, this);
    lbDemo->setFont(FormFont(20, true));
    lbDemo->setStyleSheet(QStringLiteral("color: red;"));
    lbDemo->move(10, 458);
    lbDemo->hide();

    pb = new QProgressBar(this);
    // Placed against the full kClientHeight; the constructor later makes the window 17 - 4 = 13
    // pixels lower while the bar is hidden.
    pb->setGeometry(0, kClientHeight - 17, kClientWidth, 17);
    pb->setTextVisible(false);
    pb->setRange(0, 100);
    pb->setValue(0);
    pb->hide();

    btToTeacherApp->setVisible(teacherAccess_.isAvailable());
    // Taken before anything moves the balloon: TalkBalloon and HideInfoCell both measure from this
    // place.
    infoHome_ = InfoCell->pos();

    model_.onPupilChanged = [this] {
        placeOptionalCells();
        balloonForOtherChild();
    };
    // The callback answers later changes only; this call lays out the menu for the pupil who is
    // current already.
    placeOptionalCells();

    if (DoHideDesktop)
        ShowDesktopIcons(0);
    // The hidden progress bar takes no room until the e-mail run needs it.
    setFixedSize(kClientWidth, kClientHeight - pb->height() + 4);
    // Comes after the last setFixedSize, because rect() must have the final size for the window to
    // be centred.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

TMainFormVNTNETPupil::~TMainFormVNTNETPupil() {
    FormDestroy();
}

void TMainFormVNTNETPupil::buildPictures() {
    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap::fromImage(BoardPicture()));
    Image1->setGeometry(509, 72, 276, 230);
    // Lets mouse events pass through the picture to the window behind it.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TMainFormVNTNETPupil::buildCells() {
    // The names looked up here and wired below must match those in kStartCells. The sheet is
    // local; the cell pointers are kept for the life of the form.
    const CellSheet cells(this, kStartCells);
    cellTitle = cells["cellTitle"];
    WordBankCell2 = cells["WordBankCell2"];
    WordBankCell1 = cells["WordBankCell1"];
    cellHomeWork = cells["cellHomeWork"];
    cellSheet = cells["cellSheet"];
    cellProgress = cells["cellProgress"];
    cellDiplomas = cells["cellDiplomas"];
    cellStop = cells["cellStop"];
    InfoCell = cells["InfoCell"];

    cellTitle->SetPicture(TitleEmblemPicture());
    cellTitle->SetImageAlign(iaCenterLeft);
    cellTitle->SetImageHMarge(12);
    cellTitle->setCursor(Qt::ArrowCursor);
    for (TWordBankCell* menu : {WordBankCell2, WordBankCell1, cellHomeWork, cellSheet, cellProgress,
                                cellDiplomas, cellStop})
        menu->setCursor(Qt::PointingHandCursor);
    InfoCell->SetMoveSpeed(16);
    InfoCell->SetMoveStep(24);

    // Picking a group and the optional cells report database errors through the wrapper. Practice
    // goes without it, since the handler from InstallRunLoop catches DbError itself. A double
    // click on cellStop may close twice, which reportsMailed_ allows for.
    cells.wire({
        {"cellTitle", CellEvent::Click,
         [this](TWordBankCell*) { showMessage(model_.remoteDatabaseName()); }},
        {"WordBankCell2", CellEvent::Click,
         [this](TWordBankCell*) { db::reportingDbErrors([this] { PickGroup(); }); }},
        {"WordBankCell1", CellEvent::Click, [this](TWordBankCell*) { OKButtonClick(); }},
        {"cellHomeWork", CellEvent::Click, [this](TWordBankCell*) { runMenuCellClick(HomeWork); }},
        {"cellSheet", CellEvent::Click, [this](TWordBankCell*) { runMenuCellClick(Sheet); }},
        {"cellProgress", CellEvent::Click, [this](TWordBankCell*) { runMenuCellClick(Progress); }},
        {"cellDiplomas", CellEvent::Click, [this](TWordBankCell*) { runMenuCellClick(Diplomas); }},
        {"cellStop", CellEvent::Click, [this](TWordBankCell*) { close(); }},
        {"cellStop", CellEvent::DblClick, [this](TWordBankCell*) { close(); }},
        {"InfoCell", CellEvent::Click, [this](TWordBankCell*) { HideInfoCell(); }},
    });

    // Made after the cells so that it lies on top of cellTitle, whose area it shares; underneath,
    // it would get no clicks.
    btToTeacherApp = new ClickableImage(this);
    btToTeacherApp->setPixmap(QPixmap::fromImage(TeacherKeyPicture()));
    btToTeacherApp->setGeometry(752, 3, 32, 32);
    btToTeacherApp->setCursor(Qt::PointingHandCursor);
    btToTeacherApp->setToolTip(kTeacherKeyHint);
    connect(btToTeacherApp, &ClickableImage::clicked, this,
            &TMainFormVNTNETPupil::ToTeacherAppClick);
}

void TMainFormVNTNETPupil::buildPupilGrid() {
    // Bound to the pupils cursor: choosing a row makes that pupil current, and with it
    // the pupil's settings record, which places the optional cells.
    DBGrid1 = new db::DbGrid(model_.tbPupils(), this);
    DBGrid1->setGeometry(10, 55, 268, 394);
    db::TableModel::Column fullName;
    fullName.field = fields::pupils::FullName;
    DBGrid1->setColumns({fullName});
    DBGrid1->makePickList();
    DBGrid1->setFont(FormFont(16));
    DBGrid1->verticalHeader()->setDefaultSectionSize(22);
}

// A later action for the same cell replaces the earlier one; an empty one brings back the "not
// yet" balloon.
void TMainFormVNTNETPupil::setMenuAction(OptionalCell cell, MenuAction action) {
    menuActions_[cell] = std::move(action);
}

// --- menu cells ----------------------------------------------------------------------------

void TMainFormVNTNETPupil::placeOptionalCells() {
    const MenuLayout layout = model_.menuLayout();
    // The order must follow OptionalCell, because the index is also cast to that type and used for
    // layout.tops.
    TWordBankCell* cells[kOptionalCellCount] = {cellHomeWork, cellSheet, cellProgress,
                                                cellDiplomas};
    for (int i = 0; i < kOptionalCellCount; ++i) {
        const bool shown = layout.isShown(OptionalCell(i));
        // A hidden cell keeps its old place, and its entry in tops is not used.
        if (shown)
            cells[i]->move(kMenuLeft, layout.tops[i]);
        cells[i]->SetCellVisible(shown);
    }
    cellStop->move(kMenuLeft, layout.stopTop);
}

void TMainFormVNTNETPupil::runMenuCellClick(OptionalCell cell) {
    db::reportingDbErrors([this, cell] { runMenuCell(cell); });
}

void TMainFormVNTNETPupil::runMenuCell(OptionalCell cell) {
    // The answer depends on the cell, on whether a pupil is current and on whether that pupil has
    // a settings record; an action runs only on Run.
    switch (AnswerMenuCell(cell, model_.currentPupilNo() != 0, model_.hasSettingsRecord())) {
    case MenuCellAnswer::Nothing:
        return;
    case MenuCellAnswer::NoLevelBox:
        messageDlg(NoLevelText(model_.currentFirstName()) + QLatin1Char(' '),
                   MessageKind::Information, Button::Ok);
        return;
    case MenuCellAnswer::NoLevelMessage:
        showMessage(NoLevelText(model_.currentFirstName()));
        return;
    case MenuCellAnswer::Run:
        if (menuActions_[cell])
            menuActions_[cell](*this);
        else
            TalkBalloon(kNotYetText);
        return;
    }
}

// --- balloon -----------------------------------------------------------------------------

void TMainFormVNTNETPupil::TalkBalloon(const QString& text) {
    // Remembers which child the words are for, so that balloonForOtherChild can tell when they no
    // longer fit.
    balloonPupilNo_ = model_.currentPupilNo();
    InfoCell->SetCellText(text);
    if (FlyingInfo) {
        // The balloon flies home from wherever it is, usually from beyond the right edge where
        // HideInfoCell sent it.
        InfoCell->show();
        InfoCell->MoveTo(infoHome_.x(), infoHome_.y());
    } else {
        // A movement still under way must end first, or it would carry the balloon off again after
        // the move.
        InfoCell->StopMoving();
        InfoCell->move(infoHome_);
        InfoCell->show();
    }
    InfoCell->raise();
}

// What the balloon says to one child is put away when another child is chosen; the start
// hint, which is for every child, stays.
void TMainFormVNTNETPupil::balloonForOtherChild() {
    const int pupilNo = model_.currentPupilNo();
    // A report about the same pupil leaves the balloon alone, so a message just given to this
    // child is not lost.
    if (pupilNo == balloonPupilNo_)
        return;
    // Stored even when the hint stays, so the next comparison is with the child who is current
    // now.
    balloonPupilNo_ = pupilNo;
    if (InfoCell->CellText() != kBalloonShownText)
        HideInfoCell();
}

// Flying, the balloon is not hidden but moved out of sight: 536 + 249 + 30 = 815, past the title
// cell's end at 792. TalkBalloon can then fly it back from there.
void TMainFormVNTNETPupil::HideInfoCell() {
    if (FlyingInfo)
        InfoCell->MoveTo(infoHome_.x() + InfoCell->width() + 30, infoHome_.y());
    else
        InfoCell->hide();
}

// --- menu ----------------------------------------------------------------------------------

void TMainFormVNTNETPupil::PickGroup() {
    // This moves the groups cursor, so the earlier place is kept; a cancelled picker, or one
    // without a group number above 0, puts it back.
    const db::Bookmark before = model_.positionGroupsOnSelectedPupil();
    TPickPupilMapForm picker(model_, this);
    picker.move(pos() + QPoint(40, 40));
    if (picker.exec() == QDialog::Accepted && picker.chosenGroupNo() > 0) {
        model_.chooseGroup(picker.chosenGroupNo(), CFG);
        // Called directly, so the menu is right whether or not choosing the group reported a
        // change of pupil.
        placeOptionalCells();
    } else {
        model_.restoreGroups(before);
    }
}

// Database errors are left to the handler; nothing here catches them.
void TMainFormVNTNETPupil::OKButtonClick() {
    if (practiceHandler_)
        practiceHandler_(*this);
    else
        TalkBalloon(kPractiseNotYetText);
}

void TMainFormVNTNETPupil::ToTeacherAppClick() {
    InputRequest request;
    request.caption = kPasswordCaption;
    request.prompt = kPasswordPrompt;
    request.password = true;
    QString typed;
    // Leaving the box ends it here. The check can also answer Cancelled, and then too nothing is
    // said.
    if (!prompter().input(request, typed))
        return;
    switch (teacherAccess_.check(typed)) {
    case TeacherAccess::Verdict::Cancelled:
        return;
    case TeacherAccess::Verdict::WrongPassword:
        messageDlg(kWrongPasswordText, MessageKind::Information, Button::Ok);
        return;
    case TeacherAccess::Verdict::NotInstalled:
        messageDlg(kTeacherNotInstalledText, MessageKind::Information, Button::Ok);
        return;
    case TeacherAccess::Verdict::Granted:
        // The teacher program is started once this program has ended and let go of its
        // presence, so that it does not find a pupil program still running.
        programAfterClose_ = teacherAccess_.teacherProgram();
        // programAfterClose_ is set before this, so it is known by the time the window has closed.
        close();
        return;
    }
}

// --- life of the window ------------------------------------------------------------------

void TMainFormVNTNETPupil::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, such as a restore after minimising, and
    // keeps the present text. When the program shows the form, as setMainVisible does, the start
    // hint replaces it, so a message for the child must follow the show.
    if (!event->spontaneous())
        TalkBalloon(kBalloonShownText);
}

void TMainFormVNTNETPupil::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes on losing activation as well; only gaining it starts the check.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMainFormVNTNETPupil::FormActivate() {
    // A running timer is left alone, so several activations in a row do not put off the check.
    // Once the window is closing or destroyed, none starts.
    if (closing_ || destroyed_ || (activationTimer_ && activationTimer_->isActive()))
        return;
    if (!activationTimer_) {
        activationTimer_ = makeTimer(this);
        activationTimer_->setSingleShot(true);
        connect(activationTimer_.get(), &Timer::timeout, this,
                &TMainFormVNTNETPupil::activationStep);
    }
    // Each new activation begins with the repaint stage; retries within it do not come back here.
    activationStage_ = 0;
    activationTimer_->start(100);
}

void TMainFormVNTNETPupil::activationStep() {
    if (destroyed_)
        return;
    // The first step only paints and waits another 100 ms, so the check comes about 200 ms after
    // activation, when the child already sees the window.
    if (activationStage_ == 0) {
        repaint();
        activationStage_ = 1;
        activationTimer_->start(100);
        return;
    }
    switch (activationCheck_.check(currentClock().tickMs())) {
    case ActivationCheck::Verdict::Go:
        return;
    // The stage stays 1, so the next tick goes straight to the check without another repaint. On
    // Go the single-shot timer simply stays stopped.
    case ActivationCheck::Verdict::Wait:
        activationTimer_->start(ActivationCheck::kRetryMs);
        return;
    case ActivationCheck::Verdict::Refuse:
        messageDlg(activationCheck_.refusalText(), MessageKind::Information, Button::Ok);
        // Leaving the message box can activate the window and start the timer again; closeEvent
        // stops it and closing_ blocks a new start.
        close();
        return;
    }
}

void TMainFormVNTNETPupil::restoreWindow() {
    // While an exercise runs, its window (or the exercise picker) is the one the child
    // works in: that one comes forward, and the start screen stays where the run loop put
    // it, so the exercise never times out behind it.
    QWidget* working = QApplication::activeModalWidget();
    QWidget* target = working && working != this ? working : this;
    // Only for a minimised or hidden window, because showNormal would also undo a maximised state.
    if (target->isMinimized() || !target->isVisible())
        target->showNormal();
    target->raise();
    target->activateWindow();
}

void TMainFormVNTNETPupil::advanceProgress() {
    // One step of the range 0 to 100. QProgressBar ignores a value outside its range, so further
    // calls leave it at 100.
    pb->setValue(pb->value() + 1);
}

void TMainFormVNTNETPupil::closeEvent(QCloseEvent* event) {
    // Closing ends the program: no further checks when the window becomes active again.
    closing_ = true;
    // The timer exists only after the first activation, so it may still be null here.
    if (activationTimer_)
        activationTimer_->stop();
    MailReportsAsPostOffice();
    event->accept();
}

void TMainFormVNTNETPupil::MailReportsAsPostOffice() {
    if (reportsMailed_)
        return;
    // Set before the hand-over, so that a second close starts no second round, even if the first
    // one failed.
    reportsMailed_ = true;
    // The round goes on in a process of its own: the child's window goes at once, and what
    // goes wrong is for the teacher, who hears of it at the teacher program's next start.
    HandOverPostOfficeRound(MainDir(), GetComputerNameStr());
}

// Stops the timer first, so no step comes in while the rest is taken down. destroyed_ makes a
// second call do nothing.
void TMainFormVNTNETPupil::FormDestroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    if (activationTimer_)
        activationTimer_->stop();
    // Runs from the destructor, where an escaping exception would end the program. A registry
    // error is shown instead, and the model is still closed and the desktop restored.
    try {
        RegistryKey key(QString::fromLatin1(kCFGKeyPath));
        key.writeInteger(QStringLiteral("LastPupilWorked"), CFG.LastPupilWorked);
        key.writeInteger(QStringLiteral("LastPupilMapWorked"), CFG.LastPupilMapWorked);
        key.flush();
    } catch (const RegistryError& error) {
        messageDlg(QString::fromUtf8(error.what()), MessageKind::Error, Button::Ok);
    }
    // Cleared before the model closes: the callback holds this form, and a pupil change during the
    // close would move its cells.
    model_.onPupilChanged = nullptr;
    model_.close();
    // Undoes what the constructor did under the same setting, so the icons do not stay hidden
    // after the program.
    if (DoHideDesktop)
        ShowDesktopIcons(1);
}

} // namespace vnt::pupil
