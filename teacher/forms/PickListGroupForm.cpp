/*
 * Gives several pupils of one group the same exercise. The grid's selection is the list of pupils,
 * and the model turns its row numbers into pupil numbers; the exercise comes from a second dialog
 * and is kept in the model, with its names shown in two read-only fields. On OK, done() looks at
 * both halves and refuses to close while GroupPickRefusal() returns a text. The caller reads the
 * pupils and the model afterwards.
 */
#include "teacher/forms/PickListGroupForm.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/printwidgets/PrintDialog.h"
#include "platform/printwidgets/PrintJobs.h"
#include "teacher/forms/PickExerciseForm.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/PupilSettingsParts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace vnt::teacher {

TPickListGroupForm::TPickListGroupForm(db::Session& session, int pupilMapNo, QWidget* parent)
    : QDialog(parent), session_(session), model_(session, pupilMapNo) {
    setWindowTitle(QStringLiteral("Leerlingen"));
    grPupils = new db::DbGrid(model_.Pupils(), this);
    grPupils->setColumns({Col(fields::pupils::FullName, QStringLiteral("Leerlingen"))});
    grPupils->setReadOnly(true);
    grPupils->setRowSelect(true);
    // Extended selection lets Ctrl and Shift add rows to the selection; with single selection a
    // second click would replace the first pupil.
    grPupils->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grPupils->horizontalHeader()->setStretchLastSection(true);
    connect(grPupils, &QAbstractItemView::clicked, this, &TPickListGroupForm::updateCount);
    // selectionChanged also covers the keyboard and selectAll(). A click may run updateCount()
    // twice, which does no more than write the same text again. The connection is to the selection
    // model the grid has now, so giving the grid another model later would cut it off.
    connect(grPupils->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TPickListGroupForm::updateCount);

    auto* memo = new QLabel(
        QStringLiteral(
            "Klik de leerlingen aan die dezelfde oefening krijgen (houd de CTRL-toets "
            "ingedrukt om er meer te kiezen, of klik op Alles). Kies daarna de oefening."),
        this);
    memo->setWordWrap(true);
    lbCountSelected = new QLabel(this);
    auto* all = new QPushButton(QStringLiteral("Alles"), this);
    connect(all, &QPushButton::clicked, this, &TPickListGroupForm::selectAll);
    edWordListMap = new QLineEdit(this);
    edWordListMap->setReadOnly(true);
    edWordList = new QLineEdit(this);
    edWordList->setReadOnly(true);
    btPick = new QPushButton(QStringLiteral("Kies oefening..."), this);
    btPick->setToolTip(QStringLiteral("Kies oefening..."));
    connect(btPick, &QPushButton::clicked, this, &TPickListGroupForm::pickExercise);

    auto* choice = new QFormLayout;
    choice->addRow(QStringLiteral("Oefeningenmap:"), edWordListMap);
    choice->addRow(QStringLiteral("Oefening:"), edWordList);
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setDefault(true);
    // The flag must be set before accept(), because accept() calls done() at once and done() reads
    // it there.
    connect(btOK, &QPushButton::clicked, this, [this] {
        okPressed_ = true;
        accept();
    });
    auto* cancel = new QPushButton(QStringLiteral("Annuleren"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(cancel);
    buttons->addWidget(HelpButton(this));

    auto* right = new QVBoxLayout;
    right->addWidget(memo);
    right->addLayout(choice);
    right->addWidget(btPick, 0, Qt::AlignLeft);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(grPupils, 1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(lbCountSelected, 1);
    countRow->addWidget(all);
    left->addLayout(countRow);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // The form opens with no pupil selected. The explicit updateCount() is needed because clearing
    // an already empty selection sends no signal, which would leave the label without text.
    grPupils->clearSelection();
    updateCount();
    resize(720, 420);
}

// Works on the live selection, so the result changes when the teacher clicks on. The rows are
// positions in the grid and mean nothing outside it; pupilNosOfRows() translates them before they
// leave the form.
QList<int> TPickListGroupForm::selectedPupils() const {
    QList<int> rows;
    for (const QModelIndex& index : grPupils->selectionModel()->selectedRows())
        rows << index.row();
    return model_.pupilNosOfRows(rows);
}

void TPickListGroupForm::selectAll() {
    if (model_.Pupils().isEmpty())
        return;
    grPupils->selectAll();
    updateCount();
}

void TPickListGroupForm::updateCount() {
    // selectedRows() gives one index for a row that is selected as a whole, so the count is in
    // pupils and not in cells.
    lbCountSelected->setText(SelectedCountText(grPupils->selectionModel()->selectedRows().size()));
}

// Starts the picker at the last map and exercise from CFG, not at the choice already shown in this
// form. Cancelling returns before chooseExercise(), so an earlier choice stays as it was. The
// picker lives on the stack, and its two numbers are read before it goes.
void TPickListGroupForm::pickExercise() {
    TPickExerciseForm picker(session_, this);
    picker.setExerciseMapNo(CFG.LastExerciseMap);
    picker.setExerciseNo(CFG.LastExercise);
    if (picker.exec() != QDialog::Accepted)
        return;
    chooseExercise(picker.ExerciseMapNo(), picker.ExerciseNo());
}

void TPickListGroupForm::chooseExercise(int exerciseMapNo, int exerciseNo) {
    // The model must choose first, since mapText() and exerciseText() below are read from it.
    model_.choose(exerciseMapNo, exerciseNo);
    // A name longer than its field shows its beginning, and whole as the field's tip.
    for (auto [edit, text] : {std::pair{edWordListMap, model_.mapText()},
                              std::pair{edWordList, model_.exerciseText()}}) {
        edit->setText(text);
        // setText() leaves the cursor at the end, which scrolls a long name to its tail; position
        // 0 brings the beginning back into view.
        edit->setCursorPosition(0);
        edit->setToolTip(text);
    }
}

// The checks apply to an OK that came through btOK. Other results, and an accept() called from
// code without the flag, close the form directly.
void TPickListGroupForm::done(int result) {
    if (result == QDialog::Accepted && okPressed_) {
        // Cleared before the checks, so a refused OK leaves no flag behind and the next press
        // starts afresh.
        okPressed_ = false;
        // Both names must be filled in to count as a choice. With three pupils selected and no
        // exercise picked, chosen is false and the refusal is asked with false and 3.
        const bool chosen = !edWordListMap->text().isEmpty() && !edWordList->text().isEmpty();
        if (auto refusal = GroupPickRefusal(chosen, selectedPupils().size())) {
            messageDlg(*refusal, MessageKind::Error, Button::Ok);
            return;
        }
    }
    QDialog::done(result);
}

// ---------------------------------------------------------------- repeat stretch

} // namespace vnt::teacher
