/*
 * Shows one drill in a fixed window and passes the child's clicks, keys and typed answers to a
 * DrillSession, which steers the window through the view methods. The constructor builds all
 * widgets; after that either bind attaches a session or showNotice turns the window into a bare
 * message with a Stop button. Until one of these has happened, the close event and reject are
 * refused. Session handlers test session_ first, because the notice runs without one, and the
 * tables help is tested for too, since only page 5 has it.
 */
#include "plugins/automation/ui/DrillForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/ui/MatrixCells.h"
#include "plugins/automation/ui/ModuleLook.h"
#include "plugins/automation/ui/TablesHelpView.h"
#include "plugins/frame/ExerciseKey.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

namespace vnt::automation {

namespace {
// Shared by address with the cell table below, so it needs static storage.
constexpr CellStyle kStatusBackground = CellStyle{.corner = 16}.withColours(clSilver, clGray);
constexpr int kLegendPixels = 15;
// The cross picture and its room at both ends of the sum, so centred text never runs
// under it.
constexpr int kCrossSize = 40;

// The cells of the screen as the design places them; the matrix cells follow the module.
constexpr CellSpec kDrillCells[] = {
    {"cellStatusBackground", {8, 8, 471, 296}, &kStatusBackground},
    {"cellWhite", {24, 18, 18, 18}, &cellstyle::Plain},
    {"cellOrange", {24, 41, 18, 18}, &cellstyle::Plain},
    {"cellGreen", {24, 64, 18, 18}, &cellstyle::Plain},
    {"InfoCell", {709, 16, 294, 139}, &cellstyle::Balloon},
    {"cellSum", {312, 422, 329, 59}, &cellstyle::SumInput},
    {"WordBankCell2", {9, 709, 100, 49}, &cellstyle::StopHelpButton, 0, "Stop"},
    {"btHelp", {113, 709, 100, 49}, &cellstyle::StopHelpButton, 0, "Help"},
    {"btShowTimer", {217, 709, 100, 49}, &cellstyle::StopHelpButton, 0, "Tijd"},
};

// The legend: each swatch's colour and the label beside it.
const struct {
    const char* cell;
    const char* label;
    TColor colour;
    const char* text;
} kLegend[] = {
    {"cellWhite", "lbWhite", clWhite, "deze sommen ken je nog niet"},
    {"cellOrange", "lbOrange", clYellow, "deze sommen ken je bijna"},
    {"cellGreen", "lbGreen", clGreen, "deze sommen ken je snel en goed"},
};

} // namespace
TExercise45Form::TExercise45Form(const AutomationModule& module, const TStatusList& statusList,
                                 QWidget* parent)
    : QDialog(parent), module_(module), statusList_(statusList) {
    // The name follows the page, so page 5 gives "TExercise5Form" although the class is the same
    // for all modules.
    setObjectName(QStringLiteral("TExercise%1Form").arg(module.page));
    // A screen of its own for the child: no frame, nothing to close it by but Stop.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Vennolt 3"));
    setFixedSize(1024, 768);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(module.background));
    setPalette(palette);
    buildScreen();
}

TExercise45Form::~TExercise45Form() = default;

// The order matters in places: the tables help must exist before the sum cell gets its number, and
// the balloon is raised after everything else has been made. The widgets created here have the
// form or one of its panels as parent, which deletes them.
void TExercise45Form::buildScreen() {
    const CellSheet cells(this, kDrillCells);
    // legend_ gathers the background, swatches and labels so that bind and showNotice can hide
    // them together.
    legend_ << cells["cellStatusBackground"];
    for (const auto& entry : kLegend) {
        TWordBankCell* swatch = cells[QString::fromLatin1(entry.cell)];
        swatch->SetBackColor(entry.colour);
        auto* label = new QLabel(QString::fromLatin1(entry.text), this);
        label->setObjectName(QString::fromLatin1(entry.label));
        label->setGeometry(50, swatch->y(), 300, 18);
        label->setFont(FormFont(kLegendPixels, true));
        legend_ << swatch << label;
    }
    buildMatrix();
    if (module_.page == 5)
        tablesHelp_ = new TablesHelpView(this);

    infoCell_ = cells["InfoCell"];
    // This is the balloon's resting place, to which showBalloon brings it back.
    infoCell_->move(infoCellX_, infoCellY_);
    infoCell_->SetMoveSpeed(16);
    infoCell_->SetMoveStep(18);

    cellSum_ = cells["cellSum"];
    cellSum_->SetPicture(WrongAnswerCross());
    cellSum_->SetImageAlign(iaCenterRight);
    cellSum_->SetImageHMarge(8);
    // The cross is loaded once here and from then on only switched on and off.
    cellSum_->SetImageVisible(false);
    // Nothing can be typed until showSum enables the cell for the first sum.
    cellSum_->setEnabled(false);
    // The tables number the sum with its help cells (100 to 103).
    if (tablesHelp_)
        cellSum_->SetCellID(QStringLiteral("104"));

    stopCell_ = cells["WordBankCell2"];
    helpCell_ = cells["btHelp"];
    timerCell_ = cells["btShowTimer"];
    cells.wire({
        {"InfoCell", CellEvent::Click,
         [this](TWordBankCell*) {
             if (session_)
                 session_->balloonClicked();
         }},
        {"cellSum",
         [this](TWordBankCell*, const QString& text) {
             // An empty input is not an answer and never reaches the session.
             if (session_ && !text.isEmpty())
                 session_->answer(text);
         }},
        {"WordBankCell2", CellEvent::Click,
         [this](TWordBankCell*) {
             // With a session Stop is only a request, and the session decides what follows. Under
             // a notice there is nobody to ask, so the window accepts and exec returns.
             if (session_)
                 session_->stopClicked();
             else if (!notice_.isEmpty())
                 accept();
         }},
        {"btHelp", CellEvent::Click,
         [this](TWordBankCell*) {
             if (session_)
                 session_->helpClicked();
         }},
        {"btShowTimer", CellEvent::Click,
         [this](TWordBankCell*) {
             if (session_)
                 session_->timerButtonClicked();
         }},
    });

    pnScore_ = new QWidget(this);
    pnScore_->setObjectName(QStringLiteral("pnScore"));
    // Only the position is set here; the size depends on the number of items and follows in bind.
    pnScore_->move(12, 673);
    score_ = new ScoreStrip(pnScore_,
                            {.columnWidth = 15, .cellHeight = 19, .height = 20, .trailing = 0});
    score_->setObjectName(QStringLiteral("DrawGrid1"));

    pnThinkingTime_ = new QWidget(this);
    pnThinkingTime_->setObjectName(QStringLiteral("pnThinkingTime"));
    pnThinkingTime_->setGeometry(725, 716, 281, 38);
    pb_ = new QProgressBar(pnThinkingTime_);
    pb_->setObjectName(QStringLiteral("pb"));
    pb_->setGeometry(0, 0, 281, 38);
    pb_->setRange(0, 100);
    pb_->setValue(0);
    pb_->setTextVisible(false);
    pnThinkingTime_->hide();

    lbStatus_ = new QLabel(this);
    lbStatus_->setObjectName(QStringLiteral("lbStatus"));
    lbStatus_->setGeometry(14, 654, 400, 18);
    lbStatus_->setFont(FormFont(15, true));

    pnPageNum_ = new QWidget(this);
    pnPageNum_->setObjectName(QStringLiteral("pnPageNum"));
    pnPageNum_->setGeometry(973, 671, 40, 30);
    pnPageNum_->setAutoFillBackground(true);
    QPalette red = pnPageNum_->palette();
    red.setColor(QPalette::Window, colorFromBgr(clRed));
    pnPageNum_->setPalette(red);
    lbPageNum_ = new QLabel(pnPageNum_);
    lbPageNum_->setObjectName(QStringLiteral("lbPageNum"));
    lbPageNum_->setGeometry(0, 0, 40, 30);
    lbPageNum_->setAlignment(Qt::AlignCenter);
    lbPageNum_->setFont(FormFont(16, true));
    lbPageNum_->setStyleSheet(QStringLiteral("color: white"));
    pnPageNum_->hide();

    // Qt stacks later siblings on top, so without this the panels made after the balloon would
    // cover it.
    infoCell_->raise();
}

void TExercise45Form::buildMatrix() {
    pnMatrix_ = new QWidget(this);
    pnMatrix_->setObjectName(QStringLiteral("pnMatrix"));
    // The size repeats MatrixPanelSize from MatrixLayout.h; change both together or the cells no
    // longer fit the panel.
    pnMatrix_->setGeometry(16, 91, 455, 205);
    // The cells are stored by their id, and matrixChanged finds them only if that id equals the
    // matrixCellId of the sum.
    for (TWordBankCell* cell : BuildMatrixCells(pnMatrix_, module_))
        matrixCells_.insert(cell->CellID(), cell);
}

TWordBankCell* TExercise45Form::matrixCell(const QString& cellId) const {
    return matrixCells_.value(cellId, nullptr);
}

QWidget* TExercise45Form::scoreStrip() const {
    return score_;
}

// Call this before the session starts. Only a pointer is kept, so the session must live for as
// long as the window can receive events.
void TExercise45Form::bind(DrillSession& session, int level, const QString& firstName) {
    session_ = &session;
    lbPageNum_->setText(QString::number(level));
    const bool testing = session.isTesting();
    lbStatus_->setText((testing ? QStringLiteral("Toetsen  ") : QStringLiteral("Oefenen  ")) +
                       firstName);
    if (testing) {
        // Nothing tells the pupil during a test how an answer was judged.
        pnMatrix_->hide();
        for (QWidget* part : legend_)
            part->hide();
        pnScore_->hide();
        timerCell_->hide();
        helpCell_->hide();
        lbStatus_->move(14, 680);
        if (tablesHelp_)
            tablesHelp_->setTesting(true);
    } else {
        // The columns come first because the panel then takes over the size of the strip.
        score_->setColumns(session.itemCount());
        pnScore_->setFixedSize(score_->size());
        pnPageNum_->show();
        // Gives the matrix its first colours, from the results the list already holds.
        matrixChanged();
    }
}

// --- DrillView ------------------------------------------------------------------------------

void TExercise45Form::showBalloon(const QString& text) {
    if (tablesHelp_)
        tablesHelp_->balloonSpoke();
    infoCell_->SetCellText(CellDisplayText(text));
    infoCell_->show();
    // Raised at each showing, so that no widget lifted in the meantime covers the text.
    infoCell_->raise();
    if (FlyingInfo)
        infoCell_->MoveTo(infoCellX_, infoCellY_);
    else
        infoCell_->move(infoCellX_, infoCellY_);
}

// When flying, the balloon is not hidden but slides right by its own width plus 30 pixels. From x
// = 709 with a width of 294 that ends at 1033, beyond the 1024 pixels of the window.
void TExercise45Form::hideBalloon() {
    if (tablesHelp_)
        tablesHelp_->balloonClicked();
    if (FlyingInfo)
        infoCell_->MoveTo(infoCellX_ + infoCell_->width() + 30, infoCellY_);
    else
        infoCell_->hide();
}

// Undoes what the previous sum left: the cell may be disabled, show a cross or hold old input. The
// old content is reset before the new item goes in, and input is prepared only once the item is
// there.
void TExercise45Form::showSum(const QString& item) {
    cellSum_->setEnabled(true);
    cellSum_->SetImageVisible(false);
    cellSum_->Reset();
    cellSum_->SetCellText(item);
    cellSum_->PrepareInputCell();
    if (tablesHelp_)
        tablesHelp_->sumShown(item);
}

// Unlike showSum this resets only the input and sets no text again, because the same sum stays on
// show.
void TExercise45Form::retrySum() {
    // The cross of the wrong try stays until the next sum is shown.
    cellSum_->ResetInput();
    cellSum_->PrepareInputCell();
}

void TExercise45Form::endInput() {
    cellSum_->EndEnteringText();
    if (tablesHelp_)
        tablesHelp_->sumClosed();
}

// Disabling also closes the sum for the tables help. Enabling does not reopen it; that happens
// through showSum.
void TExercise45Form::setSumEnabled(bool enabled) {
    cellSum_->setEnabled(enabled);
    if (tablesHelp_ && !enabled)
        tablesHelp_->sumClosed();
}

void TExercise45Form::showCross(bool shown) {
    cellSum_->SetImageVisible(shown);
}

void TExercise45Form::passKeyToSum(QChar key) {
    // A key that would push the sum out of its box is not taken; the sum stays readable
    // whatever the child types.
    const bool grows = key != QChar(8) && key != QChar(13) && key != QLatin1Char('~');
    // Backspace (8), Enter (13) and "~" skip the width test, otherwise a full box could be neither
    // corrected nor confirmed.
    if (grows && !sumHasRoomFor(key))
        return;
    cellSum_->KeyBoard(key);
}

// The cross stands only on the right, but its room is taken off twice because the text is centred.
// With a width of 329, a margin of 8 and a line width of 1 this leaves 329 - 2 * 49 = 231 pixels.
int TExercise45Form::sumTextRoom() const {
    return cellSum_->width() - 2 * (cellSum_->LineWidth() + cellSum_->ImageHMarge() + kCrossSize);
}

// Measures the whole cell text with the key added, in the cell's own font, so wide and narrow
// characters count for what they really take.
bool TExercise45Form::sumHasRoomFor(QChar key) const {
    return QFontMetrics(cellSum_->font()).horizontalAdvance(cellSum_->CellText() + key) <=
           sumTextRoom();
}

QString TExercise45Form::typedText() const {
    return cellSum_->TextInput();
}

void TExercise45Form::setScoreColumn(int index, TColor colour) {
    score_->setColumn(index, colour);
}

// QProgressBar ignores values outside the range of 0 to 100 set in buildScreen.
void TExercise45Form::setProgress(int percent) {
    pb_->setValue(percent);
}

void TExercise45Form::setTimerBarVisible(bool visible) {
    pnThinkingTime_->setVisible(visible);
}

// Goes by the records, not the cells: a sum without a cell is skipped, and a cell without a record
// keeps the colour it has. The text colour changes along with the background to stay readable.
void TExercise45Form::matrixChanged() {
    const QHash<QString, TColor> colours = statusList_.MatrixColours();
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        if (TWordBankCell* cell = matrixCells_.value(it.key(), nullptr)) {
            cell->SetBackColor(it.value());
            cell->SetFontColor(ReadableTextColour(it.value()));
        }
}

// accept does not go through the test in reject, so canClose is not asked here; the caller must be
// done with the session's work.
void TExercise45Form::closeWindow() {
    accept();
}

// --- window events --------------------------------------------------------------------------

void TExercise45Form::showEvent(QShowEvent* event) {
    // Centred on the screen, not on the window that started it.
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

// Keys go to the session, which may be absent under a notice. QDialog's own handler is not called,
// so Escape does not reject the dialog and Enter presses no default button.
void TExercise45Form::keyPressEvent(QKeyEvent* event) {
    const QChar key = plugin::ExerciseKey(*event);
    if (session_ && !key.isNull())
        session_->keyPressed(key);
    event->accept();
}

// For a window without a session. A non-empty notice_ is what lets Stop, the close event and
// reject end the window, so the text must not be empty.
void TExercise45Form::showNotice(const QString& text) {
    notice_ = text;
    pnMatrix_->hide();
    for (QWidget* part : legend_)
        part->hide();
    pnScore_->hide();
    cellSum_->hide();
    helpCell_->hide();
    timerCell_->hide();
    // The same switch as in a test, since there is no sum to help with.
    if (tablesHelp_)
        tablesHelp_->setTesting(true);
    lbStatus_->clear();
    showBalloon(text);
}

// The motif is painted on the form itself, so child widgets lie over it.
void TExercise45Form::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    PaintModuleMotif(painter, module_.motif, MotifPlace);
}

// With neither a notice nor a session the event is ignored; with a session canClose decides.
void TExercise45Form::closeEvent(QCloseEvent* event) {
    if (!notice_.isEmpty() || (session_ && session_->canClose()))
        event->accept();
    else
        event->ignore();
}

// Repeats the test of closeEvent, because a dialog can be rejected without a close event. A
// refused call does nothing and exec goes on.
void TExercise45Form::reject() {
    if (!notice_.isEmpty() || (session_ && session_->canClose()))
        QDialog::reject();
}

} // namespace vnt::automation
