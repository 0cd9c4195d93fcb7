/*
 * Builds the dialog in which a teacher plans pupils, and keeps its widgets in step with a
 * PupilSettingsModel. The model holds the group, pupil and settings tables and decides what is
 * allowed; the form passes clicks to it and shows the outcome. Table signals and nearly all button
 * actions end in MakeGrey, which reads the model afresh and sets texts, visibility and enabling in
 * one place. An opener that wants a certain pupil calls setGivenPupil before showing the form,
 * because the first show otherwise goes to the last place used. Closing by any route passes
 * through done, which saves pending edits and the place.
 */
#include "teacher/forms/BrPupilsForm.h"

#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/os/UserRegistry.h"
#include "platform/ui/TitleFont.h"
#include "teacher/forms/PickExerciseForm.h"
#include "teacher/forms/PickHerhalenform.h"
#include "teacher/forms/PickListGroupForm.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/PupilSettingsParts.h"
#include "teacher/forms/SetUpExercisesForm.h"
#include "teacher/forms/ToetsSetUpForm.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {
// Exists because QTabWidget::setTabBar is protected, so only a subclass can install its own tab
// bar.
class BlueTabWidget : public QTabWidget {
public:
    explicit BlueTabWidget(QWidget* parent) : QTabWidget(parent) {
        // Qt requires the tab bar to be set before the first tab is added, which is why it happens
        // in the constructor.
        setTabBar(new BlueTabBar(this));
    }
};

QLabel* Wrapped(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

// ---------------------------------------------------------------- the form

TBrPupilsForm::TBrPupilsForm(QWidget* parent) : TBrPupilsForm(db::defaultSession(), parent) {
}

// Leaves the texts and enabling unset: MakeGrey first runs through showEvent, or earlier if a
// table signals a change. The session is kept by reference and must outlive the form.
TBrPupilsForm::TBrPupilsForm(db::Session& session, QWidget* parent)
    : QDialog(parent), session_(session), model_(session) {
    setWindowTitle(QStringLiteral("Leerlingen"));
    build();
    // Connected after build, because MakeGrey dereferences the widgets made there and would meet
    // null pointers if a table signalled sooner.
    auto grey = [this] { MakeGrey(); };
    // Both tables are watched since the display depends on the chosen pupil as well as on that
    // pupil's settings record; a move, a new view or an edited field in either one refreshes
    // everything.
    for (db::Table* t : {&model_.Pupils(), &model_.PupilSettings()}) {
        connect(t, &db::Table::currentChanged, this, grey);
        connect(t, &db::Table::viewChanged, this, grey);
        connect(t, &db::Table::fieldChanged, this, grey);
    }
}

TBrPupilsForm::~TBrPupilsForm() = default;

// Call it before the form is shown. The flag stops showEvent from replacing this choice with the
// last place used.
void TBrPupilsForm::setGivenPupil(int pupilMapNo, int pupilNo) {
    givenPupil_ = true;
    model_.showGiven(pupilMapNo, pupilNo);
}

// Creates each widget that MakeGrey later touches, so a widget added there must be created here or
// in one of the tab builders. The grids are bound to the model's own tables, so choosing a row
// moves the table's current record and reaches MakeGrey through the table's signals.
void TBrPupilsForm::build() {
    auto* title = new QLabel(QStringLiteral("Instellingen niveau Vennolt"), this);
    title->setFont(TitleFont(title->font(), TitleSize::points(16)));
    title->setStyleSheet(
        QStringLiteral("QLabel { background: #8080ff; color: white; padding: 6px 10px; }"));

    DBGrid2 = new db::DbGrid(model_.PupilMaps(), this);
    db::TableModel::Column group;
    group.field = fields::pmaps::Name;
    group.title = QStringLiteral("Groepen");
    DBGrid2->setColumns({group});
    DBGrid2->makePickList();
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    DBGrid1 = new db::DbGrid(model_.Pupils(), this);
    db::TableModel::Column name;
    name.field = fields::pupils::FullName;
    name.title = QStringLiteral("Leerlingen");
    DBGrid1->setColumns({name});
    DBGrid1->makePickList();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    auto* grids = new QVBoxLayout;
    // Spare height is shared 1 to 2, so the pupil list grows twice as fast as the group list.
    grids->addWidget(DBGrid2, 1);
    grids->addWidget(DBGrid1, 2);

    PageControl1 = new BlueTabWidget(this);
    // Each builder parents its page to the form; addTab then hands the page over to the tab
    // widget. The general page must stay at index 0, the one showEvent selects.
    PageControl1->addTab(buildGeneralTab(), QStringLiteral("Algemeen"));
    PageControl1->addTab(buildPractiseTab(), QStringLiteral("Oefenen"));
    PageControl1->addTab(buildTestTab(), QStringLiteral("Toetsen"));
    PageControl1->addTab(buildRepeatTab(), QStringLiteral("Herhalen"));
    PageControl1->addTab(buildRightsTab(), QStringLiteral("Zelfstandig"));

    btReset = new QPushButton(QStringLiteral("&Reset"), this);
    btReset->setToolTip(QStringLiteral("Originele instellingen herstellen"));
    connect(btReset, &QPushButton::clicked, this, &TBrPupilsForm::resetPupil);
    btDeleteSettings = new QPushButton(QStringLiteral("&Verwijder"), this);
    connect(btDeleteSettings, &QPushButton::clicked, this, &TBrPupilsForm::deleteSettings);
    btPrint = new QPushButton(QStringLiteral("Af&drukken"), this);
    connect(btPrint, &QPushButton::clicked, this, &TBrPupilsForm::printGroup);
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    connect(help, &QPushButton::clicked, this, [] { OpenManual(); });
    btExit = new QPushButton(QStringLiteral("Afsluiten"), this);
    // Accept and reject both end in done, so leaving by this button or by Escape saves in the same
    // way.
    connect(btExit, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btReset);
    buttons->addWidget(btDeleteSettings);
    buttons->addStretch();
    buttons->addWidget(btPrint);
    buttons->addWidget(help);
    buttons->addWidget(btExit);

    auto* columns = new QHBoxLayout;
    columns->addLayout(grids, 2);
    columns->addWidget(PageControl1, 5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    resize(900, 560);
}

// The map and exercise fields are read-only displays filled by MakeGrey. The plan is changed
// through the two buttons, not by typing.
QWidget* TBrPupilsForm::buildGeneralTab() {
    auto* page = new QWidget(this);
    ExerciseMapEdit = new QLineEdit(page);
    ExerciseMapEdit->setReadOnly(true);
    ExerciseEdit = new QLineEdit(page);
    ExerciseEdit->setReadOnly(true);
    btPick = new QPushButton(QStringLiteral("Kies oefening..."), page);
    btPick->setToolTip(QStringLiteral("Kies oefening"));
    connect(btPick, &QPushButton::clicked, this, &TBrPupilsForm::pickExercise);
    btGroupChange = new QPushButton(QStringLiteral("Meerdere leerlingen..."), page);
    btGroupChange->setToolTip(QStringLiteral("Instellen voor meerdere leerlingen"));
    connect(btGroupChange, &QPushButton::clicked, this, &TBrPupilsForm::groupChange);
    lbRemarks = new QLabel(QStringLiteral("Opmerkingen"), page);
    lbRemarks->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    // MakeGrey finds the line by this name to hide it along with the remarks heading; there is no
    // member for it, so the two strings must stay equal.
    line->setObjectName(QStringLiteral("remarksLine"));
    InfoLabel = Wrapped({}, page);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Oefeningenmap:"), page), 0, 0);
    grid->addWidget(ExerciseMapEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Oefening:"), page), 1, 0);
    grid->addWidget(ExerciseEdit, 1, 1);
    auto* picks = new QHBoxLayout;
    picks->addWidget(btPick);
    picks->addWidget(btGroupChange);
    picks->addStretch();
    grid->addLayout(picks, 2, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addWidget(lbRemarks);
    layout->addWidget(line);
    layout->addWidget(InfoLabel, 1);
    return page;
}

// The two check boxes are bound straight to the settings table, while the seconds field is a plain
// line edit that writes through the model and is filled by MakeGrey.
QWidget* TBrPupilsForm::buildPractiseTab() {
    auto* page = new QWidget(this);
    bbOefenen = new QPushButton(QStringLiteral("Instellingen"), page);
    connect(bbOefenen, &QPushButton::clicked, this, &TBrPupilsForm::practiseSettings);
    db::Table& record = model_.PupilSettings();
    cbNoTimer = new db::DbCheckBox(QStringLiteral("Denktijd voor alle oefeningen"), page);
    // Ticking this box turns the shared thinking time on, despite the member's name. The field
    // change reaches MakeGrey, which then enables DBEdit1.
    cbNoTimer->bind(&record, fields::psettings::UseAllenDenktijd);
    DBEdit1 = new QLineEdit(page);
    // With a validator set, QLineEdit emits editingFinished only for acceptable input, so an empty
    // field or a lone minus sign is not written as 0.
    DBEdit1->setValidator(new QIntValidator(-99999, 99999, DBEdit1));
    DBEdit1->setMaximumWidth(60);
    connect(DBEdit1, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when focus merely leaves the field. The modified flag is set
        // by typing and not by setText, so text that MakeGrey put there is never written back.
        if (!DBEdit1->isModified())
            return;
        // Cleared before writing, because one edit can signal twice. Type 12 and press Enter: 12
        // is written; when focus leaves afterwards the flag is false and nothing happens.
        DBEdit1->setModified(false);
        model_.writeSetting(fields::psettings::AllenDenktijd, DBEdit1->text().toInt());
        MakeGrey();
    });
    DBCheckBox2 = new db::DbCheckBox(QStringLiteral("Denktijd tonen:"), page);
    // Right-to-left layout puts the box after its caption, which ends in a colon.
    DBCheckBox2->setLayoutDirection(Qt::RightToLeft);
    DBCheckBox2->bind(&record, fields::psettings::ShowTimer);
    auto* time = new QHBoxLayout;
    time->addWidget(cbNoTimer);
    time->addWidget(DBEdit1);
    time->addWidget(new QLabel(QStringLiteral("sec."), page));
    time->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Wrapped(QStringLiteral("De instellingen per oefenscherm: hoeveel opdrachten, "
                                             "wanneer voldoende en de denktijd."),
                              page));
    layout->addWidget(bbOefenen, 0, Qt::AlignLeft);
    layout->addSpacing(12);
    layout->addLayout(time);
    layout->addWidget(DBCheckBox2, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

// The panel under the button shows the test settings in force; MakeGrey fills it and hides it when
// the model reports no test panel.
QWidget* TBrPupilsForm::buildTestTab() {
    auto* page = new QWidget(this);
    bbToetsen = new QPushButton(QStringLiteral("In toetsstand zetten..."), page);
    connect(bbToetsen, &QPushButton::clicked, this, &TBrPupilsForm::testMode);
    pnToetsen = new QFrame(page);
    // The member is declared as QWidget, so the frame shape needs a cast. It is valid because the
    // object was created as a QFrame on the line before.
    static_cast<QFrame*>(pnToetsen)->setFrameShape(QFrame::StyledPanel);
    lbToetsen = Wrapped({}, pnToetsen);
    auto* panel = new QVBoxLayout(pnToetsen);
    panel->addWidget(new QLabel(QStringLiteral("Huidige instellingen toetsstand:"), pnToetsen));
    panel->addWidget(lbToetsen);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Wrapped(QStringLiteral("In de toetsstand maakt de leerling de oefeningen "
                                             "vanaf de huidige oefening als toets."),
                              page));
    layout->addWidget(bbToetsen, 0, Qt::AlignLeft);
    layout->addWidget(pnToetsen);
    layout->addStretch();
    return page;
}

// The panel shows the stretch being repeated: map, first and last exercise. Its three value labels
// stay empty until MakeGrey fills them.
QWidget* TBrPupilsForm::buildRepeatTab() {
    auto* page = new QWidget(this);
    bbHerhalen = new QPushButton(QStringLiteral("In herhaalstand zetten..."), page);
    connect(bbHerhalen, &QPushButton::clicked, this, &TBrPupilsForm::repeatMode);
    HerhalenPanel = new QFrame(page);
    static_cast<QFrame*>(HerhalenPanel)->setFrameShape(QFrame::StyledPanel);
    lbHerhaalMap = new QLabel(HerhalenPanel);
    lbVan = new QLabel(HerhalenPanel);
    lbTot = new QLabel(HerhalenPanel);
    auto* grid = new QGridLayout(HerhalenPanel);
    grid->addWidget(new QLabel(QStringLiteral("Oefeningenmap:"), HerhalenPanel), 0, 0);
    grid->addWidget(lbHerhaalMap, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Van:"), HerhalenPanel), 1, 0);
    grid->addWidget(lbVan, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tot en met:"), HerhalenPanel), 2, 0);
    grid->addWidget(lbTot, 2, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Wrapped(QStringLiteral("In de herhaalstand oefent de leerling een stuk van "
                                             "een oefeningenmap opnieuw."),
                              page));
    layout->addWidget(bbHerhalen, 0, Qt::AlignLeft);
    layout->addWidget(HerhalenPanel);
    layout->addStretch();
    return page;
}

QWidget* TBrPupilsForm::buildRightsTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Wrapped(QStringLiteral("De leerling mag zelf:"), page));
    // One row per right: the caption and the settings field its box is bound to. A new right needs
    // only a new row, since the loop below creates, binds and registers the box.
    const struct {
        const char* text;
        QLatin1StringView field;
    } boxes[] = {{"Een oefenwerkblad afdrukken", fields::psettings::CanPrintPaper},
                 {"Een huiswerk usb-stick maken", fields::psettings::CanCreateDisk},
                 {"De vooruitgang bekijken", fields::psettings::CanSeeProgress},
                 {"Diploma's afdrukken", fields::psettings::CanPrintDiplomas}};
    for (const auto& b : boxes) {
        auto* box = new db::DbCheckBox(QString::fromUtf8(b.text), page);
        box->bind(&model_.PupilSettings(), b.field);
        // MakeGrey walks this list to disable the boxes when there is no settings record; a box
        // left out would stay enabled.
        rights << box;
        layout->addWidget(box);
    }
    BitBtn2 = new QPushButton(QStringLiteral("Kopieer deze instellingen"), page);
    connect(BitBtn2, &QPushButton::clicked, this, &TBrPupilsForm::copyRights);
    layout->addSpacing(12);
    layout->addWidget(BitBtn2, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

// Brings the form to its starting state at each show by the program: first tab, right pupil, fresh
// enabling.
void TBrPupilsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the teacher's tab and pupil.
    if (event->spontaneous())
        return;
    PageControl1->setCurrentIndex(0);
    if (!givenPupil_)
        model_.showLast(CFG);
    // Needed even if showLast already caused table signals, because with a given pupil nothing
    // else here refreshes the widgets.
    MakeGrey();
}

// Accept, reject and the window's close button all arrive here, so cancelling does not discard
// edits. Pending edits are saved first, then the place is put into CFG, and only then is CFG
// written; writing it earlier would miss the new place.
void TBrPupilsForm::done(int result) {
    model_.savePending();
    model_.rememberPlace(CFG);
    // A failed write of the settings is only logged, so that it cannot keep the dialog from
    // closing.
    try {
        WriteCFG();
    } catch (const RegistryError& error) {
        qWarning().noquote() << "the settings could not be written:" << error.what();
    }
    QDialog::done(result);
}

// Copies the model's state to the widgets and writes nothing to the tables. It has to stay that
// way: it runs on the tables' change signals, so a write here could call it again from within
// itself.
void TBrPupilsForm::MakeGrey() {
    const Enabling e = model_.enabling();
    const PupilSettingsRow plan = model_.plan();
    InfoLabel->setText(model_.statusText());
    const QString mapText = model_.mapText();
    ExerciseMapEdit->setText(mapText);
    ExerciseEdit->setText(model_.exerciseText());
    ExerciseMapEdit->setEnabled(e.planningFields);
    ExerciseEdit->setEnabled(e.planningFields);
    bbOefenen->setEnabled(e.practiseSettings);
    bbToetsen->setEnabled(e.testMode);
    bbHerhalen->setEnabled(e.repeatMode);
    HerhalenPanel->setVisible(e.repeatPanel);
    pnToetsen->setVisible(e.testPanel);
    btPick->setEnabled(e.pick);
    btGroupChange->setEnabled(e.pick);
    btReset->setEnabled(e.reset);
    btPrint->setEnabled(e.print);
    btDeleteSettings->setEnabled(e.deleteSettings);
    lbRemarks->setVisible(e.remarks);
    if (auto* line = findChild<QFrame*>(QStringLiteral("remarksLine")))
        line->setVisible(e.remarks);
    lbHerhaalMap->setText(mapText);
    // The labels are refreshed only while their panel shows; old text in a hidden panel does no
    // harm. The pupil's current exercise serves as the start of the stretch.
    if (e.repeatPanel) {
        lbVan->setText(model_.exerciseText());
        lbTot->setText(model_.endExerciseText());
    }
    if (e.testPanel) {
        const TestSettings t = model_.testSettings();
        // Each arg call fills the lowest numbered place left, so the order of the calls must
        // follow %1 to %4. The bare percent sign after %1 has no digit behind it and is printed as
        // it stands.
        lbToetsen->setText(QStringLiteral("Score voldoende bij: %1 %\nMaximaal: %2 sommen per "
                                          "beurt\nDenktijd: %3 sec.\nSom overslaan na: %4 fouten")
                               .arg(t.ToetsPercCorrect)
                               .arg(t.ToetsMaxItems)
                               .arg(t.ToetsDenktijd)
                               .arg(t.ToetsSkipWordCount));
    }
    // The controls below edit a settings record directly, so without one they have nothing to
    // write to and are disabled.
    const bool hasRecord = model_.hasRecord();
    for (db::DbCheckBox* box : rights)
        box->setEnabled(hasRecord);
    BitBtn2->setEnabled(hasRecord);
    cbNoTimer->setEnabled(hasRecord);
    DBCheckBox2->setEnabled(hasRecord);
    // Setting the text also clears the modified flag, and it replaces whatever was typed but not
    // yet finished. The record is read only when there is one; otherwise the field is blank.
    DBEdit1->setText(hasRecord ? model_.PupilSettings()[fields::psettings::AllenDenktijd].asString()
                               : QString());
    // The seconds matter only when the shared thinking time is on, so both a record and the ticked
    // field are required. The order of the test keeps the field from being read without a record.
    DBEdit1->setEnabled(hasRecord &&
                        model_.PupilSettings()[fields::psettings::UseAllenDenktijd].asBoolean());
}

// Asks the model again although the button is greyed by the same kind of rule, because the method
// is public and can be called without a click.
void TBrPupilsForm::pickExercise() {
    if (!model_.mayPick())
        return;
    TPickExerciseForm picker(session_, this);
    const PupilSettingsRow plan = model_.plan();
    // The picker opens on the pupil's present plan; the plan changes only if the dialog is
    // accepted.
    picker.setExerciseMapNo(plan.exerciseMapNo);
    picker.setExerciseNo(plan.exerciseNo);
    if (picker.exec() == QDialog::Accepted)
        model_.applyPick(picker.ExerciseMapNo(), picker.ExerciseNo());
    MakeGrey();
}

void TBrPupilsForm::practiseSettings() {
    if (!model_.mayEditPractiseSettings())
        return;
    // The dialog receives the model itself, not a copy of its settings, so its result code is not
    // needed here; MakeGrey shows whatever it changed.
    TSetUpExercisesForm setUp(session_, model_, this);
    setUp.exec();
    MakeGrey();
}

void TBrPupilsForm::testMode() {
    if (!model_.mayEnterTestMode())
        return;
    // Built once, outside the loop, and started from the current test settings. When applyTestMode
    // refuses the values, the same dialog object is run again instead of a new one with the old
    // settings.
    TToetsSetUpForm setUp(model_.testSettings(), this);
    // OK keeps the dialog open while a value is refused; "Annuleren" leaves the record alone.
    while (setUp.exec() == QDialog::Accepted) {
        if (model_.applyTestMode(setUp.settings()))
            break;
    }
    MakeGrey();
}

void TBrPupilsForm::repeatMode() {
    if (!model_.mayEnterRepeatMode())
        return;
    TPickHerhalenform picker(session_, this);
    // The picker starts at the pupil's current map and exercise. On acceptance its model supplies
    // the map with the first and last exercise, and the three are applied together.
    const PupilSettingsRow plan = model_.plan();
    picker.model().SetExerciseMapNo(plan.exerciseMapNo);
    picker.model().SetExerciseNo(plan.exerciseNo);
    if (picker.exec() == QDialog::Accepted)
        model_.applyRepeatMode(picker.model().GetExerciseMapNo(), picker.model().startExerciseNo(),
                               picker.model().endExerciseNo());
    MakeGrey();
}

void TBrPupilsForm::resetPupil() {
    model_.reset();
    MakeGrey();
}

void TBrPupilsForm::groupChange() {
    // Runs before the picker opens, so edits to the current pupil are saved even if the picker is
    // then cancelled.
    model_.savePending();
    TPickListGroupForm picker(session_, model_.groupNo(), this);
    if (picker.exec() != QDialog::Accepted)
        return;
    // One map and exercise go to all the pupils selected in the picker, not just to the current
    // one.
    model_.assignToGroup(picker.selectedPupils(), picker.model().exerciseMapNo(),
                         picker.model().exerciseNo());
    MakeGrey();
}

void TBrPupilsForm::copyRights() {
    model_.copyRightsToGroup();
    MakeGrey();
}

void TBrPupilsForm::deleteSettings() {
    model_.deleteSettings();
    MakeGrey();
}

void TBrPupilsForm::printGroup() {
    // The printing function gets the session and the group, not the model, so edits still pending
    // in the model must be saved first to be within its reach.
    model_.savePending();
    PrintGroupList(session_, model_.groupNo(), model_.groupName());
}

} // namespace vnt::teacher
