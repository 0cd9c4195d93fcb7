/*
 * Lets the user open, add, delete, reorder and print the sum-list maps. The constructor ties a
 * grid and buttons to the model's table; from then on the handlers call the model inside
 * db::tryChange, and its result decides whether a follow-up step runs. A pending edit is posted
 * before the lists dialog opens and before this dialog closes, so a refused edit keeps the user at
 * the row concerned. The session is held because the lists dialog has to run on the same one.
 */
#include "teacher/forms/BrWordListMapsForm.h"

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
#include "teacher/forms/BrWordListsForm.h"
#include "teacher/forms/ListNameDelegate.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/RouteFormParts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vnt::teacher {

TBrWordListMapsForm::TBrWordListMapsForm(QWidget* parent)
    : TBrWordListMapsForm(db::defaultSession(), parent) {
}

// The callback given to the model captures the form. That holds because the model is a member and
// so does not outlive it.
TBrWordListMapsForm::TBrWordListMapsForm(db::Session& session, QWidget* parent)
    : QDialog(parent), session_(session),
      model_(session.database(kProductAlias), [this] { return SingleUserOf(this); }) {
    setWindowTitle(QStringLiteral("Sommenmappen"));
    GroupsGrid = NamesGrid(model_.WordListMaps(), QStringLiteral("Sommenmappen"), this);
    connect(GroupsGrid, &QAbstractItemView::doubleClicked, this,
            &TBrWordListMapsForm::EditButtonClick);
    MoveUpButton = MoveButton(true, this);
    MoveDownButton = MoveButton(false, this);
    connect(MoveUpButton, &QToolButton::clicked, this,
            [this] { db::tryChange([this] { model_.MoveUp(); }); });
    connect(MoveDownButton, &QToolButton::clicked, this,
            [this] { db::tryChange([this] { model_.MoveDown(); }); });

    EditButton = CommandButton(QStringLiteral("&Wijzig..."), this);
    // Enter now opens the current map, through the same handler as a double click in the grid.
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
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    buttons->addWidget(CloseButton);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GroupsGrid, 1);
    layout->addLayout(MoveColumn(MoveUpButton, MoveDownButton));
    layout->addLayout(buttons);
    resize(480, 400);
}

// A destructor is noexcept by default, so an exception leaving it would end the program;
// std::exception is therefore stopped here.
TBrWordListMapsForm::~TBrWordListMapsForm() {
    try {
        model_.StoreLast();
    } catch (const std::exception&) {
        // The pending edit was refused; the last map is remembered without it.
    }
}

// Posts first, so that the number and name read below belong to a stored record. A refused post or
// an empty table ends the click.
void TBrWordListMapsForm::EditButtonClick() {
    if (!db::tryChange([this] { PostPending(model_.WordListMaps()); }) || !model_.hasMaps())
        return;
    // Taken before the dialog runs, because the refresh afterwards can leave another record
    // current.
    const int remembered = model_.WordListMapNo();
    const QString name = model_.WordListMaps()[fields::lmaps::Name].asString();
    {
        // The inner block destroys the lists dialog before the map table is refreshed.
        TBrWordListsForm lists(session_, this);
        PlaceBelowOwner(&lists, this);
        // Has to come before setGroupNo, which replaces the title by the model's caption when
        // there are lists. For an empty map this title stays.
        lists.setWindowTitle(QStringLiteral("Sommenmap '") + name + u'\'');
        lists.setGroupNo(remembered);
        lists.exec();
    }
    db::tryChange([&] {
        model_.WordListMaps().refresh();
        // If map 4 was opened and the refresh leaves map 7 current, the selection goes to the
        // first row.
        if (model_.WordListMapNo() != remembered)
            model_.WordListMaps().first();
    });
}

// The name editor opens after a successful insertion; a refusal leaves the grid alone.
void TBrWordListMapsForm::NewRecordButtonClick() {
    if (db::tryChange([this] { model_.NewMap(); }))
        EditNewName(GroupsGrid);
}

void TBrWordListMapsForm::DeleteButtonClick() {
    db::tryChange([this] { model_.DeleteMap(); });
}

// The lines are gathered inside tryChange and printed outside it, so a failure while reading
// prints nothing.
void TBrWordListMapsForm::PrintButtonClick() {
    QStringList lines;
    if (db::tryChange([&] { lines = model_.PrintLines(currentClock().now().date()); }))
        print::PrintLines(lines, model_.PrintTitle());
}

// Escape, the window's close button and CloseButton all arrive here. A refused post leaves the
// dialog open, so that the edit can be corrected.
void TBrWordListMapsForm::reject() {
    if (db::tryChange([this] { PostPending(model_.WordListMaps()); }))
        QDialog::reject();
}

// --- lists -----------------------------------------------------------------------------

} // namespace vnt::teacher
