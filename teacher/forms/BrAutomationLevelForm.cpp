/*
 * Shows for one pupil at a time how much of each automation module is mastered. A change of group
 * reads that group's pupils, and a change of pupil reads the settings and redraws the module
 * blocks. The list rows are indexes into groups_ and pupils_, and blocks_ follows the order of
 * OverviewModules(), so these must stay in step. A results link opens the detail window for the
 * current pupil, and closing the dialog stores the chosen group and pupil in CFG.
 */
#include "teacher/forms/BrAutomationLevelForm.h"

#include "engine/core/Colors.h"

#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Session.h"
#include "teacher/forms/BrDetailsAutoForm.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/TitleCellParts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

// Height of the inner bar in pixels; the outer frame is 4 higher, which leaves an edge of 2 above
// and below.
constexpr int kBarHeight = 18;

} // namespace

TBrAutomationLevelForm::TBrAutomationLevelForm(QWidget* parent)
    : TBrAutomationLevelForm(db::defaultSession(), parent) {
}

// The session is kept by reference and must outlive the dialog, because each change of selection
// reads from it again.
TBrAutomationLevelForm::TBrAutomationLevelForm(db::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(QStringLiteral("Leerlingen"));
    build();
}

// The order matters: the module blocks exist before the signals are connected, and the signals are
// connected before the first row is chosen, since that choice runs groupChanged and pupilChanged
// at once.
void TBrAutomationLevelForm::build() {
    auto* wcTitle = GreenTitleCell(QStringLiteral("Overzicht automatiseringsniveau"), this);
    auto* HTMLabel1 = new QLabel(
        QStringLiteral("Kies een groep en een leerling. Per module ziet u welk deel van de "
                       "sommen de leerling in de eindtraining beheerst. Klik op "
                       "<u>resultaten</u> voor het overzicht per som."),
        this);
    HTMLabel1->setWordWrap(true);

    DBGrid2 = new QListWidget(this);
    DBGrid1 = new QListWidget(this);
    DBGrid2->setFixedWidth(180);
    DBGrid1->setFixedWidth(220);
    // Room above and below each name, so accents on capitals ("Ömer") are not cut off.
    for (QListWidget* list : {DBGrid2, DBGrid1})
        list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 2px 0px; }"));
    auto* groupsLabel = new QLabel(QStringLiteral("&Groepen:"), this);
    groupsLabel->setBuddy(DBGrid2);
    auto* pupilsLabel = new QLabel(QStringLiteral("&Leerlingen:"), this);
    pupilsLabel->setBuddy(DBGrid1);

    auto* Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QGridLayout(Panel1);
    const QList<OverviewModule>& modules = OverviewModules();
    for (qsizetype i = 0; i < modules.size(); ++i) {
        ModuleBlock block;
        auto* caption = new QLabel(QStringLiteral("<b>%1</b>").arg(modules[i].caption), Panel1);
        block.outer = new QFrame(Panel1);
        block.outer->setFixedSize(kBarOuterWidth, kBarHeight + 4);
        block.outer->setStyleSheet(
            QStringLiteral("background: %1;").arg(colorFromBgr(TColor(kBarOuterColour)).name()));
        block.inner = new QFrame(block.outer);
        // The bar starts with width 0 and gets its real width in pupilChanged. The offset of 2
        // keeps the outer colour visible as an edge.
        block.inner->setGeometry(2, 2, 0, kBarHeight);
        block.inner->setStyleSheet(
            QStringLiteral("background: %1;").arg(colorFromBgr(TColor(kBarInnerColour)).name()));
        block.percent = new QLabel(QStringLiteral("0%"), Panel1);
        block.percent->setMinimumWidth(40);
        block.info = new QLabel(QStringLiteral("Laatst gewerkt aan deze sommen op"), Panel1);
        block.results = new QLabel(QStringLiteral("<a href=\"r\">resultaten</a>"), Panel1);
        // The link's lambda copies this number; the loop counter no longer exists when the link is
        // clicked.
        const int module = int(i);
        connect(block.results, &QLabel::linkActivated, this,
                [this, module] { ShowDetail(module); });
        // Each module takes three grid rows, for caption, bar and date line: module 2 fills rows
        // 6, 7 and 8.
        const int row = int(i) * 3;
        panel->addWidget(caption, row, 0, 1, 3);
        panel->addWidget(block.outer, row + 1, 0);
        panel->addWidget(block.percent, row + 1, 1);
        panel->addWidget(block.results, row + 1, 2);
        panel->addWidget(block.info, row + 2, 0, 1, 3);
        blocks_.append(block);
    }
    panel->setColumnStretch(2, 1);

    btExit = new QPushButton(QStringLiteral("Afsluiten"), this);
    BitBtn3 = new QPushButton(QStringLiteral("&Help"), this);
    connect(btExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OpenManual(); });

    auto* lists = new QGridLayout;
    lists->addWidget(groupsLabel, 0, 0);
    lists->addWidget(pupilsLabel, 0, 1);
    lists->addWidget(DBGrid2, 1, 0);
    lists->addWidget(DBGrid1, 1, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(lists);
    middle->addWidget(Panel1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn3);
    buttons->addStretch();
    buttons->addWidget(btExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wcTitle);
    layout->addWidget(HTMLabel1);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    // If the read throws, the assignment is skipped and groups_ stays empty; the code below
    // handles an empty list.
    db::reportingDbErrors([&] { groups_ = report::ReadGroups(session_); });
    for (const report::GroupItem& g : std::as_const(groups_))
        DBGrid2->addItem(g.name);
    connect(DBGrid2, &QListWidget::currentRowChanged, this, [this] { groupChanged(); });
    connect(DBGrid1, &QListWidget::currentRowChanged, this, [this] { pupilChanged(); });
    // Row 0 is the fallback when the remembered group no longer exists.
    int row = 0;
    for (qsizetype i = 0; i < groups_.size(); ++i)
        if (groups_[i].pupilMapNo == CFG.LastPupilMap)
            row = int(i);
    // Going from no row to row 0 also counts as a change, so the signal fires for the first group
    // too.
    if (!groups_.isEmpty())
        DBGrid2->setCurrentRow(row);
    // pupils_ is filled here because setCurrentRow above ran groupChanged directly. That already
    // chose the first pupil, which stays chosen when the remembered one is not in this group.
    for (qsizetype i = 0; i < pupils_.size(); ++i)
        if (pupils_[i].pupilNo == CFG.LastPupil)
            DBGrid1->setCurrentRow(int(i));
    // A group shown has shown its pupil already; without groups the panel is set empty.
    if (groups_.isEmpty())
        pupilChanged();
}

// The old pupils are cleared before the read, so a failed read leaves an empty list and not the
// pupils of the former group.
void TBrAutomationLevelForm::groupChanged() {
    const int row = DBGrid2->currentRow();
    pupils_.clear();
    if (row >= 0 && row < groups_.size())
        db::reportingDbErrors(
            [&] { pupils_ = report::ReadGroupPupils(session_, groups_[row].pupilMapNo); });
    // Clearing the list and choosing row 0 would otherwise each run pupilChanged, partly with rows
    // that no longer match pupils_. With the signals blocked, the one call at the end does the
    // work.
    const QSignalBlocker quiet(DBGrid1);
    DBGrid1->clear();
    for (const report::PupilItem& p : std::as_const(pupils_))
        DBGrid1->addItem(p.fullName);
    if (!pupils_.isEmpty())
        DBGrid1->setCurrentRow(0);
    // Needed for an empty group as well, to wipe the former pupil's bars.
    pupilChanged();
}

// Works through the list's signal, so choosing the row that is already current reads nothing
// again.
void TBrAutomationLevelForm::SelectPupil(int row) {
    DBGrid1->setCurrentRow(row);
}

// Without a valid row the pupil number stays 0 and hasSettings false, and the panel is still
// refilled from what PupilStandings returns for that.
void TBrAutomationLevelForm::pupilChanged() {
    const int row = DBGrid1->currentRow();
    bool hasSettings = false;
    int pupilNo = 0;
    if (row >= 0 && row < pupils_.size()) {
        pupilNo = pupils_[row].pupilNo;
        db::reportingDbErrors(
            [&] { hasSettings = ReadOverviewSettings(session_, pupilNo, settings_); });
    }
    // settings_ may still hold an earlier pupil's values; hasSettings tells whether they were read
    // for this one.
    const QList<ModuleStanding> standings =
        PupilStandings(MainDir(), pupilNo, hasSettings, settings_);
    // Blocks and standings are paired by index, so PupilStandings must return at least one entry
    // for each block.
    for (qsizetype i = 0; i < blocks_.size(); ++i) {
        blocks_[i].inner->setFixedWidth(standings[i].barWidth);
        blocks_[i].inner->setVisible(standings[i].barWidth > 0);
        blocks_[i].percent->setText(standings[i].percentText);
        blocks_[i].info->setText(standings[i].infoText);
    }
}

// Does nothing without a chosen pupil or with a module number outside the overview. The window is
// modal, so the references into pupils_ and the module list stay valid until it closes.
void TBrAutomationLevelForm::ShowDetail(int module) {
    const int row = DBGrid1->currentRow();
    if (row < 0 || row >= pupils_.size() || module < 0 || module >= OverviewModules().size())
        return;
    const report::PupilItem& pupil = pupils_[row];
    const OverviewModule& m = OverviewModules()[module];
    // value() gives a default entry when settings_ is shorter than the module list, where
    // operator[] would go out of range.
    const int norm = settings_.value(module).sumCorrectNorm;
    TBrDetailsAutoForm detail(m, automation::StatusListPath(MainDir(), m, pupil.pupilNo), norm,
                              pupil.fullName, pupil.firstName, this);
    detail.exec();
}

// Both accept() and reject() end here, and so does the window's close button, so the choice is
// saved however the dialog is closed. Without a valid row the former CFG value is kept.
void TBrAutomationLevelForm::done(int result) {
    const int group = DBGrid2->currentRow();
    if (group >= 0 && group < groups_.size())
        CFG.LastPupilMap = groups_[group].pupilMapNo;
    const int pupil = DBGrid1->currentRow();
    if (pupil >= 0 && pupil < pupils_.size())
        CFG.LastPupil = pupils_[pupil].pupilNo;
    WriteCFG();
    QDialog::done(result);
}

} // namespace vnt::teacher
