/*
 * Lets the teacher leaf through exercise screens within one type of exercise. The type box tells
 * the model which group to show, and the navigator moves through the model's page table. Name,
 * picture, remark and the availability notice all follow the record that is current in that table.
 * Control also runs the other way: setting an exercise number moves the model first and then the
 * type box.
 */
#include "teacher/forms/PickPageForm.h"

#include "foundation/db/FieldNames.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbNavigator.h"
#include "teacher/presentation/PickerRules.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace vnt::teacher {

TPickPageForm::TPickPageForm(QWidget* parent) : TPickPageForm(db::defaultSession(), parent) {
}

TPickPageForm::TPickPageForm(db::Session& session, QWidget* parent)
    : TPickerDialog(parent), model_(session) {
    setWindowTitle(QStringLiteral("Oefeningen"));
    build();
}

void TPickPageForm::build() {
    cbType = new QComboBox(this);
    // The items are added in group order, so an item's index in the box is the same number the
    // model uses for a type in typeItem() and selectTypeItem().
    for (const ExerciseTypeGroup& group : ExerciseTypeGroups())
        cbType->addItem(group.text);
    // A type without a single screen is shown greyed and cannot be chosen.
    if (auto* items = qobject_cast<QStandardItemModel*>(cbType->model()))
        for (int item = 0; item < cbType->count(); ++item)
            items->item(item)->setEnabled(model_.typeItemHasScreens(item));
    cbType->setMaxVisibleItems(5);
    cbType->setCurrentIndex(model_.typeItem());
    // activated is sent for a choice by the user and not for setCurrentIndex(), so setExerciseNo()
    // can move the box without changing the model's type again.
    connect(cbType, &QComboBox::activated, this, [this](int item) { model_.selectTypeItem(item); });
    auto* typeLabel = new QLabel(QStringLiteral("&Type oefening:"), this);
    typeLabel->setBuddy(cbType);

    db::Table& pages = model_.ExercisePages();
    DBText1 = new db::DbText(this);
    DBText1->bind(&pages, fields::EXERPAGE::Name);
    auto* namePanel = new QFrame(this);
    namePanel->setFrameShape(QFrame::StyledPanel);
    namePanel->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
    auto* nameLayout = new QHBoxLayout(namePanel);
    nameLayout->addWidget(DBText1);

    ImagePicture = new db::DbImage(this);
    ImagePicture->bind(&pages, fields::EXERPAGE::Picture);
    ImagePicture->setStretch(true);
    ImagePicture->setFixedSize(320, 240);
    ImagePicture->setFrameShape(QFrame::StyledPanel);
    DBText2 = new db::DbText(this);
    DBText2->bind(&pages, fields::EXERPAGE::Remark);
    DBText2->setWordWrap(true);
    DBText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DBText2->setFixedWidth(220);

    lbNotThere = new QLabel(this);
    lbNotThere->setWordWrap(true);
    // Reserves two lines plus 4 pixels, so 36 pixels at a line height of 16. The form is fixed at
    // its size hint below, and a notice that appears later could not make it grow.
    lbNotThere->setMinimumHeight(2 * lbNotThere->fontMetrics().height() + 4);
    lbNotThere->setStyleSheet(QStringLiteral("color: #B00000;"));
    const auto showAvailability = [this] { lbNotThere->setText(model_.availabilityText()); };
    // Leafing changes the current record and picking a type can change the whole view, so the
    // notice listens to both signals. The label is the context object, which ends the connections
    // when it is destroyed.
    connect(&pages, &db::Table::currentChanged, lbNotThere, showAvailability);
    connect(&pages, &db::Table::viewChanged, lbNotThere, showAvailability);
    // The first record may be current before the signals are connected, so the notice is filled
    // once by hand.
    showAvailability();

    DBNavigator1 = new db::DbNavigator(this);
    DBNavigator1->setTable(&pages);
    DBNavigator1->setVisibleActions(
        {db::DbNavigator::Action::Prior, db::DbNavigator::Action::Next});

    auto* form = new QGridLayout;
    form->addWidget(typeLabel, 0, 0);
    form->addWidget(cbType, 0, 1, Qt::AlignLeft);
    form->addWidget(new QLabel(QStringLiteral("Naam oefenscherm:"), this), 1, 0);
    form->addWidget(namePanel, 1, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Oefenscherm:"), this), 2, 0, Qt::AlignTop);
    form->addWidget(ImagePicture, 2, 1);
    form->addWidget(DBText2, 2, 2);
    form->addWidget(DBNavigator1, 3, 1, Qt::AlignLeft);
    form->addWidget(lbNotThere, 4, 1, 1, 2);
    form->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow());
    // Must come last: the size hint counts just the widgets that are in the layout by now.
    setFixedSize(sizeHint());
}

// The model goes first, because the type item is derived from the exercise it has just been given.
void TPickPageForm::setExerciseNo(int number) {
    model_.setExerciseNo(number);
    cbType->setCurrentIndex(model_.typeItem());
}

// There is no refusal here: OK lets the model take over the current screen and then closes.
bool TPickPageForm::acceptChoice() {
    model_.acceptChoice();
    return true;
}

} // namespace vnt::teacher
