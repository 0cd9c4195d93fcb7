/*
 * Shows the log of the pupil chosen in the base form and lets the teacher delete it after a
 * confirmation. The pupils table of choice_ feeds the log model, whose table fills the grid.
 * Changes in either table run updateButtons(), which asks the model whether there is something to
 * delete.
 */
#include "teacher/forms/BrLogForm.h"

#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/printwidgets/PrintJobs.h"
#include "teacher/forms/PickerDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

namespace vnt::teacher {

TBrLogForm::TBrLogForm(db::Session& session, QWidget* parent)
    : TPupilBrowseForm(session, QStringLiteral("Leerlingen"), QStringLiteral("Logbestand Vennolt"),
                       parent) {
    // Comes first in the body: the base form has made choice_ by now, and the grid and
    // updateButtons() need the model.
    log_ = std::make_unique<BrLogModel>(choice_.tbPupils());
    DBGrid3 = new db::DbGrid(log_->tbLog(), this);
    db::TableModel::Column when;
    when.field = fields::log::Datum;
    when.title = QStringLiteral("Tijd");
    when.displayWidth = 20;
    db::TableModel::Column action;
    action.field = fields::log::Action;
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

    // Connected after btDelete exists, because the handler sets it. The call below gives the
    // button its first state.
    connect(&log_->tbLog(), &db::Table::viewChanged, this, &TBrLogForm::updateButtons);
    connect(&choice_.tbPupils(), &db::Table::currentChanged, this, &TBrLogForm::updateButtons);
    updateButtons();
}

TBrLogForm::~TBrLogForm() {
    // As above: the base form's tables close after this part of the form is gone.
    disconnect(&choice_.tbPupils(), nullptr, this, nullptr);
    // The log's own table goes too once this body ends, so its signals are cut off before that.
    if (log_)
        disconnect(&log_->tbLog(), nullptr, this, nullptr);
}

void TBrLogForm::updateButtons() {
    // Starts as false, so an error while asking leaves the button disabled.
    bool enabled = false;
    db::reportingDbErrors([&] { enabled = log_->canDelete(); });
    btDelete->setEnabled(enabled);
}

void TBrLogForm::btDeleteClick() {
    db::reportingDbErrors([this] {
        log_->deleteAllAfterConfirmation(
            choice_.tbPupils()[fields::pupils::FullName].asString().trimmed());
    });
    // Runs after a declined question or an error as well, so the button matches what is left in
    // the log.
    updateButtons();
}

} // namespace vnt::teacher
