/*
 * Shows sum-list maps, the lists, and the lines of the current list side by side, so that the
 * teacher can pick one list. The model holds the tables and the choice; the widgets only display
 * them. OK reaches acceptChoice() through the base dialog's done(), and the dialog stays open with
 * a warning while the model finds the choice invalid.
 */
#include "teacher/forms/PickListForm.h"

#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbGrid.h"
#include "teacher/forms/ListNameDelegate.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace vnt::teacher {

TPickListForm::TPickListForm(QWidget* parent) : TPickListForm(db::defaultSession(), parent) {
}

TPickListForm::TPickListForm(db::Session& session, QWidget* parent)
    : TPickerDialog(parent), model_(session) {
    setWindowTitle(QStringLiteral("Kiezen sommenlijst"));
    build();
}

// Runs after the base constructor, which has already made the buttons that buttonRow() lays out
// here.
void TPickListForm::build() {
    DBGrid1 = new db::DbGrid(model_.WordListMaps(), this);
    db::TableModel::Column mapName;
    mapName.field = fields::lmaps::Name;
    mapName.title = QStringLiteral("Sommenmappen");
    DBGrid1->setColumns({mapName});
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setRowsFitText();

    DBGrid2 = new db::DbGrid(model_.WordLists(), this);
    db::TableModel::Column listName;
    listName.field = fields::lists::Name;
    listName.title = QStringLiteral("Sommenlijsten");
    DBGrid2->setColumns({listName});
    DBGrid2->setTagField(fields::lists::Tag);
    // The grid is the delegate's parent because a Qt view does not take ownership of a delegate
    // set on it.
    DBGrid2->setItemDelegateForColumn(0, new ListNameDelegate(DBGrid2));
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    DBGrid2->setRowsFitText();

    DBMemo1 = new db::DbMemo(this);
    // Bound to the same table as DBGrid2, so the memo follows the list that is current there
    // without a connection of its own.
    DBMemo1->bind(&model_.WordLists(), fields::lists::Lines);
    DBMemo1->link().setReadOnly(true);

    auto* grids = new QHBoxLayout;
    grids->addWidget(DBGrid1, 2);
    grids->addWidget(DBGrid2, 3);
    grids->addWidget(DBMemo1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids, 1);
    layout->addLayout(buttonRow());
    resize(720, 420);
}

// A false result makes the base dialog ignore the OK, so the message must be shown here before
// returning.
bool TPickListForm::acceptChoice() {
    if (model_.acceptChoice())
        return true;
    messageDlg(PickListModel::kNoValidChoiceText, MessageKind::Warning, Button::Ok);
    return false;
}

} // namespace vnt::teacher
