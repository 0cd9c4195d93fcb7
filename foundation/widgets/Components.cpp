/*
 * Stores component tags as a dynamic Qt property and colours cells in a table's top row.
 */
#include "foundation/widgets/Components.h"

#include <QTableWidget>
#include <QVariant>

namespace vnt {

int ComponentTag(const QObject* component) {
    return component ? component->property("Tag").toInt() : 0;
}

void SetComponentTag(QObject* component, int tag) {
    if (component)
        component->setProperty("Tag", tag);
}

void SetCellColor(QTableWidget* grid, int col, const QColor& color) {
    if (!grid || col < 0 || col >= grid->columnCount() || grid->rowCount() < 1)
        return;
    QTableWidgetItem* item = grid->item(0, col);
    // A cell never filled has no item to carry a background, so one is made; the grid then owns
    // it.
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(0, col, item);
    }
    item->setBackground(color);
    grid->clearSelection();
    grid->setCurrentCell(-1, -1);
}

} // namespace vnt
