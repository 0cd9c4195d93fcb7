/*
 * Ties Qt controls to a field of a table's current record through a FieldLink. The link's
 * dataChanged signal makes a control reload the field, and input goes back through the link's
 * write or writeText. When a write fails there, the link emits dataChanged again, which puts the
 * stored value back in the control. In the line edit and the memo, Qt's modified flag marks text
 * that is not yet written.
 */
#include "platform/dbwidgets/BoundWidgets.h"

#include <QBuffer>
#include <QPixmap>

namespace vnt::db {

// ---------------------------------------------------------------- DbLineEdit

DbLineEdit::DbLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(&link_, &FieldLink::dataChanged, this, &DbLineEdit::showField);
    connect(this, &QLineEdit::editingFinished, this, &DbLineEdit::commit);
    showField();
}

void DbLineEdit::bind(Table* table, const QString& field) {
    link_.bind(table, field);
}

void DbLineEdit::showField() {
    setReadOnly(!link_.canModify());
    const Table* table = link_.hasField() ? link_.table() : nullptr;
    const Bookmark record = table && !table->isEmpty() ? table->bookmark() : kNoBookmark;
    // kNoBookmark is excluded because two moments without a record would otherwise count as the
    // same record and keep old typing.
    if (isModified() && !isReadOnly() && record != kNoBookmark && record == shownRecord_)
        return; // the user's typing on this record is not yet written
    shownRecord_ = record;
    const int size = link_.type() == FieldType::String ? link_.size() : 0;
    // Only a text field with a known size limits the typing; 32767 is the default of QLineEdit.
    setMaxLength(size > 0 ? size : 32767);
    setText(link_.text());
    setModified(false);
}

bool DbLineEdit::commit() {
    if (!isModified())
        return true;
    // Cleared before writing, because the write makes the link emit dataChanged and showField
    // would keep text still marked as modified. With the flag down, a refused text gives way to
    // the stored one.
    setModified(false);
    return link_.writeText(text());
}

// ---------------------------------------------------------------- DbCheckBox

DbCheckBox::DbCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    connect(&link_, &FieldLink::dataChanged, this, &DbCheckBox::showField);
    connect(this, &QCheckBox::clicked, this, &DbCheckBox::userClicked);
    showField();
}

void DbCheckBox::bind(Table* table, const QString& field) {
    link_.bind(table, field);
}

void DbCheckBox::showField() {
    const QVariant v = link_.value();
    // On a field that is not Boolean only the text "true", in any case, checks the box; NULL and
    // every other text leave it unchecked.
    const bool checked =
        link_.type() == FieldType::Boolean
            ? v.toBool()
            : v.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    // setChecked emits toggled, which would make loading a record look like a change to anyone
    // listening.
    const QSignalBlocker block(this);
    setChecked(checked);
    setEnabled(link_.hasField());
}

void DbCheckBox::userClicked(bool checked) {
    // Qt has already flipped the box when clicked arrives, so a field that cannot be modified
    // needs its own value shown again.
    if (!link_.canModify()) {
        showField();
        return;
    }
    if (link_.type() == FieldType::Boolean)
        link_.write(checked);
    else
        link_.write(checked ? QStringLiteral("True") : QStringLiteral("False"));
}

// ---------------------------------------------------------------- DbMemo

DbMemo::DbMemo(QWidget* parent) : QPlainTextEdit(parent) {
    connect(&link_, &FieldLink::dataChanged, this, &DbMemo::showField);
    showField();
}

void DbMemo::bind(Table* table, const QString& field) {
    link_.bind(table, field);
}

void DbMemo::showField() {
    setReadOnly(!link_.canModify());
    const QString text = link_.text();
    // setPlainText resets the text cursor and the undo history, so equal text is left in place.
    if (text != toPlainText())
        setPlainText(text);
    document()->setModified(false);
}

bool DbMemo::commit() {
    if (!document()->isModified())
        return true;
    document()->setModified(false);
    return link_.writeText(toPlainText());
}

void DbMemo::focusOutEvent(QFocusEvent* event) {
    // The result is not used: a refused text does not hold the focus here.
    commit();
    QPlainTextEdit::focusOutEvent(event);
}

// ---------------------------------------------------------------- DbImage

DbImage::DbImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    connect(&link_, &FieldLink::dataChanged, this, &DbImage::showField);
}

void DbImage::bind(Table* table, const QString& field) {
    link_.bind(table, field);
}

void DbImage::showField() {
    // A NULL field or bytes that Qt cannot read as a picture give a null image, and the label is
    // emptied.
    picture_ = QImage::fromData(link_.value().toByteArray());
    if (picture_.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(picture_));
}

bool DbImage::setPicture(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.isNull())
        picture.save(&buffer, "PNG");
    // A null picture leaves the buffer empty, and the field then gets NULL.
    return link_.write(bytes.isEmpty() ? QVariant() : QVariant(bytes));
}

void DbImage::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------- DbText

DbText::DbText(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    connect(&link_, &FieldLink::dataChanged, this, [this] { setText(link_.text()); });
}

void DbText::bind(Table* table, const QString& field) {
    link_.bind(table, field);
}

} // namespace vnt::db
