/*
 * Lets a group be chosen by moving the groups cursor of the start screen's model itself. The grid
 * is bound to that cursor's table, so the row picked and the model's current group are one and the
 * same, and nothing has to be copied back on OK. OK, a double click and Cancel differ only in the
 * dialog result.
 */
#include "pupil/forms/PickPupilMapForm.h"

#include "platform/dbwidgets/DbGrid.h"
#include "pupil/presentation/PupilTexts.h"
#include "pupil/presentation/StartScreenModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::pupil {

TPickPupilMapForm::TPickPupilMapForm(StartScreenModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(kGroupPickerCaption);
    setFixedSize(300, 340);

    Label1 = new QLabel(kGroupPickerLabel, this);
    grid = new db::DbGrid(model_.tbPupilMaps(), this);
    db::TableModel::Column name;
    name.field = QStringLiteral("Name");
    grid->setColumns({name});
    grid->makePickList();

    btOK = new QPushButton(kOkButtonText, this);
    btOK->setDefault(true);
    btCancel = new QPushButton(kCancelButtonText, this);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid, &QTableView::doubleClicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(grid);
    layout->addLayout(buttons);
}

int TPickPupilMapForm::chosenGroupNo() const {
    return model_.currentGroupNo();
}

// The locate call gives no answer here, so the cursor is read back. Asking for group 7 while the
// cursor ends on group 3 gives false.
bool TPickPupilMapForm::selectGroup(int pupilMapNo) {
    model_.locateGroup(pupilMapNo);
    return model_.currentGroupNo() == pupilMapNo;
}

} // namespace vnt::pupil
