/*
 * Implements two dialogs that work as a pair: one manages the maps, the other the lists inside a
 * map. Opening a map hands the session and the map number to the second dialog, which runs
 * modally; when it closes, the map table is refreshed and its position checked. Both change data
 * through their model inside db::tryChange and use the result to decide on steps such as opening
 * the name editor or closing. The local helpers build what the two dialogs have in common.
 */
#include "teacher/forms/BrWordListsForms.h"

#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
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
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

// Shows a single column on the field "Name", so both tables passed in need that field. With one
// column the name is column 0, which editNewName and the delegate of the lists grid count on.
db::DbGrid* namesGrid(db::Table& table, const QString& title, QWidget* parent) {
    auto* grid = new db::DbGrid(table, parent);
    db::TableModel::Column name;
    name.field = QStringLiteral("Name");
    name.title = title;
    grid->setColumns({name});
    // Stretching the last section makes the single name column fill the width of the grid.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumWidth(260);
    return grid;
}

// The stretches above and below keep the buttons halfway up beside the grid. The layout is created
// without a parent; the caller's addLayout takes it over.
QVBoxLayout* moveColumn(QToolButton* up, QToolButton* down) {
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(up);
    moves->addWidget(down);
    moves->addStretch();
    return moves;
}

// Opens the editor on the name in the current row. Without a current index the row is -1, which
// qMax turns into 0, the first row; a current row of 5 stays 5.
void editNewName(db::DbGrid* grid) {
    grid->setFocus();
    const int row = qMax(grid->currentIndex().row(), 0);
    // Makes column 0 current first, because the edit call below works on the current index.
    grid->setCurrentIndex(grid->model()->index(row, 0));
    grid->edit(grid->currentIndex());
}

} // namespace

// --- maps ------------------------------------------------------------------------------

TBrWordListMapsForm::TBrWordListMapsForm(QWidget* parent)
    : TBrWordListMapsForm(db::defaultSession(), parent) {
}

// session_ is kept for EditButtonClick, which opens the lists dialog on the same session as the
// maps.
TBrWordListMapsForm::TBrWordListMapsForm(db::Session& session, QWidget* parent)
    : QDialog(parent), session_(session),
      model_(session.database(kProductAlias), [this] { return SingleUserOf(this); }) {
    setWindowTitle(QStringLiteral("Sommenmappen"));
    GroupsGrid = namesGrid(model_.WordListMaps(), QStringLiteral("Sommenmappen"), this);
    // Double click and the default button share one handler, so Enter and the mouse open a map in
    // the same way.
    connect(GroupsGrid, &QAbstractItemView::doubleClicked, this,
            &TBrWordListMapsForm::EditButtonClick);
    MoveUpButton = MoveButton(true, this);
    MoveDownButton = MoveButton(false, this);
    // A move changes records, so it runs inside tryChange too. Its result is not used, as no step
    // depends on it.
    connect(MoveUpButton, &QToolButton::clicked, this,
            [this] { db::tryChange([this] { model_.MoveUp(); }); });
    connect(MoveDownButton, &QToolButton::clicked, this,
            [this] { db::tryChange([this] { model_.MoveDown(); }); });

    EditButton = CommandButton(QStringLiteral("&Wijzig..."), this);
    EditButton->setDefault(true);
    NewRecordButton = CommandButton(QStringLiteral("&Nieuw"), this);
    DeleteButton = CommandButton(QStringLiteral("&Verwijder"), this);
    PrintButton = CommandButton(QStringLiteral("Af&drukken"), this);
    BitBtn3 = CommandButton(QStringLiteral("&Help"), this);
    CloseButton = CommandButton(QStringLiteral("&Afsluiten"), this);
    connect(EditButton, &QPushButton::clicked, this, &TBrWordListMapsForm::EditButtonClick);
    connect(NewRecordButton, &QPushButton::clicked, this,
            &TBrWordListMapsForm::NewRecordButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TBrWordListMapsForm::DeleteButtonClick);
    connect(PrintButton, &QPushButton::clicked, this, &TBrWordListMapsForm::PrintButtonClick);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OpenManual(); });
    connect(CloseButton, &QPushButton::clicked, this, &TBrWordListMapsForm::reject);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {EditButton, NewRecordButton, DeleteButton, PrintButton})
        buttons->addWidget(button);
    // The stretch sets Help and Close at the bottom, apart from the commands that work on a map.
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    buttons->addWidget(CloseButton);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GroupsGrid, 1);
    layout->addLayout(moveColumn(MoveUpButton, MoveDownButton));
    layout->addLayout(buttons);
    resize(480, 400);
}

// Stores the last map however the dialog was ended. Letting an exception out of a destructor would
// terminate the program, hence the catch.
TBrWordListMapsForm::~TBrWordListMapsForm() {
    try {
        model_.StoreLast();
    } catch (const std::exception&) {
        // The pending edit was refused; the last map is remembered without it.
    }
}

// The || is tested from left to right: the pending edit is posted first, and hasMaps is asked
// after a successful post.
void TBrWordListMapsForm::EditButtonClick() {
    if (!db::tryChange([this] { PostPending(model_.WordListMaps()); }) || !model_.hasMaps())
        return;
    // Kept in locals for the title, for setGroupNo and for the comparison after the refresh, when
    // the current record may have changed.
    const int remembered = model_.WordListMapNo();
    const QString name = model_.WordListMaps()[QStringLiteral("Name")].asString();
    {
        // Lives in its own block, so the dialog and its model are gone before the map table is
        // read again.
        TBrWordListsForm lists(session_, this);
        PlaceBelowOwner(&lists, this);
        // A provisional title: setGroupNo overwrites it when the map has lists, so this call must
        // stay in front of that one.
        lists.setWindowTitle(QStringLiteral("Sommenmap '") + name + u'\'');
        lists.setGroupNo(remembered);
        lists.exec();
    }
    // Runs after the lists dialog has closed, whatever its outcome, since exec's result is not
    // looked at.
    db::tryChange([&] {
        model_.WordListMaps().refresh();
        // Another number means that the opened map is no longer the current one; the selection
        // then starts again at the first record.
        if (model_.WordListMapNo() != remembered)
            model_.WordListMaps().first();
    });
}

// Typing starts in the new row just when NewMap succeeded, so a refusal does not open the editor
// on an existing name.
void TBrWordListMapsForm::NewRecordButtonClick() {
    if (db::tryChange([this] { model_.NewMap(); }))
        editNewName(GroupsGrid);
}

void TBrWordListMapsForm::DeleteButtonClick() {
    db::tryChange([this] { model_.DeleteMap(); });
}

// The date for the print comes from currentClock(). If collecting the lines fails, tryChange
// returns false and no print job is started.
void TBrWordListMapsForm::PrintButtonClick() {
    QStringList lines;
    if (db::tryChange([&] { lines = model_.PrintLines(currentClock().now().date()); }))
        print::PrintLines(lines, model_.PrintTitle());
}

// The base class closes the dialog after a successful post; otherwise the user stays in the record
// that was refused.
void TBrWordListMapsForm::reject() {
    if (db::tryChange([this] { PostPending(model_.WordListMaps()); }))
        QDialog::reject();
}

// --- lists -----------------------------------------------------------------------------

TBrWordListsForm::TBrWordListsForm(QWidget* parent)
    : TBrWordListsForm(db::defaultSession(), parent) {
}

// The dialog keeps no session of its own: the database it yields goes straight to the model. No
// map is chosen yet; that is left to setGroupNo.
TBrWordListsForm::TBrWordListsForm(db::Session& session, QWidget* parent)
    : QDialog(parent),
      model_(session.database(kProductAlias), [this] { return SingleUserOf(this); }) {
    setWindowTitle(QStringLiteral("Sommenlijsten"));
    db::Table& lists = model_.WordLists();
    DBGrid3 = namesGrid(lists, QStringLiteral("Sommenlijsten"), this);
    DBGrid3->setTagField(QStringLiteral("Tag"));
    // Column 0 is the name column from namesGrid. The grid as parent sees to deletion, since the
    // view does not own its delegates.
    DBGrid3->setItemDelegateForColumn(0, new ListNameDelegate(DBGrid3));
    DBGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    // The three entries differ just in the number passed on: 1, 2 and 3 for main heading,
    // subheading and sum list.
    PopupMenu1->addAction(QStringLiteral("Invoegen &hoofdkop"), this, [this] { InsertClick(1); });
    PopupMenu1->addAction(QStringLiteral("Invoegen &subkop"), this, [this] { InsertClick(2); });
    PopupMenu1->addAction(QStringLiteral("Invoegen sommen&lijst"), this,
                          [this] { InsertClick(3); });
    // The point is relative to the viewport, which lies below the grid's header; mapping it
    // through the grid would put the menu too high.
    connect(DBGrid3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->exec(DBGrid3->viewport()->mapToGlobal(at)); });
    DBMemo1 = new db::DbMemo(this);
    DBMemo1->bind(&lists, QStringLiteral("Lines"));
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
    top->addLayout(moveColumn(MoveUpButton, MoveDownButton));
    top->addWidget(DBMemo1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(720, 440);

    // Connected at the end of the constructor, when the widgets exist; setGroupNo makes the first
    // explicit call to dataChanged.
    connect(&lists, &db::Table::currentChanged, this, &TBrWordListsForm::dataChanged);
    connect(&lists, &db::Table::viewChanged, this, &TBrWordListsForm::dataChanged);
}

// Choosing the map comes first, as RestoreLast works within it. Call this before exec, as
// EditButtonClick does.
void TBrWordListsForm::setGroupNo(int number) {
    model_.setGroupNo(number);
    model_.RestoreLast();
    dataChanged();
}

// The caption is asked for when there is a list to describe; for an empty map the title is left as
// it was.
void TBrWordListsForm::dataChanged() {
    if (model_.hasLists())
        setWindowTitle(model_.CaptionText());
}

// As with a new map, the name is opened for typing after a successful insertion.
void TBrWordListsForm::NewRecordButtonClick() {
    if (db::tryChange([this] { model_.NewList(); }))
        editNewName(DBGrid3);
}

void TBrWordListsForm::DeleteButtonClick() {
    db::tryChange([this] { model_.DeleteList(); });
}

// Called from the context menu with 1, 2 or 3. The grid gets the focus back after a refusal too.
void TBrWordListsForm::InsertClick(int itemTag) {
    db::tryChange([&] { model_.Insert(itemTag); });
    DBGrid3->setFocus();
}

// A refused pending edit returns here, before the file dialog appears, so the import does not
// start on top of it.
void TBrWordListsForm::SpeedButton2Click() {
    if (!db::tryChange([this] { PostPending(model_.WordLists()); }))
        return;
    FileRequest request;
    request.mode = FileRequest::Open;
    request.caption = QStringLiteral("Importeren sommenbestanden");
    request.directory = MainDir();
    request.filter = QStringLiteral("Tekstbestanden (*.txt *.TXT)");
    const QString path = prompter().chooseFile(request);
    // Cancelling the choice gives an empty path, and the lists stay unchanged.
    if (!path.isEmpty())
        db::tryChange([&] { model_.Omwerken(path); });
}

// The dialog closes after StoreLast succeeded; on a failure it stays open with its data.
void TBrWordListsForm::reject() {
    if (db::tryChange([this] { model_.StoreLast(); }))
        QDialog::reject();
}

} // namespace vnt::teacher
