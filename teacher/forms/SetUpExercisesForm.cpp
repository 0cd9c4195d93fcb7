/*
 * Lets the teacher walk through the exercise screens and change one pupil's settings for each, and
 * separately prints the list of a group. The screens come from the table in screens_, while the
 * values are read from and written to the pupil's record in pupil_, which the caller owns. A
 * change of the current screen leads to buildPage, which throws the old page away and makes fields
 * for the new one. Speeds are bound to the record directly; numbers are written when the teacher
 * finishes a field.
 */
#include "teacher/forms/SetUpExercisesForm.h"

#include "foundation/XDos.h"

#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/dbwidgets/TXDBComboBox.h"
#include "platform/printwidgets/PrintDialog.h"
#include "platform/printwidgets/PrintJobs.h"
#include "teacher/forms/PickExerciseForm.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/PupilSettingsParts.h"
#include "teacher/presentation/GroupListRows.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

TSetUpExercisesForm::TSetUpExercisesForm(db::Session& session, PupilSettingsModel& pupil,
                                         QWidget* parent)
    : QDialog(parent), pupil_(pupil), screens_(session) {
    setWindowTitle(QStringLiteral("Instellingen"));
    DBCtrlGrid1 = new db::DbGrid(screens_.Screens(), this);
    DBCtrlGrid1->setColumns({Col(fields::EXERPAGE::Name, QStringLiteral("Oefenschermen"))});
    DBCtrlGrid1->setReadOnly(true);
    DBCtrlGrid1->setRowSelect(true);
    DBCtrlGrid1->horizontalHeader()->setStretchLastSection(true);
    DBCtrlGrid1->setStyleSheet(QStringLiteral("QTableView { selection-background-color: red; }"));
    auto* picture = new db::DbImage(this);
    // The picture and the name are bound to the same table as the grid, so they follow the chosen
    // screen without any code in the slot below.
    picture->bind(&screens_.Screens(), fields::EXERPAGE::Picture);
    picture->setStretch(true);
    picture->setFixedSize(160, 120);
    picture->setFrameShape(QFrame::StyledPanel);
    auto* name1 = new db::DbText(this);
    name1->bind(&screens_.Screens(), fields::EXERPAGE::Name);
    name1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Notebook1 = new QWidget(this);
    Notebook1->setMinimumSize(380, 200);
    auto* notebookLayout = new QVBoxLayout(Notebook1);
    notebookLayout->setContentsMargins(0, 0, 0, 0);
    connect(&screens_.Screens(), &db::Table::currentChanged, this, [this] {
        // Without a current screen there is no number to build a page for, so the page on show is
        // left alone.
        if (screens_.hasScreens())
            buildPage(screens_.screenNo());
    });

    auto* close = new QPushButton(QStringLiteral("&Afsluiten"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(HelpButton(this));
    auto* left = new QVBoxLayout;
    left->addWidget(DBCtrlGrid1, 1);
    left->addWidget(picture, 0, Qt::AlignHCenter);
    auto* right = new QVBoxLayout;
    right->addWidget(name1);
    right->addWidget(Notebook1, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // Any move of the table during the construction of screens_ came before the connection above,
    // so the first page has to be built here.
    if (screens_.hasScreens())
        buildPage(screens_.screenNo());
    resize(720, 480);
}

// Runs while the widgets and screens_ both still exist: the members are destroyed after this body,
// and the child widgets only after that, in the base class. pupil_ is a reference, so its pending
// changes are saved but the model itself stays with its owner.
TSetUpExercisesForm::~TSetUpExercisesForm() {
    pupil_.savePending();
    screens_.Screens().close();
}

// Builds the page itself as well, since asking for the screen that is already current need not
// raise currentChanged. If the signal does come, the page is simply built twice and the second
// replaces the first.
void TSetUpExercisesForm::showScreen(int screenNo) {
    screens_.showScreen(screenNo);
    buildPage(screenNo);
}

void TSetUpExercisesForm::buildPage(int screenNo) {
    // The page is made anew for each screen: a few fields, read from the pupil's record.
    delete page_;
    page_ = new QWidget(Notebook1);
    Notebook1->layout()->addWidget(page_);
    // The line edits died with the old page, so their pointers must go before edits() can hand
    // them out.
    edits_.clear();
    if (screens_.hasScreens())
        setWindowTitle(QStringLiteral("Instellingen: ") + screens_.screenName());
    auto* grid = new QGridLayout(page_);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    if (HasNothingToSet(screenNo)) {
        grid->addWidget(new QLabel(kNothingToSet, page_), 0, 0);
        return;
    }
    // Each setting takes one row of the grid: label, field and unit in columns 0, 1 and 2.
    db::Table& record = pupil_.PupilSettings();
    int row = 0;
    for (const ScreenSetting& s : ScreenSettingsFor(screenNo)) {
        grid->addWidget(new QLabel(s.label, page_), row, 0);
        if (s.speed) {
            auto* speed = new TXDBComboBox(page_);
            speed->setItems(SpeedTexts());
            QStringList values;
            // Texts and values are parallel lists, the first text belonging to the first value and
            // so on, so SpeedTexts and SpeedValues must keep the same length and order.
            for (int v : SpeedValues())
                values << QString::number(v);
            speed->setValues(values);
            speed->setEnableValues(true);
            speed->bind(&record, s.field);
            // A speed has no unit label, so the box takes columns 1 and 2 together.
            grid->addWidget(speed, row, 1, 1, 2);
        } else {
            // This field is not bound to the record: it shows the value read now and is written
            // back only by the handler below.
            auto* edit = new QLineEdit(record[s.field].asString(), page_);
            edit->setObjectName(s.field);
            // Besides limiting the range, the validator holds back editingFinished while the text
            // is empty or just a minus sign. What reaches the handler is a whole number of at most
            // five digits, which toInt converts without overflow.
            edit->setValidator(new QIntValidator(-99999, 99999, edit));
            edit->setMaximumWidth(60);
            // The field name is copied into the handler because s belongs to the loop and is gone
            // when the teacher types. With the edit as context the connection ends when its page
            // is deleted.
            connect(edit, &QLineEdit::editingFinished, edit, [this, edit, field = s.field] {
                // editingFinished comes on Enter and again when the focus leaves, and also when
                // nothing was typed. The modified flag lets each real change through once.
                if (!edit->isModified())
                    return;
                // Cleared before the write, so that a loss of focus during it, for instance to a
                // message, does not start a second write.
                edit->setModified(false);
                // When the write is refused the field goes back to the value in the record, so the
                // screen does not show a setting that was not stored.
                if (!pupil_.writeSetting(field, edit->text().toInt()))
                    edit->setText(pupil_.PupilSettings()[field].asString());
            });
            edits_ << edit;
            grid->addWidget(edit, row, 1);
            grid->addWidget(new QLabel(s.unit, page_), row, 2);
        }
        ++row;
    }
    grid->setColumnStretch(2, 1);
}

// ---------------------------------------------------------------- group list

bool PrintGroupList(db::Session& session, int pupilMapNo, const QString& groupName) {
    // The wait cursor covers only the gathering of the rows and is gone before the print dialog
    // can appear.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const GroupListRows rows(session, pupilMapNo);
    const QString title = GroupListTitle(groupName, ShortDateStr(currentClock().now().date()));
    QGuiApplication::restoreOverrideCursor();
    // An empty group also gives false, without any dialog, so the caller cannot tell it from a
    // cancelled print.
    if (rows.rowCount() == 0)
        return false;
    // The group list is a wide table: it goes out in landscape, and the printer is upright
    // again for whatever prints next.
    print::LandscapePrinting landscape;
    return print::RunPrintJob(title, [&](print::PrintCanvas& canvas) {
        print::PrintDataSet(canvas, rows, title, title);
    });
}

} // namespace vnt::teacher
