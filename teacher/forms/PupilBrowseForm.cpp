/*
 * Builds the common left side of the pupil browse forms: a grid of groups and a grid of pupils,
 * both on tables of choice_. The constructor makes the grids but no layout. A derived form first
 * creates its own content and buttons and then calls place(), which puts everything together under
 * the heading.
 */
#include "teacher/forms/PupilBrowseForm.h"

#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/printwidgets/PrintJobs.h"
#include "platform/ui/TitleFont.h"
#include "teacher/forms/PickerDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

// Makes a read-only grid with one column that fills the width. The table is taken by reference and
// must outlast the grid's use of it.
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

TPupilBrowseForm::TPupilBrowseForm(db::Session& session, const QString& caption,
                                   const QString& title, QWidget* parent)
    : QDialog(parent), choice_(session), title_(title) {
    setWindowTitle(caption);
    GroupGrid = pickGrid(choice_.tbGroups(), fields::pmaps::Name, QStringLiteral("Groep"), this);
    PupilGrid =
        pickGrid(choice_.tbPupils(), fields::pupils::FullName, QStringLiteral("Leerling"), this);
    GroupGrid->setFixedWidth(170);
    PupilGrid->setFixedWidth(220);
}

// Gives the label a parent but no position; the caller has to add it to a layout.
QLabel* TPupilBrowseForm::heading(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setFont(TitleFont(label->font(), TitleSize::times(1.3)));
    return label;
}

// Meant to be called once, from the derived constructor, as a widget can have one top-level
// layout.
void TPupilBrowseForm::place(QWidget* content, QLayout* buttons) {
    auto* grids = new QHBoxLayout;
    grids->addWidget(GroupGrid);
    grids->addWidget(PupilGrid);
    // The two grids have fixed widths, so the content takes the extra width when the form grows.
    grids->addWidget(content, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading(title_));
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
}

} // namespace vnt::teacher
