#pragma once

#include "platform/db/Table.h"

#include <QObject>
#include <QPointer>

namespace vnt::db {

// The tie between a control and one field of a cursor's current record: it says when
// the control must show the field again and writes the control's value through Edit
// and Post. Needs no widget, so the rules are tested without one.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);

    // Both at once: the control shows the field of the table's current record.
    void bind(Table* table, const QString& fieldName);
    void setTable(Table* table);
    Table* table() const { return table_; }
    void setFieldName(const QString& name);
    QString fieldName() const { return fieldName_; }
    // The name messages give the field: the caption of its label on the form ("Geboren"),
    // the field's own name while none is set.
    void setDisplayLabel(const QString& label) { displayLabel_ = label; }
    QString displayLabel() const { return displayLabel_.isEmpty() ? fieldName_ : displayLabel_; }
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    // The table is open and has the field.
    bool hasField() const;
    FieldType type() const;
    int size() const;
    // The current record's value; invalid without a record or field.
    QVariant value() const;
    QString text() const;
    // Whether the control may change the field.
    bool canModify() const;
    bool isEditing() const;

    // Puts the record in edit state (a new record stays inserting); a refusal is reported
    // and gives false.
    bool edit();
    // Writes a value: puts the record in edit state, sets the field, and posts when this
    // call started the edit (a record already in edit or insert is posted by its form).
    // A refusal is reported, the edit this call started is cancelled, and false returned.
    bool write(const QVariant& value);
    // As write, from a typed text (an empty text is NULL for non-text fields).
    bool writeText(const QString& text);

signals:
    // The control shows the field again: another record, a new state, a changed value.
    void dataChanged();
    void editingChanged(bool editing);

private:
    void connectTable();
    void fieldChanged(const QString& field);

    QPointer<Table> table_;
    QString fieldName_;
    QString displayLabel_;
    bool readOnly_ = false;
    QList<QMetaObject::Connection> connections_;
};

} // namespace vnt::db
