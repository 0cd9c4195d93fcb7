/*
 * Shows the groups of the start screen's model in a one-column list and lets one be chosen. Each
 * row carries its group number under kGroupNoRole, so rows are found and read by number and not by
 * name. When the current row changes, rowChosen moves the model to that group at once, before OK
 * is pressed.
 */
#include "pupil/app/PickPupilMapForm.h"

#include "pupil/app/StartScreenModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vnt::pupil {

namespace {
constexpr int kGroupNoRole = Qt::UserRole + 1;
}

TPickPupilMapForm::TPickPupilMapForm(StartScreenModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Openen groep"));
    setFixedSize(300, 340);

    Label1 = new QLabel(QStringLiteral("Kies een andere groep."), this);
    groups_ = new QStandardItemModel(0, 1, this);
    grid = new QTableView(this);
    grid->setModel(groups_);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();

    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setDefault(true);
    btCancel = new QPushButton(QStringLiteral("Annuleren"), this);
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
        // appendRow hands the item over to groups_, which deletes it.
        auto* item = new QStandardItem(group.Name);
        item->setData(group.PupilMapNo, kGroupNoRole);
        groups_->appendRow(item);
    }
    selectGroup(current);
    // Connected after selectGroup, so marking the current group does not make the model search for
    // it again. setModel has to come earlier too, as it gives the grid a new selection model.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TPickPupilMapForm::rowChosen);
}

int TPickPupilMapForm::chosenGroupNo() const {
    const QModelIndex index = grid->selectionModel()->currentIndex();
    // 0 stands for no current row, and rowChosen takes it as nothing to do.
    return index.isValid() ? index.data(kGroupNoRole).toInt() : 0;
}

// Makes the row with this number current as well as selected, because chosenGroupNo reads the
// current index. An unknown number returns false and leaves the selection alone.
bool TPickPupilMapForm::selectGroup(int pupilMapNo) {
    for (int row = 0; row < groups_->rowCount(); ++row) {
        if (groups_->index(row, 0).data(kGroupNoRole).toInt() == pupilMapNo) {
            grid->selectionModel()->setCurrentIndex(groups_->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
            return true;
        }
    }
    return false;
}

void TPickPupilMapForm::rowChosen() {
    if (const int groupNo = chosenGroupNo())
        model_.locateGroup(groupNo);
}

} // namespace vnt::pupil
