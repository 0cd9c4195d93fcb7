#pragma once

#include "platform/dbwidgets/FieldLink.h"

#include <QComboBox>
#include <QStringList>

// A data-aware combo box that can show one list of texts (Items) while storing the
// matching entry of a second list (Values) in its field, so that a field holding 1 to 5
// reads "Heel langzaam" to "Heel snel".
class TXDBComboBox : public QComboBox {
    Q_OBJECT
public:
    // Drop-down: an edit part with a list; simple: an edit part only; drop-down list: a
    // choice from the list only.
    enum class Style { DropDown, Simple, DropDownList };

    explicit TXDBComboBox(QWidget* parent = nullptr);

    vnt::db::FieldLink& link() { return link_; }
    void bind(vnt::db::Table* table, const QString& field);
    void setReadOnly(bool readOnly);

    void setItems(const QStringList& items);
    QStringList items() const;
    void setValues(const QStringList& values);
    QStringList values() const { return values_; }
    void setEnableValues(bool enable);
    bool enableValues() const { return enableValues_; }
    // With EnableValues on, the box is always a drop-down list.
    void setComboStyle(Style style);
    Style comboStyle() const { return style_; }

    // The text the box stands for: with EnableValues the chosen entry's value.
    QString ReadComboText() const;
    // Shows a text (a value with EnableValues); a value not in the list shows no choice.
    void WriteComboText(const QString& text);
    // The text a grid paints for the field's value.
    QString ReadPaintText() const;

    // Writes the box's text to the field; false when refused.
    bool commit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showPopup() override;
    void hidePopup() override;

private:
    void showField();
    void chosen(int index);
    int indexOfText(const QStringList& list, const QString& text) const;

    vnt::db::FieldLink link_;
    QStringList values_;
    bool enableValues_ = false;
    Style style_ = Style::DropDown;
    bool popupShown_ = false;
};
