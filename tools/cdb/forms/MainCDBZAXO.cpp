#include "tools/cdb/forms/MainCDBZAXO.h"

#include "engine/cell/Colors.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/XDos.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbFailure.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/dbwidgets/TXDBComboBox.h"
#include "platform/os/Shell.h"
#include "tools/cdb/core/CdbProgram.h"
#include "tools/cdb/core/CentralTables.h"
#include "tools/cdb/core/PanelGrowth.h"
#include "tools/cdb/forms/AboutForm.h"
#include "tools/cdb/forms/SelectImportForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

namespace vnt::cdb {

namespace {

constexpr TColor kTabColor = 14548957; // light green: the tab on view and its page
constexpr int kGroupPanelHeight = 150;
constexpr int kPupilPanelHeight = 210;
constexpr int kGroupPauseMs = 30;
constexpr int kPupilPauseMs = 20;

QLabel* label(const QString& text, QWidget* parent, int x, int y, int w, int h = 20) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    return l;
}

QLabel* note(const QString& text, QWidget* parent, int x, int y, int w, int h) {
    auto* l = label(text, parent, x, y, w, h);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLabel* heading(const QString& text, QWidget* parent, int x, int y, int w) {
    auto* l = label(text, parent, x, y, w);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* button(const QString& text, QWidget* parent, int x, int y, int w) {
    auto* b = new QPushButton(text, parent);
    b->setGeometry(x, y, w, 28);
    return b;
}

// A text that works as a link: underlined, blue, the pointing hand.
QLabel* link(const QString& text, QWidget* parent, int x, int y, int w) {
    auto* l = label(text, parent, x, y, w);
    l->setCursor(Qt::PointingHandCursor);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(p);
    return l;
}

db::TableModel::Column column(const QString& field, const QString& title, int width = 0) {
    db::TableModel::Column c;
    c.field = field;
    c.title = title;
    c.readOnly = true;
    c.displayWidth = width;
    return c;
}

db::DbGrid* grid(db::Table& table, QWidget* parent, const QList<db::TableModel::Column>& columns,
                 const QRect& place) {
    auto* g = new db::DbGrid(table, parent);
    g->setColumns(columns);
    g->setReadOnly(true);
    g->setRowSelect(true);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setGeometry(place);
    return g;
}

db::DbLineEdit* edit(db::Table& table, const QString& field, QWidget* parent, int x, int y, int w) {
    auto* e = new db::DbLineEdit(parent);
    e->bind(&table, field);
    e->setGeometry(x, y, w, 24);
    return e;
}

// The label leads to its edit, and a message about the edit's field names the field as
// the label does ("Geboren"), not by its name in the table.
void labelEdit(QLabel* label, db::DbLineEdit* edit) {
    label->setBuddy(edit);
    QString caption = label->text().remove(QLatin1Char('&')).trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    edit->link().setDisplayLabel(caption);
}

void paintBackground(QWidget* widget, TColor color) {
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colorFromBgr(color));
    widget->setPalette(p);
}

// The header picture: the maker's initial on a green tile.
QPixmap headerPicture() {
    QPixmap picture(44, 44);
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

// A label that reports clicks, for the links and the header picture.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            onClick_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

void onClick(QWidget* widget, std::function<void()> action) {
    widget->installEventFilter(new ClickFilter(widget, std::move(action)));
}

} // namespace

TMainCDBZAXO::TMainCDBZAXO(CentralTables& tables, const QString& mainDir, QWidget* parent)
    : QMainWindow(parent), tables_(tables), mainDir_(mainDir) {
    setWindowTitle(QStringLiteral("Centrale Leerlingendatabase Zaxo Software"));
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
    paintBackground(Notebook, kTabColor);
    Notebook->addWidget(buildGroupsPage());
    Notebook->addWidget(buildPupilsPage());
    Notebook->addWidget(buildLogPage());
    Notebook->addWidget(buildMorePage());

    const QStringList captions = {QStringLiteral("Groepen"), QStringLiteral("Leerlingen"),
                                  QStringLiteral("Log"), QStringLiteral("Meer")};
    for (int tag = 0; tag < 4; ++tag) {
        auto* cell = new TWordBankCell(central);
        cell->setGeometry(8, 72 + tag * 46, 121, 40);
        cell->SetTag(tag);
        cell->SetTextAlign(taCenterCenter);
        QFont f = cell->font();
        f.setPointSize(11);
        f.setBold(true);
        cell->setFont(f);
        cell->SetCellText(captions[tag]);
        cell->SetBackColor(clWhite);
        cell->OnClick = [this](TWordBankCell* sender) { TabClick(sender); };
        tabs_[tag] = cell;
    }
    // Over the notebook's frame, so the open tab runs into its page.
    for (TWordBankCell* cell : tabs_)
        cell->raise();

    auto* help = button(QStringLiteral("&Help"), central, 8, 500, 100);
    connect(help, &QPushButton::clicked, this, &TMainCDBZAXO::btHelpClick);
    auto* close = button(QStringLiteral("&Afsluiten"), central, 692, 500, 100);
    connect(close, &QPushButton::clicked, this, &TMainCDBZAXO::CloseButtonClick);

    connect(&tables_.pupilMaps(), &db::Table::viewChanged, this, &TMainCDBZAXO::updateButtons);
    connect(&tables_.pupilMaps(), &db::Table::stateChanged, this, &TMainCDBZAXO::updateButtons);
    connect(&tables_.pupils(), &db::Table::viewChanged, this, &TMainCDBZAXO::updateButtons);
    connect(&tables_.pupils(), &db::Table::stateChanged, this, &TMainCDBZAXO::updateButtons);
    connect(&tables_.pupilMaps2(), &db::Table::viewChanged, this, &TMainCDBZAXO::fillGroupChoice);

    CurrentTab = tabs_[0];
    CurrentTab->SetLeftTab(true);
    CurrentTab->SetBackColor(kTabColor);
    showPage(0);
    fillGroupChoice();
    updateButtons();
    setFixedSize(sizeHint());
}

TMainCDBZAXO::~TMainCDBZAXO() {
    FormDestroy();
}

void TMainCDBZAXO::buildHeader(QWidget* central) {
    Image1 = new QLabel(central);
    Image1->setGeometry(8, 8, 44, 44);
    Image1->setPixmap(headerPicture());
    onClick(Image1, [this] { Image1Click(); });
    auto* title = new QLabel(QStringLiteral("Zaxo Centrale Leerlingendatabase"), central);
    QFont f = title->font();
    f.setPointSize(16);
    f.setBold(true);
    title->setFont(f);
    title->setGeometry(64, 10, 600, 40);
}

QWidget* TMainCDBZAXO::buildGroupsPage() {
    auto* page = new QWidget;
    db::Table& groups = tables_.pupilMaps();
    label(QStringLiteral("Groepen:"), page, 10, 6, 200);
    PupilMapsGrid = grid(groups, page, {column(fields::pmaps::Name, QStringLiteral("Naam groep"))},
                         QRect(10, 28, 250, 300));
    auto* up = button(QStringLiteral("▲"), page, 268, 28, 34);
    up->setToolTip(QStringLiteral("Groep omhoog"));
    connect(up, &QPushButton::clicked, this, &TMainCDBZAXO::btUpClick);
    auto* down = button(QStringLiteral("▼"), page, 268, 62, 34);
    down->setToolTip(QStringLiteral("Groep omlaag"));
    connect(down, &QPushButton::clicked, this, &TMainCDBZAXO::btDownClick);

    auto* add = button(QStringLiteral("Nieuwe groep"), page, 10, 336, 122);
    connect(add, &QPushButton::clicked, this, &TMainCDBZAXO::BitBtn1Click);
    btDelete = button(QStringLiteral("Verwijder groep"), page, 138, 336, 122);
    connect(btDelete, &QPushButton::clicked, this, &TMainCDBZAXO::btDeleteClick);
    auto* import = button(QStringLiteral("Importeren"), page, 10, 380, 122);
    connect(import, &QPushButton::clicked, this, &TMainCDBZAXO::BitBtn2Click);

    auto* nameLabel = label(QStringLiteral("&Naam groep:"), page, 314, 28, 200);
    edGroupName = edit(groups, fields::pmaps::Name, page, 314, 50, 330);
    labelEdit(nameLabel, edGroupName);

    groupDetails_ = new PanelGrowth(kGroupPanelHeight, kGroupPauseMs, cfg_.ExtraGroupOptions, this);
    lbDetailsGroups = link(groupDetails_->linkText(), page, 314, 86, 200);
    onClick(lbDetailsGroups, [this] { groupDetails_->toggle(); });

    Panel3 = new QFrame(page);
    static_cast<QFrame*>(Panel3)->setFrameShape(QFrame::StyledPanel);
    Panel3->setGeometry(314, 110, 340, groupDetails_->height());
    heading(QStringLiteral("E-mail adres tekstrapport"), Panel3, 8, 8, 320);
    auto* mailLabel = label(QStringLiteral("&E-mailadres:"), Panel3, 8, 36, 110);
    auto* mail = edit(groups, fields::pmaps::EMailAddress, Panel3, 120, 34, 210);
    labelEdit(mailLabel, mail);
    auto* everyLabel = label(QStringLiteral("&Verstuur iedere:"), Panel3, 8, 68, 110);
    auto* frequency = edit(groups, fields::pmaps::Frequency, Panel3, 120, 66, 50);
    labelEdit(everyLabel, frequency);
    auto* period = new TXDBComboBox(Panel3);
    period->setItems(PeriodCaptions());
    period->setValues(PeriodValues());
    period->setEnableValues(true);
    period->bind(&groups, fields::pmaps::Period);
    period->setGeometry(176, 66, 154, 24);
    note(QStringLiteral("Laat het e-mail adres leeg als u hiervan geen gebruik wilt maken."),
         Panel3, 8, 100, 322, 40);

    followGrowth(groupDetails_, Panel3, lbDetailsGroups, cfg_.ExtraGroupOptions);
    return page;
}

void TMainCDBZAXO::followGrowth(PanelGrowth* growth, QWidget* panel, QLabel* link,
                                bool& openOption) {
    connect(growth, &PanelGrowth::heightChanged, panel,
            [panel](int height) { panel->resize(panel->width(), height); });
    connect(growth, &PanelGrowth::finished, link, [growth, link, &openOption](bool open) {
        link->setText(growth->linkText());
        openOption = open;
    });
}

QWidget* TMainCDBZAXO::buildPupilsPage() {
    auto* page = new QWidget;
    label(QStringLiteral("Groepen:"), page, 10, 6, 150);
    grid(tables_.pupilMaps(), page, {column(fields::pmaps::Name, QStringLiteral("Naam groep"))},
         QRect(10, 28, 150, 300));
    label(QStringLiteral("Leerlingen:"), page, 168, 6, 170);
    grid(tables_.pupils(), page, {column(QStringLiteral("FullName"), QStringLiteral("Naam"))},
         QRect(168, 28, 170, 300));
    auto* add = button(QStringLiteral("Nieuwe leerling"), page, 10, 336, 150);
    connect(add, &QPushButton::clicked, this, &TMainCDBZAXO::btNewPupilClick);
    btDeletePupil = button(QStringLiteral("Verwijder leerling"), page, 168, 336, 170);
    connect(btDeletePupil, &QPushButton::clicked, this, &TMainCDBZAXO::btDeletePupilClick);

    db::Table& pupils = tables_.pupils();
    auto* groupLabel = label(QStringLiteral("Groe&p:"), page, 348, 28, 200);
    dbcbGroup = new TXDBComboBox(page);
    dbcbGroup->setEnableValues(true);
    dbcbGroup->bind(&pupils, fields::pupils::PupilMapNo);
    dbcbGroup->setGeometry(348, 50, 306, 24);
    groupLabel->setBuddy(dbcbGroup);
    connect(dbcbGroup, &QComboBox::activated, this, &TMainCDBZAXO::dbcbGroupCloseUp);
    auto* firstLabel = label(QStringLiteral("&Voornaam:"), page, 348, 82, 200);
    edFirstName = edit(pupils, fields::pupils::FirstName, page, 348, 104, 306);
    labelEdit(firstLabel, edFirstName);

    pupilDetails_ = new PanelGrowth(kPupilPanelHeight, kPupilPauseMs, cfg_.ExtraPupilOptions, this);
    lbDetailsPupils = link(pupilDetails_->linkText(), page, 348, 138, 200);
    onClick(lbDetailsPupils, [this] { pupilDetails_->toggle(); });

    Panel4 = new QFrame(page);
    static_cast<QFrame*>(Panel4)->setFrameShape(QFrame::StyledPanel);
    Panel4->setGeometry(348, 162, 306, pupilDetails_->height());
    heading(QStringLiteral("Overige instellingen"), Panel4, 8, 4, 290);
    label(QStringLiteral("De volgende gevens zijn niet verplicht."), Panel4, 8, 24, 290);
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("&Achternaam:"), fields::pupils::LastName},
        {QStringLiteral("Tussenvoegsels:"), fields::pupils::InBetween},
        {QStringLiteral("&Geboren:"), fields::pupils::BornDate},
        {QStringLiteral("Adres:"), fields::pupils::Address},
        {QStringLiteral("Postcode:"), fields::pupils::PostCode},
        {QStringLiteral("Plaats:"), fields::pupils::City},
        {QStringLiteral("Telefoon:"), fields::pupils::Telephone},
    };
    for (int i = 0; i < rows.size(); ++i) {
        const int y = 48 + i * 23;
        auto* l = label(rows[i].first, Panel4, 8, y + 2, 110);
        auto* e = edit(pupils, rows[i].second, Panel4, 120, y, 178);
        e->resize(178, 22);
        labelEdit(l, e);
    }

    followGrowth(pupilDetails_, Panel4, lbDetailsPupils, cfg_.ExtraPupilOptions);
    return page;
}

QWidget* TMainCDBZAXO::buildLogPage() {
    auto* page = new QWidget;
    label(QStringLiteral("Groepen:"), page, 10, 6, 130);
    grid(tables_.pupilMaps(), page, {column(fields::pmaps::Name, QStringLiteral("Naam groep"))},
         QRect(10, 28, 130, 384));
    label(QStringLiteral("Leerlingen:"), page, 148, 6, 160);
    grid(tables_.pupils(), page, {column(QStringLiteral("FullName"), QStringLiteral("Naam"))},
         QRect(148, 28, 160, 384));
    label(QStringLiteral("Log:"), page, 316, 6, 200);
    auto* log = grid(tables_.log(), page,
                     {column(fields::log::AppName, QStringLiteral("Programma"), 12),
                      column(fields::log::Datum, QStringLiteral("Tijd"), 9),
                      column(fields::log::Action, QStringLiteral("Actie"))},
                     QRect(316, 28, 340, 384));
    log->horizontalHeader()->setStretchLastSection(true);
    return page;
}

QWidget* TMainCDBZAXO::buildMorePage() {
    auto* page = new QWidget;
    auto* passwordLabel = label(QStringLiteral("&Wachtwoord:"), page, 10, 14, 100);
    edPassword = new QLineEdit(page);
    edPassword->setEchoMode(QLineEdit::Password);
    edPassword->setGeometry(110, 10, 220, 24);
    edPassword->setText(teacher_.passwordEditText());
    passwordLabel->setBuddy(edPassword);
    note(QStringLiteral("Vul hier een wachtwoord in als u vanuit de leerlingenmodule makkelijk "
                        "terug wilt naar de lerarenmodule. De knop om terug te keren verschijnt "
                        "alleen in de leerlingenmodule als u hier een wachtwoord heeft ingevuld. "
                        "Maak het wachtwoord leeg om de knop te laten verdwijnen."),
         page, 10, 44, 640, 80);

    cbCanAbort =
        new QCheckBox(QStringLiteral("De leerling mag een oefening voortijdig afbreken"), page);
    cbCanAbort->setGeometry(10, 120, 640, 24);
    cbCanAbort->setChecked(teacher_.canAbort());
    note(QStringLiteral("Als een leerling met een oefening aan het werk is, dan moet de leerling "
                        "de oefening eerst helemaal afmaken voordat de leerling met de stop-knop "
                        "kan afbreken. Hier kunt u aangeven of de leerling ook voortijdig mag "
                        "afbreken. De resultaten van de oefening worden wel altijd afgezet tegen "
                        "het totaal aantal opdrachten van de betreffende oefening."),
         page, 10, 152, 640, 110);
    return page;
}

int TMainCDBZAXO::currentPage() const {
    return Notebook->currentIndex();
}

void TMainCDBZAXO::safely(const std::function<void()>& action) {
    commitEdits();
    db::tryChange(action);
    updateButtons();
}

void TMainCDBZAXO::commitEdits() {
    // A tab cell takes no focus, so an edit being typed in may not have written its text
    // yet when an action starts.
    for (db::DbLineEdit* edit : findChildren<db::DbLineEdit*>())
        edit->commit();
}

void TMainCDBZAXO::TabClick(TWordBankCell* cell) {
    safely([&] {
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
    if (tag == 1)
        tables_.refreshGroupChoice();
    else if (tag == 2)
        tables_.openLog();
}

void TMainCDBZAXO::fillGroupChoice() {
    db::Table& groups = tables_.pupilMaps2();
    QStringList names;
    QStringList numbers;
    if (groups.isActive())
        for (int i = 0; i < groups.recordCount(); ++i) {
            names << groups.valueAt(i, fields::pmaps::Name).toString();
            numbers << groups.valueAt(i, fields::pmaps::PupilMapNo).toString();
        }
    dbcbGroup->setItems(names);
    dbcbGroup->setValues(numbers);
    dbcbGroup->WriteComboText(dbcbGroup->link().text());
}

void TMainCDBZAXO::updateButtons() {
    db::Table& groups = tables_.pupilMaps();
    db::Table& pupils = tables_.pupils();
    btDelete->setEnabled(groups.isActive() && (!groups.isEmpty() || groups.isEditing()));
    btDeletePupil->setEnabled(pupils.isActive() && (!pupils.isEmpty() || pupils.isEditing()));
}

void TMainCDBZAXO::BitBtn1Click() {
    safely([&] {
        tables_.newGroup();
        edGroupName->setFocus();
    });
}

void TMainCDBZAXO::btDeleteClick() {
    safely([&] { tables_.deleteGroup(); });
}

void TMainCDBZAXO::btUpClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Notebook->setEnabled(false);
    safely([&] { tables_.moveGroup(-1); });
    Notebook->setEnabled(true);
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
    safely([&] {
        tables_.pupilMaps().refresh();
        tables_.pupils().refresh();
        tables_.refreshGroupChoice();
    });
}

void TMainCDBZAXO::btNewPupilClick() {
    safely([&] {
        tables_.newPupil();
        edFirstName->setFocus();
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
    if (!QFileInfo(help).isExecutable() || !startProgram(help))
        messageDlg(QStringLiteral("De help van de centrale database is niet geïnstalleerd."),
                   MessageKind::Information, Button::Ok);
}

void TMainCDBZAXO::restoreWindow() {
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
    destroyed_ = true;
    const QString options = OptionsFileName(mainDir_);
    bool saved = teacher_.write(options, edPassword->text(), cbCanAbort->isChecked());
    saved = SaveOptions(options, cfg_) && saved;
    if (!saved)
        messageDlg(QStringLiteral("Ik kan de instellingen niet opslaan in ") + options +
                       QStringLiteral("."),
                   MessageKind::Error, Button::Ok);
    try {
        tables_.postPending();
    } catch (const std::exception&) {
        // Told already when the window closed; nothing more can be done here.
    }
    tables_.close();
}

} // namespace vnt::cdb
