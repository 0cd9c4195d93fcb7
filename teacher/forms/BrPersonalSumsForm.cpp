/*
 * Lists the sums that the chosen pupil often gets wrong and lets the teacher print or clear them.
 * They are kept as a memo in the pupil's settings row, and BuildPersonalSumsView() turns that memo
 * and today's date into rows. Each change in the pupils table runs pupilChanged(), which fills the
 * grid again. The last group and pupil come from CFG when the form opens and go back to it when
 * the form is destroyed.
 */
#include "teacher/forms/BrPersonalSumsForm.h"

#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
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

TBrPersonalSumsForm::TBrPersonalSumsForm(db::Session& session, QWidget* parent)
    : TPupilBrowseForm(session, QStringLiteral("Moeilijke sommen"),
                       QStringLiteral("Overzicht moeilijke sommen"), parent) {
    // Not bound to a table, unlike the database grids: it starts without rows and shows only what
    // pupilChanged() puts in.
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
    // place() takes a single widget for this side, so grid and explanation share one. Its margins
    // are 0, so that they don't add to those of the form.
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

    connect(&choice_.tbPupils(), &db::Table::currentChanged, this,
            &TBrPersonalSumsForm::pupilChanged);
    connect(&choice_.tbPupils(), &db::Table::viewChanged, this, &TBrPersonalSumsForm::pupilChanged);
    // Returns to the pupil of last time. The call after it fills the grid even when locate() fails
    // or moves nothing, since no signal may come then.
    db::reportingDbErrors([this] { choice_.locate(CFG.LastPupilMap, CFG.LastPupil); });
    pupilChanged();
}

TBrPersonalSumsForm::~TBrPersonalSumsForm() {
    // The order counts: storePlace() only changes CFG in memory, and WriteCFG() after it saves the
    // new place.
    storePlace();
    WriteCFG();
    // The grids' tables belong to the base form and announce their closing after this
    // part of the form is gone: they must not reach its handlers any more.
    disconnect(&choice_.tbPupils(), nullptr, this, nullptr);
}

void TBrPersonalSumsForm::storePlace() {
    db::reportingDbErrors([this] {
        // 0 means nothing is chosen and leaves the earlier value. With group 3 and no pupil,
        // LastPupilMap becomes 3 while LastPupil stays as it was.
        if (const int group = choice_.groupNo())
            CFG.LastPupilMap = group;
        if (const int pupil = choice_.pupilNo())
            CFG.LastPupil = pupil;
    });
}

void TBrPersonalSumsForm::pupilChanged() {
    // The view starts empty, so after an error, or for a pupil without settings, the sums of the
    // previous pupil disappear and don't stay under the wrong name.
    PersonalSumsView view;
    bool hasSettings = false;
    db::reportingDbErrors([&] {
        db::Table& settings = choice_.tbPupilSettings();
        hasSettings = choice_.pupilNo() != 0 && !settings.isEmpty();
        if (hasSettings)
            view = BuildPersonalSumsView(settings[fields::psettings::PersonalSums].asMemo(),
                                         currentClock().now().date());
    });
    // Rows beyond the new count are removed with their cells. In the remaining rows setItem()
    // replaces the old cell and deletes it, because the table owns its items.
    sg->setRowCount(int(view.rows.size()));
    for (int row = 0; row < view.rows.size(); ++row) {
        const PersonalSumRow& sum = view.rows[row];
        sg->setItem(row, 0, new QTableWidgetItem(sum.sum));
        auto* errors = new QTableWidgetItem(QString::number(sum.errors));
        errors->setTextAlignment(Qt::AlignCenter);
        sg->setItem(row, 1, errors);
        sg->setItem(row, 2, new QTableWidgetItem(sum.answers));
    }
    const bool enabled = PersonalSumsButtonsEnabled(view, hasSettings);
    PrintButton->setEnabled(enabled);
    DeleteButton->setEnabled(enabled);
}

void TBrPersonalSumsForm::PrintButtonClick() {
    db::reportingDbErrors([this] {
        db::Table& settings = choice_.tbPupilSettings();
        if (settings.isEmpty())
            return;
        const QString name = choice_.tbPupils()[fields::pupils::FullName].asString().trimmed();
        // Built again from the memo instead of read from the grid, so the print follows the stored
        // sums and the date of printing.
        const PersonalSumsView view = BuildPersonalSumsView(
            settings[fields::psettings::PersonalSums].asMemo(), currentClock().now().date());
        print::PrintLines(PersonalSumsPrintLines(name, view), PersonalSumsPrintTitle(name));
    });
}

void TBrPersonalSumsForm::DeleteButtonClick() {
    db::reportingDbErrors([this] {
        db::Table& settings = choice_.tbPupilSettings();
        if (settings.isEmpty())
            return;
        // Checked before the question, so the teacher doesn't confirm something that can't be done
        // while the row is locked.
        if (settings.isRecordLocked()) {
            messageDlg(kPupilBusyText, MessageKind::Information, Button::Ok);
            return;
        }
        if (settings[fields::psettings::PersonalSums].asMemo().isEmpty())
            return;
        const QString name = choice_.tbPupils()[fields::pupils::FullName].asString().trimmed();
        if (messageDlg(ClearPersonalSumsQuestion(name), MessageKind::Confirmation,
                       Button::Yes | Button::No) != Button::Yes)
            return;
        // Set only after the question, so the message box keeps the normal pointer. Qt stacks
        // override cursors, so both the normal way out and the catch block restore it once.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            settings.edit();
            // Only this memo is emptied; the settings row stays, with its other fields.
            settings[fields::psettings::PersonalSums].setMemo(QString());
            settings.post();
        } catch (...) {
            // Ends the edit that failed halfway, then passes the exception on to
            // reportingDbErrors().
            if (settings.isEditing())
                settings.cancel();
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    });
    // The form listens to the pupils table, not to the settings, so the cleared list has to be
    // shown by a direct call.
    pupilChanged();
}

} // namespace vnt::teacher
