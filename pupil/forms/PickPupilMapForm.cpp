#include "pupil/forms/PickPupilMapForm.h"

#include "pupil/forms/RowGrid.h"
#include "pupil/presentation/PupilTexts.h"
#include "pupil/presentation/StartScreenModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vnt::pupil {

TPickPupilMapForm::TPickPupilMapForm(StartScreenModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(kGroupPickerCaption);
    setFixedSize(300, 340);

    Label1 = new QLabel(kGroupPickerLabel, this);
    groups_ = new QStandardItemModel(0, 1, this);
    grid = new QTableView(this);
    grid->setModel(groups_);
    MakeRowGrid(grid);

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

    const int current = model_.currentGroupNo();
    for (const GroupEntry& group : model_.groups()) {
        auto* item = new QStandardItem(group.Name);
        item->setData(group.PupilMapNo, kRowNumberRole);
        groups_->appendRow(item);
    }
    selectGroup(current);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TPickPupilMapForm::rowChosen);
}

int TPickPupilMapForm::chosenGroupNo() const {
    return CurrentRowNumber(grid);
}

bool TPickPupilMapForm::selectGroup(int pupilMapNo) {
    return SelectRowByNumber(grid, pupilMapNo);
}

void TPickPupilMapForm::rowChosen() {
    if (const int groupNo = chosenGroupNo())
        model_.locateGroup(groupNo);
}

} // namespace vnt::pupil
