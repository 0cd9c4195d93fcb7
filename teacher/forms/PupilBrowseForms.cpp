/*
 * Shows data of one pupil beside a shared pair of group and pupil grids: either the sums often
 * done wrong or the log of actions. Moving to another pupil makes the tables in choice_ send
 * signals, and the forms answer by refilling the sums table or switching their buttons. Database
 * work in the handlers runs inside reportingDbErrors(). The base form owns the pupil tables and
 * outlives the derived part, so both destructors cut their connections first.
 */
#include "teacher/forms/PupilBrowseForms.h"

#include "foundation/Misc.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/printwidgets/PrintJobs.h"
#include "teacher/forms/PickerDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

// The single column stretches over the grid's width, so the fixed widths set by the form decide
// how much of a name is visible.
db::DbGrid* pickGrid(db::Table& table, const QString& field, const QString& title,
                     QWidget* parent) {
    auto* grid = new db::DbGrid(table, parent);
    db::TableModel::Column column;
    column.field = field;
    column.title = title;
    grid->setColumns({column});
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

} // namespace

// choice_ is built in the initializer list, before the body asks it for the two tables.
TPupilBrowseForm::TPupilBrowseForm(db::Session& session, const QString& caption,
                                   const QString& title, QWidget* parent)
    : QDialog(parent), choice_(session), title_(title) {
    setWindowTitle(caption);
    GroupGrid = pickGrid(choice_.tbGroups(), QStringLiteral("Name"), QStringLiteral("Groep"), this);
    PupilGrid =
        pickGrid(choice_.tbPupils(), QStringLiteral("FullName"), QStringLiteral("Leerling"), this);
    GroupGrid->setFixedWidth(170);
    PupilGrid->setFixedWidth(220);
}

QLabel* TPupilBrowseForm::heading(const QString& text) {
    auto* label = new QLabel(text, this);
    QFont font = label->font();
    font.setBold(true);
    // Scales from the label's own size, so the heading follows the application font: 10 points
    // becomes 13.
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    return label;
}

// Sets the form's layout, so a derived constructor calls it once, after its content and buttons
// exist.
void TPupilBrowseForm::place(QWidget* content, QLayout* buttons) {
    auto* grids = new QHBoxLayout;
    grids->addWidget(GroupGrid);
    grids->addWidget(PupilGrid);
    grids->addWidget(content, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading(title_));
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
}

// ---------------------------------------------------------------------------------------

TBrPersonalSumsForm::TBrPersonalSumsForm(db::Session& session, QWidget* parent)
    : TPupilBrowseForm(session, QStringLiteral("Moeilijke sommen"),
                       QStringLiteral("Overzicht moeilijke sommen"), parent) {
    // Starts without rows; pupilChanged() sets the row count for each pupil.
    sg = new QTableWidget(0, 3, this);
    sg->setHorizontalHeaderLabels(
        {QStringLiteral("Som"), QStringLiteral("Aantal fout"), QStringLiteral("Antwoorden")});
    sg->setColumnWidth(0, 120);
    sg->setColumnWidth(1, 90);
    sg->horizontalHeader()->setStretchLastSection(true);
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(20);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setMinimumWidth(460);

    auto* explanation = new QLabel(
        QStringLiteral("Hier staan de sommen die de leerling de laatste vier weken meer dan één "
                       "keer fout had, de som met de meeste fouten bovenaan. Onder "
                       "\"Antwoorden\" staan de foute antwoorden, gescheiden door komma's."),
        this);
    explanation->setWordWrap(true);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(sg, 1);
    rightLayout->addWidget(explanation);

    PrintButton = new QPushButton(QStringLiteral("Af&drukken"), this);
    DeleteButton = new QPushButton(QStringLiteral("&Verwijder"), this);
    btClose = new QPushButton(QStringLiteral("&Afsluiten"), this);
    btHelp = new QPushButton(QStringLiteral("&Help"), this);
    connect(PrintButton, &QPushButton::clicked, this, &TBrPersonalSumsForm::PrintButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TBrPersonalSumsForm::DeleteButtonClick);
    // Closing counts as accept, but the result carries no meaning here: the last place is saved in
    // the destructor, however the form is closed.
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btHelp, &QPushButton::clicked, this, [] { OpenManual(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PrintButton);
    buttons->addWidget(DeleteButton);
    buttons->addStretch();
    buttons->addWidget(btHelp);
    buttons->addWidget(btClose);
    place(right, buttons);
    resize(960, 520);

    // Connected after the table and buttons are made, because pupilChanged() uses them and
    // locate() below may already trigger it.
    connect(&choice_.tbPupils(), &db::Table::currentChanged, this,
            &TBrPersonalSumsForm::pupilChanged);
    connect(&choice_.tbPupils(), &db::Table::viewChanged, this, &TBrPersonalSumsForm::pupilChanged);
    // Returns to the group and pupil that storePlace() kept when the form was last used.
    db::reportingDbErrors([this] { choice_.locate(CFG.LastPupilMap, CFG.LastPupil); });
    // Called by hand as well, since locate() need not cause a signal, for example when it finds
    // nothing to move to.
    pupilChanged();
}

TBrPersonalSumsForm::~TBrPersonalSumsForm() {
    // The tables in choice_ are still alive in this body, as base members are destroyed later. The
    // place has to be stored before WriteCFG(), or the old numbers would be written.
    storePlace();
    WriteCFG();
    // The grids' tables belong to the base form and announce their closing after this
    // part of the form is gone: they must not reach its handlers any more.
    disconnect(&choice_.tbPupils(), nullptr, this, nullptr);
}

void TBrPersonalSumsForm::storePlace() {
    db::reportingDbErrors([this] {
        // Zero stands for no current record and leaves the stored number alone. With group 4
        // current and no pupil in it, LastPupilMap becomes 4 and LastPupil keeps its earlier
        // value.
        if (const int group = choice_.groupNo())
            CFG.LastPupilMap = group;
        if (const int pupil = choice_.pupilNo())
            CFG.LastPupil = pupil;
    });
}

// Rebuilds the whole table for the current pupil. The view starts empty and hasSettings false, so
// without a pupil or settings record the rows of the previous pupil still disappear.
void TBrPersonalSumsForm::pupilChanged() {
    PersonalSumsView view;
    bool hasSettings = false;
    db::reportingDbErrors([&] {
        db::Table& settings = choice_.tbPupilSettings();
        // The pupil number is tested first, so a settings record is not looked at when no pupil is
        // current.
        hasSettings = choice_.pupilNo() != 0 && !settings.isEmpty();
        if (hasSettings)
            view = BuildPersonalSumsView(settings[QStringLiteral("PersonalSums")].asMemo(),
                                         currentClock().now().date());
    });
    // Going from five rows to two deletes the items of the last three. The table owns its items,
    // and setItem() deletes the one it replaces, so the new items below need no clean-up.
    sg->setRowCount(int(view.rows.size()));
    for (int row = 0; row < view.rows.size(); ++row) {
        const PersonalSumRow& sum = view.rows[row];
        sg->setItem(row, 0, new QTableWidgetItem(sum.sum));
        auto* errors = new QTableWidgetItem(QString::number(sum.errors));
        errors->setTextAlignment(Qt::AlignCenter);
        sg->setItem(row, 1, errors);
        sg->setItem(row, 2, new QTableWidgetItem(sum.answers));
    }
    // Printing and deleting share one condition, worked out from the same view that is on screen.
    const bool enabled = PersonalSumsButtonsEnabled(view, hasSettings);
    PrintButton->setEnabled(enabled);
    DeleteButton->setEnabled(enabled);
}

// Builds the view again from the stored memo instead of reading the cells, so the print follows
// the record and the date at the moment of the click.
void TBrPersonalSumsForm::PrintButtonClick() {
    db::reportingDbErrors([this] {
        db::Table& settings = choice_.tbPupilSettings();
        // The handler checks for itself and does not lean on the button state, which was set at
        // the last refresh.
        if (settings.isEmpty())
            return;
        const QString name = choice_.tbPupils()[QStringLiteral("FullName")].asString().trimmed();
        const PersonalSumsView view = BuildPersonalSumsView(
            settings[QStringLiteral("PersonalSums")].asMemo(), currentClock().now().date());
        print::PrintLines(PersonalSumsPrintLines(name, view), PersonalSumsPrintTitle(name));
    });
}

// The checks run from cheap to final: a record must exist, be unlocked and hold something, and
// then the teacher must agree. Each return leaves the lambda and not the method, so the refresh at
// the end still takes place.
void TBrPersonalSumsForm::DeleteButtonClick() {
    db::reportingDbErrors([this] {
        db::Table& settings = choice_.tbPupilSettings();
        if (settings.isEmpty())
            return;
        // Tested before the question, so the teacher is not asked to confirm something that cannot
        // be done now.
        if (settings.isRecordLocked()) {
            messageDlg(kPupilBusyText, MessageKind::Information, Button::Ok);
            return;
        }
        if (settings[QStringLiteral("PersonalSums")].asMemo().isEmpty())
            return;
        const QString name = choice_.tbPupils()[QStringLiteral("FullName")].asString().trimmed();
        if (messageDlg(ClearPersonalSumsQuestion(name), MessageKind::Confirmation,
                       Button::Yes | Button::No) != Button::Yes)
            return;
        // Set after the question, so the message box still has the normal cursor. Qt stacks
        // override cursors, so each way out below has to restore exactly once.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            settings.edit();
            // The empty memo erases the pupil's whole list of sums, not just the rows shown; the
            // settings record itself remains.
            settings[QStringLiteral("PersonalSums")].setMemo(QString());
            settings.post();
        } catch (...) {
            // edit() may be the call that failed, and then there is no edit to cancel. If post()
            // failed, cancel() drops the half-finished change so the record does not stay in edit
            // mode.
            if (settings.isEditing())
                settings.cancel();
            QApplication::restoreOverrideCursor();
            // Passed on so that reportingDbErrors() around this block gets the error after the
            // cursor and record are back in order.
            throw;
        }
        QApplication::restoreOverrideCursor();
    });
    // Reads the record again, so the table and both buttons show the real state after success,
    // refusal or failure.
    pupilChanged();
}

// ---------------------------------------------------------------------------------------

TBrLogForm::TBrLogForm(db::Session& session, QWidget* parent)
    : TPupilBrowseForm(session, QStringLiteral("Leerlingen"), QStringLiteral("Logbestand Vennolt"),
                       parent) {
    // The log model is built on the pupil table of the base form, which exists by now, and must
    // itself exist before the grid below takes its table.
    log_ = std::make_unique<ActionLogModel>(choice_.tbPupils());
    DBGrid3 = new db::DbGrid(log_->tbLog(), this);
    db::TableModel::Column when;
    when.field = QStringLiteral("Datum");
    when.title = QStringLiteral("Tijd");
    // The time column has a width of its own; the action column is last and therefore stretches
    // over what is left.
    when.displayWidth = 20;
    db::TableModel::Column action;
    action.field = QStringLiteral("Action");
    action.title = QStringLiteral("Actie");
    action.displayWidth = 59;
    DBGrid3->setColumns({when, action});
    DBGrid3->setReadOnly(true);
    DBGrid3->setRowSelect(true);
    DBGrid3->verticalHeader()->hide();
    DBGrid3->horizontalHeader()->setStretchLastSection(true);
    DBGrid3->setMinimumWidth(420);

    btDelete = new QPushButton(QStringLiteral("&Verwijder"), this);
    btClose = new QPushButton(QStringLiteral("Afsluiten"), this);
    btHelp = new QPushButton(QStringLiteral("&Help"), this);
    connect(btDelete, &QPushButton::clicked, this, &TBrLogForm::btDeleteClick);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btHelp, &QPushButton::clicked, this, [] { OpenManual(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btDelete);
    buttons->addStretch();
    buttons->addWidget(btHelp);
    buttons->addWidget(btClose);
    place(DBGrid3, buttons);
    resize(920, 480);

    // The buttons depend on the log and on the pupil, so a change in either one checks them again.
    connect(&log_->tbLog(), &db::Table::viewChanged, this, &TBrLogForm::updateButtons);
    connect(&choice_.tbPupils(), &db::Table::currentChanged, this, &TBrLogForm::updateButtons);
    // Sets the first state, as no signal need arrive before the form is shown.
    updateButtons();
}

TBrLogForm::~TBrLogForm() {
    // As above: the base form's tables close after this part of the form is gone.
    disconnect(&choice_.tbPupils(), nullptr, this, nullptr);
    // log_ is destroyed after this body. A signal from its table during that time would bring
    // updateButtons() back to a model that is going away.
    if (log_)
        disconnect(&log_->tbLog(), nullptr, this, nullptr);
}

void TBrLogForm::updateButtons() {
    // Starts at false, so if canDelete() fails with a database error the delete button ends up
    // disabled.
    bool enabled = false;
    db::reportingDbErrors([&] { enabled = log_->canDelete(); });
    btDelete->setEnabled(enabled);
}

void TBrLogForm::btDeleteClick() {
    db::reportingDbErrors([this] {
        // The model asks for confirmation itself; the trimmed name is passed for that purpose, and
        // this form adds no question of its own.
        log_->deleteAllAfterConfirmation(
            choice_.tbPupils()[QStringLiteral("FullName")].asString().trimmed());
    });
    // Runs whether or not anything was deleted, so an emptied log is reflected in the button at
    // once.
    updateButtons();
}

} // namespace vnt::teacher
