#pragma once

#include "platform/dbwidgets/FieldLink.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vnt::db {

// Controls bound to one field of a cursor's current record. Each shows the field of the
// record that is current and writes a change through Edit and Post (see FieldLink).

// A one-line edit; the typed text is written when editing finishes (Enter or leaving).
// Text typed but not yet written stays while the same record is current, also when
// another field of it is written meanwhile or a message about another field is up.
class DbLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DbLineEdit(QWidget* parent = nullptr);
    FieldLink& link() { return link_; }
    void bind(Table* table, const QString& field);
    // Writes a pending change; false when it was refused.
    bool commit();

private:
    void showField();
    FieldLink link_;
    Bookmark shownRecord_ = kNoBookmark;
};

// A check box on a Boolean field (or a text field holding "True" or "False").
class DbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DbCheckBox(const QString& text = {}, QWidget* parent = nullptr);
    FieldLink& link() { return link_; }
    void bind(Table* table, const QString& field);

private:
    void showField();
    void userClicked(bool checked);
    FieldLink link_;
};

// A memo on a text field; the text is written when the memo loses the focus.
class DbMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DbMemo(QWidget* parent = nullptr);
    FieldLink& link() { return link_; }
    void bind(Table* table, const QString& field);
    bool commit();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();
    FieldLink link_;
};

// A picture from a graphic or blob field, optionally stretched to the control.
class DbImage : public QLabel {
    Q_OBJECT
public:
    explicit DbImage(QWidget* parent = nullptr);
    FieldLink& link() { return link_; }
    void bind(Table* table, const QString& field);
    void setStretch(bool stretch) { setScaledContents(stretch); }
    QImage picture() const { return picture_; }
    // Stores a picture in the field (as PNG); false when it was refused.
    bool setPicture(const QImage& picture);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showField();
    FieldLink link_;
    QImage picture_;
};

// A read-only text of a field.
class DbText : public QLabel {
    Q_OBJECT
public:
    explicit DbText(QWidget* parent = nullptr);
    FieldLink& link() { return link_; }
    void bind(Table* table, const QString& field);

private:
    FieldLink link_;
};

} // namespace vnt::db
