/*
 * Shows the exercise maps and the exercises side by side and opens a worksheet for the chosen
 * exercise. The model supplies both tables, and changes in the exercise table switch the worksheet
 * button on or off. The button and a double click in either grid lead to the same handler, which
 * builds a plan and passes it to ShowWorksheetPlan. The dialog starts at the map and exercise last
 * stored in CFG.
 */
#include "teacher/forms/SheetByTeacherOnLevelForm.h"

#include "common/sheets/presentation/SheetFile.h"
#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/ui/TitleFont.h"
#include "teacher/forms/PickExerciseForm.h"
#include "teacher/forms/SheetByTeacherForm.h"
#include "teacher/presentation/SheetByTeacherModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

TSheetByTeacherOnLevelForm::TSheetByTeacherOnLevelForm(db::Session& session, QWidget* parent)
    : QDialog(parent), session_(session), model_(session) {
    setObjectName(QStringLiteral("SheetByTeacherOnLevelForm"));
    setWindowTitle(QStringLiteral("Afdrukken werkblad"));
    auto* title = new QLabel(QStringLiteral("Oefeningenmappen"), this);
    title->setFont(TitleFont(title->font(), TitleSize::times(1.3)));

    GroupsGrid = new db::DbGrid(model_.ExerciseMaps(), this);
    db::TableModel::Column mapName;
    mapName.field = fields::emaps::Name;
    mapName.title = QStringLiteral("Naam");
    GroupsGrid->setColumns({mapName});
    GroupsGrid->setReadOnly(true);
    GroupsGrid->setRowSelect(true);
    GroupsGrid->verticalHeader()->hide();
    GroupsGrid->horizontalHeader()->setStretchLastSection(true);

    DBGrid2 = new db::DbGrid(model_.Exercises(), this);
    DBGrid2->setColumns(ExerciseGridColumns(QStringLiteral("Naam")));
    DBGrid2->setTagField(fields::exer::Tag);
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->verticalHeader()->hide();
    DBGrid2->setColumnWidth(0, 44);
    DBGrid2->horizontalHeader()->setStretchLastSection(true);

    // Puts a label above a grid and makes the grid its buddy, so the label's Alt key moves the
    // focus there. The grid takes all the spare height.
    const auto labelled = [this](const QString& text, QWidget* grid) {
        auto* box = new QVBoxLayout;
        auto* label = new QLabel(text, this);
        label->setBuddy(grid);
        box->addWidget(label);
        box->addWidget(grid, 1);
        return box;
    };
    auto* grids = new QHBoxLayout;
    // The stretch factors 2 and 3 give the maps about two fifths of the width and the exercises
    // three fifths.
    grids->addLayout(labelled(QStringLiteral("&Oefeningenmappen:"), GroupsGrid), 2);
    grids->addLayout(labelled(QStringLiteral("&Oefeningen:"), DBGrid2), 3);

    btWerkblad = new QPushButton(QStringLiteral("&Werkblad..."), this);
    CloseButton = new QPushButton(QStringLiteral("&Afsluiten"), this);
    connect(btWerkblad, &QPushButton::clicked, this, &TSheetByTeacherOnLevelForm::btWerkbladClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(GroupsGrid, &QAbstractItemView::doubleClicked, this,
            &TSheetByTeacherOnLevelForm::btWerkbladClick);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this,
            &TSheetByTeacherOnLevelForm::btWerkbladClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btWerkblad);
    buttons->addStretch();
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    resize(680, 480);

    // Connected before the last place is restored, so changes made by the restore are noticed too.
    connect(&model_.Exercises(), &db::Table::currentChanged, this,
            &TSheetByTeacherOnLevelForm::exercisesChanged);
    connect(&model_.Exercises(), &db::Table::viewChanged, this,
            &TSheetByTeacherOnLevelForm::exercisesChanged);
    db::reportingDbErrors([this] {
        model_.setExerciseMapNo(CFG.LastExerciseMap);
        model_.setExerciseNo(CFG.LastExercise);
    });
    // Needed when the restore fails or changes nothing: without a signal the button would keep its
    // initial enabled state.
    exercisesChanged();
}

TSheetByTeacherOnLevelForm::~TSheetByTeacherOnLevelForm() {
    // model_ is destroyed after this body, and its table must not call exercisesChanged by then.
    disconnect(&model_.Exercises(), nullptr, this, nullptr);
}

void TSheetByTeacherOnLevelForm::exercisesChanged() {
    bool exercise = false;
    db::reportingDbErrors([&] {
        const db::Table& exercises = model_.Exercises();
        // Only a row whose Tag is 0 counts as an exercise. The empty test comes first, so no field
        // is read without a row. A failed read leaves the flag false and the button disabled.
        exercise = !exercises.isEmpty() && exercises[fields::exer::Tag].asInteger() == 0;
    });
    btWerkblad->setEnabled(exercise);
}

void TSheetByTeacherOnLevelForm::btWerkbladClick() {
    // Double clicks in the grids arrive here whatever the button's state, so a row that does not
    // count as an exercise is stopped at this point.
    if (!btWerkblad->isEnabled())
        return;
    // Declared outside the guarded read because the sheet form still uses it afterwards; it lives
    // until that form has closed.
    const sheets::SheetHandOver handOver;
    WorksheetPlan plan;
    int exerciseNo = 0;
    const bool read = db::reportingDbErrors([&] {
        exerciseNo = model_.ExerciseNo();
        if (exerciseNo != 0)
            plan = ExerciseWorksheetPlan(session_, exerciseNo, handOver);
    });
    // An exercise number of 0 opens nothing. The empty last argument leaves the footer without a
    // name.
    if (read && exerciseNo != 0)
        ShowWorksheetPlan(this, plan, handOver, {});
}

} // namespace vnt::teacher
