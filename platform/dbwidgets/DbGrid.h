#pragma once

#include "platform/dbwidgets/TableModel.h"

#include <QFont>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vnt::db {

// Draws the cells of a row by the row's Tag: 0 plain, 1 bold (a subheading), 2 bold and
// underlined (a heading), starting from the grid's own font.
class TagDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QFont fontForTag(QFont base, int tag);
    // The font a cell is drawn with.
    QFont cellFont(const QModelIndex& index, const QFont& base) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// A table view over a cursor that works as the forms' data grid: the selected row and
// the cursor's current record follow each other both ways.
class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(Table& table, QWidget* parent = nullptr);

    TableModel& tableModel() const { return *model_; }
    void setColumns(const QList<TableModel::Column>& columns);
    // Read-only grids never start an editor.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return model_->isReadOnly(); }
    // Selects whole rows instead of cells.
    void setRowSelect(bool rowSelect);
    // A pick list: read-only, whole rows, no column titles, the last column as wide as
    // the grid, and Tab leaves the grid.
    void makePickList();
    void setTagField(const QString& field) { model_->setTagField(field); }
    // Rows as high as their wrapped text, so a long name keeps its second line. For the
    // short lists of the pickers: every row of the view is measured.
    void setRowsFitText();

protected:
    // Ctrl+Delete deletes the current record after asking; Escape undoes a pending change.
    // In a grid of whole rows Home and End go to the first and the last row.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void selectCursorRow();
    void rowChosen(const QModelIndex& current, const QModelIndex& previous);
    void applyWidths();

    TableModel* model_;
    bool following_ = false;
};

} // namespace vnt::db
