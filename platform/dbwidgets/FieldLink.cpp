/*
 * Gives a control access to one named field of a table: reading it, writing it and hearing when to
 * reload. The table's signals are passed on as dataChanged, which carries no value; the control
 * then asks for text() or value(). Typed text goes from writeText, which parses it, to write,
 * which changes the record. Without an active table that has the field, the link reads as a text
 * field without a value and refuses changes.
 */
#include "platform/dbwidgets/FieldLink.h"

#include "platform/dbwidgets/DbFailure.h"
#include "platform/dbwidgets/FieldText.h"

namespace vnt::db {

FieldLink::FieldLink(QObject* parent) : QObject(parent) {
}

void FieldLink::bind(Table* table, const QString& fieldName) {
    // Set before the table, so that a listener already reads the new field when dataChanged comes.
    // setTable does nothing for the same table, hence the signal given here.
    fieldName_ = fieldName;
    if (table == table_)
        emit dataChanged();
    else
        setTable(table);
}

void FieldLink::setTable(Table* table) {
    if (table == table_)
        return;
    for (const auto& c : std::as_const(connections_))
        disconnect(c);
    connections_.clear();
    table_ = table;
    connectTable();
    emit dataChanged();
}

void FieldLink::connectTable() {
    if (!table_)
        return;
    connections_ << connect(table_, &Table::currentChanged, this, &FieldLink::dataChanged)
                 << connect(table_, &Table::viewChanged, this, &FieldLink::dataChanged)
                 << connect(table_, &Table::stateChanged, this,
                            [this] {
                                emit editingChanged(isEditing());
                                emit dataChanged();
                            })
                 << connect(table_, &Table::fieldChanged, this, &FieldLink::fieldChanged)
                 << connect(table_, &QObject::destroyed, this, [this] { emit dataChanged(); });
}

void FieldLink::setFieldName(const QString& name) {
    fieldName_ = name;
    emit dataChanged();
}

void FieldLink::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    emit dataChanged();
}

void FieldLink::fieldChanged(const QString& field) {
    if (field.compare(fieldName_, Qt::CaseInsensitive) == 0)
        emit dataChanged();
}

bool FieldLink::hasField() const {
    return table_ && table_->isActive() && table_->hasField(fieldName_);
}

FieldType FieldLink::type() const {
    return hasField() ? table_->fieldByName(fieldName_).type() : FieldType::String;
}

int FieldLink::size() const {
    return hasField() ? table_->fieldByName(fieldName_).size() : 0;
}

QVariant FieldLink::value() const {
    return hasField() ? table_->fieldByName(fieldName_).value() : QVariant();
}

QString FieldLink::text() const {
    return fieldDisplayText(type(), value());
}

bool FieldLink::canModify() const {
    // hasField() has to come before the uses of table_, as it also checks that there is an active
    // table.
    return !readOnly_ && hasField() && !table_->isReadOnly() &&
           !table_->fieldByName(fieldName_).isCalculated() && type() != FieldType::AutoInc;
}

bool FieldLink::isEditing() const {
    return table_ && table_->isEditing();
}

bool FieldLink::edit() {
    if (!canModify())
        return false;
    if (table_->isEditing())
        return true;
    return tryChange([this] { table_->edit(); });
}

bool FieldLink::write(const QVariant& value) {
    if (!canModify())
        return false;
    // When the record is already being edited, only the value is set and the post is left to
    // whoever began the edit. Otherwise edit, set and post happen here as one step.
    const bool startsEdit = !table_->isEditing();
    const bool done = tryChange([&] {
        if (startsEdit)
            table_->edit();
        table_->fieldByName(fieldName_).setValue(value);
        if (startsEdit)
            table_->post();
    });
    if (!done) {
        // Only an edit begun here is undone; one that was already going keeps its other changes.
        if (startsEdit && table_->isEditing())
            table_->cancel();
        // The control still shows the refused input, and this makes it load the stored value.
        emit dataChanged();
    }
    return done;
}

bool FieldLink::writeText(const QString& text) {
    if (!canModify())
        return false;
    QVariant parsed;
    // When parsing throws, the table has not been touched, so there is no edit to cancel and only
    // the control has to reload.
    if (!tryChange([&] { parsed = fieldValueFromText(type(), text, displayLabel()); })) {
        emit dataChanged();
        return false;
    }
    return write(parsed);
}

} // namespace vnt::db
