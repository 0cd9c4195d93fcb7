/*
 * Shows the figures as a read-only list of names, with a name box and a picture for editing beside
 * it. All three are bound to the same table of the model, so they work on the same current row.
 * New, load and the two ways of closing first commit the name box, then let the model do its work
 * inside tryChange(), and go on only when that succeeded.
 */
#include "teacher/forms/BrImagesForm.h"

#include "foundation/db/FieldNames.h"
#include "platform/db/Session.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbFailure.h"
#include "platform/dbwidgets/DbGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vnt::teacher {

TBrImagesForm::TBrImagesForm(QWidget* parent) : TBrImagesForm(db::defaultSession(), parent) {
}

TBrImagesForm::TBrImagesForm(db::Session& session, QWidget* parent)
    : QDialog(parent), model_(session) {
    setWindowTitle(QStringLiteral("Figuren"));
    build();
}

void TBrImagesForm::build() {
    db::Table& images = model_.tbImages();
    DBGrid2 = new db::DbGrid(images, this);
    db::TableModel::Column name;
    name.field = fields::images::Name;
    name.title = QStringLiteral("Naam");
    DBGrid2->setColumns({name});
    // Names are changed in DBEdit1 only; the grid just selects the row.
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    DBGrid2->setFixedWidth(220);

    DBEdit1 = new db::DbLineEdit(this);
    DBEdit1->bind(&images, fields::images::Name);
    DBImage1 = new db::DbImage(this);
    DBImage1->bind(&images, fields::images::Figuur);
    DBImage1->setFixedSize(300, 240);
    DBImage1->setAlignment(Qt::AlignCenter);
    DBImage1->setFrameShape(QFrame::StyledPanel);
    DBImage1->setStyleSheet(QStringLiteral("background: white;"));

    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setText(QStringLiteral("Figuur laden..."));
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(SpeedButton2, &QToolButton::clicked, this, &TBrImagesForm::LoadClick);

    btNew = new QPushButton(QStringLiteral("&Nieuw"), this);
    btDelete = new QPushButton(QStringLiteral("&Verwijder"), this);
    btClose = new QPushButton(QStringLiteral("&Afsluiten"), this);
    btHelp = new QPushButton(QStringLiteral("&Help"), this);
    connect(btNew, &QPushButton::clicked, this, &TBrImagesForm::NewClick);
    connect(btDelete, &QPushButton::clicked, this, &TBrImagesForm::DeleteClick);
    connect(btClose, &QPushButton::clicked, this, &TBrImagesForm::CloseClick);

    auto* right = new QGridLayout;
    right->addWidget(new QLabel(QStringLiteral("Naam:"), this), 0, 0);
    right->addWidget(DBEdit1, 0, 1);
    right->addWidget(new QLabel(QStringLiteral("Figuur:"), this), 1, 0, Qt::AlignTop);
    right->addWidget(DBImage1, 1, 1);
    right->addWidget(SpeedButton2, 2, 1, Qt::AlignLeft);
    right->setRowStretch(3, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(DBGrid2);
    top->addLayout(right);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btNew);
    buttons->addWidget(btDelete);
    buttons->addStretch();
    buttons->addWidget(btHelp);
    buttons->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // Has to come after all widgets are in the layout, since the size hint is computed from them.
    setFixedSize(sizeHint());
}

void TBrImagesForm::NewClick() {
    // A name still being typed belongs to the present figure, so it is handed over before the
    // model moves on to a new one. The focus goes to the name box only when there is a new figure
    // to name.
    DBEdit1->commit();
    if (db::tryChange([this] { model_.newFigure(); }))
        DBEdit1->setFocus();
}

void TBrImagesForm::DeleteClick() {
    db::tryChange([this] { model_.deleteFigure(); });
}

void TBrImagesForm::CloseClick() {
    DBEdit1->commit();
    // A post that fails leaves the window open, so the teacher can still correct the figure.
    if (db::tryChange([this] { model_.postPending(); }))
        accept();
}

void TBrImagesForm::LoadClick() {
    // Hands a half-typed name to the table before the model works on the row for the picture.
    DBEdit1->commit();
    db::tryChange([this] { model_.importPicture(); });
}

// The window's close box and Escape close the way "&Afsluiten" does.
void TBrImagesForm::reject() {
    // Same steps as CloseClick(), but the dialog ends with the rejected result instead of the
    // accepted one.
    DBEdit1->commit();
    if (db::tryChange([this] { model_.postPending(); }))
        QDialog::reject();
}

} // namespace vnt::teacher
