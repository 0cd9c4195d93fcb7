#pragma once

#include <QtCore/qnamespace.h>

class QModelIndex;
class QTableView;

// The read-only lists of the pupil program's forms: whole rows are chosen, one at a time,
// and each row carries a number (pupil, group, exercise) under one data role.
namespace vnt::pupil {

inline constexpr int kRowNumberRole = Qt::UserRole + 1;

// Rows selected whole, one at a time, never edited, without headers.
void MakeRowGrid(QTableView* grid);
// The number of the row under the cursor; 0 when there is none.
int CurrentRowNumber(const QTableView* grid);
// Puts the cursor on the row with that number; false when no row has it.
bool SelectRowByNumber(QTableView* grid, int number);
// Puts the cursor on a row.
void SelectRow(QTableView* grid, const QModelIndex& index);

} // namespace vnt::pupil
