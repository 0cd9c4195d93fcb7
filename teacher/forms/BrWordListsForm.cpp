/*
 * Edits the lists of one map, with names in a grid, the sums of the current list in a memo and an
 * import from text files. The caller constructs the dialog, picks the map with setGroupNo and then
 * runs it; after that the table's signals keep the title in step with the current list. Changes go
 * through the model inside db::tryChange. Closing stores the position first and is called off when
 * that fails.
 */
#include "teacher/forms/BrWordListsForm.h"

#include "platform/core/Folders.h"

#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbFailure.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/printwidgets/PrintJobs.h"
#include "teacher/forms/ListNameDelegate.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/RouteFormParts.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vnt::teacher {

TBrWordListsForm::TBrWordListsForm(QWidget* parent)
    : TBrWordListsForm(db::defaultSession(), parent) {
}

TBrWordListsForm::TBrWordListsForm(db::Session& session, QWidget* parent)
    : QDialog(parent),
      model_(session.database(kProductAlias), [this] { return SingleUserOf(this); }) {
    setWindowTitle(QStringLiteral("Sommenlijsten"));
    db::Table& lists = model_.WordLists();
    DBGrid3 = NamesGrid(lists, QStringLiteral("Sommenlijsten"), this);
    DBGrid3->setTagField(fields::lists::Tag);
    // The view does not take ownership of a delegate, so the grid is also made its parent to have
    // it deleted in time.
    DBGrid3->setItemDelegateForColumn(0, new ListNameDelegate(DBGrid3));
    // Without this policy the grid would not emit customContextMenuRequested and the menu below
    // would stay shut.
    DBGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    // The numbers tell the model what to insert: 1 a main heading, 2 a subheading, 3 a sum list.
    PopupMenu1->addAction(QStringLiteral("Invoegen &hoofdkop"), this, [this] { InsertClick(1); });
    PopupMenu1->addAction(QStringLiteral("Invoegen &subkop"), this, [this] { InsertClick(2); });
    PopupMenu1->addAction(QStringLiteral("Invoegen sommen&lijst"), this,
                          [this] { InsertClick(3); });
    // A scroll area reports the position in viewport coordinates, hence the mapping through
    // viewport() and not through the grid itself.
    connect(DBGrid3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->exec(DBGrid3->viewport()->mapToGlobal(at)); });
    DBMemo1 = new RecordMemo(this);
    // Grid and memo share one table, so the memo shows the sums of the record that is current in
    // the grid.
    DBMemo1->bind(&lists, fields::lists::Lines);
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    MoveUpButton = MoveButton(true, this);
    MoveDownButton = MoveButton(false, this);
    connect(MoveUpButton, &QToolButton::clicked, this,
            [this] { db::tryChange([this] { model_.MoveUp(); }); });
    connect(MoveDownButton, &QToolButton::clicked, this,
            [this] { db::tryChange([this] { model_.MoveDown(); }); });

    NewRecordButton = CommandButton(QStringLiteral("&Nieuw"), this);
    DeleteButton = CommandButton(QStringLiteral("&Verwijder"), this);
    SpeedButton2 = CommandButton(QStringLiteral("&Importeren"), this);
    SpeedButton2->setToolTip(QStringLiteral("Importeren bestand met sommen"));
    BitBtn3 = CommandButton(QStringLiteral("&Help"), this);
    CloseButton = CommandButton(QStringLiteral("&Afsluiten"), this);
    connect(NewRecordButton, &QPushButton::clicked, this, &TBrWordListsForm::NewRecordButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TBrWordListsForm::DeleteButtonClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &TBrWordListsForm::SpeedButton2Click);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OpenManual(); });
    connect(CloseButton, &QPushButton::clicked, this, &TBrWordListsForm::reject);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {NewRecordButton, DeleteButton, SpeedButton2})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    buttons->addWidget(CloseButton);

    auto* top = new QHBoxLayout;
    top->addWidget(DBGrid3, 1);
    top->addLayout(MoveColumn(MoveUpButton, MoveDownButton));
    top->addWidget(DBMemo1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(720, 440);

    // Both signals end in one slot, because the caption can change when another list becomes
    // current and when the view itself changes.
    connect(&lists, &db::Table::currentChanged, this, &TBrWordListsForm::dataChanged);
    connect(&lists, &db::Table::viewChanged, this, &TBrWordListsForm::dataChanged);
}

// The order counts: the map must be set before RestoreLast looks for the last position in it. The
// direct call refreshes the title even if the table sent no signal.
void TBrWordListsForm::setGroupNo(int number) {
    model_.setGroupNo(number);
    model_.RestoreLast();
    dataChanged();
}

// Without lists the earlier title stays, such as the one with the map's name that the maps dialog
// sets.
void TBrWordListsForm::dataChanged() {
    if (model_.hasLists())
        setWindowTitle(model_.CaptionText());
}

void TBrWordListsForm::NewRecordButtonClick() {
    if (db::tryChange([this] { model_.NewList(); }))
        EditNewName(DBGrid3);
}

void TBrWordListsForm::DeleteButtonClick() {
    db::tryChange([this] { model_.DeleteList(); });
}

// The focus returns to the grid whether or not the insertion succeeded.
void TBrWordListsForm::InsertClick(int itemTag) {
    db::tryChange([&] { model_.Insert(itemTag); });
    DBGrid3->setFocus();
}

// Posts the pending edit before asking for a file, so a refused edit stops the import at once.
void TBrWordListsForm::SpeedButton2Click() {
    if (!db::tryChange([this] { PostPending(model_.WordLists()); }))
        return;
    FileRequest request;
    request.mode = FileRequest::Open;
    request.caption = QStringLiteral("Importeren sommenbestanden");
    // Uses the same key as RememberFolderFor below, so both calls deal with one remembered folder.
    request.directory = StartFolderFor(QStringLiteral("sommen"));
    request.filter = QStringLiteral("Tekstbestanden (*.txt *.TXT)");
    const QString path = prompter().chooseFile(request);
    RememberFolderFor(QStringLiteral("sommen"), path);
    // An empty path means that no file was chosen; nothing is imported then.
    if (!path.isEmpty())
        db::tryChange([&] { model_.Omwerken(path); });
}

// Stores the position while the dialog is still open, so a failure can keep it open.
void TBrWordListsForm::reject() {
    if (db::tryChange([this] { model_.StoreLast(); }))
        QDialog::reject();
}

} // namespace vnt::teacher
