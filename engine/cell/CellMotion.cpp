// Mouse handling, dragging, dropping, collisions, gliding, flashing and typed input.
#include "engine/cell/WordBankCell.h"

#include "engine/script/ScriptError.h"
#include "foundation/XStr.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace vnt {

// The surface track lines are drawn on: a see-through layer over the whole parent that
// ignores the mouse and keeps the lines drawn until they are erased.
class TrackLineOverlay final : public QWidget {
public:
    // Because the mouse passes through, the cells underneath can still be pressed and dragged.
    // show() is needed since a child added to a parent that is already visible stays hidden.
    explicit TrackLineOverlay(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("vntTrackLines"));
        setGeometry(parent->rect());
        show();
    }

    // Gives the parent's one overlay and makes it on first use; the parent then owns and deletes
    // it. Without a parent the result is null, which callers test.
    static TrackLineOverlay* of(QWidget* parent) {
        if (!parent)
            return nullptr;
        for (QObject* child : parent->children()) {
            // The class has no Q_OBJECT macro, so qobject_cast cannot be used to recognise it.
            if (auto* overlay = dynamic_cast<TrackLineOverlay*>(child))
                return overlay;
        }
        return new TrackLineOverlay(parent);
    }

    void add(const QLine& line, const QColor& color, int width) {
        // The parent may have been resized and may have got new children since the last line, so
        // size and stacking order are renewed each time.
        setGeometry(parentWidget()->rect());
        raise();
        lines_.append({line, color, width});
        update();
    }

    // Takes away one line with exactly these end points; a line added twice needs two calls, and
    // an unknown line changes nothing.
    void remove(const QLine& line) {
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            if (lines_.at(i).line == line) {
                lines_.removeAt(i);
                update();
                return;
            }
        }
    }

    bool holds(const QLine& line) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const Drawn& d) { return d.line == line; });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const Drawn& d : lines_) {
            painter.setPen(QPen(d.color, d.width));
            painter.drawLine(d.line);
        }
    }

private:
    struct Drawn {
        QLine line;
        QColor color;
        int width;
    };
    QList<Drawn> lines_;
};

namespace {
// Cell IDs are equal regardless of case, so "S6" and "s6" name the same cell.
bool sameID(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

// Snaps to the nearest multiple of DragStep. With a step of 5, 12 becomes 14 / 5 * 5 = 10 and 13
// becomes 15. Integer division cuts towards zero, so -4 becomes 0.
int TWordBankCell::R5(int aValue) const {
    return (aValue + DragStep / 2) / DragStep * DragStep;
}

// --- mouse ---------------------------------------------------------------------------------

bool TWordBankCell::event(QEvent* e) {
    // Enter and leave are handled here so that a disabled cell still hears the leave.
    if (e->type() == QEvent::Enter) {
        if (isEnabled()) {
            // A handler or script may delete the cell while it runs. The QPointer then turns null,
            // and no member may be touched any more; the same guard returns throughout this code.
            QPointer<TWordBankCell> self(this);
            guardEvent([&] {
                if (OnMouseEnter)
                    OnMouseEnter(this);
                if (self)
                    ExecScript(QStringLiteral("onmouseenter"));
            });
        }
        return true;
    }
    if (e->type() == QEvent::Leave) {
        QPointer<TWordBankCell> self(this);
        guardEvent([&] {
            if (OnMouseLeave)
                OnMouseLeave(this);
            if (self)
                ExecScript(QStringLiteral("onmouseleave"));
        });
        return true;
    }
    return QWidget::event(e);
}

// Every button raises OnMouseDown, but only the left one picks up or puts down. leftPressedHere_
// is kept for the release, which counts as a click only if the press began on this cell.
void TWordBankCell::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const Qt::MouseButton button = e->button();
    const Qt::KeyboardModifiers modifiers = e->modifiers();
    leftPressedHere_ = button == Qt::LeftButton;
    QPointer<TWordBankCell> self(this);
    guardEvent([&] {
        if (OnMouseDown)
            OnMouseDown(this, button, modifiers, pos.x(), pos.y());
        if (self && button == Qt::LeftButton)
            pressLeft(pos);
    });
}

// The second press of a quick double click arrives as a double click; it picks up, puts
// down and starts a drag exactly like a press, and then raises OnDblClick.
void TWordBankCell::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    guardEvent([&] {
        if (OnDblClick)
            OnDblClick(this);
    });
}

// Handles two ways of dragging. In an ordinary drag the cell moves while the button is held. In a
// simple drag one click picks it up, it follows the pointer without a button, and the next click
// puts it down.
void TWordBankCell::pressLeft(const QPoint& pos) {
    if (simpleDrag_ && isSimpleDrag_) {
        // The second click of a simple drag puts the cell down.
        if (drawTrack_)
            eraseTrackLine();
        isSimpleDrag_ = false;
        isDown_ = false;
        ExecScript(QStringLiteral("onmousedown"));
        return;
    }
    if (drawTrack_) {
        // A permanent line outlives its drag and goes only now. This must happen before
        // prepareTrackLine(), which resets the tracked point by which the old line is found.
        if (permanentTrackLine_)
            eraseTrackLine();
        prepareTrackLine();
    }
    isSimpleDrag_ = simpleDrag_;
    isDown_ = !isSimpleDrag_;
    // Three sets of values with different uses: lastX_ and lastY_ let the release tell a drag from
    // a click, clickedX_ and clickedY_ hold the grip inside the cell, and orgX_ and orgY_ are
    // where SendBack() returns to.
    lastX_ = x();
    lastY_ = y();
    clickedX_ = pos.x();
    clickedY_ = pos.y();
    orgX_ = x();
    orgY_ = y();
    orgW_ = width();
    orgH_ = height();
    ExecScript(QStringLiteral("onmousedown"));
}

void TWordBankCell::mouseMoveEvent(QMouseEvent* e) {
    const bool leftDown = e->buttons() & Qt::LeftButton;
    const QPoint pos = e->position().toPoint();
    guardEvent([&] {
        // With no button held and no simple drag going on, a move only changes the cursor.
        if (!leftDown && !isSimpleDrag_) {
            setCursor(Qt::PointingHandCursor);
            return;
        }
        QPointer<TWordBankCell> self(this);
        if (canMove_)
            dragTo(pos);
        // A cell cannot be dragged off the left or top of its parent.
        if (self && leftDown && (x() < 0 || y() < 0))
            move(std::max(0, x()), std::max(0, y()));
    });
}

// pos is relative to the cell, so adding the cell's position and taking off the grip keeps the
// grabbed point under the pointer. Cell at 100, pressed at 8, pointer now at 15: 107, which a
// DragStep of 5 snaps to 105. The remainder is not lost, as the next event is measured from the
// new position.
void TWordBankCell::dragTo(const QPoint& pos) {
    // The old line has to go before drawTrackLine() overwrites the tracked point that identifies
    // it.
    if (drawTrack_)
        eraseTrackLine();
    actionCell_ = this;
    move(R5(x() + pos.x() - clickedX_), R5(y() + pos.y() - clickedY_));
    QPointer<TWordBankCell> self(this);
    CheckCollision();
    if (!self)
        return;
    if (drawTrack_)
        drawTrackLine();
    if (OnCellDrag)
        OnCellDrag(this, x(), y());
}

// OnClick comes first, before OnMouseUp and the drop, as cells have always done it: a click
// handler sees the cell where the pupil let it go, before any glide into place starts.
void TWordBankCell::mouseReleaseEvent(QMouseEvent* e) {
    const Qt::MouseButton button = e->button();
    const Qt::KeyboardModifiers modifiers = e->modifiers();
    const QPoint pos = e->position().toPoint();
    // The button must have gone down on this cell and come up within it. Since a dragged cell
    // follows the pointer, the end of a drag normally counts as a click as well.
    const bool clicked = leftPressedHere_ && button == Qt::LeftButton && rect().contains(pos);
    if (button == Qt::LeftButton)
        leftPressedHere_ = false;
    QPointer<TWordBankCell> self(this);
    guardEvent([&] {
        if (clicked && OnClick)
            OnClick(this);
    });
    // A guard of its own, so that an error thrown by OnClick does not keep the cell from being
    // dropped.
    if (self)
        guardEvent([&] { releaseAt(button, modifiers, pos); });
}

// Finishes a press in a fixed order: OnMouseUp, the drop on the cell last entered, the onmouseup
// script, and then typed input. Each of the first steps may delete the cell, hence the tests in
// between.
void TWordBankCell::releaseAt(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                              const QPoint& pos) {
    QPointer<TWordBankCell> self(this);
    if (OnMouseUp)
        OnMouseUp(this, button, modifiers, pos.x(), pos.y());
    if (!self)
        return;
    if (drawTrack_ && !permanentTrackLine_)
        eraseTrackLine();
    if (!idLastCollision_.isEmpty()) {
        TWordBankCell* target = FindCellByID(idLastCollision_);
        // The cell must be more than 3 pixels from where it was picked up, on at least one axis: 3
        // is still a click, 4 is a drop. Otherwise clicking a cell that already lies on a target
        // would drop it there again.
        if (target && (std::abs(lastX_ - x()) > 3 || std::abs(lastY_ - y()) > 3)) {
            dropOn(target);
            if (!self)
                return;
        }
    }
    isDown_ = false;
    ExecScript(QStringLiteral("onmouseup"));
    // A cell that is already taking input is left alone, because PrepareInputCell() would wipe
    // what has been typed.
    if (self && textInputCell_ && !isEnteringText_)
        PrepareInputCell();
}

// Aligns the cell to the target, then tells both sides: the onput script here, the ondrop script
// on the target, then OnDrop and OnPut. Either cell may be deleted on the way, so both are
// watched.
void TWordBankCell::dropOn(TWordBankCell* target) {
    QPointer<TWordBankCell> self(this);
    QPointer<TWordBankCell> other(target);
    actionCell_ = this;
    targetCell_ = target;
    target->actionCell_ = this;
    target->targetCell_ = target;
    switch (target->magneticAlign_) {
    case maCenter:
        // Puts the centres together: a target at 100 of width 80 and a cell of width 30 give 100 +
        // 40 - 15 = 125. MoveTo() only starts the glide, so the scripts below run before the cell
        // has arrived.
        MoveTo(target->x() + target->width() / 2 - width() / 2,
               target->y() + target->height() / 2 - height() / 2);
        break;
    case maTopLeft:
        // Cells line up from the target's left edge; one that no longer fits stays put.
        if (target->lastMagneticX_ + width() <= target->width()) {
            MoveTo(target->x() + target->lastMagneticX_, target->y());
            // Reserves the width for the next cell. In a target 100 wide, cells of 40 land at 0
            // and 40; a third would need 120 and is not moved.
            target->lastMagneticX_ += width();
        }
        break;
    default:
        break;
    }
    ExecScript(QStringLiteral("onput"));
    if (other)
        other->ExecScript(QStringLiteral("ondrop"));
    if (other && self && other->OnDrop)
        other->OnDrop(this, other);
    if (self && other && OnPut)
        OnPut(this, other);
    // A simple-drag cell can also be dragged with the button held and dropped on release. Without
    // this it would go on following the pointer afterwards.
    if (self)
        isSimpleDrag_ = false;
}

// --- collisions ----------------------------------------------------------------------------

void TWordBankCell::CheckCollision() {
    // Finds the one cell that is overlapped most and compares it with the cell entered last, kept
    // by ID in idLastCollision_. Scripts therefore run when the cell under this one changes, not
    // on every move.
    TWordBankCell* best = nullptr;
    QRect bestOverlap;
    qint64 bestArea = 0;
    for (TWordBankCell* cell : cellsOf(parentWidget())) {
        if (cell == this || sameID(cell->cellID_, cellID_) || cell->ignoreCollision_)
            continue;
        const QRect overlap = geometry().intersected(cell->geometry());
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        // Strictly greater: with equal overlaps the first cell in the list wins, and cells that do
        // not overlap are never chosen.
        if (area > bestArea) {
            bestArea = area;
            best = cell;
            bestOverlap = overlap;
        }
    }
    // Nothing is overlapped any more. Clearing the ID after the leave script makes that script run
    // once, not on each further move.
    if (!best) {
        CheckLastCollision();
        idLastCollision_.clear();
        return;
    }
    // Both sides of the overlap must exceed the minimum: with 10, an overlap of 10 by 50 is
    // ignored and 11 by 11 counts. When it is too small, the cell entered last stays the current
    // one.
    if (sameID(best->cellID_, idLastCollision_) || bestOverlap.width() <= minCollisionSize_ ||
        bestOverlap.height() <= minCollisionSize_)
        return;
    QPointer<TWordBankCell> self(this);
    QPointer<TWordBankCell> other(best);
    actionCell_ = this;
    targetCell_ = best;
    best->actionCell_ = this;
    best->targetCell_ = best;
    Collision(best);
    if (!self)
        return;
    // The former cell is found through idLastCollision_, so it has to be told before the new ID is
    // stored. The order is collision, leave, enter.
    CheckLastCollision();
    if (!self || !other)
        return;
    idLastCollision_ = other->cellID_;
    other->ExecScript(QStringLiteral("oncellenter"));
}

// The oncollision scripts of both cells depend on the handler: with no OnCollision set, they do
// not run either. It is tested again at the end because a script may have removed it.
void TWordBankCell::Collision(TWordBankCell* destination) {
    if (!OnCollision)
        return;
    QPointer<TWordBankCell> self(this);
    QPointer<TWordBankCell> other(destination);
    ExecScript(QStringLiteral("oncollision"));
    if (other)
        other->ExecScript(QStringLiteral("oncollision"));
    if (self && other && OnCollision)
        OnCollision(this, other);
}

// Runs the leave script of the cell entered last, if it can still be found. The ID is left as it
// is; replacing or clearing it is up to the caller.
void TWordBankCell::CheckLastCollision() {
    if (idLastCollision_.isEmpty())
        return;
    if (TWordBankCell* last = FindCellByID(idLastCollision_))
        last->ExecScript(QStringLiteral("oncellleave"));
}

// --- gliding -------------------------------------------------------------------------------

void TWordBankCell::MoveTo(int toX, int toY) {
    // A new target replaces a glide still under way. If the cell is already there it just stops,
    // with neither OnStartMove nor OnEndMove.
    StopMoving();
    if (toX == x() && toY == y())
        return;
    moveRec_.MoveToX = toX;
    moveRec_.MoveToY = toY;
    moveRec_.NewX = x();
    moveRec_.NewY = y();
    moveRec_.OrgX = x();
    moveRec_.OrgY = y();
    if (!glideTimer_) {
        glideTimer_ = makeTimer();
        connect(glideTimer_.get(), &Timer::timeout, this,
                [this] { guardEvent([this] { glideTick(); }); });
    }
    glideTimer_->stop();
    // The timer is reused, so the interval is set for every glide and a changed moveSpeed_ takes
    // effect.
    glideTimer_->setInterval(moveSpeed_);
    // The longer axis advances by moveStep_ and the other in proportion, so both arrive together.
    // From (0, 0) to (100, 50) with step 5 the increments are 5 and 2.5, which is 20 ticks. d
    // cannot be 0, as equal positions returned above.
    const double d = std::max(std::abs(toX - x()), std::abs(toY - y()));
    moveRec_.XIncrement = (toX - x()) / d * moveStep_;
    moveRec_.YIncrement = (toY - y()) / d * moveStep_;
    glideTimer_->start();
    isSelfMoving_ = true;
    if (OnStartMove)
        OnStartMove(this, x(), y());
}

namespace {
// One axis of a glide step: advance while the rounded next position is short of the
// target, else land on it.
double glideAxis(double current, double increment, int target) {
    // Never passes the target: at 96 with increment 5 and target 100, 101 is cut back to 100. The
    // unrounded value is returned while under way, so fractions add up over the ticks. An
    // increment of 0 gives the target at once.
    const double next = current + increment;
    const long rounded = std::lround(next);
    if (increment >= 0)
        return rounded < target ? next : target;
    return rounded > target ? next : target;
}
} // namespace

void TWordBankCell::glideTick() {
    moveRec_.NewX = glideAxis(moveRec_.NewX, moveRec_.XIncrement, moveRec_.MoveToX);
    moveRec_.NewY = glideAxis(moveRec_.NewY, moveRec_.YIncrement, moveRec_.MoveToY);
    if (drawTrack_)
        eraseTrackLine();
    move(int(std::lround(moveRec_.NewX)), int(std::lround(moveRec_.NewY)));
    if (drawTrack_)
        drawTrackLine();
    QPointer<TWordBankCell> self(this);
    // An exact comparison is enough because glideAxis() returns the target itself on arrival. The
    // timer stops before OnEndMove, so that a handler can start the next glide without it being
    // stopped here.
    if (x() == moveRec_.MoveToX && y() == moveRec_.MoveToY) {
        isSelfMoving_ = false;
        glideTimer_->stop();
        if (OnEndMove)
            OnEndMove(this, x(), y());
    }
    // Checked on every step, so a gliding cell enters and leaves the cells it passes just like a
    // dragged one.
    if (self)
        CheckCollision();
}

// Leaves the cell where it happens to be and does not raise OnEndMove.
void TWordBankCell::StopMoving() {
    if (glideTimer_)
        glideTimer_->stop();
    isSelfMoving_ = false;
}

// Glides back to the position stored by the last pick-up in pressLeft(), after the cell it lay on
// has run its leave script.
void TWordBankCell::SendBack() {
    CheckLastCollision();
    MoveTo(orgX_, orgY_);
}

// Shifts the cell one pixel right and down, or back again. The shift is relative, so each push in
// needs its own release.
void TWordBankCell::VisualizeButtonClick(bool PushIn) {
    const int d = PushIn ? 1 : -1;
    move(x() + d, y() + d);
}

// --- flashing ------------------------------------------------------------------------------

void TWordBankCell::Flash(int Count) {
    orgBackColor_ = backColor_;
    if (!flashTimer_) {
        flashTimer_ = makeTimer();
        connect(flashTimer_.get(), &Timer::timeout, this,
                [this] { guardEvent([this] { flashTick(); }); });
    }
    // Counts colour changes, not whole flashes. A Count of 4 shows the flash colour twice, takes 4
    // * 400 ms and ends in the original colour; an odd Count ends in the flash colour.
    flashRate_ = Count;
    cFlash_ = 0;
    flashTimer_->setInterval(400);
    flashTimer_->start();
}

void TWordBankCell::flashTick() {
    backColor_ = backColor_ == orgBackColor_ ? flashColor_ : orgBackColor_;
    update();
    ++cFlash_;
    if (cFlash_ >= flashRate_) {
        // Stopped before OnEndFlash, so the handler may call Flash() again.
        flashTimer_->stop();
        if (OnEndFlash)
            OnEndFlash(this);
    }
}

// --- typed input ---------------------------------------------------------------------------

void TWordBankCell::StartEnteringText() {
    if (!isEnabled())
        return;
    if (!caretTimer_) {
        caretTimer_ = makeTimer();
        // The caret changes every half second, so a full blink takes one second.
        caretTimer_->setInterval(500);
        connect(caretTimer_.get(), &Timer::timeout, this,
                [this] { guardEvent([this] { caretTick(); }); });
    }
    caretTimer_->start();
    isEnteringText_ = true;
}

void TWordBankCell::EndEnteringText() {
    if (caretTimer_)
        caretTimer_->stop();
    // update() only schedules the repaint, so the painting already sees both flags cleared below.
    update();
    isEnteringText_ = false;
    isCursorVisible_ = false;
}

void TWordBankCell::PrepareInputCell() {
    if (!isEnabled())
        return;
    // One cell takes input at a time: the one now entering is closed first, even if it is this
    // cell, and the new input starts empty.
    if (TWordBankCell* entering = GetFirstInputCell())
        entering->EndEnteringText();
    textInput_.clear();
    StartEnteringText();
}

void TWordBankCell::caretTick() {
    isCursorVisible_ = !isCursorVisible_;
    update();
}

// The cell's own text with its answer slot replaced by the typed text; the typed text alone
// when the cell's text has no slot.
QString TWordBankCell::textWithInput(const QString& input) const {
    if (!orgCellText_.contains(QLatin1Char('[')))
        return input;
    return SetMarkedText2(orgCellText_, QStringLiteral("["), QStringLiteral("]"), true, input);
}

// Typed text is shown without becoming the cell's own text.
void TWordBankCell::showInput(const QString& text) {
    // Only the shown text is trimmed. textInput_ keeps a typed space, so "a" and a space show as
    // "a", and a following "b" shows "a b".
    setShownText(text.trimmed());
}

// A key that reaches a cell not taking input is passed on to the one that is. Character 8 is
// backspace and 13 is Enter; '~' clears the input, and other characters are added to it.
void TWordBankCell::KeyBoard(QChar Key) {
    if (!(textInputCell_ && isEnteringText_)) {
        TWordBankCell* entering = GetFirstInputCell();
        // Without the comparison a cell that finds itself here would call itself endlessly.
        if (entering && entering != this)
            entering->KeyBoard(Key);
        return;
    }
    if (Key == QChar(8)) {
        if (!textInput_.isEmpty())
            textInput_.chop(1);
        showInput(textWithInput(textInput_));
    } else if (Key == QChar(13)) {
        // Input ends before the script and the handler run, so either can open another cell for
        // typing. textInput_ is kept, as OnTextFinished receives it.
        EndEnteringText();
        // The key handler of the form is the event here; what the script or the handler
        // throws is shown, and the form's own handling goes on.
        QPointer<TWordBankCell> self(this);
        guardEvent([&] { ExecScript(QStringLiteral("ontextfinished")); });
        if (!self)
            return;
        isEnteringText_ = false;
        if (OnTextFinished)
            guardEvent([&] { OnTextFinished(this, textInput_); });
    } else if (Key == QLatin1Char('~')) {
        // The cell's own text with an empty slot; without a slot, that text itself.
        textInput_.clear();
        showInput(orgCellText_.contains(QLatin1Char('[')) ? textWithInput(QString())
                                                          : orgCellText_);
    } else {
        textInput_ += Key;
        showInput(textWithInput(textInput_));
    }
}

// --- track line ----------------------------------------------------------------------------

void TWordBankCell::prepareTrackLine() {
    // -1 means that no line has been drawn yet, which eraseTrackLine() checks.
    lastTrackedX_ = -1;
    lastTrackedY_ = 0;
    // The destination is found by name: a cell with ID "a1" draws its line to the cell
    // "tracklinetoa1". If there is none, an earlier destination stays in use.
    if (TWordBankCell* dest = FindCellByID(QStringLiteral("tracklineto") + cellID_))
        drawTrackLineDest_ = dest;
}

void TWordBankCell::drawTrackLine() {
    if (!drawTrackLineDest_)
        return;
    if (TrackLineOverlay* overlay = TrackLineOverlay::of(parentWidget())) {
        const QLine line(CenterLeft(), CenterTop(), drawTrackLineDest_->CenterLeft(),
                         drawTrackLineDest_->CenterTop());
        overlay->add(line, colorFromBgr(trackLineColor_), trackLineWidth_);
    }
    // Remembers the start of the line just drawn, since the cell will have moved by the time it is
    // erased.
    lastTrackedX_ = CenterLeft();
    lastTrackedY_ = CenterTop();
}

// Rebuilds the line from the remembered start and the destination's present centre. The overlay
// needs an exact match, so the destination must stay in place between drawing and erasing.
void TWordBankCell::eraseTrackLine() {
    if (!drawTrackLineDest_ || lastTrackedX_ < 0)
        return;
    if (TrackLineOverlay* overlay = TrackLineOverlay::of(parentWidget())) {
        const QLine line(lastTrackedX_, lastTrackedY_, drawTrackLineDest_->CenterLeft(),
                         drawTrackLineDest_->CenterTop());
        overlay->remove(line);
    }
}

} // namespace vnt
