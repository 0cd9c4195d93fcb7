/*
 * Joins the pages, the tabs and the shared tables into one window and runs the actions behind the
 * buttons. Changes to the tables go through safely(), which writes typed text first, then runs the
 * action in db::tryChange and last sets the buttons anew. Signals of the tables refresh the delete
 * buttons and the group choice. Settings are read in the constructor before the pages that use
 * them, and written in FormDestroy while those pages still exist.
 */
#include "tools/cdb/forms/MainCDBZAXO.h"

#include "engine/cell/Colors.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/XDos.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbFailure.h"
#include "platform/dbwidgets/TXDBComboBox.h"
#include "platform/os/Shell.h"
#include "platform/ui/TitleFont.h"
#include "tools/cdb/core/CdbProgram.h"
#include "tools/cdb/core/CentralTables.h"
#include "tools/cdb/core/PanelGrowth.h"
#include "tools/cdb/forms/AboutForm.h"
#include "tools/cdb/forms/CdbFormParts.h"
#include "tools/cdb/forms/GroupsPage.h"
#include "tools/cdb/forms/LogPage.h"
#include "tools/cdb/forms/MorePage.h"
#include "tools/cdb/forms/PupilsPage.h"
#include "tools/cdb/forms/SelectImportForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

namespace vnt::cdb {

namespace {

constexpr TColor kTabColor = 14548957; // light green: the tab on view and its page

// The header picture: the maker's initial on a green tile.
QPixmap headerPicture() {
    QPixmap picture(44, 44);
    // A new pixmap has undefined contents; without this the corners outside the rounded tile could
    // show garbage.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2e, 0x8b, 0x57));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(1, 1, 42, 42), 8, 8);
    QFont f = painter.font();
    f.setPixelSize(28);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 44, 44), Qt::AlignCenter, QStringLiteral("Z"));
    return picture;
}

} // namespace

TMainCDBZAXO::TMainCDBZAXO(CentralTables& tables, const QString& mainDir, QWidget* parent)
    : QMainWindow(parent), tables_(tables), mainDir_(mainDir) {
    setWindowTitle(QStringLiteral("Centrale Leerlingendatabase Zaxo Software"));
    // Both reads come before the pages are built: the pages take members of cfg_ and teacher_, and
    // the details panels start open or closed by them.
    LoadOptions(OptionsFileName(mainDir_), cfg_);
    teacher_ = TeacherSettings::read(OptionsFileName(mainDir_));

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Bestand"));
    file->addAction(QStringLiteral("&Info..."), this, &TMainCDBZAXO::Info1Click);
    file->addSeparator();
    file->addAction(QStringLiteral("Af&sluiten..."), this, &TMainCDBZAXO::Afsluiten1Click);

    auto* central = new QWidget(this);
    central->setFixedSize(800, 540);
    setCentralWidget(central);
    buildHeader(central);

    Notebook = new QStackedWidget(central);
    Notebook->setGeometry(127, 64, 665, 424);
    Notebook->setFrameShape(QFrame::Box);
    PaintBackground(Notebook, kTabColor);
    // ExtraGroupOptions goes in by reference. The page sets it when its panel has finished moving,
    // and FormDestroy saves it with cfg_.
    groups_ = new GroupsPage(tables_, cfg_.ExtraGroupOptions);
    connect(groups_->btUp, &QPushButton::clicked, this, &TMainCDBZAXO::btUpClick);
    connect(groups_->btDown, &QPushButton::clicked, this, &TMainCDBZAXO::btDownClick);
    connect(groups_->BitBtn1, &QPushButton::clicked, this, &TMainCDBZAXO::BitBtn1Click);
    connect(groups_->btDelete, &QPushButton::clicked, this, &TMainCDBZAXO::btDeleteClick);
    connect(groups_->BitBtn2, &QPushButton::clicked, this, &TMainCDBZAXO::BitBtn2Click);
    // The order of the addWidget calls gives the page numbers: 0 groups, 1 pupils, 2 log, 3 more.
    // The tags in buildTabs and the cases in showPage depend on it.
    Notebook->addWidget(groups_);
    pupils_ = new PupilsPage(tables_, cfg_.ExtraPupilOptions);
    connect(pupils_->btNewPupil, &QPushButton::clicked, this, &TMainCDBZAXO::btNewPupilClick);
    connect(pupils_->btDeletePupil, &QPushButton::clicked, this, &TMainCDBZAXO::btDeletePupilClick);
    // Qt sends activated only for a choice made by the user, so refilling the list in
    // fillGroupChoice does not run the handler.
    connect(pupils_->dbcbGroup, &QComboBox::activated, this, &TMainCDBZAXO::dbcbGroupCloseUp);
    Notebook->addWidget(pupils_);
    Notebook->addWidget(new LogPage(tables_));
    more_ = new MorePage(teacher_);
    Notebook->addWidget(more_);

    buildTabs(central);
    auto* help = AddButton(QStringLiteral("&Help"), central, 8, 500, 100);
    connect(help, &QPushButton::clicked, this, &TMainCDBZAXO::btHelpClick);
    auto* close = AddButton(QStringLiteral("&Afsluiten"), central, 692, 500, 100);
    connect(close, &QPushButton::clicked, this, &TMainCDBZAXO::CloseButtonClick);

    connect(&tables_.pupilMaps(), &db::Table::viewChanged, this, &TMainCDBZAXO::updateButtons);
    connect(&tables_.pupilMaps(), &db::Table::stateChanged, this, &TMainCDBZAXO::updateButtons);
    connect(&tables_.pupils(), &db::Table::viewChanged, this, &TMainCDBZAXO::updateButtons);
    connect(&tables_.pupils(), &db::Table::stateChanged, this, &TMainCDBZAXO::updateButtons);
    connect(&tables_.pupilMaps2(), &db::Table::viewChanged, this, &TMainCDBZAXO::fillGroupChoice);

    // The first tab is set by hand, because TabClick repaints the previous CurrentTab and there is
    // none yet.
    CurrentTab = tabs_[0];
    CurrentTab->SetLeftTab(true);
    CurrentTab->SetBackColor(kTabColor);
    showPage(0);
    fillGroupChoice();
    updateButtons();
    setFixedSize(sizeHint());
}

TMainCDBZAXO::~TMainCDBZAXO() {
    // Done here because the child widgets it reads are deleted after this body, by the base class.
    FormDestroy();
}

void TMainCDBZAXO::buildHeader(QWidget* central) {
    Image1 = new QLabel(central);
    Image1->setGeometry(8, 8, 44, 44);
    Image1->setPixmap(headerPicture());
    OnClick(Image1, [this] { Image1Click(); });
    auto* title = new QLabel(QStringLiteral("Zaxo Centrale Leerlingendatabase"), central);
    title->setFont(TitleFont(title->font(), TitleSize::points(16)));
    title->setGeometry(64, 10, 600, 40);
}

void TMainCDBZAXO::buildTabs(QWidget* central) {
    const QStringList captions = {QStringLiteral("Groepen"), QStringLiteral("Leerlingen"),
                                  QStringLiteral("Log"), QStringLiteral("Meer")};
    for (int tag = 0; tag < 4; ++tag) {
        auto* cell = new TWordBankCell(central);
        // The tops are at 72, 118, 164 and 210. Each cell covers x 8 to 128 while the notebook
        // starts at 127, so they overlap by two pixels.
        cell->setGeometry(8, 72 + tag * 46, 121, 40);
        cell->SetTag(tag);
        cell->SetTextAlign(taCenterCenter);
        cell->setFont(TitleFont(cell->font(), TitleSize::points(11)));
        cell->SetCellText(captions[tag]);
        cell->SetBackColor(clWhite);
        cell->OnClick = [this](TWordBankCell* sender) { TabClick(sender); };
        tabs_[tag] = cell;
    }
    // Over the notebook's frame, so the open tab runs into its page.
    for (TWordBankCell* cell : tabs_)
        cell->raise();
}

PanelGrowth& TMainCDBZAXO::groupDetails() const {
    return *groups_->details;
}

PanelGrowth& TMainCDBZAXO::pupilDetails() const {
    return *pupils_->details;
}

QWidget* TMainCDBZAXO::groupPanel() const {
    return groups_->Panel3;
}

QWidget* TMainCDBZAXO::pupilPanel() const {
    return pupils_->Panel4;
}

QLabel* TMainCDBZAXO::groupDetailsLink() const {
    return groups_->lbDetailsGroups;
}

QLabel* TMainCDBZAXO::pupilDetailsLink() const {
    return pupils_->lbDetailsPupils;
}

QLineEdit* TMainCDBZAXO::passwordEdit() const {
    return more_->edPassword;
}

QCheckBox* TMainCDBZAXO::canAbortBox() const {
    return more_->cbCanAbort;
}

db::DbLineEdit* TMainCDBZAXO::groupNameEdit() const {
    return groups_->edGroupName;
}

db::DbLineEdit* TMainCDBZAXO::firstNameEdit() const {
    return pupils_->edFirstName;
}

TXDBComboBox* TMainCDBZAXO::groupChoice() const {
    return pupils_->dbcbGroup;
}

QPushButton* TMainCDBZAXO::deleteGroupButton() const {
    return groups_->btDelete;
}

QPushButton* TMainCDBZAXO::deletePupilButton() const {
    return pupils_->btDeletePupil;
}

int TMainCDBZAXO::currentPage() const {
    return Notebook->currentIndex();
}

void TMainCDBZAXO::safely(const std::function<void()>& action) {
    // Comes first so that the action sees what was typed. The outcome of tryChange is not passed
    // on, so a step that depends on an earlier one belongs in the same action, where an exception
    // skips it.
    commitEdits();
    db::tryChange(action);
    updateButtons();
}

// The search goes through all levels of children, so edits on pages out of view are committed too.
void TMainCDBZAXO::commitEdits() {
    // A tab cell takes no focus, so an edit being typed in may not have written its text
    // yet when an action starts.
    for (db::DbLineEdit* edit : findChildren<db::DbLineEdit*>())
        edit->commit();
}

void TMainCDBZAXO::TabClick(TWordBankCell* cell) {
    safely([&] {
        // Posting comes first, so the old page stays when it throws; it also happens on a click on
        // the open tab. From tab 0 to tab 2, cell 2 turns green, page 2 opens the log, and cell 0
        // turns white. CurrentTab changes last, as it is needed to reach the old cell.
        tables_.postPending();
        if (cell == CurrentTab)
            return;
        cell->SetLeftTab(true);
        cell->SetBackColor(kTabColor);
        showPage(cell->Tag());
        CurrentTab->SetLeftTab(false);
        CurrentTab->SetBackColor(clWhite);
        CurrentTab = cell;
    });
}

void TMainCDBZAXO::showPage(int tag) {
    Notebook->setCurrentIndex(tag);
    // Groups may have changed on the first page, so the choice is refreshed when the pupils come
    // on view; the log is opened only when looked at. Pages 0 and 3 need nothing.
    if (tag == 1)
        tables_.refreshGroupChoice();
    else if (tag == 2)
        tables_.openLog();
}

void TMainCDBZAXO::fillGroupChoice() {
    db::Table& groups = tables_.pupilMaps2();
    // The two lists are filled in step: names[i] is shown and numbers[i] is the value behind it.
    // With the table closed both stay empty.
    QStringList names;
    QStringList numbers;
    if (groups.isActive())
        for (int i = 0; i < groups.recordCount(); ++i) {
            names << groups.valueAt(i, fields::pmaps::Name).toString();
            numbers << groups.valueAt(i, fields::pmaps::PupilMapNo).toString();
        }
    pupils_->dbcbGroup->setItems(names);
    pupils_->dbcbGroup->setValues(numbers);
    // Replacing the items may disturb the text on view, so it is written again from the link.
    pupils_->dbcbGroup->WriteComboText(pupils_->dbcbGroup->link().text());
}

void TMainCDBZAXO::updateButtons() {
    db::Table& groups = tables_.pupilMaps();
    db::Table& pupils = tables_.pupils();
    // isEditing() keeps the button on for a record still being typed in a table that is otherwise
    // empty.
    groups_->btDelete->setEnabled(groups.isActive() && (!groups.isEmpty() || groups.isEditing()));
    pupils_->btDeletePupil->setEnabled(pupils.isActive() &&
                                       (!pupils.isEmpty() || pupils.isEditing()));
}

void TMainCDBZAXO::BitBtn1Click() {
    safely([&] {
        tables_.newGroup();
        groups_->edGroupName->setFocus();
    });
}

void TMainCDBZAXO::btDeleteClick() {
    safely([&] { tables_.deleteGroup(); });
}

void TMainCDBZAXO::btUpClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // updateButtons runs inside safely while the notebook is off; Qt remembers what it sets on
    // each button and applies it once the notebook is on again.
    Notebook->setEnabled(false);
    safely([&] { tables_.moveGroup(-1); });
    Notebook->setEnabled(true);
    // Override cursors are stacked, so each one set needs exactly one restore.
    QApplication::restoreOverrideCursor();
}

void TMainCDBZAXO::btDownClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Notebook->setEnabled(false);
    safely([&] { tables_.moveGroup(+1); });
    Notebook->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void TMainCDBZAXO::BitBtn2Click() {
    safely([&] { tables_.postPending(); });
    TSelectImportForm form(tables_, cfg_, this);
    form.exec();
    // The result of the form is not looked at: the tables are read again after a cancelled import
    // too.
    safely([&] {
        tables_.pupilMaps().refresh();
        tables_.pupils().refresh();
        tables_.refreshGroupChoice();
    });
}

void TMainCDBZAXO::btNewPupilClick() {
    safely([&] {
        tables_.newPupil();
        pupils_->edFirstName->setFocus();
    });
}

void TMainCDBZAXO::btDeletePupilClick() {
    safely([&] { tables_.deletePupil(); });
}

void TMainCDBZAXO::dbcbGroupCloseUp() {
    safely([&] { tables_.pupilGroupChosen(); });
}

void TMainCDBZAXO::CloseButtonClick() {
    safely([&] {
        // Only the group is posted here; a pupil still being typed follows in closeEvent, which
        // close() triggers.
        if (tables_.pupilMaps().isEditing())
            tables_.pupilMaps().post();
    });
    if (tables_.newPupilsAdded())
        messageDlg(QStringLiteral("U heeft één of meer nieuwe leerlingen ingevoerd. Nu moet u in "
                                  "het oefenprogramma ook het niveau instellen voor deze "
                                  "leerling(en). Start daarvoor de lerarenmodule van het "
                                  "oefenprogramma."),
                   MessageKind::Information, Button::Ok);
    close();
}

void TMainCDBZAXO::Afsluiten1Click() {
    const Button answer =
        messageDlg(QStringLiteral("Wilt u de centrale database afsluiten?"),
                   MessageKind::Confirmation, Button::Yes | Button::No | Button::Cancel);
    if (answer != Button::Yes)
        return;
    close();
}

void TMainCDBZAXO::Info1Click() {
    TAboutForm about(this);
    about.exec();
}

void TMainCDBZAXO::Image1Click() {
    showMessage(tables_.database().remoteName());
}

void TMainCDBZAXO::btHelpClick() {
    const QString help = mainDir_ + QStringLiteral("/cdb_Help");
    // The start is tried only when the file is executable; a missing file and a failed start give
    // the same message.
    if (!QFileInfo(help).isExecutable() || !startProgram(help))
        messageDlg(QStringLiteral("De help van de centrale database is niet geïnstalleerd."),
                   MessageKind::Information, Button::Ok);
}

void TMainCDBZAXO::restoreWindow() {
    // show() alone leaves a minimized window minimized.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TMainCDBZAXO::closeEvent(QCloseEvent* event) {
    // Whatever way the window closes, a typed group or pupil is kept.
    safely([&] { tables_.postPending(); });
    QMainWindow::closeEvent(event);
}

void TMainCDBZAXO::FormDestroy() {
    if (destroyed_)
        return;
    // Set at once, so that a direct call followed by the destructor saves and closes just once.
    destroyed_ = true;
    const QString options = OptionsFileName(mainDir_);
    bool saved = teacher_.write(options, more_->edPassword->text(), more_->cbCanAbort->isChecked());
    // SaveOptions stands before && so that it runs even if teacher_.write failed; the other way
    // round, that failure would skip it.
    saved = SaveOptions(options, cfg_) && saved;
    if (!saved)
        messageDlg(QStringLiteral("Ik kan de instellingen niet opslaan in ") + options +
                       QStringLiteral("."),
                   MessageKind::Error, Button::Ok);
    // The destructor calls this method, and an exception that escapes a destructor ends the
    // program.
    try {
        tables_.postPending();
    } catch (const std::exception&) {
        // Told already when the window closed; nothing more can be done here.
    }
    // Comes last, because postPending above needs the tables open.
    tables_.close();
}

} // namespace vnt::cdb
