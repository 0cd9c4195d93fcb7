/*
 * Lets a teacher give one exercise to several pupils, mark the stretch of exercises to repeat,
 * edit the test settings and the per-screen settings of a pupil, and print a group list. Each
 * dialog builds its widgets in its constructor and leaves data and choices to a presentation
 * model, except the test settings, which live only in their fields until settings() reads them.
 * The two picking dialogs override done(), so an OK with an incomplete choice shows a message and
 * keeps the dialog open. The per-screen dialog has no cancel: a number is written as soon as its
 * field is finished, and the destructor saves what is still pending.
 */
#include "teacher/forms/PupilSettingsDialogs.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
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

#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {
// The same signature is declared for the whole namespace in PupilSettingsParts.h. Including that
// header here would make each call ambiguous, and the same goes for Col(). The parent owns the
// button and is also the context of the connection, so both end with the dialog.
QPushButton* HelpButton(QWidget* parent) {
    auto* help = new QPushButton(QStringLiteral("&Help"), parent);
    QObject::connect(help, &QPushButton::clicked, parent, [] { OpenManual(); });
    return help;
}

db::TableModel::Column Col(const QString& field, const QString& title) {
    db::TableModel::Column c;
    c.field = field;
    c.title = title;
    return c;
}
} // namespace

// ---------------------------------------------------------------- group assignment

TPickListGroupForm::TPickListGroupForm(db::Session& session, int pupilMapNo, QWidget* parent)
    : QDialog(parent), session_(session), model_(session, pupilMapNo) {
    setWindowTitle(QStringLiteral("Leerlingen"));
    grPupils = new db::DbGrid(model_.Pupils(), this);
    grPupils->setColumns({Col(QStringLiteral("FullName"), QStringLiteral("Leerlingen"))});
    grPupils->setReadOnly(true);
    grPupils->setRowSelect(true);
    // Extended selection gives the usual Ctrl and Shift clicks, which the instruction text beside
    // the grid relies on.
    grPupils->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grPupils->horizontalHeader()->setStretchLastSection(true);
    // The count is refreshed on clicks and on every change of the selection, so keyboard selection
    // counts too. The second connection belongs to the selection model the grid has now; giving
    // the grid another model later would replace that object and need a new connection.
    connect(grPupils, &QAbstractItemView::clicked, this, &TPickListGroupForm::updateCount);
    connect(grPupils->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TPickListGroupForm::updateCount);

    auto* memo = new QLabel(
        QStringLiteral(
            "Klik de leerlingen aan die dezelfde oefening krijgen (houd de CTRL-toets "
            "ingedrukt om er meer te kiezen, of klik op Alles). Kies daarna de oefening."),
        this);
    memo->setWordWrap(true);
    lbCountSelected = new QLabel(this);
    auto* all = new QPushButton(QStringLiteral("Alles"), this);
    connect(all, &QPushButton::clicked, this, &TPickListGroupForm::selectAll);
    edWordListMap = new QLineEdit(this);
    edWordListMap->setReadOnly(true);
    edWordList = new QLineEdit(this);
    edWordList->setReadOnly(true);
    btPick = new QPushButton(QStringLiteral("Kies oefening..."), this);
    btPick->setToolTip(QStringLiteral("Kies oefening..."));
    connect(btPick, &QPushButton::clicked, this, &TPickListGroupForm::pickExercise);

    auto* choice = new QFormLayout;
    choice->addRow(QStringLiteral("Oefeningenmap:"), edWordListMap);
    choice->addRow(QStringLiteral("Oefening:"), edWordList);
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setDefault(true);
    // The flag must be set before accept(), because accept() calls done() at once and done() reads
    // it there. Only this button sets it, so an accept() from elsewhere closes the dialog without
    // the completeness check.
    connect(btOK, &QPushButton::clicked, this, [this] {
        okPressed_ = true;
        accept();
    });
    auto* cancel = new QPushButton(QStringLiteral("Annuleren"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(cancel);
    buttons->addWidget(HelpButton(this));

    auto* right = new QVBoxLayout;
    right->addWidget(memo);
    right->addLayout(choice);
    right->addWidget(btPick, 0, Qt::AlignLeft);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(grPupils, 1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(lbCountSelected, 1);
    countRow->addWidget(all);
    left->addLayout(countRow);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // The dialog starts with no pupil selected. updateCount() is called by hand because clearing a
    // selection that is already empty sends no signal, and the label would stay blank.
    grPupils->clearSelection();
    updateCount();
    resize(620, 420);
}

// The selection yields grid rows; the model turns these into pupil numbers. Row numbers only mean
// something while the grid's contents stay as they are, so callers get pupil numbers and never
// rows.
QList<int> TPickListGroupForm::selectedPupils() const {
    QList<int> rows;
    for (const QModelIndex& index : grPupils->selectionModel()->selectedRows())
        rows << index.row();
    return model_.pupilNosOfRows(rows);
}

void TPickListGroupForm::selectAll() {
    if (model_.Pupils().isEmpty())
        return;
    grPupils->selectAll();
    updateCount();
}

void TPickListGroupForm::updateCount() {
    lbCountSelected->setText(SelectedCountText(grPupils->selectionModel()->selectedRows().size()));
}

// The picker opens on the exercise last used according to CFG. Cancelling it leaves an earlier
// choice in the model and in the two text fields untouched.
void TPickListGroupForm::pickExercise() {
    TPickExerciseForm picker(session_, this);
    picker.setExerciseMapNo(CFG.LastExerciseMap);
    picker.setExerciseNo(CFG.LastExercise);
    if (picker.exec() != QDialog::Accepted)
        return;
    chooseExercise(picker.ExerciseMapNo(), picker.ExerciseNo());
}

// The model has to take the choice first, since both texts are then read from it. The fields are
// more than display: done() treats an empty one as "no exercise chosen", so they must be filled
// through this method.
void TPickListGroupForm::chooseExercise(int exerciseMapNo, int exerciseNo) {
    model_.choose(exerciseMapNo, exerciseNo);
    edWordListMap->setText(model_.mapText());
    edWordList->setText(model_.exerciseText());
}

// accept() and reject() both end up here, and leaving without calling QDialog::done() keeps the
// dialog open. With an exercise chosen but no pupil selected, GroupPickRefusal gets (true, 0), and
// any text it returns is shown as an error. The flag is cleared before the check, so after a
// refusal the next press of OK is judged afresh.
void TPickListGroupForm::done(int result) {
    if (result == QDialog::Accepted && okPressed_) {
        okPressed_ = false;
        const bool chosen = !edWordListMap->text().isEmpty() && !edWordList->text().isEmpty();
        if (auto refusal = GroupPickRefusal(chosen, selectedPupils().size())) {
            messageDlg(*refusal, MessageKind::Error, Button::Ok);
            return;
        }
    }
    QDialog::done(result);
}

// ---------------------------------------------------------------- repeat stretch

TPickHerhalenform::TPickHerhalenform(db::Session& session, QWidget* parent)
    : QDialog(parent), model_(session) {
    setWindowTitle(QStringLiteral("Kiezen oefeningen voor het herhalen"));
    auto* title = new QLabel(QStringLiteral("Instellingen herhalen"), this);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    DBGrid1 = new db::DbGrid(model_.ExerciseMaps(), this);
    DBGrid1->setColumns({Col(QStringLiteral("Name"), QStringLiteral("Oefenmappen"))});
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    DBGrid2 = new db::DbGrid(model_.Exercises(), this);
    db::TableModel::Column page = Col(QStringLiteral("Page"), QStringLiteral("Nr."));
    page.tagStyled = false;
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Only rows with tag 0 show a number: page 12 becomes "12.", while a row with another tag gets
    // an empty cell.
    page.text = [](const QVariant& value, int tag) {
        return tag == 0 ? value.toString() + QStringLiteral(".") : QString();
    };
    // The marks stand before the name: the start points down, the end up.
    db::TableModel::Column mark = Col(QStringLiteral("ExerciseNo"), QStringLiteral(" "));
    mark.tagStyled = false;
    mark.alignment = Qt::AlignCenter;
    // The mark is not a stored field. The cell takes the exercise number of its row and asks the
    // model each time: 1 gives the begin mark, 2 the end mark, anything else nothing. That is why
    // a changed mark only needs a repaint, see markCurrent().
    mark.text = [this](const QVariant& value, int tag) {
        if (tag != 0)
            return QString();
        switch (model_.markOf(value.toInt())) {
        case 1:
            return QStringLiteral("▼ begin");
        case 2:
            return QStringLiteral("▲ einde");
        default:
            return QString();
        }
    };
    DBGrid2->setColumns({page, mark, Col(QStringLiteral("Name"), QStringLiteral("Oefeningen"))});
    DBGrid2->setTagField(QStringLiteral("Tag"));
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    // These indices follow the order given to setColumns() above: 0 is the number, 1 the mark. The
    // name comes last and takes the remaining width, so reordering the columns means changing the
    // widths too.
    DBGrid2->setColumnWidth(0, 44);
    DBGrid2->setColumnWidth(1, 70);
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, &TPickHerhalenform::markCurrent);

    auto* image = new db::DbImage(this);
    image->bind(&model_.ExercisePages(), QStringLiteral("Picture"));
    image->setStretch(true);
    image->setFixedSize(160, 120);
    image->setFrameShape(QFrame::StyledPanel);
    auto* sums = new db::DbMemo(this);
    sums->bind(&model_.Lists(), QStringLiteral("Lines"));
    sums->setReadOnly(true);
    sums->setFixedHeight(120);

    bbKies = new QPushButton(QStringLiteral("Kies"), this);
    bbKies->setToolTip(QStringLiteral("Begin en einde herhalen kiezen"));
    connect(bbKies, &QPushButton::clicked, this, &TPickHerhalenform::markCurrent);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Annuleren"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grids = new QHBoxLayout;
    grids->addWidget(DBGrid1, 2);
    grids->addWidget(DBGrid2, 3);
    auto* details = new QHBoxLayout;
    details->addWidget(image);
    details->addWidget(sums, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbKies);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(HelpButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grids, 1);
    layout->addLayout(details);
    layout->addLayout(buttons);
    resize(700, 560);
}

// The model decides what the current exercise becomes. The repaint must go to the viewport,
// because that is where an item view draws its cells; update() on the grid itself would leave the
// old marks on screen.
void TPickHerhalenform::markCurrent() {
    model_.markCurrent();
    DBGrid2->viewport()->update();
}

// Every acceptance is checked here, whichever way it came, unlike in TPickListGroupForm, where
// only the OK button leads to the check. Cancelling skips it, so the marks in the model may then
// be incomplete and the caller should go by the dialog result.
void TPickHerhalenform::done(int result) {
    if (result == QDialog::Accepted) {
        if (auto refusal = model_.marks().okRefusal()) {
            messageDlg(*refusal, MessageKind::Warning, Button::Ok);
            return;
        }
    }
    QDialog::done(result);
}

// ---------------------------------------------------------------- test settings

TToetsSetUpForm::TToetsSetUpForm(const TestSettings& s, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Instellingen toetsstand"));
    // The validator only keeps the input to whole numbers from -99999 to 99999. It knows nothing
    // of the meaning of a field, so 150 can be typed as a percentage; the limits have to be
    // checked on what settings() returns.
    auto edit = [this](int value) {
        auto* e = new QLineEdit(QString::number(value), this);
        e->setValidator(new QIntValidator(-99999, 99999, e));
        e->setMaximumWidth(60);
        return e;
    };
    edPerc = edit(s.ToetsPercCorrect);
    edMax = edit(s.ToetsMaxItems);
    edTime = edit(s.ToetsDenktijd);
    edSkip = edit(s.ToetsSkipWordCount);
    auto* grid = new QGridLayout;
    // The order of this table is the order on screen. The & in a label makes an Alt shortcut,
    // which moves to the field only because the label gets that field as its buddy below; each
    // letter should stay unique within the dialog, the Help button's H included.
    const struct {
        const char* label;
        QLineEdit* edit;
        const char* unit;
    } rows[] = {{"&Score voldoende bij:", edPerc, "%"},
                {"&Maximaal:", edMax, "sommen per beurt"},
                {"&Denktijd:", edTime, "sec."},
                {"Som &overslaan na:", edSkip, "fouten"}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromUtf8(r.label), this);
        label->setBuddy(r.edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.edit, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(r.unit), this), row, 2);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Annuleren"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(HelpButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

// The four values fill TestSettings by position, so their order must match the order of its
// fields. A text that is no number, such as a lone minus sign, also reads as 0.
TestSettings TToetsSetUpForm::settings() const {
    return {edPerc->text().toInt(), edMax->text().toInt(), edTime->text().toInt(),
            edSkip->text().toInt()};
}

// ---------------------------------------------------------------- per-screen settings

TSetUpExercisesForm::TSetUpExercisesForm(db::Session& session, PupilSettingsModel& pupil,
                                         QWidget* parent)
    : QDialog(parent), pupil_(pupil) {
    setWindowTitle(QStringLiteral("Instellingen"));
    screens_ = std::make_unique<db::Table>(session, kProductAlias, QStringLiteral("EXERPAGE"));
    // The table of screens is only read here; it supplies the list, the picture and the name. What
    // the teacher changes goes to the pupil's own record through pupil_.
    screens_->setReadOnly(true);
    screens_->open();
    DBCtrlGrid1 = new db::DbGrid(*screens_, this);
    DBCtrlGrid1->setColumns({Col(QStringLiteral("Name"), QStringLiteral("Oefenschermen"))});
    DBCtrlGrid1->setReadOnly(true);
    DBCtrlGrid1->setRowSelect(true);
    DBCtrlGrid1->horizontalHeader()->setStretchLastSection(true);
    DBCtrlGrid1->setStyleSheet(QStringLiteral("QTableView { selection-background-color: red; }"));
    auto* picture = new db::DbImage(this);
    picture->bind(screens_.get(), QStringLiteral("Picture"));
    picture->setStretch(true);
    picture->setFixedSize(160, 120);
    picture->setFrameShape(QFrame::StyledPanel);
    auto* name1 = new db::DbText(this);
    name1->bind(screens_.get(), QStringLiteral("Name"));
    name1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Notebook1 = new QWidget(this);
    Notebook1->setMinimumSize(380, 200);
    auto* notebookLayout = new QVBoxLayout(Notebook1);
    notebookLayout->setContentsMargins(0, 0, 0, 0);
    // Moving to another row of the grid swaps the page on the right. An empty table has no current
    // record to read a number from, hence the test.
    connect(screens_.get(), &db::Table::currentChanged, this, [this] {
        if (!screens_->isEmpty())
            buildPage((*screens_)["ExercisePageNo"].asInteger());
    });

    auto* close = new QPushButton(QStringLiteral("&Afsluiten"), this);
    close->setDefault(true);
    // The only closing button accepts, since there is nothing to take back: finished numbers are
    // already written by then.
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
    // The table was opened before currentChanged was connected, so the first page has to be built
    // explicitly. This must come after Notebook1 has its layout, which buildPage() adds the page
    // to.
    if (!screens_->isEmpty())
        buildPage((*screens_)["ExercisePageNo"].asInteger());
    resize(720, 480);
}

// Saving here covers every way the dialog can end, including Escape and the window's close button.
// pupil_ is a reference, so the model must outlive this dialog.
TSetUpExercisesForm::~TSetUpExercisesForm() {
    pupil_.savePending();
    screens_->close();
}

// The page is built explicitly as well, because locating the screen that is already current need
// not report a change. If the move did report one, the page is simply built a second time for the
// same number.
void TSetUpExercisesForm::showScreen(int screenNo) {
    screens_->locate(QStringLiteral("ExercisePageNo"), {screenNo});
    buildPage(screenNo);
}

// Deleting the old page also deletes the fields on it, so edits_ is cleared, and pointers taken
// earlier from edits() are no longer valid once another screen is shown. On the first call page_
// is null, which delete accepts. A screen with nothing to set gets one line of text and leaves
// edits_ empty.
void TSetUpExercisesForm::buildPage(int screenNo) {
    // The page is made anew for each screen: a few fields, read from the pupil's record.
    delete page_;
    page_ = new QWidget(Notebook1);
    Notebook1->layout()->addWidget(page_);
    edits_.clear();
    if (!screens_->isEmpty())
        setWindowTitle(QStringLiteral("Instellingen: ") + (*screens_)["Name"].asString());
    auto* grid = new QGridLayout(page_);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    if (HasNothingToSet(screenNo)) {
        grid->addWidget(new QLabel(kNothingToSet, page_), 0, 0);
        return;
    }
    db::Table& record = pupil_.PupilSettings();
    int row = 0;
    for (const ScreenSetting& s : ScreenSettingsFor(screenNo)) {
        grid->addWidget(new QLabel(s.label, page_), row, 0);
        // A speed is chosen from a list instead of typed. The texts and the values are separate
        // lists matched by position, so SpeedTexts() and SpeedValues() must keep the same order
        // and length. The box is bound to the record itself and does not pass through
        // writeSetting().
        if (s.speed) {
            auto* speed = new TXDBComboBox(page_);
            speed->setItems(SpeedTexts());
            QStringList values;
            for (int v : SpeedValues())
                values << QString::number(v);
            speed->setValues(values);
            speed->setEnableValues(true);
            speed->bind(&record, s.field);
            grid->addWidget(speed, row, 1, 1, 2);
        } else {
            auto* edit = new QLineEdit(record[s.field].asString(), page_);
            // The field name doubles as object name, so the edit for a given field can be looked
            // up.
            edit->setObjectName(s.field);
            edit->setValidator(new QIntValidator(-99999, 99999, edit));
            edit->setMaximumWidth(60);
            // editingFinished comes on Enter and on leaving the field, and with a validator only
            // for acceptable input, so an emptied field is not written. The edit is the context
            // object, which ends the connection with its page; the field name is copied because s
            // lasts only for this pass of the loop.
            connect(edit, &QLineEdit::editingFinished, edit, [this, edit, field = s.field] {
                // Merely passing through a field must not write it. The flag is cleared before
                // writing, so a second signal for the same input, for instance when focus leaves
                // after Enter, finds nothing to do.
                if (!edit->isModified())
                    return;
                edit->setModified(false);
                // A refused value is replaced by the one in the record: with 10 stored and 500
                // typed and refused, the field shows 10 again.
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
    // The rows are collected under the wait cursor, which is restored before the print dialog can
    // appear. A group without rows returns false without showing any dialog, so the caller cannot
    // tell this from a cancelled print.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const GroupListRows rows(session, pupilMapNo);
    const QString title = GroupListTitle(
        groupName, QLocale().toString(currentClock().now().date(), QLocale::ShortFormat));
    QGuiApplication::restoreOverrideCursor();
    if (rows.rowCount() == 0)
        return false;
    // The group list is a wide table: it goes out in landscape, and the printer is upright
    // again for whatever prints next.
    print::LandscapePrinting landscape;
    // The job runs while landscape still exists, as a local object is destroyed only after the
    // return value has been computed. The lambda uses rows and title by reference.
    return print::RunPrintJob(title, [&](print::PrintCanvas& canvas) {
        print::PrintDataSet(canvas, rows, title, title);
    });
}

} // namespace vnt::teacher
