#pragma once

#include <QString>

class QPushButton;
class QToolButton;
class QWidget;

namespace vnt::teacher {

// What the route editors' windows share: the arrow buttons that move a row, a command
// button, and the single-user test of the dashboard that opened them.
QToolButton* MoveButton(bool up, QWidget* parent);
QPushButton* CommandButton(const QString& text, QWidget* parent);

// The dashboard's CheckSingleUser when the window is one of its children; a window
// opened without the dashboard has nobody else to wait for.
int SingleUserOf(QWidget* window);

// Places a child window 10 pixels right of and 24 below its owner's top-left corner.
void PlaceBelowOwner(QWidget* child, QWidget* owner);

} // namespace vnt::teacher
