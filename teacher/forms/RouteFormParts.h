#pragma once

#include "platform/dbwidgets/FieldLink.h"
#include "teacher/presentation/SharedMemo.h"

#include <QPlainTextEdit>
#include <QString>
#include <optional>

class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace vnt::db {
class DbGrid;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// What the route editors' windows share: the arrow buttons that move a row, a command
// button, and the single-user test of the dashboard that opened them.
QToolButton* MoveButton(bool up, QWidget* parent);
QPushButton* CommandButton(const QString& text, QWidget* parent);

// Whether nobody else works, as the dashboard's CheckSingleUser sees it when the window is
// one of its children; a window opened without the dashboard has nobody else to wait for.
bool SingleUserOf(QWidget* window);

// The grid of a list of names (the Name field) under the title.
db::DbGrid* NamesGrid(db::Table& table, const QString& title, QWidget* parent);
// In a grid of names (one column, cells that can be edited) Home and End go to the first
// and the last row, as the teacher expects of a list.
void HomeAndEndWalkRows(db::DbGrid* grid);
// The up and down buttons, stacked in the middle of a column.
QVBoxLayout* MoveColumn(QToolButton* up, QToolButton* down);
// Puts the cursor in the name cell of the grid's current row, ready for typing.
void EditNewName(db::DbGrid* grid);

// The memo of a route editor on a field others may edit too (a map's description, a list's
// sums): typing takes the record's edit at its first change, so another user's hold refuses
// it at once and the change is dropped; a text another user stored after it was shown is
// shown instead of being overwritten; leaving the memo posts the edit it took.
class RecordMemo : public QPlainTextEdit {
public:
    explicit RecordMemo(QWidget* parent = nullptr);
    void bind(db::Table* table, const QString& field);
    // Posts the typing as leaving the memo does; false when it was refused.
    bool commit();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();
    void textEdited();
    // Replaces the text without taking it for typing.
    void showText(const QString& text);

    db::FieldLink link_;
    std::optional<SharedMemo> memo_;
    QString shown_; // the record's text as last shown
    bool quiet_ = false;
};

// Places a child window 10 pixels right of and 24 below its owner's top-left corner.
void PlaceBelowOwner(QWidget* child, QWidget* owner);

} // namespace vnt::teacher
