/*
 * Lets the user pick an exercise map and an exercise in it, with details of the choice shown below
 * the two grids. The widgets are bound to datasets owned by model_, so the form itself copies only
 * the map's description by hand. The model also decides whether the choice is valid when the
 * dialog is accepted. The column layout for exercises is a free function, so other grids can use
 * the same one.
 */
#include "teacher/forms/PickExerciseForm.h"

#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace vnt::teacher {

TPickExerciseForm::TPickExerciseForm(QWidget* parent)
    : TPickExerciseForm(db::defaultSession(), parent) {
}

// The model is constructed before build runs, because build binds the grids and detail fields to
// its datasets.
TPickExerciseForm::TPickExerciseForm(db::Session& session, QWidget* parent)
    : TPickerDialog(parent), model_(session) {
    setWindowTitle(QStringLiteral("Kiezen oefening"));
    build();
}

void TPickExerciseForm::build() {
    DBGrid3 = new db::DbGrid(model_.ExerciseMaps(), this);
    db::TableModel::Column mapName;
    mapName.field = fields::emaps::Name;
    mapName.title = QStringLiteral("Oefenmappen");
    DBGrid3->setColumns({mapName});
    DBGrid3->setReadOnly(true);
    DBGrid3->setRowSelect(true);
    DBGrid3->horizontalHeader()->setStretchLastSection(true);
    DBGrid3->setRowsFitText();

    DBGrid4 = new db::DbGrid(model_.Exercises(), this);
    // The columns must exist before the width is set below: column 0 is the narrow page number,
    // and the name after it takes the remaining space.
    DBGrid4->setColumns(ExerciseGridColumns(QStringLiteral("Oefeningen")));
    DBGrid4->setTagField(fields::exer::Tag);
    DBGrid4->setReadOnly(true);
    DBGrid4->setRowSelect(true);
    DBGrid4->setColumnWidth(0, 44);
    DBGrid4->horizontalHeader()->setStretchLastSection(true);
    DBGrid4->setRowsFitText();

    // The map's description, copied from a hidden memo into a word-wrapping label.
    DBMemo2 = new db::DbMemo(this);
    DBMemo2->bind(&model_.ExerciseMaps(), fields::emaps::Memo);
    DBMemo2->hide();
    Label3 = new QLabel(this);
    Label3->setWordWrap(true);
    // Plain text keeps markup literal: a description containing <b> shows those characters instead
    // of turning bold.
    Label3->setTextFormat(Qt::PlainText);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The memo was bound before the signal is connected, so text it already holds has to be copied
    // once here; later changes arrive through the connection. Label3 is the context object, which
    // ends the connection when the label is destroyed.
    Label3->setText(DBMemo2->toPlainText());
    connect(DBMemo2, &QPlainTextEdit::textChanged, Label3,
            [this] { Label3->setText(DBMemo2->toPlainText()); });
    auto* memoPanel = new QFrame(this);
    memoPanel->setFrameShape(QFrame::StyledPanel);
    memoPanel->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
    // Keeps the panel visible at a steady minimum height when a map has no description.
    memoPanel->setMinimumHeight(56);
    auto* memoLayout = new QVBoxLayout(memoPanel);
    memoLayout->addWidget(Label3);

    // The list's name and lines come from one dataset, and the exercise page's name and picture
    // from another.
    DBText1 = new db::DbText(this);
    DBText1->bind(&model_.Lists(), fields::lists::Name);
    DBText2 = new db::DbText(this);
    DBText2->bind(&model_.Exercisepages(), fields::EXERPAGE::Name);
    DBImage1 = new db::DbImage(this);
    DBImage1->bind(&model_.Exercisepages(), fields::EXERPAGE::Picture);
    DBImage1->setStretch(true);
    DBImage1->setFixedSize(160, 120);
    DBImage1->setFrameShape(QFrame::StyledPanel);
    DBMemo1 = new db::DbMemo(this);
    DBMemo1->bind(&model_.Lists(), fields::lists::Lines);
    // Read only, yet drawn as text to read, not greyed out as a disabled control.
    DBMemo1->link().setReadOnly(true);
    DBMemo1->setFixedHeight(120);

    auto* grids = new QHBoxLayout;
    grids->addWidget(DBGrid3, 2);
    grids->addWidget(DBGrid4, 3);

    auto* details = new QGridLayout;
    details->addWidget(new QLabel(QStringLiteral("Sommenlijst:"), this), 0, 0);
    details->addWidget(DBText1, 0, 1);
    details->addWidget(new QLabel(QStringLiteral("Oefenscherm:"), this), 1, 0);
    details->addWidget(DBText2, 1, 1);
    details->addWidget(DBImage1, 2, 0, 1, 1);
    details->addWidget(DBMemo1, 2, 1);
    details->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids, 1);
    layout->addWidget(memoPanel);
    layout->addLayout(details);
    layout->addLayout(buttonRow());
    resize(640, 560);
}

// The model judges the choice; on a refusal the user gets a warning and false goes back to the
// caller.
bool TPickExerciseForm::acceptChoice() {
    if (model_.acceptChoice())
        return true;
    messageDlg(PickExerciseModel::kNoValidChoiceText, MessageKind::Warning, Button::Ok);
    return false;
}

// The page number comes first and the name second, an order that the width set for column 0 in
// build relies on.
QList<db::TableModel::Column> ExerciseGridColumns(const QString& nameTitle) {
    db::TableModel::Column page;
    page.field = fields::exer::Page;
    page.title = QStringLiteral("Nr.");
    // The tag does not style this column; it is passed to the text function instead, where it
    // helps to determine what is written for the page.
    page.tagStyled = false;
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // An empty or non-numeric value reaches PageText as 0, since toInt yields 0 when it cannot
    // convert.
    page.text = [](const QVariant& value, int tag) {
        return PickExerciseModel::PageText(value.toInt(), tag);
    };
    db::TableModel::Column name;
    name.field = fields::exer::Name;
    name.title = nameTitle;
    return {page, name};
}

} // namespace vnt::teacher
