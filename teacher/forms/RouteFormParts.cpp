/*
 * Supplies the small widgets and helpers that the route editors' windows have in common, and the
 * memo they use for a shared text field. The memo joins two views of one field: link_ signals that
 * the data changed, and memo_ holds the edit while somebody types. Incoming data runs through
 * showField to showText, and keystrokes run through textEdited to memo_. The flag quiet_ keeps
 * these two paths from setting each other off, and shown_ remembers the text against which a first
 * keystroke is checked.
 */
#include "teacher/forms/RouteFormParts.h"

#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/dbwidgets/DbFailure.h"
#include "platform/dbwidgets/DbGrid.h"
#include "teacher/forms/MainFormVNTNET.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vnt::teacher {

QToolButton* MoveButton(bool up, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    button->setToolTip(up ? QStringLiteral("Naar een hogere positie")
                          : QStringLiteral("Naar een lagere positie"));
    button->setAutoRaise(false);
    return button;
}

QPushButton* CommandButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // In a QDialog push buttons are auto-default, so Enter in another widget could press one of
    // them. These commands should run only when they are chosen.
    button->setAutoDefault(false);
    return button;
}

bool SingleUserOf(QWidget* window) {
    // The walk begins at the window itself and stops at the nearest dashboard, whose answer is
    // final.
    for (QWidget* owner = window; owner; owner = owner->parentWidget())
        if (auto* dashboard = qobject_cast<TMainFormVNTNET*>(owner))
            return dashboard->CheckSingleUser();
    return true;
}

namespace {

// Event filter that replaces the table view's own Home and End, which move along the columns of a
// row. The grid is its parent, so the filter lives as long as the grid it points to.
class HomeAndEnd final : public QObject {
public:
    explicit HomeAndEnd(db::DbGrid* grid) : QObject(grid), grid_(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != grid_ || event->type() != QEvent::KeyPress)
            return false;
        // Keys from the numeric keypad carry KeypadModifier, so that bit is ignored. Combinations
        // such as Ctrl+Home or Shift+End go on to the grid unchanged.
        const auto* key = static_cast<QKeyEvent*>(event);
        // While a name is edited its editor has the keys: Home and End stay in the name.
        if ((key->key() != Qt::Key_Home && key->key() != Qt::Key_End) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // With 12 rows, End goes to row 11. An empty grid has no such row, so the key is swallowed
        // without moving.
        const int rows = grid_->model()->rowCount();
        if (rows == 0)
            return true;
        const int column = grid_->currentIndex().isValid() ? grid_->currentIndex().column() : 0;
        grid_->setCurrentIndex(
            grid_->model()->index(key->key() == Qt::Key_Home ? 0 : rows - 1, column));
        return true;
    }

private:
    db::DbGrid* grid_;
};

} // namespace

void HomeAndEndWalkRows(db::DbGrid* grid) {
    grid->installEventFilter(new HomeAndEnd(grid));
}

db::DbGrid* NamesGrid(db::Table& table, const QString& title, QWidget* parent) {
    auto* grid = new db::DbGrid(table, parent);
    db::TableModel::Column name;
    name.field = fields::lmaps::Name;
    name.title = title;
    // The name is the only column, and EditNewName counts on it being column 0.
    grid->setColumns({name});
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumWidth(260);
    HomeAndEndWalkRows(grid);
    return grid;
}

QVBoxLayout* MoveColumn(QToolButton* up, QToolButton* down) {
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(up);
    moves->addWidget(down);
    moves->addStretch();
    return moves;
}

void EditNewName(db::DbGrid* grid) {
    grid->setFocus();
    // Without a current cell the index is invalid and its row is -1, which is raised to 0 so that
    // editing starts in the first row.
    const int row = qMax(grid->currentIndex().row(), 0);
    grid->setCurrentIndex(grid->model()->index(row, 0));
    grid->edit(grid->currentIndex());
}

// The frame's corner includes the title bar, and move() places a window by its frame as well, so
// the offsets hold between the two frames: an owner at (100, 50) puts the child at (110, 74).
// Without an owner the child stays where it is.
void PlaceBelowOwner(QWidget* child, QWidget* owner) {
    if (owner)
        child->move(owner->frameGeometry().topLeft() + QPoint(10, 24));
}

RecordMemo::RecordMemo(QWidget* parent) : QPlainTextEdit(parent) {
    connect(&link_, &db::FieldLink::dataChanged, this, &RecordMemo::showField);
    connect(this, &QPlainTextEdit::textChanged, this, &RecordMemo::textEdited);
    showField();
}

// memo_ is set on the new field before the link is bound, so that a dataChanged raised by the
// binding makes showField read the new field and not the previous one. A null table leaves the
// memo empty.
void RecordMemo::bind(db::Table* table, const QString& field) {
    memo_.reset();
    if (table)
        memo_.emplace(*table, field);
    link_.bind(table, field);
}

// quiet_ is set because setPlainText emits textChanged, which textEdited would take for typing.
// Equal text is not set again, since that would reset the cursor and the undo history.
void RecordMemo::showText(const QString& text) {
    quiet_ = true;
    if (text != toPlainText()) {
        const int at = textCursor().position();
        setPlainText(text);
        QTextCursor cursor = textCursor();
        // characterCount includes the closing paragraph mark, so the last valid position is one
        // less. For "abc" the count is 4, and a cursor that stood at 10 goes to 3.
        cursor.setPosition(std::min(at, document()->characterCount() - 1));
        setTextCursor(cursor);
    }
    document()->setModified(false);
    quiet_ = false;
}

void RecordMemo::showField() {
    if (quiet_)
        return;
    // The link hears of its table's end while the table is being destroyed: the memo's
    // reference to it is let go before anything asks the table.
    if (memo_ && !link_.table())
        memo_.reset();
    setReadOnly(!link_.canModify());
    if (memo_ && memo_->isTyping())
        return; // the record's edit holds what is typed here
    // This text becomes the baseline that startTyping receives at the next first keystroke, so it
    // changes only together with what is on screen.
    shown_ = memo_ ? memo_->text() : QString();
    showText(shown_);
}

// Each change of text arrives here. While an edit is open the full text is passed on; otherwise
// the edit must be obtained first, and the typed text counts only once that has succeeded.
void RecordMemo::textEdited() {
    if (quiet_ || !memo_ || !link_.canModify())
        return;
    const QString typed = toPlainText();
    if (memo_->isTyping()) {
        // Storing the text can make the link report a change; quiet_ stops showField from
        // answering it in the middle of a keystroke.
        quiet_ = true;
        db::tryChange([&] { memo_->type(typed); });
        quiet_ = false;
        return;
    }
    // Typing begins: the record's edit is taken before the change counts.
    std::optional<SharedMemo::Start> start;
    quiet_ = true;
    const bool taken = db::tryChange([&] { start = memo_->startTyping(shown_); });
    quiet_ = false;
    if (!taken) {
        showText(shown_); // refused: another user holds the record
        return;
    }
    // start has a value here, because a refused change has returned above. The typed text is not
    // passed on: the memo first shows the record's present text and then explains why.
    if (*start == SharedMemo::Start::ChangedMeanwhile) {
        showField();
        messageDlg(kChangedMeanwhileText, MessageKind::Information, Button::Ok);
        return;
    }
    quiet_ = true;
    db::tryChange([&] { memo_->type(typed); });
    quiet_ = false;
}

// Nothing being typed counts as success. After a refusal showField leaves the text on screen if
// the edit is still open, so the typing is not lost.
bool RecordMemo::commit() {
    if (!memo_ || !memo_->isTyping())
        return true;
    const bool done = db::tryChange([this] { memo_->finish(); });
    showField();
    return done;
}

void RecordMemo::focusOutEvent(QFocusEvent* event) {
    commit();
    QPlainTextEdit::focusOutEvent(event);
}

} // namespace vnt::teacher
