/*
 * Keeps a combo box and one field in step through a FieldLink. A change in the field arrives as
 * dataChanged and goes through showField to WriteComboText; a choice, Enter or loss of focus goes
 * through commit to the link's writeText. With values enabled, the chosen index links the two
 * lists: the box shows the item and the field holds the value at the same place. Changes made to
 * the box by the code itself run under a signal blocker.
 */
#include "platform/dbwidgets/TXDBComboBox.h"

#include "platform/dbwidgets/FieldText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

using vnt::db::FieldLink;
using vnt::db::FieldType;

namespace {

// Whether a typed character can be part of a value of the field's type; text fields take
// every character.
bool fieldAccepts(FieldType type, QChar c) {
    switch (type) {
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        return c.isDigit() || c == u'-' || c == u'+';
    // The exponent letter is let through because large and very small numbers are displayed with
    // one.
    case FieldType::Float:
        return c.isDigit() || c == u'-' || c == u'+' || c == u',' || c == u'.' || c == u'e' ||
               c == u'E';
    case FieldType::Date:
        return c.isDigit() || c == u'-';
    case FieldType::Time:
        return c.isDigit() || c == u':';
    case FieldType::DateTime:
        return c.isDigit() || c == u'-' || c == u':' || c == u' ';
    default:
        return true;
    }
}

} // namespace

TXDBComboBox::TXDBComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Without this, Enter could add the typed text to the list and shift the items against
    // values_.
    setInsertPolicy(QComboBox::NoInsert);
    connect(&link_, &FieldLink::dataChanged, this, &TXDBComboBox::showField);
    // Qt emits activated for a user's choice, not for setCurrentIndex, so showing a field does not
    // write it back.
    connect(this, &QComboBox::activated, this, &TXDBComboBox::chosen);
}

void TXDBComboBox::bind(vnt::db::Table* table, const QString& field) {
    link_.bind(table, field);
}

void TXDBComboBox::setReadOnly(bool readOnly) {
    link_.setReadOnly(readOnly);
}

void TXDBComboBox::setItems(const QStringList& items) {
    const QSignalBlocker block(this);
    clear();
    addItems(items);
    // Filling an empty box can select its first item; -1 undoes that before the field is shown.
    setCurrentIndex(-1);
    showField();
}

QStringList TXDBComboBox::items() const {
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << itemText(i);
    return list;
}

void TXDBComboBox::setValues(const QStringList& values) {
    values_ = values;
    if (enableValues_)
        showField();
}

void TXDBComboBox::setEnableValues(bool enable) {
    if (enable == enableValues_)
        return;
    // Typed text would have no index to find its value by, so enabling values forces the list
    // style. Disabling them later leaves that style in place.
    if (enable && style_ != Style::DropDownList)
        setComboStyle(Style::DropDownList);
    enableValues_ = enable;
    showField();
}

void TXDBComboBox::setComboStyle(Style style) {
    if (enableValues_ && style != Style::DropDownList)
        style = Style::DropDownList;
    style_ = style;
    const QSignalBlocker block(this);
    setEditable(style != Style::DropDownList);
    if (isEditable())
        setInsertPolicy(QComboBox::NoInsert);
    // Becoming editable creates a new line edit, which needs its text and read-only state set
    // again.
    showField();
}

int TXDBComboBox::indexOfText(const QStringList& list, const QString& text) const {
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TXDBComboBox::ReadComboText() const {
    if (style_ != Style::DropDownList && !enableValues_)
        return currentText();
    const int i = currentIndex();
    // The value list may be shorter than the items; an item without a value reads as empty. With
    // values 1 to 5, index 2 reads "3".
    if (i < 0 || (enableValues_ && values_.size() < i + 1))
        return {};
    return enableValues_ ? values_[i] : itemText(i);
}

void TXDBComboBox::WriteComboText(const QString& text) {
    // Text already shown is left alone, so a repeated dataChanged does not disturb the caret or
    // selection.
    if (text == ReadComboText())
        return;
    if (style_ != Style::DropDown) {
        int index = text.isEmpty() ? -1 : indexOfText(enableValues_ ? values_ : items(), text);
        // A match beyond the last item has nothing to show: with 5 items and 7 values, index 6
        // becomes no choice.
        if (index >= count())
            index = -1;
        const QSignalBlocker block(this);
        setCurrentIndex(index);
        if (index >= 0)
            return;
    }
    // Reached by the DropDown style, and by Simple when the text is not in the list. A drop-down
    // list without a match stays at no choice.
    if (isEditable()) {
        const QSignalBlocker block(this);
        setEditText(text);
    }
}

QString TXDBComboBox::ReadPaintText() const {
    if (!link_.hasField())
        return {};
    const QString text = link_.text();
    if (!enableValues_)
        return text;
    const int k = indexOfText(values_, text);
    return k >= 0 && k < count() ? itemText(k) : QString();
}

void TXDBComboBox::showField() {
    // A refresh while the list is open would move the user's choice; hidePopup catches up
    // afterwards.
    if (popupShown_)
        return;
    WriteComboText(link_.hasField() ? link_.text() : QString());
    if (lineEdit())
        lineEdit()->setReadOnly(!link_.canModify());
}

void TXDBComboBox::chosen(int) {
    if (!link_.canModify()) {
        showField();
        return;
    }
    commit();
}

bool TXDBComboBox::commit() {
    const QString text = ReadComboText();
    // Unchanged text counts as success without touching the record, so merely passing through the
    // box starts no edit.
    if (!link_.hasField() || text == link_.text())
        return true;
    return link_.writeText(text);
}

void TXDBComboBox::keyPressEvent(QKeyEvent* event) {
    // Escape puts the field's text back. Accepting the event keeps it from a surrounding dialog,
    // which would close on it.
    if (event->key() == Qt::Key_Escape) {
        showField();
        if (lineEdit())
            lineEdit()->selectAll();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isEditable()) {
        commit();
        event->accept();
        return;
    }
    // A record that cannot be changed keeps its value: the arrows do not step to another
    // entry.
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !link_.canModify()) {
        event->accept();
        return;
    }
    // A character the field cannot hold is refused at once, with a beep.
    const QString typed = event->text();
    // The test is on a single character, not its place, and lets Control shortcuts through; pasted
    // text is therefore first judged when it is written.
    if (isEditable() && link_.hasField() && typed.size() == 1 && typed[0].isPrint() &&
        !(event->modifiers() & Qt::ControlModifier) && !fieldAccepts(link_.type(), typed[0])) {
        QApplication::beep();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TXDBComboBox::showPopup() {
    popupShown_ = true;
    QComboBox::showPopup();
}

void TXDBComboBox::hidePopup() {
    QComboBox::hidePopup();
    // Must be cleared before showField, which returns at once while it is set.
    popupShown_ = false;
    if (!link_.isEditing())
        showField();
}

// Leaving the box writes a typed text. A refused text (told by the link) stays selected
// and the box keeps the focus, so the teacher can mend it.
void TXDBComboBox::focusOutEvent(QFocusEvent* event) {
    if (isEditable() && !commit()) {
        if (lineEdit())
            lineEdit()->selectAll();
        QComboBox::focusOutEvent(event);
        setFocus();
        return;
    }
    QComboBox::focusOutEvent(event);
}
