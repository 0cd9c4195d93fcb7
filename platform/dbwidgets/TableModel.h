#pragma once

#include "platform/db/Table.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <functional>

namespace vnt::db {

// A Qt item model over a table cursor, so that a table view works as a data grid: the
// rows are the records of the cursor's view (and, while inserting, the new record at its
// place), the columns the chosen fields with their titles. Reading a row never moves the
// cursor; an edited cell is written through Edit and Post of the cursor.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The row's Tag for the drawing of headings: 0 plain, 1 bold, 2 bold and underlined.
    static constexpr int TagRole = Qt::UserRole + 1;

    struct Column {
        QString field;
        QString title;           // empty: the field's name
        bool readOnly = false;   // the column is never edited, even in an editable grid
        bool tagStyled = true;   // drawn bold or underlined by the row's Tag
        Qt::Alignment alignment; // none given: numbers right, the rest left
        int displayWidth = 0;    // in characters; 0 leaves the width to the view
        // The text to show instead of the field's own, e.g. "3." or nothing for headings.
        std::function<QString(const QVariant& value, int tag)> text;
    };

    explicit TableModel(Table& table, QObject* parent = nullptr);

    Table& table() const { return *table_; }

    // No columns chosen: every field of the table, titled by its name.
    void setColumns(const QList<Column>& columns);
    QList<Column> columns() const { return columns_; }
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    // The field that holds each row's Tag; empty: every row plain.
    void setTagField(const QString& field);
    QString tagField() const { return tagField_; }

    // The row of the cursor's current record; -1 when there is none.
    int currentRow() const;
    // Makes the record of a row current (posting a pending change first); a refusal is
    // reported and gives false.
    bool moveToRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The cursor moved to another row (also after the rows were read again).
    void currentRowChanged(int row);

private:
    void reset();
    void stateChanged();
    void fieldChanged();
    void currentChanged();
    QList<Column> effectiveColumns() const;
    FieldType fieldType(int column) const;
    QVariant value(int row, const QString& field) const;
    int tagOf(int row) const;
    bool isEditable(int column) const;

    QPointer<Table> table_;
    QList<Column> columns_;
    QList<Column> shown_;
    QList<FieldType> types_;
    bool readOnly_ = false;
    QString tagField_;
    int rows_ = 0;
    int insertRow_ = -1;
};

} // namespace vnt::db
