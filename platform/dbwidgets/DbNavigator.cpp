/*
 * Builds a row of tool buttons and turns a click into a call on the table. Clicks go through
 * trigger, which checks that the button is enabled, runs the action and refreshes the row. The
 * table's signals also lead to updateButtons, so that moves and edits made elsewhere show here.
 * The Action values, kLooks and buttons_ share one index and must stay in the same order.
 */
#include "platform/dbwidgets/DbNavigator.h"

#include "platform/dbwidgets/DbFailure.h"
#include "platform/dbwidgets/RecordDelete.h"

#include <QHBoxLayout>

namespace vnt::db {

namespace {

// The face and the tool tip of one button, both in UTF-8, as the constructor decodes them.
struct ButtonLook {
    const char* text;
    const char* hint;
};

// In the order of DbNavigator::Action.
constexpr ButtonLook kLooks[DbNavigator::kActions] = {
    {"|<", "Eerste record"},           {"<", "Vorige record"},
    {">", "Volgende record"},          {">|", "Laatste record"},
    {"+", "Record invoegen"},          {"-", "Record verwijderen"},
    {"\u2714", "Wijzigingen bewaren"}, {"\u2716", "Wijzigingen annuleren"},
};

} // namespace

DbNavigator::DbNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < kActions; ++i) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(kLooks[i].text));
        button->setToolTip(QString::fromUtf8(kLooks[i].hint));
        // Taking the focus on a click makes a bound edit lose it, so that its pending text is
        // written before the action runs.
        button->setFocusPolicy(Qt::StrongFocus);
        // The index is captured by value because the loop variable is gone when the click comes.
        connect(button, &QToolButton::clicked, this, [this, i] { trigger(Action(i)); });
        layout->addWidget(button);
        buttons_[i] = button;
    }
    updateButtons();
}

void DbNavigator::setTable(Table* table) {
    // The old table's signals must be cut first, or it would go on refreshing the buttons. A null
    // table is allowed and leaves all of them disabled.
    for (const auto& c : std::as_const(connections_))
        disconnect(c);
    connections_.clear();
    table_ = table;
    if (table_)
        connections_ << connect(table_, &Table::currentChanged, this, &DbNavigator::updateButtons)
                     << connect(table_, &Table::viewChanged, this, &DbNavigator::updateButtons)
                     << connect(table_, &Table::stateChanged, this, &DbNavigator::updateButtons)
                     << connect(table_, &Table::fieldChanged, this, &DbNavigator::updateButtons);
    updateButtons();
}

void DbNavigator::setVisibleActions(const QList<Action>& actions) {
    for (int i = 0; i < kActions; ++i)
        buttons_[i]->setVisible(actions.contains(Action(i)));
}

void DbNavigator::updateButtons() {
    // A table that has been deleted reads as null through the QPointer and counts as inactive.
    const bool active = table_ && table_->isActive();
    const bool editing = active && table_->isEditing();
    const bool writable = active && !table_->isReadOnly();
    // recNo counts from 1. With 5 records, recNo 1 disables First and Prior, and recNo 5 disables
    // Next and Last; an empty table disables all four.
    const bool atStart = !active || table_->isEmpty() || table_->recNo() <= 1;
    const bool atEnd = !active || table_->isEmpty() || table_->recNo() >= table_->recordCount();
    button(Action::First)->setEnabled(active && !atStart);
    button(Action::Prior)->setEnabled(active && !atStart);
    button(Action::Next)->setEnabled(active && !atEnd);
    button(Action::Last)->setEnabled(active && !atEnd);
    button(Action::Insert)->setEnabled(writable);
    button(Action::Delete)->setEnabled(writable && !table_->isEmpty());
    button(Action::Post)->setEnabled(editing);
    button(Action::Cancel)->setEnabled(editing);
}

bool DbNavigator::trigger(Action action) {
    // The enabled state is the test, so a call from code follows the same rules as a click. Hiding
    // a button does not disable it, and its action can still be triggered.
    if (!table_ || !table_->isActive() || !button(action)->isEnabled())
        return false;
    if (action == Action::Delete) {
        const bool deleted = deleteRecordAfterConfirmation(*table_, confirmDelete_);
        updateButtons();
        return deleted;
    }
    const bool done = tryChange([&] {
        switch (action) {
        case Action::First:
            table_->first();
            break;
        case Action::Prior:
            table_->prior();
            break;
        case Action::Next:
            table_->next();
            break;
        case Action::Last:
            table_->last();
            break;
        case Action::Insert:
            table_->insert();
            break;
        case Action::Delete: // asked and done above
            break;
        case Action::Post:
            table_->post();
            break;
        case Action::Cancel:
            table_->cancel();
            break;
        }
    });
    // Done after a refusal too, so that the buttons show the state in which the table was left.
    updateButtons();
    return done;
}

} // namespace vnt::db
