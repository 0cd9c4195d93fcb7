#pragma once

#include <QString>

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

// Places a child window 10 pixels right of and 24 below its owner's top-left corner.
void PlaceBelowOwner(QWidget* child, QWidget* owner);

} // namespace vnt::teacher
