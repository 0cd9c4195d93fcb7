#pragma once

#include "platform/db/Table.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <array>

namespace vnt::db {

// The row of buttons that moves through a cursor and changes its records: first, prior,
// next, last, insert, delete, post and cancel. Each button is enabled only when its
// action makes sense for the cursor's state; a refusal is reported.
class DbNavigator : public QWidget {
    Q_OBJECT
public:
    enum class Action { First, Prior, Next, Last, Insert, Delete, Post, Cancel };
    static constexpr int kActions = 8;

    explicit DbNavigator(QWidget* parent = nullptr);

    void setTable(Table* table);
    Table* table() const { return table_; }
    // The buttons shown, e.g. only prior and next.
    void setVisibleActions(const QList<Action>& actions);
    // Deleting first asks "Record verwijderen?" (on by default).
    void setConfirmDelete(bool confirm) { confirmDelete_ = confirm; }
    QToolButton* button(Action action) const { return buttons_[int(action)]; }

    // Does what the button does; false when it was refused or not possible.
    bool trigger(Action action);

private:
    void updateButtons();

    QPointer<Table> table_;
    std::array<QToolButton*, kActions> buttons_{};
    bool confirmDelete_ = true;
    QList<QMetaObject::Connection> connections_;
};

} // namespace vnt::db
