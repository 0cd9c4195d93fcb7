/*
 * Lets the teacher manage the exercise maps. The grid and the detail fields are bound to the
 * model's table, so moving through the grid changes the record they show and edit. The buttons
 * call the model inside db::tryChange, and the table's signals bring the button states up to date
 * afterwards. Pending edits are posted before the exercises window opens and before the dialog
 * closes; a refused edit stops either step.
 */
#include "teacher/forms/BrExerciseMapsForm.h"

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
#include "teacher/forms/BrExercisesForm.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/RouteFormParts.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vnt::teacher {

TBrExerciseMapsForm::TBrExerciseMapsForm(QWidget* parent)
    : TBrExerciseMapsForm(db::defaultSession(), parent) {
}

// The model is ready before build(), which binds the widgets to its table. The lambda holds this
// and must not be called after the form is gone.
TBrExerciseMapsForm::TBrExerciseMapsForm(db::Session& session, QWidget* parent)
    : QDialog(parent), session_(session),
      model_(session.database(kProductAlias), [this] { return SingleUserOf(this); }) {
    setWindowTitle(QStringLiteral("Oefeningenmappen"));
    build();
    updateButtons();
}

// An exception that leaves a destructor ends the program, so it is caught here. model_ still
// exists at this point, because members are destroyed after the body.
TBrExerciseMapsForm::~TBrExerciseMapsForm() {
    try {
        model_.StoreLast();
    } catch (const std::exception&) {
        // The pending edit was refused; the last map is remembered without it.
    }
}

void TBrExerciseMapsForm::build() {
    db::Table& maps = model_.ExerciseMaps();
    GroupsGrid = new db::DbGrid(maps, this);
    db::TableModel::Column name;
    name.field = fields::emaps::Name;
    name.title = QStringLiteral("Oefeningenmappen");
    GroupsGrid->setColumns({name});
    GroupsGrid->horizontalHeader()->setStretchLastSection(true);
    GroupsGrid->setMinimumWidth(260);
    HomeAndEndWalkRows(GroupsGrid);
    connect(GroupsGrid, &QAbstractItemView::doubleClicked, this,
            &TBrExerciseMapsForm::EditButtonClick);

    MoveUpButton = MoveButton(true, this);
    MoveDownButton = MoveButton(false, this);
    connect(MoveUpButton, &QToolButton::clicked, this, &TBrExerciseMapsForm::MoveUpButtonClick);
    connect(MoveDownButton, &QToolButton::clicked, this, &TBrExerciseMapsForm::MoveDownButtonClick);
    auto* moves = MoveColumn(MoveUpButton, MoveDownButton);

    DBMemo1 = new RecordMemo(this);
    // Memo, check box and number field share the grid's table, so they follow its current record
    // without code of their own.
    DBMemo1->bind(&maps, fields::emaps::Memo);
    DBCheckBox1 = new db::DbCheckBox(
        QStringLiteral("De leerling kiest zelf uit de beschikbare oefeningen in de map"), this);
    DBCheckBox1->bind(&maps, fields::emaps::UserChoice);
    edMaxChoices = new db::DbLineEdit(this);
    edMaxChoices->bind(&maps, fields::emaps::MaxChoices);
    edMaxChoices->setFixedWidth(50);
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("De leerling mag"), this));
    choices->addWidget(edMaxChoices);
    choices->addWidget(new QLabel(QStringLiteral("keer een oefening kiezen."), this));
    choices->addStretch();
    auto* details = new QGroupBox(QStringLiteral("Details"), this);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(DBMemo1, 1);
    detailsLayout->addWidget(DBCheckBox1);
    detailsLayout->addLayout(choices);

    EditButton = CommandButton(QStringLiteral("&Wijzig..."), this);
    // As the default button it also reacts to Enter, which opens the current map.
    EditButton->setDefault(true);
    NewRecordButton = CommandButton(QStringLiteral("&Nieuw"), this);
    btDelete = CommandButton(QStringLiteral("&Verwijder"), this);
    btImport = CommandButton(QStringLiteral("&Importeren"), this);
    btExport = CommandButton(QStringLiteral("&Exporteren"), this);
    PrintButton = CommandButton(QStringLiteral("Af&drukken"), this);
    BitBtn2 = CommandButton(QStringLiteral("&Help"), this);
    CloseButton = CommandButton(QStringLiteral("&Afsluiten"), this);
    connect(EditButton, &QPushButton::clicked, this, &TBrExerciseMapsForm::EditButtonClick);
    connect(NewRecordButton, &QPushButton::clicked, this,
            &TBrExerciseMapsForm::NewRecordButtonClick);
    connect(btDelete, &QPushButton::clicked, this, &TBrExerciseMapsForm::btDeleteClick);
    connect(btImport, &QPushButton::clicked, this, &TBrExerciseMapsForm::btImportClick);
    connect(btExport, &QPushButton::clicked, this, &TBrExerciseMapsForm::btExportClick);
    connect(PrintButton, &QPushButton::clicked, this, &TBrExerciseMapsForm::PrintButtonClick);
    connect(BitBtn2, &QPushButton::clicked, this, [] { OpenManual(); });
    // The button takes the same way out as Escape, so reject() can first post a pending edit.
    connect(CloseButton, &QPushButton::clicked, this, &TBrExerciseMapsForm::reject);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button :
         {EditButton, NewRecordButton, btDelete, btImport, btExport, PrintButton})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(CloseButton);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GroupsGrid, 2);
    layout->addLayout(moves);
    layout->addWidget(details, 3);
    layout->addLayout(buttons);
    resize(860, 440);

    // These signals replace calls to updateButtons in the separate handlers: after the last map is
    // deleted, for example, the change in the table is what disables the buttons.
    connect(&maps, &db::Table::viewChanged, this, &TBrExerciseMapsForm::updateButtons);
    connect(&maps, &db::Table::stateChanged, this, &TBrExerciseMapsForm::updateButtons);
}

// Only deletion and export are switched off without maps; EditButtonClick does its own check.
void TBrExerciseMapsForm::updateButtons() {
    const bool any = model_.hasMaps();
    btDelete->setEnabled(any);
    btExport->setEnabled(any);
}

// Returns false when a post is refused. The maps go first, so an exception there leaves the
// exercises unposted.
bool TBrExerciseMapsForm::postPending() {
    return db::tryChange([this] {
        PostPending(model_.ExerciseMaps());
        PostPending(model_.Exercises());
    });
}

// A refused edit or an empty list stops here, before the second window opens on the same session.
void TBrExerciseMapsForm::EditButtonClick() {
    if (!postPending() || !model_.hasMaps())
        return;
    // Number and name are taken now, because the current record may have moved by the time the
    // other window closes.
    const int remembered = model_.ExerciseMapNo();
    const QString name = model_.ExerciseMaps()[fields::emaps::Name].asString();
    {
        // The block destroys the exercises window before the tables are refreshed below.
        TBrExercisesForm exercises(session_, this);
        PlaceBelowOwner(&exercises, this);
        exercises.setWindowTitle(QStringLiteral("Oefeningenmap '") + name + u'\'');
        exercises.setExerciseMapNo(remembered);
        exercises.exec();
    }
    db::tryChange([&] {
        model_.ExerciseMaps().refresh();
        // If the refresh does not come back on the remembered map, for example because it no
        // longer exists, the first map becomes current. The exercises are refreshed last, when the
        // current map is settled.
        if (model_.ExerciseMapNo() != remembered)
            model_.ExerciseMaps().first();
        model_.Exercises().refresh();
    });
}

// The name can be typed at once: after the new record is made, the grid opens the cell for
// editing.
void TBrExerciseMapsForm::NewRecordButtonClick() {
    if (!db::tryChange([this] { return model_.NewMap(); }))
        return;
    // NewMap can return without an error and still leave no new record; the Insert state shows
    // that there is one to name.
    if (model_.ExerciseMaps().state() != db::Table::State::Insert)
        return;
    GroupsGrid->setFocus();
    // Without a valid current cell, as in a grid that was empty, the first cell is used.
    const QModelIndex cell = GroupsGrid->currentIndex().isValid()
                                 ? GroupsGrid->currentIndex()
                                 : GroupsGrid->model()->index(0, 0);
    GroupsGrid->edit(cell);
}

void TBrExerciseMapsForm::btDeleteClick() {
    db::tryChange([this] { model_.DeleteMap(); });
}

void TBrExerciseMapsForm::btImportClick() {
    FileRequest request;
    request.mode = FileRequest::Open;
    // Exchange files arrive in the export folder, as the export leaves them there.
    request.directory =
        StartFolderFor(QStringLiteral("vntz"), QDir(MainDir()).filePath(QStringLiteral("export")));
    request.filter = QStringLiteral("Importbestand Vennolt (*.vntz)");
    // A cancelled choice gives an empty path. RememberFolderFor receives it as well, so it must
    // accept an empty path; the import itself is skipped.
    const QString path = prompter().chooseFile(request);
    RememberFolderFor(QStringLiteral("vntz"), path);
    if (!path.isEmpty())
        db::tryChange([&] { model_.Import(path); });
}

void TBrExerciseMapsForm::btExportClick() {
    db::tryChange([this] { model_.Export(MainDir()); });
}

// The lines are collected first and printed outside tryChange, so a failed read prints nothing.
void TBrExerciseMapsForm::PrintButtonClick() {
    QStringList lines;
    if (!db::tryChange([&] { lines = model_.PrintLines(currentClock().now().date()); }))
        return;
    print::PrintLines(lines, model_.PrintTitle());
}

void TBrExerciseMapsForm::MoveUpButtonClick() {
    db::tryChange([this] { model_.MoveUp(); });
}

void TBrExerciseMapsForm::MoveDownButtonClick() {
    db::tryChange([this] { model_.MoveDown(); });
}

// Escape, the close button of the window and "Afsluiten" all come through here. When the pending
// edit is refused the dialog stays open, so the input can be corrected.
void TBrExerciseMapsForm::reject() {
    if (postPending())
        QDialog::reject();
}

} // namespace vnt::teacher
