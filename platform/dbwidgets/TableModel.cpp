/*
 * Presents a table cursor as rows and columns for a Qt view. The table's signals drive it: reset
 * rebuilds the cached columns, types and row count, while smaller changes repaint just the current
 * row. During an insert the new record takes up an extra row at insertRow_, so rows below it lie
 * one further than their records. Reading goes through value without moving the cursor; writing
 * first makes the row current with moveToRow and then uses the table's edit and post.
 */
#include "platform/dbwidgets/TableModel.h"

#include "platform/db/Table.h"
#include "platform/dbwidgets/DbFailure.h"
#include "platform/dbwidgets/FieldText.h"

namespace vnt::db {

TableModel::TableModel(Table& table, QObject* parent)
    : QAbstractTableModel(parent), table_(&table) {
    connect(&table, &Table::viewChanged, this, &TableModel::reset);
    connect(&table, &Table::stateChanged, this, &TableModel::stateChanged);
    connect(&table, &Table::fieldChanged, this, &TableModel::fieldChanged);
    connect(&table, &Table::currentChanged, this, &TableModel::currentChanged);
    reset();
}

void TableModel::setColumns(const QList<Column>& columns) {
    columns_ = columns;
    reset();
}

void TableModel::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
}

void TableModel::setTagField(const QString& field) {
    tagField_ = field;
    // The Tag affects the look of whole rows, so the full range is announced as changed; an empty
    // model has no valid range to announce.
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

QList<TableModel::Column> TableModel::effectiveColumns() const {
    // Worked out anew at each reset, because the field names are asked for only while the table is
    // active.
    if (!columns_.isEmpty() || !table_ || !table_->isActive())
        return columns_;
    QList<Column> all;
    for (const QString& name : table_->fieldNames()) {
        Column column;
        column.field = name;
        all << column;
    }
    return all;
}

void TableModel::reset() {
    beginResetModel();
    shown_ = effectiveColumns();
    // types_ runs parallel to shown_, one entry for each column. A column whose field is absent,
    // or whose table is closed, counts as String so that the indexes still match.
    types_.clear();
    const bool active = table_ && table_->isActive();
    for (const Column& c : std::as_const(shown_))
        types_ << (active && table_->hasField(c.field) ? table_->fieldByName(c.field).type()
                                                       : FieldType::String);
    insertRow_ = active ? table_->insertIndex() : -1;
    // Ten records with an insert in progress make eleven rows.
    rows_ = active ? table_->recordCount() + (insertRow_ >= 0 ? 1 : 0) : 0;
    endResetModel();
    // Sent after endResetModel, since a reset makes views drop their current index and they need
    // the row again.
    emit currentRowChanged(currentRow());
}

void TableModel::stateChanged() {
    const int insertRow = table_ && table_->isActive() ? table_->insertIndex() : -1;
    // The start or end of an insert changes the number of rows, which a repaint cannot express, so
    // the model is reset.
    if (insertRow != insertRow_) {
        reset();
        return;
    }
    fieldChanged();
}

void TableModel::fieldChanged() {
    const int row = currentRow();
    // Typing reaches just the cursor's record, so one row is enough. The range check covers a
    // cursor that is ahead of the cached row count.
    if (row >= 0 && row < rows_)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void TableModel::currentChanged() {
    emit currentRowChanged(currentRow());
}

int TableModel::currentRow() const {
    if (!table_ || !table_->isActive())
        return -1;
    if (insertRow_ >= 0)
        return insertRow_;
    // recNo counts from 1 and rows from 0: record 1 is row 0.
    return table_->isEmpty() ? -1 : table_->recNo() - 1;
}

bool TableModel::moveToRow(int row) {
    // A row outside the model or already current counts as success and leaves a pending edit
    // unposted.
    if (!table_ || !table_->isActive() || row < 0 || row >= rows_ || row == currentRow())
        return true;
    // The view's place of the wanted record once a pending new record is posted.
    const int wanted = insertRow_ >= 0 && row > insertRow_ ? row - 1 : row;
    return tryChange([&] {
        if (table_->isEditing())
            table_->post();
        // Count and recNo are read after the post, which may have changed both. moveBy takes a
        // distance: from recNo 3 to target 6 is 6 - 2 = 4. If the post throws, the move is
        // skipped.
        const int target = std::min(wanted, table_->recordCount() - 1);
        table_->moveBy(target - (table_->recNo() - 1));
    });
}

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

FieldType TableModel::fieldType(int column) const {
    return types_.value(column, FieldType::String);
}

QVariant TableModel::value(int row, const QString& field) const {
    if (!table_ || !table_->isActive() || !table_->hasField(field))
        return {};
    // The record being edited or inserted shows what was typed so far.
    if (row == currentRow() && table_->isEditing())
        return table_->fieldByName(field).value();
    // Rows below the insert row are shifted back: with the new record at row 3, row 5 is view
    // record 4 and row 2 stays 2.
    const int viewIndex = insertRow_ >= 0 && row > insertRow_ ? row - 1 : row;
    return table_->valueAt(viewIndex, field);
}

int TableModel::tagOf(int row) const {
    return tagField_.isEmpty() ? 0 : value(row, tagField_).toInt();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= shown_.size())
        return {};
    const Column& column = shown_[index.column()];
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant v = value(index.row(), column.field);
        // The column's own text function gets the raw value and the Tag, and replaces the
        // formatting by type.
        if (column.text)
            return column.text(v, tagOf(index.row()));
        return fieldDisplayText(fieldType(index.column()), v);
    }
    case Qt::EditRole:
        // The editor gets the field's own text and not the column's replacement, because setData
        // must be able to parse it back.
        return fieldDisplayText(fieldType(index.column()), value(index.row(), column.field));
    case Qt::TextAlignmentRole: {
        if (column.alignment)
            return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
        const FieldType type = fieldType(index.column());
        const bool number = isIntegerType(type) || type == FieldType::Float;
        return QVariant::fromValue((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case TagRole:
        // Columns that opt out report 0, so they are drawn plain even in a heading row.
        return column.tagStyled ? tagOf(index.row()) : 0;
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= shown_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column& column = shown_[section];
    return column.title.isEmpty() ? column.field : column.title;
}

bool TableModel::isEditable(int column) const {
    if (readOnly_ || !table_ || !table_->isActive() || table_->isReadOnly())
        return false;
    const Column& c = shown_[column];
    // hasField comes before fieldByName so that a column naming an absent field is simply not
    // editable.
    if (c.readOnly || !table_->hasField(c.field) || table_->fieldByName(c.field).isCalculated())
        return false;
    const FieldType type = fieldType(column);
    // Blob and Graphic values display as empty text, so a cell editor could not show what it would
    // overwrite.
    return type != FieldType::AutoInc && type != FieldType::Blob && type != FieldType::Graphic;
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.column() >= shown_.size())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (isEditable(index.column()))
        result |= Qt::ItemIsEditable;
    return result;
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !isEditable(index.column()))
        return false;
    // setValue below works on the cursor's current record, so the cell's row must be current
    // first. This posts a pending change on another row, and its refusal stops the write.
    if (!moveToRow(index.row()))
        return false;
    const Column& column = shown_[index.column()];
    const FieldType type = fieldType(index.column());
    // A cell of a record in browse mode is posted at once; a new record waits for its
    // other fields and is posted when the grid leaves it.
    const bool startsEdit = !table_->isEditing();
    const bool done = tryChange([&] {
        // Parsing comes before edit, so a text that does not fit the type throws before the record
        // enters edit state. Values that are not strings are stored as given.
        const QVariant stored = value.typeId() == QMetaType::QString
                                    ? fieldValueFromText(type, value.toString(), column.field)
                                    : value;
        if (startsEdit)
            table_->edit();
        table_->fieldByName(column.field).setValue(stored);
        if (startsEdit)
            table_->post();
    });
    // Undoes just the edit begun here. A record that was already being edited or inserted keeps
    // its other typed fields.
    if (!done && startsEdit && table_->isEditing())
        table_->cancel();
    return done;
}

} // namespace vnt::db
