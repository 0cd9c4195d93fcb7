#pragma once

#include "engine/core/Colors.h"
#include "platform/dbwidgets/TableModel.h"

#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace vnt::db {
class DbGrid;
class DbLineEdit;
class Table;
} // namespace vnt::db

namespace vnt::cdb {

class PanelGrowth;

// What the pages of the central tool's main form share: labels, buttons and links placed
// at their design places, read-only grids, bound edits, and the growing details panels.

QLabel* AddLabel(const QString& text, QWidget* parent, int x, int y, int w, int h = 20);
// A wrapped explanation.
QLabel* AddNote(const QString& text, QWidget* parent, int x, int y, int w, int h);
// A bold heading of a details panel.
QLabel* AddHeading(const QString& text, QWidget* parent, int x, int y, int w);
QPushButton* AddButton(const QString& text, QWidget* parent, int x, int y, int w);
// A text that works as a link: underlined, blue, the pointing hand.
QLabel* AddLink(const QString& text, QWidget* parent, int x, int y, int w);
// A read-only column of a grid, displayWidth characters wide (0: as wide as it comes).
db::TableModel::Column ReadOnlyColumn(const QString& field, const QString& title, int width = 0);
// A read-only grid that selects whole rows.
db::DbGrid* AddGrid(db::Table& table, QWidget* parent, const QList<db::TableModel::Column>& columns,
                    const QRect& place);
db::DbLineEdit* AddEdit(db::Table& table, const QString& field, QWidget* parent, int x, int y,
                        int w);
// The label leads to its edit, and a message about the edit's field names the field as
// the label does ("Geboren"), not by its name in the table.
void LabelEdit(QLabel* label, db::DbLineEdit* edit);
void PaintBackground(QWidget* widget, TColor color);
// A click anywhere on the widget (a link, the header picture) runs the action.
void OnClick(QWidget* widget, std::function<void()> action);
// The panel takes the growing height; at the end the link and the option follow.
void FollowGrowth(PanelGrowth* growth, QWidget* panel, QLabel* link, bool& openOption);

} // namespace vnt::cdb
