#include "pupil/forms/MainFormVNTNETPupil.h"

#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/os/UserRegistry.h"
#include "pupil/forms/PickPupilMapForm.h"
#include "pupil/forms/RowGrid.h"
#include "pupil/forms/StartScreenPictures.h"
#include "pupil/presentation/PupilTexts.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>

namespace vnt::pupil {

namespace {
constexpr TColor kFormColor = 0xDAFEEB;
constexpr TColor kTitleColor = 0xD6FFA8;
constexpr TColor kMenuLineColor = 0x0069D200;
constexpr TColor kBalloonColor = 0xB0FFFF;
constexpr TColor kBalloonLineColor = 0x22CCFD;

const QStringList kMenuCellScript = {
    QStringLiteral("onmouseenter;"),
    QStringLiteral("ThisCell.LineColor:=clGreen;"),
    QStringLiteral("end;"),
    QStringLiteral("onmouseleave;"),
    QStringLiteral("ThisCell.LineColor:=$0069D200;"),
    QStringLiteral("end;"),
};

QFont pixelFont(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
} // namespace

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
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

    buildPictures();
    buildTitle();
    buildPupilGrid();
    buildMenu();
    buildInfoCell();

    lbDemo = new QLabel(kDemoLabelText, this);
    lbDemo->setFont(pixelFont(20, true));
    lbDemo->setStyleSheet(QStringLiteral("color: red;"));
    lbDemo->move(10, 458);
    lbDemo->hide();

    pb = new QProgressBar(this);
    pb->setGeometry(0, kClientHeight - 17, kClientWidth, 17);
    pb->setTextVisible(false);
    pb->setRange(0, 100);
    pb->setValue(0);
    pb->hide();

    btToTeacherApp->setVisible(teacherAccess_.isAvailable());
    infoHome_ = InfoCell->pos();

    model_.onPupilChanged = [this] { placeOptionalCells(); };
    reloadPupilList();
    placeOptionalCells();

    if (DoHideDesktop)
        ShowDesktopIcons(0);
    // The hidden progress bar takes no room until the e-mail run needs it.
    setFixedSize(kClientWidth, kClientHeight - pb->height() + 4);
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
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TMainFormVNTNETPupil::buildTitle() {
    cellTitle = new TWordBankCell(this);
    cellTitle->setGeometry(-1, -2, 793, 43);
    cellTitle->SetBackColor(kTitleColor);
    cellTitle->SetLineColor(kMenuLineColor);
    cellTitle->setFont(pixelFont(24, true));
    cellTitle->SetFontColor(0x006000);
    cellTitle->SetTextAlign(taCenterLeft);
    cellTitle->SetCellTextHMarge(55);
    cellTitle->SetPicture(TitleEmblemPicture());
    cellTitle->SetImageAlign(iaCenterLeft);
    cellTitle->SetImageHMarge(12);
    cellTitle->SetCellText(kTitleCellText);
    cellTitle->setCursor(Qt::ArrowCursor);
    cellTitle->OnClick = [this](TWordBankCell*) { showMessage(model_.remoteDatabaseName()); };

    btToTeacherApp = new ClickableImage(this);
    btToTeacherApp->setPixmap(QPixmap::fromImage(TeacherKeyPicture()));
    btToTeacherApp->setGeometry(752, 3, 32, 32);
    btToTeacherApp->setCursor(Qt::PointingHandCursor);
    btToTeacherApp->setToolTip(kTeacherKeyHint);
    connect(btToTeacherApp, &ClickableImage::clicked, this,
            &TMainFormVNTNETPupil::ToTeacherAppClick);
}

void TMainFormVNTNETPupil::buildPupilGrid() {
    pupilList_ = new QStandardItemModel(0, 1, this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setGeometry(10, 55, 268, 394);
    DBGrid1->setModel(pupilList_);
    DBGrid1->setFont(pixelFont(16, false));
    MakeRowGrid(DBGrid1);
    DBGrid1->verticalHeader()->setDefaultSectionSize(22);
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->installEventFilter(this);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { pupilRowChosen(); });
}

TWordBankCell* TMainFormVNTNETPupil::makeMenuCell(const QString& text, int top) {
    auto* cell = new TWordBankCell(this);
    cell->setGeometry(kMenuLeft, top, 260, 49);
    cell->SetBackColor(clWhite);
    cell->SetRoundedCorners(true);
    cell->SetRoundCornerWidth(16);
    cell->SetRoundCornerHeight(16);
    cell->SetLineColor(kMenuLineColor);
    cell->SetLineWidth(2);
    cell->setFont(pixelFont(17, true));
    cell->SetCellTextHMarge(40);
    cell->SetCellTextVMarge(15);
    cell->SetScriptText(kMenuCellScript);
    cell->SetCellText(text);
    cell->setCursor(Qt::PointingHandCursor);
    // The cell sinks while it is held down, so it looks pressed.
    cell->OnMouseDown = [](TWordBankCell* sender, Qt::MouseButton, Qt::KeyboardModifiers, int,
                           int) { sender->VisualizeButtonClick(true); };
    cell->OnMouseUp = [](TWordBankCell* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        sender->VisualizeButtonClick(false);
    };
    return cell;
}

void TMainFormVNTNETPupil::buildMenu() {
    WordBankCell2 = makeMenuCell(kPickGroupCellText, 63);
    WordBankCell2->OnClick = [this](TWordBankCell*) { PickGroup(); };
    WordBankCell1 = makeMenuCell(kPractiseCellText, 119);
    WordBankCell1->OnClick = [this](TWordBankCell*) { OKButtonClick(); };

    cellHomeWork = makeMenuCell(kHomeWorkCellText, MenuLayout::kTops[0]);
    cellHomeWork->OnClick = [this](TWordBankCell*) { runMenuCell(HomeWork); };
    cellSheet = makeMenuCell(kSheetCellText, MenuLayout::kTops[1]);
    cellSheet->OnClick = [this](TWordBankCell*) { runMenuCell(Sheet); };
    cellProgress = makeMenuCell(kProgressCellText, MenuLayout::kTops[2]);
    cellProgress->OnClick = [this](TWordBankCell*) { runMenuCell(Progress); };
    cellDiplomas = makeMenuCell(kDiplomasCellText, MenuLayout::kTops[3]);
    cellDiplomas->OnClick = [this](TWordBankCell*) { runMenuCell(Diplomas); };

    cellStop = makeMenuCell(kStopCellText, MenuLayout::kTops[4]);
    cellStop->OnClick = [this](TWordBankCell*) { close(); };
    cellStop->OnDblClick = [this](TWordBankCell*) { close(); };
}

void TMainFormVNTNETPupil::buildInfoCell() {
    InfoCell = new TWordBankCell(this);
    InfoCell->setGeometry(536, 313, 249, 128);
    InfoCell->SetBackColor(kBalloonColor);
    InfoCell->SetLineColor(kBalloonLineColor);
    InfoCell->SetLineWidth(2);
    InfoCell->SetRoundedCorners(true);
    InfoCell->SetRoundCornerWidth(30);
    InfoCell->SetRoundCornerHeight(30);
    InfoCell->setFont(pixelFont(18, true));
    InfoCell->SetCellTextHMarge(12);
    InfoCell->SetCellTextVMarge(12);
    InfoCell->SetMoveSpeed(16);
    InfoCell->SetMoveStep(24);
    InfoCell->SetCellText(kBalloonFirstText);
    InfoCell->OnClick = [this](TWordBankCell*) { HideInfoCell(); };
}

void TMainFormVNTNETPupil::setMenuAction(OptionalCell cell, MenuAction action) {
    menuActions_[cell] = std::move(action);
}

// --- pupils and menu cells -------------------------------------------------------------

void TMainFormVNTNETPupil::reloadPupilList() {
    reloading_ = true;
    const QList<PupilEntry> pupils = model_.pupils();
    const int current = model_.currentPupilNo();
    pupilList_->removeRows(0, pupilList_->rowCount());
    for (const PupilEntry& pupil : pupils) {
        auto* item = new QStandardItem(pupil.FullName);
        item->setData(pupil.PupilNo, kRowNumberRole);
        pupilList_->appendRow(item);
    }
    SelectRowByNumber(DBGrid1, current);
    reloading_ = false;
}

void TMainFormVNTNETPupil::pupilRowChosen() {
    if (reloading_)
        return;
    if (const int pupilNo = CurrentRowNumber(DBGrid1))
        model_.selectPupil(pupilNo);
}

void TMainFormVNTNETPupil::placeOptionalCells() {
    const MenuLayout layout = model_.menuLayout();
    TWordBankCell* cells[kOptionalCellCount] = {cellHomeWork, cellSheet, cellProgress,
                                                cellDiplomas};
    for (int i = 0; i < kOptionalCellCount; ++i) {
        const bool shown = layout.isShown(OptionalCell(i));
        if (shown)
            cells[i]->move(kMenuLeft, layout.tops[i]);
        cells[i]->SetCellVisible(shown);
    }
    cellStop->move(kMenuLeft, layout.stopTop);
}

void TMainFormVNTNETPupil::runMenuCell(OptionalCell cell) {
    if (model_.currentPupilNo() == 0)
        return;
    if (cell != Sheet && !model_.hasSettingsRecord()) {
        const QString firstName = model_.currentFirstName();
        if (cell == HomeWork)
            messageDlg(NoLevelText(firstName) + QLatin1Char(' '), MessageKind::Information,
                       Button::Ok);
        else
            showMessage(NoLevelText(firstName));
        return;
    }
    if (menuActions_[cell])
        menuActions_[cell](*this);
    else
        TalkBalloon(kNotYetText);
}

// --- balloon -----------------------------------------------------------------------------

void TMainFormVNTNETPupil::TalkBalloon(const QString& text) {
    InfoCell->SetCellText(text);
    if (FlyingInfo) {
        InfoCell->show();
        InfoCell->MoveTo(infoHome_.x(), infoHome_.y());
    } else {
        InfoCell->StopMoving();
        InfoCell->move(infoHome_);
        InfoCell->show();
    }
    InfoCell->raise();
}

void TMainFormVNTNETPupil::HideInfoCell() {
    if (FlyingInfo)
        InfoCell->MoveTo(infoHome_.x() + InfoCell->width() + 30, infoHome_.y());
    else
        InfoCell->hide();
}

// --- menu ----------------------------------------------------------------------------------

void TMainFormVNTNETPupil::PickGroup() {
    const db::Bookmark before = model_.positionGroupsOnSelectedPupil();
    TPickPupilMapForm picker(model_, this);
    picker.move(pos() + QPoint(40, 40));
    if (picker.exec() == QDialog::Accepted && picker.chosenGroupNo() > 0) {
        model_.chooseGroup(picker.chosenGroupNo(), CFG);
        reloadPupilList();
        placeOptionalCells();
    } else {
        model_.restoreGroups(before);
    }
}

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
        close();
        return;
    }
}

// --- life of the window ------------------------------------------------------------------

void TMainFormVNTNETPupil::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        TalkBalloon(kBalloonShownText);
}

void TMainFormVNTNETPupil::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMainFormVNTNETPupil::FormActivate() {
    if (closing_ || destroyed_ || (activationTimer_ && activationTimer_->isActive()))
        return;
    if (!activationTimer_) {
        activationTimer_ = makeTimer(this);
        activationTimer_->setSingleShot(true);
        connect(activationTimer_.get(), &Timer::timeout, this,
                &TMainFormVNTNETPupil::activationStep);
    }
    activationStage_ = 0;
    activationTimer_->start(100);
}

void TMainFormVNTNETPupil::activationStep() {
    if (destroyed_)
        return;
    if (activationStage_ == 0) {
        repaint();
        activationStage_ = 1;
        activationTimer_->start(100);
        return;
    }
    switch (activationCheck_.check(currentClock().tickMs())) {
    case ActivationCheck::Verdict::Go:
        return;
    case ActivationCheck::Verdict::Wait:
        activationTimer_->start(ActivationCheck::kRetryMs);
        return;
    case ActivationCheck::Verdict::Refuse:
        messageDlg(activationCheck_.refusalText(), MessageKind::Information, Button::Ok);
        close();
        return;
    }
}

void TMainFormVNTNETPupil::restoreWindow() {
    if (isMinimized() || !isVisible())
        showNormal();
    raise();
    activateWindow();
}

void TMainFormVNTNETPupil::advanceProgress() {
    pb->setValue(pb->value() + 1);
}

bool TMainFormVNTNETPupil::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers().testFlag(Qt::ControlModifier))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TMainFormVNTNETPupil::closeEvent(QCloseEvent* event) {
    // Closing ends the program: no further checks when the window becomes active again.
    closing_ = true;
    if (activationTimer_)
        activationTimer_->stop();
    event->accept();
}

void TMainFormVNTNETPupil::FormDestroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    if (activationTimer_)
        activationTimer_->stop();
    try {
        RegistryKey key(QString::fromLatin1(kCFGKeyPath));
        key.writeInteger(QStringLiteral("LastPupilWorked"), CFG.LastPupilWorked);
        key.writeInteger(QStringLiteral("LastPupilMapWorked"), CFG.LastPupilMapWorked);
        key.flush();
    } catch (const RegistryError& error) {
        messageDlg(QString::fromUtf8(error.what()), MessageKind::Error, Button::Ok);
    }
    model_.onPupilChanged = nullptr;
    model_.close();
    if (DoHideDesktop)
        ShowDesktopIcons(1);
}

} // namespace vnt::pupil
