/*
 * Shows one pupil's turns in a read-only grid and, below it, the lines of the work report for the
 * current turn. The turns live in the table inside model_; the grid, the delegate, printing and
 * export all read that same table, so they see the same rows. When the table's current row or view
 * changes, turnChanged refreshes the report and the buttons. Database work started from the form's
 * public methods runs inside reportingDbErrors, and the result variables set within it keep their
 * starting value when the work fails.
 */
#include "teacher/forms/ResultsForm.h"

#include "common/homework/forms/WorkReportList.h"
#include "platform/core/Folders.h"

#include "foundation/db/FieldNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DataSetExport.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/printwidgets/PrintDialog.h"
#include "platform/printwidgets/PrintJobs.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/presentation/ResultsRules.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

// A passed turn in green; the selection keeps its own colours.
class TurnDelegate : public db::TagDelegate {
public:
    TurnDelegate(db::Table& results, QObject* parent)
        : db::TagDelegate(parent), results_(results) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        db::TagDelegate::initStyleOption(option, index);
        // The view's row number is used directly as the table's row number. This holds as long as
        // the grid shows the table without a sorting or filtering model in between; with one, the
        // colours would land on the wrong turns.
        const bool passed = results_.valueAt(index.row(), fields::results::ResultsOK).toBool();
        // Qt draws selected cells with the HighlightedText role, so changing only Text leaves the
        // selected row as it was.
        option->palette.setColor(QPalette::Text, TurnTextColour(passed));
    }

private:
    db::Table& results_;
};

// Qt keeps override cursors on a stack, so each one set must be restored exactly once. Tying the
// pair to a scope does that on an early return or an exception too.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// The order matters: model_ is constructed first because build() hands its table to the grid, and
// turnChanged() comes last because it uses the list and the buttons that build() creates.
TResultsForm::TResultsForm(db::Session& session, int pupilNo, const QString& firstName,
                           QWidget* parent)
    : QDialog(parent), model_(session, pupilNo, firstName) {
    setWindowTitle(QStringLiteral("Bladeren werkoverzichten"));
    build();
    turnChanged();
}

void TResultsForm::build() {
    db::Table& results = model_.tbResults();
    DBGrid3 = new db::DbGrid(results, this);
    QList<db::TableModel::Column> columns;
    for (const auto& [field, title] : ResultsModel::Columns()) {
        db::TableModel::Column column;
        column.field = field;
        column.title = title;
        column.tagStyled = false;
        columns << column;
    }
    DBGrid3->setColumns(columns);
    DBGrid3->setReadOnly(true);
    DBGrid3->setRowSelect(true);
    // A view does not take ownership of its delegate, so the grid is also passed as the parent and
    // deletes it.
    DBGrid3->setItemDelegate(new TurnDelegate(results, DBGrid3));
    DBGrid3->verticalHeader()->hide();
    // Widths from the titles and the first turns: measuring all 750 turns of a pupil
    // would cost more than the rest of the form.
    DBGrid3->horizontalHeader()->setResizeContentsPrecision(30);
    DBGrid3->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This must follow the call for all columns, which would otherwise set column 0 back to
    // ResizeToContents. Column 0 takes the width the others leave over.
    DBGrid3->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    DBGrid3->setMinimumHeight(220);
    // turnChanged uses ListBox1, PrintButton and DeleteButton, which are made only further down.
    // Nothing between here and there may move the table or change its view, or the slot would run
    // on null pointers.
    connect(&results, &db::Table::currentChanged, this, &TResultsForm::turnChanged);
    connect(&results, &db::Table::viewChanged, this, &TResultsForm::turnChanged);

    ListBox1 = new WorkReportList(this);
    ListBox1->setMinimumHeight(200);

    PrintButton = new QPushButton(QStringLiteral("Af&drukken"), this);
    DeleteButton = new QPushButton(QStringLiteral("&Verwijder"), this);
    btExport = new QPushButton(QStringLiteral("Export"), this);
    btClose = new QPushButton(QStringLiteral("&Afsluiten"), this);
    btHelp = new QPushButton(QStringLiteral("&Help"), this);
    connect(PrintButton, &QPushButton::clicked, this, &TResultsForm::PrintButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TResultsForm::DeleteButtonClick);
    connect(btExport, &QPushButton::clicked, this, &TResultsForm::btExportClick);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btHelp, &QPushButton::clicked, this, [] { OpenManual(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PrintButton);
    buttons->addWidget(btExport);
    buttons->addWidget(DeleteButton);
    buttons->addStretch();
    buttons->addWidget(btHelp);
    buttons->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Beurten van %1").arg(model_.firstName()), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(DBGrid3, 3);
    layout->addWidget(new QLabel(QStringLiteral("Werkoverzicht van de gekozen beurt:"), this));
    layout->addWidget(ListBox1, 2);
    layout->addLayout(buttons);
    resize(1000, 640);
}

// Brings everything that depends on the current turn up to date. With no turns, printing and
// deleting are disabled, while export stays available.
void TResultsForm::turnChanged() {
    ListBox1->setLines(model_.reportLines());
    const bool turns = model_.hasTurns();
    PrintButton->setEnabled(turns);
    DeleteButton->setEnabled(turns);
}

// False covers two cases: no turn has this key, or the search failed with a database error. In the
// second case the assignment is never reached and the starting value remains.
bool TResultsForm::positionOn(qint64 resultNo) {
    bool found = false;
    db::reportingDbErrors([&] { found = model_.positionOn(resultNo); });
    return found;
}

// The button is disabled without turns, but the method is public and can be called directly, so it
// tests again.
void TResultsForm::PrintButtonClick() {
    if (!model_.hasTurns())
        return;
    // Both guards last until the end of the function and therefore cover the whole print run. They
    // are undone in reverse order, first the landscape setting and then the cursor.
    WaitCursor wait;
    print::LandscapePrinting landscape;
    QList<print::PrintColumn> columns;
    for (const auto& [field, title] : ResultsModel::Columns())
        columns << print::PrintColumn{field, title};
    const QString title = ResultsPrintTitle(model_.firstName(), currentClock().now().date());
    db::reportingDbErrors([&] { print::PrintDataSet(model_.tbResults(), title, columns); });
}

void TResultsForm::DeleteButtonClick() {
    // The refresh runs inside the same wrapper as the deletion, because reading the report lines
    // again may also fail on the database. When the deletion returns false the form is left as it
    // stands.
    db::reportingDbErrors([this] {
        if (model_.deleteAllAfterConfirmation())
            turnChanged();
    });
}

void TResultsForm::btExportClick() {
    FileRequest request;
    request.mode = FileRequest::Save;
    request.caption = QStringLiteral("Exporteren");
    request.directory = StartFolderFor(QStringLiteral("csv"));
    request.fileName = model_.firstName() + QStringLiteral(".csv");
    request.filter = QStringLiteral("Csv-bestanden (*.csv);;Alle bestanden (*)");
    QString fileName = prompter().chooseFile(request);
    RememberFolderFor(QStringLiteral("csv"), fileName);
    if (fileName.isEmpty())
        return;
    // Only a name without any suffix gets one: "Anna" becomes "Anna.csv", while "Anna.txt" is kept
    // as the teacher typed it.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".csv");
    // Two results are kept apart. A database error makes read false and has been reported by the
    // wrapper already; read true with written false means the file itself could not be written,
    // and only then is the message below shown.
    bool written = false;
    const bool read = db::reportingDbErrors(
        [&] { written = ExportDataSet(model_.tbResults(), ResultsModel::Columns(), fileName); });
    if (read && !written)
        messageDlg(QStringLiteral("Het bestand %1 kon niet worden geschreven.").arg(fileName),
                   MessageKind::Error, Button::Ok);
}

} // namespace vnt::teacher
