/*
 * Shows a list of exercises handed in by the caller and gives back the number of the one under the
 * cursor. The constructor copies the list into an item model, with the exercise number and the
 * kind of row stored beside the visible text. The delegate turns the kind into a font, and the
 * number is what the choice is read from and searched by. The caller reads the choice after the
 * dialog is accepted, so no table is touched here.
 */
#include "pupil/forms/PupilPickExerciseForm.h"

#include "platform/dbwidgets/DbGrid.h"
#include "pupil/presentation/PupilTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace vnt::pupil {

namespace {
// Numbered above Qt::UserRole so they do not collide with the roles Qt uses for text, font and the
// like.
constexpr int kRowNumberRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;

// Moves the current index and the highlighted row together. chosenExerciseNo reads the current
// index, so highlighting alone would leave the answer behind.
void selectRow(QTableView* grid, const QModelIndex& index) {
    grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
}

// Names of subheadings in bold, of headings in bold and underlined, 2 pixels from the left.
class ExerciseNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base call must come first: it fills the option from the model and would overwrite a
        // font set earlier.
        QStyledItemDelegate::initStyleOption(option, index);
        option->font = TPupilPickExerciseForm::NameFont(option->font, index.data(kTagRole).toInt());
        option->rect.adjust(2, 0, 0, 0);
    }
};
} // namespace

TPupilPickExerciseForm::TPupilPickExerciseForm(int choicesLeft, const QString& mapName,
                                               const QList<ExerciseChoice>& exercises,
                                               int lastChoice, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(kExercisePickerCaption);
    resize(460, 420);

    Label1 = new QLabel(kExercisePickerLabel, this);
    lbChoiceCount = new QLabel(ChoicesLeftText(choicesLeft), this);
    lbExerciseMapName = new QLabel(mapName, this);
    QFont bold = lbExerciseMapName->font();
    bold.setBold(true);
    lbExerciseMapName->setFont(bold);

    rows_ = new QStandardItemModel(0, 2, this);
    for (const ExerciseChoice& exercise : exercises) {
        auto* page = new QStandardItem(QString::number(exercise.Page));
        auto* name = new QStandardItem(exercise.Name);
        for (QStandardItem* item : {page, name}) {
            item->setData(exercise.ExerciseNo, kRowNumberRole);
            item->setData(exercise.Tag, kTagRole);
        }
        page->setData(0, kTagRole); // only the name shows the kind of row
        // The model takes ownership of both items here.
        rows_->appendRow({page, name});
    }
    PupilMapsGrid = new QTableView(this);
    PupilMapsGrid->setModel(rows_);
    PupilMapsGrid->setItemDelegateForColumn(kNameColumn, new ExerciseNameDelegate(PupilMapsGrid));
    // A pick list, as the data grids show theirs.
    PupilMapsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PupilMapsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    PupilMapsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PupilMapsGrid->horizontalHeader()->hide();
    PupilMapsGrid->horizontalHeader()->setStretchLastSection(true);
    PupilMapsGrid->verticalHeader()->hide();
    PupilMapsGrid->setColumnWidth(0, 40);
    connect(PupilMapsGrid, &QTableView::doubleClicked, this, &QDialog::accept);

    btOk = new QPushButton(kOkButtonText, this);
    btOk->setDefault(true);
    btOeps = new QPushButton(kOepsButtonText, this);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btOeps, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOk);
    buttons->addWidget(btOeps);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(lbChoiceCount);
    layout->addWidget(lbExerciseMapName);
    layout->addWidget(PupilMapsGrid);
    layout->addLayout(buttons);

    // The previous choice is put under the cursor again. When it is not in the list the first row
    // is taken, and with an empty list there is no current row, so chosenExerciseNo gives 0. This
    // comes after setModel because the selection model belongs to the model that was set.
    if (!selectExercise(lastChoice) && rows_->rowCount() > 0)
        selectRow(PupilMapsGrid, rows_->index(0, 0));
}

// Uses the data grids' own rule, so a change of heading style there shows up here too.
QFont TPupilPickExerciseForm::NameFont(QFont base, int tag) {
    return db::TagDelegate::fontForTag(std::move(base), tag);
}

int TPupilPickExerciseForm::chosenExerciseNo() const {
    const QModelIndex index = PupilMapsGrid->selectionModel()->currentIndex();
    // The current cell may be in either column, so the number is read from the first column of its
    // row.
    return index.isValid() ? index.siblingAtColumn(0).data(kRowNumberRole).toInt() : 0;
}

// The first row with this number wins. When none has it, the cursor stays where it was.
bool TPupilPickExerciseForm::selectExercise(int exerciseNo) {
    for (int row = 0; row < rows_->rowCount(); ++row) {
        const QModelIndex index = rows_->index(row, 0);
        if (index.data(kRowNumberRole).toInt() == exerciseNo) {
            selectRow(PupilMapsGrid, index);
            return true;
        }
    }
    return false;
}

} // namespace vnt::pupil
