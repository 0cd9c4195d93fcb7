/*
 * Draws the falling-stacks game and feeds it with time and steering. Two timers call the session's
 * tick and pauseOver, while the arrow cells and arrow keys both end in its steer. The session
 * answers through the StacksView overrides, which create, move and flash block cells found by tag
 * in blocks_. The rules stay with the session; the form decides only how things look and when a
 * flashed cell is removed.
 */
#include "plugins/lists/stacks/ui/StacksForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "platform/core/Clock.h"
#include "plugins/lists/ui/DigitDisplay.h"
#include "plugins/lists/ui/ListStyles.h"

#include <QKeyEvent>
#include <QLCDNumber>

namespace vnt::lists {

using namespace stacks;

namespace {
constexpr TColor kFormColour = 14548957;
constexpr TColor kStackGreen = 32768;
// The look of a block: a light yellow tile with a navy line, its number large.
constexpr CellStyle kBlock =
    CellStyle{.lineWidth = 2, .align = taCenterCenter, .fontPixels = 28, .bold = true}.withColours(
        0x0080FFFF, clNavy);

constexpr CellSpec kSteering[] = {
    {"cellGoLeft", {476, 559, 50, 41}, &liststyle::Button, 26, "\u2190"},
    {"cellDown", {536, 559, 50, 41}, &liststyle::Button, 26, "\u2193"},
    {"cellGoRight", {596, 559, 50, 41}, &liststyle::Button, 26, "\u2192"},
};

} // namespace

TExercise31Form::TExercise31Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_31Form"), QSize(1024, 768),
               {QRect(22, 16, 339, 129), QPoint(1024 + 5, 16)}, parent),
      fall_(makeTimer(this)), pause_(makeTimer(this)) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kFormColour));
    setPalette(palette);

    // The well the blocks fall into.
    auto* well = new QFrame(this);
    well->setObjectName(QStringLiteral("pnWell"));
    // The frame leaves 4 pixels around the 270 by 400 area of the blocks, which makes it 278 by
    // 408.
    well->setGeometry(kFirstLeft - 4, kStartTop - 4, kColumns * kColumnStep + 8,
                      kFloorTop + kBlockHeight - kStartTop + 8);
    well->setFrameShape(QFrame::Box);
    well->setLineWidth(2);

    target_ = CaptionedDigits(this, QStringLiteral("dgNumberToMake"), QStringLiteral("s t a p e l"),
                              {170, 200});
    score_ = CaptionedDigits(this, QStringLiteral("ScoreDigits"), QStringLiteral("s c o r e"),
                             {170, 340});

    const CellSheet steering(this, kSteering);
    steering_ = steering.cells();
    // The click handler copies the direction and reads stacks_ only when clicked, so the cells can
    // be wired before bind. The sheet is used only during the wiring.
    const auto wire = [this](const char* name, StacksSession::Steer direction,
                             const CellSheet& cells) {
        cells[QString::fromLatin1(name)]->OnClick = [this, direction](TWordBankCell*) {
            if (stacks_)
                stacks_->steer(direction);
        };
    };
    wire("cellGoLeft", StacksSession::Steer::Left, steering);
    wire("cellDown", StacksSession::Steer::Down, steering);
    wire("cellGoRight", StacksSession::Steer::Right, steering);

    // Each start gives one tick. The fall goes on only because the session starts the timer again,
    // and it ends when a tick does not.
    fall_->setSingleShot(true);
    connect(fall_.get(), &Timer::timeout, this, [this] {
        if (stacks_)
            stacks_->tick();
    });
    // Kept apart from the fall timer, so stopTimer does not cut short the pause of a flashing
    // stack.
    pause_->setSingleShot(true);
    connect(pause_.get(), &Timer::timeout, this, [this] {
        if (stacks_)
            stacks_->pauseOver();
    });
}

TExercise31Form::~TExercise31Form() = default;

// Stores a plain pointer, so the session must outlive the form's use of it; timers and steering do
// nothing before this call.
void TExercise31Form::bind(StacksSession& session, int page) {
    stacks_ = &session;
    bindSession(session, page);
    // No score bar: the score is the digits.
    scoreBar()->parentWidget()->hide();
}

void TExercise31Form::showTarget(int target) {
    target_->display(target);
}

void TExercise31Form::showScore(int score) {
    score_->display(score);
}

// Covers the arrow cells only. The arrow keys still reach the session, whose steer refuses them
// when no block can be steered.
void TExercise31Form::setSteeringEnabled(bool enabled) {
    for (TWordBankCell* cell : steering_)
        cell->setEnabled(enabled);
}

void TExercise31Form::newBlock(int tag, const QString& text, QPoint place) {
    // Blocks whose flashing ended are gone already; the new one comes on top.
    const CellSpec spec[] = {{"Float", {place, QSize(kBlockWidth, kBlockHeight)}, &kBlock, 0, ""}};
    TWordBankCell* cell = CellSheet(this, spec).cells().first();
    // The sheet's name "Float" is shared by the blocks, so the tag makes it unique: tag 101
    // becomes Float101.
    cell->setObjectName(QStringLiteral("Float%1").arg(tag));
    cell->SetCellID(cell->objectName());
    cell->SetTag(tag);
    cell->SetCellText(text);
    cell->SetIgnoreCollision(true);
    // Mouse events pass through the block to whatever lies under it.
    cell->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A child widget added to a form already on screen stays hidden until it is shown.
    cell->show();
    cell->raise();
    // The new block was just raised above everything, so the info cell has to be raised again to
    // stay readable.
    infoCell()->raise();
    blocks_.insert(tag, cell);
}

void TExercise31Form::moveBlock(int tag, QPoint place) {
    // A tag that is no longer in the map gives null, and the move is skipped.
    if (TWordBankCell* cell = blocks_.value(tag))
        cell->move(place);
}

void TExercise31Form::flashBlocks(const QList<int>& tags) {
    for (int tag : tags) {
        TWordBankCell* cell = blocks_.value(tag);
        if (!cell)
            continue;
        cell->SetBackColor(kStackGreen);
        cell->SetFontColor(clWhite);
        cell->SetFlashColor(0x0080FFFF);
        // The tag leaves the map before the cell is deleted, so blocks_ never keeps a pointer to a
        // deleted cell. The deletion is deferred because the cell is still inside its own
        // callback. The session's pause runs separately and does not wait for this.
        cell->OnEndFlash = [this, tag](TWordBankCell* done) {
            blocks_.remove(tag);
            done->hide();
            done->deleteLater();
        };
        cell->Flash(2);
    }
}

void TExercise31Form::startTimer(int ms) {
    fall_->start(ms);
}

void TExercise31Form::stopTimer() {
    fall_->stop();
}

void TExercise31Form::startPause(int ms) {
    pause_->start(ms);
}

void TExercise31Form::keyPressEvent(QKeyEvent* event) {
    const auto steer = [this, event](StacksSession::Steer direction) {
        if (stacks_)
            stacks_->steer(direction);
        // Accepted even when the session refuses the move or none is bound, so the arrow keys are
        // not passed on to a parent widget.
        event->accept();
    };
    switch (event->key()) {
    case Qt::Key_Left:
        steer(StacksSession::Steer::Left);
        return;
    case Qt::Key_Right:
        steer(StacksSession::Steer::Right);
        return;
    case Qt::Key_Down:
        steer(StacksSession::Steer::Down);
        return;
    default:
        ListForm::keyPressEvent(event);
    }
}

} // namespace vnt::lists
