/*
 * Lets the pupil pick an exercise from a list of page numbers and names, in which headings stand
 * out by their font. The rows carry the exercise number, and the helpers SelectRowByNumber and
 * CurrentRowNumber work with that number instead of the row's place. ExercisesOf turns a table
 * into the list the constructor takes, and chosenExerciseNo gives the number of the current row.
 */
#include "pupil/app/PupilPickExerciseForm.h"

#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "pupil/app/RowGrid.h"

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
// Has to differ from kRowNumberRole, since both values are stored on the same item.
constexpr int kTagRole = Qt::UserRole + 2;

// Names of subheadings in bold, of headings in bold and underlined, 2 pixels from the left.
class ExerciseNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call fills the option from the index and would overwrite the font if it came later.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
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
    setWindowTitle(QStringLiteral("Oefening kiezen"));
    resize(460, 420);

    Label1 = new QLabel(QStringLiteral("Kies een oefening."), this);
    lbChoiceCount = new QLabel(
        QStringLiteral("Je mag nog %1 keer kiezen uit deze lijst.").arg(choicesLeft), this);
    lbExerciseMapName = new QLabel(mapName, this);
    QFont bold = lbExerciseMapName->font();
    bold.setBold(true);
    lbExerciseMapName->setFont(bold);

    rows_ = new QStandardItemModel(0, 2, this);
    for (const ExerciseChoice& exercise : exercises) {
        auto* page = new QStandardItem(QString::number(exercise.Page));
        auto* name = new QStandardItem(exercise.Name);
        // The number goes on both cells, so the row can be recognised from either column.
        for (QStandardItem* item : {page, name}) {
            item->setData(exercise.ExerciseNo, kRowNumberRole);
            item->setData(exercise.Tag, kTagRole);
        }
        page->setData(0, kTagRole); // only the name shows the kind of row
        rows_->appendRow({page, name});
    }
    PupilMapsGrid = new QTableView(this);
    PupilMapsGrid->setModel(rows_);
    // A view does not take ownership of its delegate, so the grid is made the parent and deletes
    // it.
    PupilMapsGrid->setItemDelegateForColumn(kNameColumn, new ExerciseNameDelegate(PupilMapsGrid));
    MakeRowGrid(PupilMapsGrid);
    PupilMapsGrid->setColumnWidth(0, 40);
    connect(PupilMapsGrid, &QTableView::doubleClicked, this, &QDialog::accept);

    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setDefault(true);
    btOeps = new QPushButton(QStringLiteral("Oeps"), this);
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

    // The last choice may not be in this list; then the first row is taken. An empty list leaves
    // nothing selected.
    if (!selectExercise(lastChoice) && rows_->rowCount() > 0)
        SelectRow(PupilMapsGrid, rows_->index(0, 0));
}

// Tag 1 gives bold, tag 2 bold and underlined, other values plain. Both properties are set
// outright, so a base font that is already bold turns plain for tag 0.
QFont TPupilPickExerciseForm::NameFont(QFont base, int tag) {
    base.setBold(tag == 1 || tag == 2);
    base.setUnderline(tag == 2);
    return base;
}

QList<ExerciseChoice> TPupilPickExerciseForm::ExercisesOf(db::Table& exercises) {
    return db::readRecords<ExerciseChoice>(exercises, [](db::Table& t) {
        // Filled by position, so the order here has to match that of ExerciseChoice: number, page,
        // name, tag.
        return ExerciseChoice{
            t[QStringLiteral("ExerciseNo")].asInteger(), t[QStringLiteral("Page")].asInteger(),
            t[QStringLiteral("Name")].asString(), t[QStringLiteral("Tag")].asInteger()};
    });
}

int TPupilPickExerciseForm::chosenExerciseNo() const {
    return CurrentRowNumber(PupilMapsGrid);
}

bool TPupilPickExerciseForm::selectExercise(int exerciseNo) {
    return SelectRowByNumber(PupilMapsGrid, exerciseNo);
}

} // namespace vnt::pupil
