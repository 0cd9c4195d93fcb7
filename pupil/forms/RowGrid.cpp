/*
 * Turns table views into lists of whole rows and reads or moves their cursor by the number that
 * column 0 holds under kRowNumberRole. The cursor functions go through the view's model and
 * selection model, so the model must be set first.
 */
#include "pupil/forms/RowGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace vnt::pupil {

void MakeRowGrid(QTableView* grid) {
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
}

int CurrentRowNumber(const QTableView* grid) {
    const QModelIndex index = grid->selectionModel()->currentIndex();
    // The cursor may stand in another column, so the number is fetched from column 0.
    return index.isValid() ? index.siblingAtColumn(0).data(kRowNumberRole).toInt() : 0;
}

bool SelectRowByNumber(QTableView* grid, int number) {
    const QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // With duplicate numbers the first row from the top wins.
        if (index.data(kRowNumberRole).toInt() == number) {
            SelectRow(grid, index);
            return true;
        }
    }
    return false;
}

void SelectRow(QTableView* grid, const QModelIndex& index) {
    grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
}

} // namespace vnt::pupil
