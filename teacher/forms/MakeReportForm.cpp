/*
 * Shows a written report for one group of pupils at a time and prints it. The constructor fills
 * the list of groups and then selects a row, and that selection triggers the first report; each
 * later change of row makes a new one. The text is collected in builder_, which feeds the report
 * file, the text view and the printer alike. Closing stores the selected group in the settings and
 * deletes the file.
 */
#include "teacher/forms/MakeReportForm.h"

#include "common/report/presentation/TextReportPrint.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Clock.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Session.h"
#include "platform/printwidgets/PrintJobs.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/TitleCellParts.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vnt::teacher {

TMakeReportForm::TMakeReportForm(QWidget* parent) : TMakeReportForm(db::defaultSession(), parent) {
}

TMakeReportForm::TMakeReportForm(db::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    // The order matters: build fills the list and connects its signal, and only then can selecting
    // a row produce the first report.
    setWindowTitle(report::kReportWindowTitle);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    build();
    selectRemembered();
}

// Covers a window destroyed without passing through done; if done already removed the file, this
// call finds nothing and does no harm.
TMakeReportForm::~TMakeReportForm() {
    QFile::remove(ReportFile());
}

void TMakeReportForm::build() {
    wcTitle = GreenTitleCell(report::kReportTitle, this);

    DBGrid1 = new QListWidget(this);
    DBGrid1->setFixedWidth(200);
    auto* groupsLabel = new QLabel(QStringLiteral("&Groepen:"), this);
    groupsLabel->setBuddy(DBGrid1);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->document()->setDocumentMargin(10);
    auto* reportLabel = new QLabel(QStringLiteral("Verslag:"), this);
    reportLabel->setBuddy(RichEdit1);

    PrintButton = new QPushButton(QStringLiteral("Af&drukken"), this);
    CloseButton = new QPushButton(QStringLiteral("&Afsluiten"), this);
    BitBtn3 = new QPushButton(QStringLiteral("&Help"), this);
    connect(PrintButton, &QPushButton::clicked, this, &TMakeReportForm::PrintButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OpenManual(); });

    auto* left = new QVBoxLayout;
    left->addWidget(groupsLabel);
    left->addWidget(DBGrid1);
    auto* right = new QVBoxLayout;
    right->addWidget(reportLabel);
    right->addWidget(RichEdit1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn3);
    buttons->addStretch();
    buttons->addWidget(PrintButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wcTitle);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(820, 600);

    // The list rows follow the order of groups_, and the rest of the form uses the row number as
    // an index into it, so the list widget must not be sorted or filtered on its own.
    db::reportingDbErrors([&] { groups_ = report::ReadGroups(session_); });
    for (const report::GroupItem& g : std::as_const(groups_))
        DBGrid1->addItem(g.name);
    connect(DBGrid1, &QListWidget::currentRowChanged, this, [this] { MakeReport(0); });
}

// Falls back to the first row when the remembered map is not in the list. With map numbers 4, 7
// and 9, a remembered 7 selects row 1 and a remembered 12 selects row 0. With no groups nothing is
// selected and no report is made.
void TMakeReportForm::selectRemembered() {
    int row = 0;
    for (qsizetype i = 0; i < groups_.size(); ++i)
        if (groups_[i].pupilMapNo == CFG.LastPupilMap)
            row = int(i);
    if (!groups_.isEmpty())
        DBGrid1->setCurrentRow(row);
}

QString TMakeReportForm::ReportFile() const {
    return GetTempDir() + QStringLiteral("/report.tmp");
}

void TMakeReportForm::MakeReport(int pupilNo) {
    // Row -1 means no selection. This test comes before the wait cursor is set, because each
    // override needs its own restore.
    const int row = DBGrid1->currentRow();
    if (row < 0 || row >= groups_.size())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    db::reportingDbErrors([&] {
        const report::ReportSnapshot snapshot = report::ReadReportSnapshot(
            session_, MainDir(), groups_[row], currentClock().now().date(), pupilNo);
        report::WriteTextReport(snapshot, builder_);
    });
    builder_.SaveToFile(ReportFile());
    // A report for one pupil goes to builder_ and the file only, so the view keeps its earlier
    // text.
    if (pupilNo == 0) {
        builder_.FillDocument(*RichEdit1->document());
        RichEdit1->moveCursor(QTextCursor::Start);
    }
    QApplication::restoreOverrideCursor();
}

// Prints the runs held by builder_, so what comes out is the report made last, not the contents of
// the text view.
void TMakeReportForm::PrintButtonClick() {
    print::RunPrintJob(report::kReportDocumentTitle, [&](print::PrintCanvas& canvas) {
        report::PrintReportRuns(builder_.Runs(), report::kReportDocumentTitle, canvas);
    });
}

void TMakeReportForm::done(int result) {
    // Without a valid row the remembered group stays as it was, though the settings are still
    // written.
    const int row = DBGrid1->currentRow();
    if (row >= 0 && row < groups_.size())
        CFG.LastPupilMap = groups_[row].pupilMapNo;
    WriteCFG();
    QFile::remove(ReportFile());
    QDialog::done(result);
}

} // namespace vnt::teacher
