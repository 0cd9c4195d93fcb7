/*
 * Keeps the selected row of a table view and the cursor of a table together, and draws rows by
 * their tag. A cursor move arrives as the model's currentRowChanged and goes to selectCursorRow. A
 * row chosen in the view arrives as the selection model's currentChanged and goes to rowChosen,
 * which moves the cursor. The flag following_ keeps the first path from setting off the second.
 */
#include "platform/dbwidgets/DbGrid.h"

#include "platform/dbwidgets/RecordDelete.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace vnt::db {

// Overwrites the bold and underline of the base font: a tag other than 1 or 2 clears both, even
// when the base is bold.
QFont TagDelegate::fontForTag(QFont base, int tag) {
    base.setBold(tag == 1 || tag == 2);
    base.setUnderline(tag == 2);
    return base;
}

// A missing or non-numeric tag turns into 0 here, so such a row is drawn plain.
QFont TagDelegate::cellFont(const QModelIndex& index, const QFont& base) const {
    return fontForTag(base, index.data(TableModel::TagRole).toInt());
}

void TagDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->font = cellFont(index, option->font);
    // The metrics must follow the font, since text is measured with them and bold text is wider.
    option->fontMetrics = QFontMetrics(option->font);
}

DbGrid::DbGrid(Table& table, QWidget* parent)
    : QTableView(parent), model_(new TableModel(table, this)) {
    setModel(model_);
    setItemDelegate(new TagDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    connect(model_, &TableModel::currentRowChanged, this, &DbGrid::selectCursorRow);
    // A model reset clears the view's current index, so the cursor's row has to be selected again.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyWidths();
        selectCursorRow();
    });
    // Must come after setModel, which creates the selection model used here.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &DbGrid::rowChosen);
    selectCursorRow();
}

void DbGrid::setColumns(const QList<TableModel::Column>& columns) {
    model_->setColumns(columns);
}

void DbGrid::setReadOnly(bool readOnly) {
    model_->setReadOnly(readOnly);
    setEditTriggers(readOnly
                        ? QAbstractItemView::NoEditTriggers
                        : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
}

void DbGrid::setRowSelect(bool rowSelect) {
    setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows
                                   : QAbstractItemView::SelectItems);
    // The new behaviour only counts for later selections, so the current row is selected anew.
    selectCursorRow();
}

void DbGrid::makePickList() {
    setReadOnly(true);
    setRowSelect(true);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setTabKeyNavigation(false);
}

void DbGrid::setRowsFitText() {
    setWordWrap(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void DbGrid::applyWidths() {
    const QList<TableModel::Column> columns = model_->columns();
    const int charWidth = fontMetrics().averageCharWidth();
    // With characters of 7 pixels on average, a display width of 10 gives 10 * 7 + 6 = 76 pixels.
    // Columns without a width are left as they are.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].displayWidth > 0)
            setColumnWidth(i, columns[i].displayWidth * charWidth + 6);
}

void DbGrid::selectCursorRow() {
    const int row = model_->currentRow();
    if (row < 0 || row >= model_->rowCount())
        return;
    // setCurrentIndex emits currentChanged before it returns, so the flag must be up by then for
    // rowChosen to ignore it.
    following_ = true;
    const QModelIndex current = currentIndex();
    // Keeps the column the user was in when the cursor moves to another row.
    const QModelIndex target = model_->index(row, current.isValid() ? current.column() : 0);
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                  (selectionBehavior() == SelectRows
                                                       ? QItemSelectionModel::Rows
                                                       : QItemSelectionModel::NoUpdate));
    if (selectionBehavior() != SelectRows)
        selectionModel()->select(target, QItemSelectionModel::ClearAndSelect);
    scrollTo(target);
    following_ = false;
}

void DbGrid::rowChosen(const QModelIndex& current, const QModelIndex&) {
    if (following_ || !current.isValid())
        return;
    // Going to another cell of the same row is no move of the cursor.
    if (current.row() == model_->currentRow())
        return;
    if (!model_->moveToRow(current.row()))
        // Refused (a pending change could not be posted): stay on the cursor's record.
        selectCursorRow();
}

void DbGrid::keyPressEvent(QKeyEvent* event) {
    Table& table = model_->table();
    if (state() != EditingState && table.isActive()) {
        // The key is consumed even when nothing may be deleted, so that the base class does not
        // act on it.
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
            if (!isReadOnly() && !table.isReadOnly() && !table.isEmpty())
                deleteRecordAfterConfirmation(table);
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Escape && table.isEditing()) {
            table.cancel();
            event->accept();
            return;
        }
        // The base class would move to the first or last column of the same row. The keypad
        // modifier is let through for Home and End on the numeric pad; with Shift or Ctrl the base
        // class decides.
        const bool homeOrEnd = event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
        if (homeOrEnd && selectionBehavior() == SelectRows && model_->rowCount() > 0 &&
            !(event->modifiers() & ~Qt::KeypadModifier)) {
            const int row = event->key() == Qt::Key_Home ? 0 : model_->rowCount() - 1;
            const int column = currentIndex().isValid() ? currentIndex().column() : 0;
            // This runs through rowChosen, so the cursor moves along, or the selection returns
            // when the move is refused.
            setCurrentIndex(model_->index(row, column));
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

} // namespace vnt::db
