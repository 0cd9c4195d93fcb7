/*
 * Lets a teacher edit the exercises of one map in a grid, with the screen, sum list and set-back
 * target beside it, and holds the dialog that picks a set-back target. The handlers hand their
 * changes to the model, mostly through run(). Signals of the rows table lead back to
 * dataChanged(), which sets the row's buttons and the title again. The constructors only build the
 * window; setExerciseMapNo() then chooses the map and restores the last place, reject() stores
 * that place, and the destructor renumbers the pages.
 */
#include "teacher/forms/BrExercisesForm.h"
#include "common/sheets/presentation/SheetFile.h"
#include "common/sheets/presentation/SheetRules.h"
#include "platform/db/DbErrorReport.h"
#include "teacher/forms/BrTestsForm.h"
#include "teacher/presentation/BrTestsModel.h"
#include "teacher/presentation/SheetByTeacherModel.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbFailure.h"
#include "platform/dbwidgets/DbGrid.h"
#include "teacher/forms/PickListForm.h"
#include "teacher/forms/PickPageForm.h"
#include "teacher/forms/RouteFormParts.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

// The grid of a map's rows: "12." right-aligned for an exercise, nothing for a heading;
// the names plain, bold or bold and underlined by the row's Tag.
void showMapRows(db::DbGrid* grid) {
    db::TableModel::Column page;
    page.field = fields::exer::Page;
    page.title = QStringLiteral("Nr.");
    page.readOnly = true;
    // The bold and underlined styles by Tag are meant for the name column; the number column opts
    // out.
    page.tagStyled = false;
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // The Tag decides, not the value: with Tag 0 a page of 12 becomes "12.", with Tag 1 or 2 the
    // cell stays empty whatever number the row holds.
    page.text = [](const QVariant& value, int tag) {
        return tag > 0 ? QString() : QString::number(value.toInt()) + u'.';
    };
    db::TableModel::Column name;
    name.field = fields::exer::Name;
    name.title = QStringLiteral("Oefeningen");
    // The order counts: NewButtonClick() opens the editor in column 1, which has to stay the name.
    grid->setColumns({page, name});
    grid->setTagField(fields::exer::Tag);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 48);
}

// Both dialogs of this file make their screen picture here; the parent owns it. A 4:3 picture such
// as 640 by 480 keeps its shape in the 240 by 180 box, other proportions are stretched to fill it.
db::DbImage* screenPicture(db::Table& pages, QWidget* parent) {
    auto* image = new db::DbImage(parent);
    image->bind(&pages, fields::EXERPAGE::Picture);
    image->setFixedSize(240, 180);
    image->setScaledContents(true);
    image->setFrameShape(QFrame::StyledPanel);
    image->setStyleSheet(QStringLiteral("background: white;"));
    return image;
}

} // namespace

TBrExercisesForm::TBrExercisesForm(QWidget* parent)
    : TBrExercisesForm(db::defaultSession(), parent) {
}

// The session is kept by reference for the pickers and the test sheet, so it has to outlive the
// form. The model gets a function instead of a value: SingleUserOf(this) runs when the model asks,
// not while the form is still being constructed.
TBrExercisesForm::TBrExercisesForm(db::Session& session, QWidget* parent)
    : QDialog(parent), session_(session),
      model_(session.database(kProductAlias), [this] { return SingleUserOf(this); }) {
    setWindowTitle(QStringLiteral("Oefeningen"));
    build();
}

TBrExercisesForm::~TBrExercisesForm() {
    try {
        // Done here rather than in reject(), so that it also happens when the form is destroyed
        // without having been closed. The model is a member and still exists in this body. An
        // exception that left a destructor would end the program, so it is reported instead.
        model_.RenumberPages();
    } catch (const std::exception& error) {
        db::reportRefusal(error);
    }
}

void TBrExercisesForm::build() {
    db::Table& rows = model_.Exercises();
    DBGrid2 = new db::DbGrid(rows, this);
    showMapRows(DBGrid2);
    DBGrid2->setMinimumWidth(300);
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    // The number tells the model's Insert() what to add: 1 a main heading, 2 a subheading, 3 an
    // exercise.
    PopupMenu1->addAction(QStringLiteral("Invoegen &hoofdkop"), this,
                          [this] { InvoegenkopClick(1); });
    PopupMenu1->addAction(QStringLiteral("Invoegen &subkop"), this,
                          [this] { InvoegenkopClick(2); });
    PopupMenu1->addAction(QStringLiteral("Invoegen &oefening"), this,
                          [this] { InvoegenkopClick(3); });
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("Zoek oefenpagina..."), this,
                          &TBrExercisesForm::Zoekoefenpagina1Click);
    PopupMenu1->addAction(QStringLiteral("&Toetsblad..."), this,
                          &TBrExercisesForm::Toetsblad1Click);
    // A scroll area such as the grid reports the position in coordinates of its viewport. Mapping
    // from the grid itself would shift the menu by the height of the header.
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->exec(DBGrid2->viewport()->mapToGlobal(at)); });

    MoveUpButton = MoveButton(true, this);
    MoveDownButton = MoveButton(false, this);
    connect(MoveUpButton, &QToolButton::clicked, this, &TBrExercisesForm::MoveUpButtonClick);
    connect(MoveDownButton, &QToolButton::clicked, this, &TBrExercisesForm::MoveDownButtonClick);
    auto* moves = MoveColumn(MoveUpButton, MoveDownButton);

    DBImage1 = screenPicture(model_.Exercisepages(), this);
    // The picture has no double-click signal to connect to; eventFilter() turns the double-click
    // into the same call as "Kies oefenscherm".
    DBImage1->installEventFilter(this);
    DBMemo1 = new db::DbMemo(this);
    DBMemo1->bind(&model_.Lists(), fields::lists::Lines);
    DBMemo1->setReadOnly(true);
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Mouse events of a scrolling text box arrive at its viewport, so a filter on the memo itself
    // would miss the double-click. eventFilter() compares with the viewport for the same reason.
    DBMemo1->viewport()->installEventFilter(this);
    DBCheckBox1 =
        new db::DbCheckBox(QStringLiteral("Lijst in willekeurige volgorde aanbieden  "), this);
    DBCheckBox1->bind(&rows, fields::exer::WillekeurigeVolgorde);
    // After a click on the box the teacher goes on in the grid.
    connect(DBCheckBox1, &QAbstractButton::clicked, this, [this] {
        if (DBGrid2->isVisible())
            DBGrid2->setFocus();
    });
    // The set-back target's name (up to 80 characters) on a line of its own under its
    // label, wrapped where it is longer than the column.
    DBText4 = new db::DbText(this);
    DBText4->bind(&rows, fields::exer::TerugZettenNaarName);
    DBText4->setWordWrap(true);
    DBText4->setMinimumWidth(0);
    // Ignored keeps the text's own width out of the layout, so a long name wraps within the column
    // instead of widening the dialog.
    DBText4->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont bold = DBText4->font();
    bold.setBold(true);
    DBText4->setFont(bold);

    btPickPage = CommandButton(QStringLiteral("Kies oefenscherm"), this);
    btPickList = CommandButton(QStringLiteral("Kies sommenlijst"), this);
    btTerugZetten = CommandButton(QStringLiteral("Kies oefening"), this);
    btDelete = CommandButton(QStringLiteral("Verwijderen terugzetten"), this);
    connect(btPickPage, &QPushButton::clicked, this, &TBrExercisesForm::btPickPageClick);
    connect(btPickList, &QPushButton::clicked, this, &TBrExercisesForm::btPickListClick);
    connect(btTerugZetten, &QPushButton::clicked, this, &TBrExercisesForm::btTerugZettenClick);
    connect(btDelete, &QPushButton::clicked, this, &TBrExercisesForm::btNietTerugZettenClick);

    auto* details = new QGridLayout;
    details->addWidget(new QLabel(QStringLiteral("Oefenscherm:"), this), 0, 0);
    details->addWidget(new QLabel(QStringLiteral("Sommenlijst:"), this), 0, 1);
    details->addWidget(DBImage1, 1, 0);
    details->addWidget(DBMemo1, 1, 1);
    details->addWidget(btPickPage, 2, 0, Qt::AlignLeft);
    details->addWidget(btPickList, 2, 1, Qt::AlignLeft);
    details->addWidget(DBCheckBox1, 3, 0, 1, 2);
    details->addWidget(
        new QLabel(QStringLiteral("Na 3 onvoldoende beurten terugzetten naar:"), this), 4, 0, 1, 2);
    details->addWidget(DBText4, 5, 0, 1, 2);
    auto* setBackButtons = new QHBoxLayout;
    setBackButtons->addWidget(btTerugZetten);
    setBackButtons->addWidget(btDelete);
    setBackButtons->addStretch();
    details->addLayout(setBackButtons, 6, 0, 1, 2);
    // The empty row 7 takes the spare height, which keeps rows 0 to 6 together at the top when the
    // window grows.
    details->setRowStretch(7, 1);
    details->setColumnStretch(1, 1);

    NewButton = CommandButton(QStringLiteral("&Nieuw"), this);
    DeleteButton = CommandButton(QStringLiteral("&Verwijder"), this);
    BitBtn1 = CommandButton(QStringLiteral("Naa&m"), this);
    BitBtn1->setToolTip(QStringLiteral("Oefening naam geven"));
    BitBtn3 = CommandButton(QStringLiteral("Help"), this);
    CloseButton = CommandButton(QStringLiteral("&Afsluiten"), this);
    connect(NewButton, &QPushButton::clicked, this, &TBrExercisesForm::NewButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TBrExercisesForm::DeleteButtonClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TBrExercisesForm::NameButtonClick);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OpenManual(); });
    // Goes through reject(), as Escape and the close box do, so that each of these ways stores the
    // last place first.
    connect(CloseButton, &QPushButton::clicked, this, &TBrExercisesForm::reject);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {NewButton, DeleteButton, BitBtn1})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    buttons->addWidget(CloseButton);

    auto* top = new QHBoxLayout;
    top->addWidget(DBGrid2, 1);
    top->addLayout(moves);
    top->addLayout(details, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(900, 520);

    // Connected last, because dataChanged() uses buttons and a check box that have to exist by
    // then. Another row, another view, a started edit or a changed field can each alter what is
    // allowed or what the title says, so one handler serves all four signals.
    connect(&rows, &db::Table::currentChanged, this, &TBrExercisesForm::dataChanged);
    connect(&rows, &db::Table::viewChanged, this, &TBrExercisesForm::dataChanged);
    connect(&rows, &db::Table::stateChanged, this, &TBrExercisesForm::dataChanged);
    connect(&rows, &db::Table::fieldChanged, this, &TBrExercisesForm::dataChanged);
}

// The map number goes first, since the last place is looked up within that map. Whether setting
// back is allowed is settled here once per map, while dataChanged() handles what depends on the
// row. The closing call brings buttons and title up to date even when no signal came.
void TBrExercisesForm::setExerciseMapNo(int number) {
    model_.setExerciseMapNo(number);
    model_.RestoreLast();
    const bool allowed = model_.setBackAllowed();
    btTerugZetten->setEnabled(allowed);
    btDelete->setEnabled(allowed);
    dataChanged();
}

// The two set-back buttons are left alone here: they stay as setExerciseMapNo() set them, also on
// a heading, which is why btTerugZettenClick() checks the row itself.
void TBrExercisesForm::dataChanged() {
    const bool exercise = model_.isExercise();
    btPickPage->setEnabled(exercise);
    btPickList->setEnabled(exercise);
    DBCheckBox1->setEnabled(exercise);
    BitBtn1->setEnabled(exercise);
    // Without rows the title stays as it was. A row in Insert counts too, such as the first one of
    // a map that was empty.
    if (model_.hasRows() || model_.Exercises().state() == db::Table::State::Insert)
        setWindowTitle(model_.CaptionText());
}

// Drops the answer of tryChange(), for handlers that have nothing left to skip after a failure.
// Handlers that must stop then, such as NewButtonClick(), call tryChange() themselves.
void TBrExercisesForm::run(const std::function<void()>& change) {
    db::tryChange(change);
}

// Once screen and list are both chosen the row is posted; until then the row waits in its
// edit, showing what is chosen so far.
void TBrExercisesForm::postWhenComplete() {
    db::Table& rows = model_.Exercises();
    // A number of 0 means not chosen yet. With screen 7 and list 0 the row stays in its edit; once
    // the list becomes 12 the row is posted. The isEditing() check keeps an untouched row from
    // being posted.
    if (rows.isEditing() && rows[fields::exer::ExercisePageNo].asInteger() != 0 &&
        rows[fields::exer::WordListNo].asInteger() != 0)
        rows.post();
}

void TBrExercisesForm::NewButtonClick() {
    if (!db::tryChange([this] { model_.NewExercise(); }))
        return;
    DBGrid2->setFocus();
    // Without a current cell the row is -1, which would give an invalid index; qMax makes it the
    // first row. Column 1 is the name, so the teacher can type it at once.
    const int row = qMax(DBGrid2->currentIndex().row(), 0);
    DBGrid2->setCurrentIndex(DBGrid2->model()->index(row, 1));
    DBGrid2->edit(DBGrid2->currentIndex());
    dataChanged();
}

void TBrExercisesForm::DeleteButtonClick() {
    run([this] { model_.DeleteExercise(); });
}

void TBrExercisesForm::NameButtonClick() {
    run([this] { model_.NameExercise(); });
}

void TBrExercisesForm::btPickPageClick() {
    // Needed although the button is disabled on a heading: a double-click on the picture comes
    // here as well.
    if (!model_.isExercise())
        return;
    run([this] {
        // Asked before the picker opens, so that the teacher doesn't choose a screen for a row
        // that another user holds.
        RefuseWhenLocked(model_.Exercises(), BrExercisesModel::kLockedText);
        DBImage1->setFocus();
        TPickPageForm picker(session_, this);
        picker.setExerciseNo(model_.PagePreset());
        if (picker.exec() == QDialog::Accepted)
            model_.ApplyPage(picker.ExerciseNo());
        // Runs after Cancel as well: a row still in its edit with both numbers filled is posted
        // then too.
        postWhenComplete();
    });
}

void TBrExercisesForm::btPickListClick() {
    if (!model_.isExercise())
        return;
    run([this] {
        RefuseWhenLocked(model_.Exercises(), BrExercisesModel::kLockedText);
        DBMemo1->setFocus();
        TPickListForm picker(session_, this);
        // A sum list is identified by two numbers, that of its map and its own. Both are preset in
        // the picker and both go back to ApplyList().
        const auto [map, list] = model_.ListPreset();
        picker.setWordListMapNo(map);
        picker.setWordListNo(list);
        if (picker.exec() == QDialog::Accepted)
            model_.ApplyList(picker.WordListMapNo(), picker.WordListNo());
        postWhenComplete();
    });
}

// The picker stores the target itself in acceptChoice(), so its result is not used here. The row
// is posted before the picker opens, so that no unfinished edit is pending while the target is
// stored.
void TBrExercisesForm::btTerugZettenClick() {
    if (!model_.isExercise() || !model_.hasRows())
        return;
    run([this] {
        PostPending(model_.Exercises());
        RefuseWhenLocked(model_.Exercises(), BrExercisesModel::kLockedText);
        const int target = model_.Exercises()[fields::exer::TerugZettenNaarNo].asInteger();
        {
            // The inner block destroys the picker, and its model with it, before the rows are
            // refreshed. CurrentOrder has to be set before exec(), because acceptChoice() judges
            // the choice against it.
            TPickTerugzettenform picker(session_, model_, this);
            picker.CurrentOrder = model_.Exercises()[fields::exer::OrderNo].asInteger();
            // Starts the picker at the present target. The result is not looked at: when there is
            // no such row, the picker opens all the same.
            picker.Exercises().locate(fields::exer::ExerciseNo, {target});
            picker.exec();
        }
        // Rereads the rows, so that the target chosen in the picker shows in DBText4.
        model_.Exercises().refresh();
    });
}

void TBrExercisesForm::btNietTerugZettenClick() {
    run([this] { model_.ClearSetBack(); });
}

void TBrExercisesForm::InvoegenkopClick(int itemTag) {
    // The outcome doesn't matter for the next step: the focus returns to the grid after a refused
    // insertion too.
    run([&] { model_.Insert(itemTag); });
    DBGrid2->setFocus();
}

void TBrExercisesForm::Zoekoefenpagina1Click() {
    // The search can leave the current row, so a pending edit is posted first; if that fails, the
    // question is not asked.
    if (!db::tryChange([this] { PostPending(model_.Exercises()); }))
        return;
    InputRequest request;
    request.caption = QStringLiteral("Pagina nummer");
    request.prompt = QStringLiteral("Vul het nummer van de pagina in.");
    request.value = QStringLiteral("1");
    QString answer;
    if (!prompter().input(request, answer))
        return;
    bool ok = false;
    // Spaces around the number are allowed: " 12 " gives 12. With "12a" or an empty answer ok is
    // false, and the message quotes the text as typed.
    const int page = answer.trimmed().toInt(&ok);
    if (!ok) {
        messageDlg(QStringLiteral("'%1' is geen geldig getal.").arg(answer), MessageKind::Error,
                   Button::Ok);
        return;
    }
    // 0 ends the search without a message.
    if (page != 0)
        run([&] { model_.FindLevel(page); });
}

void TBrExercisesForm::Toetsblad1Click() {
    // The blocks are read through the session by map and order number, so an edit of the current
    // row has to be posted before it can count.
    if (!db::tryChange([this] { PostPending(model_.Exercises()); }))
        return;
    // Whichever way this ends, the hand-over files go with it.
    const sheets::SheetHandOver handOver;
    // Two answers are kept apart: read says whether the database work went through, written
    // whether the sheet file exists. An empty map leaves read true and written false, so the
    // method ends without a message or a dialog.
    bool written = false;
    const bool read = db::reportingDbErrors([&] {
        db::Table& rows = model_.Exercises();
        if (rows.isEmpty())
            return;
        const QString header =
            sheets::TestSheetHeader(model_.ExerciseMaps()[fields::emaps::Name].asString(),
                                    rows[fields::exer::Name].asString());
        const QList<sheets::TestBlock> blocks =
            ReadTestBlocks(session_, rows[fields::exer::ExerciseMapNo].asInteger(),
                           rows[fields::exer::OrderNo].asInteger(), handOver);
        written = sheets::WriteTestSheetFile(handOver.SheetPath(), header, blocks);
        if (!written)
            messageDlg(kSheetNotWrittenText, MessageKind::Error, Button::Ok);
    });
    if (!read || !written)
        return;
    // Made after handOver and therefore destroyed before it, so the sheet file exists as long as
    // the dialog can use it.
    TBrTestsForm tests(this, handOver.SheetPath());
    tests.exec();
}

void TBrExercisesForm::MoveUpButtonClick() {
    run([this] { model_.MoveUp(); });
}

void TBrExercisesForm::MoveDownButtonClick() {
    run([this] { model_.MoveDown(); });
}

bool TBrExercisesForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == DBImage1) {
            btPickPageClick();
            // True stops the event here, so the widget itself doesn't handle the double-click as
            // well. Other events go on to the base class.
            return true;
        }
        if (watched == DBMemo1->viewport()) {
            btPickListClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TBrExercisesForm::reject() {
    // When the place can't be stored, the dialog stays open.
    if (db::tryChange([this] { model_.StoreLast(); }))
        QDialog::reject();
}

// --- the set-back picker ---------------------------------------------------------------

TPickTerugzettenform::TPickTerugzettenform(db::Session& session, BrExercisesModel& edited,
                                           QWidget* parent)
    : TPickerDialog(parent), model_(session.database(kProductAlias), edited) {
    setWindowTitle(QStringLiteral("Terugzetten naar..."));
    DBGrid1 = new db::DbGrid(model_.Exercises(), this);
    showMapRows(DBGrid1);
    // The grid serves only for choosing: whole rows are selected, and the current one is what
    // acceptChoice() reads.
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setMinimumWidth(300);
    DBText1 = new db::DbText(this);
    DBText1->bind(&model_.Lists(), fields::lists::Name);
    DBText2 = new db::DbText(this);
    DBText2->bind(&model_.Exercisepages(), fields::EXERPAGE::Name);
    DBImage1 = screenPicture(model_.Exercisepages(), this);
    DBMemo1 = new db::DbMemo(this);
    DBMemo1->bind(&model_.Lists(), fields::lists::Lines);
    DBMemo1->setReadOnly(true);

    auto* details = new QVBoxLayout;
    details->addWidget(DBText1);
    details->addWidget(DBText2);
    details->addWidget(DBImage1);
    details->addWidget(DBMemo1, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(DBGrid1, 1);
    top->addLayout(details);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttonRow());
    resize(640, 460);
}

TPickTerugzettenform::~TPickTerugzettenform() = default;

// The model's answer has three forms. No value refuses without a word, an empty text means the
// target is allowed, and any other text is shown as the reason for refusing.
bool TPickTerugzettenform::ControleerTerugZettenNaarOK(int orderNo) {
    const std::optional<QString> refusal = model_.refusalOf(CurrentOrder, orderNo);
    if (!refusal)
        return false;
    if (refusal->isEmpty())
        return true;
    messageDlg(*refusal, MessageKind::Confirmation, Button::Ok);
    return false;
}

bool TPickTerugzettenform::acceptChoice() {
    // Without rows there is no OrderNo to read, and nothing to store.
    if (model_.Exercises().isEmpty())
        return true;
    const int chosenOrder = model_.Exercises()[fields::exer::OrderNo].asInteger();
    // Only an allowed target is stored. The result is true in either case, so neither a refusal
    // nor a failed store keeps the dialog open.
    if (ControleerTerugZettenNaarOK(chosenOrder))
        db::tryChange([&] { model_.storeChoice(CurrentOrder); });
    return true;
}

} // namespace vnt::teacher
