#include "teacher/forms/RouteFormParts.h"

#include "foundation/db/FieldNames.h"
#include "platform/dbwidgets/DbGrid.h"
#include "teacher/forms/MainFormVNTNET.h"

#include <QHeaderView>

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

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
    button->setAutoDefault(false);
    return button;
}

bool SingleUserOf(QWidget* window) {
    for (QWidget* owner = window; owner; owner = owner->parentWidget())
        if (auto* dashboard = qobject_cast<TMainFormVNTNET*>(owner))
            return dashboard->CheckSingleUser();
    return true;
}

db::DbGrid* NamesGrid(db::Table& table, const QString& title, QWidget* parent) {
    auto* grid = new db::DbGrid(table, parent);
    db::TableModel::Column name;
    name.field = fields::lmaps::Name;
    name.title = title;
    grid->setColumns({name});
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumWidth(260);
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
    const int row = qMax(grid->currentIndex().row(), 0);
    grid->setCurrentIndex(grid->model()->index(row, 0));
    grid->edit(grid->currentIndex());
}

void PlaceBelowOwner(QWidget* child, QWidget* owner) {
    if (owner)
        child->move(owner->frameGeometry().topLeft() + QPoint(10, 24));
}

} // namespace vnt::teacher
