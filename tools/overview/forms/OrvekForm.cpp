/*
 * Builds the window, fills its two lists and keeps the shown report in step with the selected
 * pupil. The constructor only makes widgets and connections; FormShow must follow, since it reads
 * the groups, restores the last selection and connects the row signals. A change of row leads to
 * BuildReport, which has the session write into report_ and copies that into RichEdit1. groups_
 * and pupils_ run parallel to the rows of DBGrid3 and DBGrid4, so a row number is also an index
 * into them. Closing the window stores the current selection for the next start.
 */
#include "tools/overview/forms/OrvekForm.h"

#include "foundation/ProgramNames.h"
#include "platform/db/DbErrorReport.h"
#include "platform/os/UserRegistry.h"
#include "platform/ui/TitleFont.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vnt::overview {

namespace {

QFont headerFont() {
    return TitleFont(QFont(QStringLiteral("Arial")), TitleSize::points(18));
}

} // namespace

// The session is kept by reference and has to outlive the window. today_ is taken once here and
// stays the same for later reports unless setToday replaces it.
TOrvekForm::TOrvekForm(OverviewSession& session, const QString& mainDir, QWidget* parent)
    : QMainWindow(parent), session_(session), mainDir_(mainDir), today_(QDate::currentDate()) {
    setWindowTitle(kOrvekTitle);
    setObjectName(QStringLiteral("OrvekForm"));

    QMenu* files = menuBar()->addMenu(QStringLiteral("Bestanden"));
    QAction* close = files->addAction(QStringLiteral("&Sluiten"));
    close->setObjectName(QStringLiteral("Sluiten1"));
    connect(close, &QAction::triggered, this, &QWidget::close);
    QMenu* to = menuBar()->addMenu(QStringLiteral("Naar"));
    for (const ProductInfo& info : AllProducts()) {
        QAction* action = to->addAction(info.menuText);
        // The lambda keeps its own copy of the product, because the loop's reference is gone when
        // the menu item is chosen.
        const Product product = info.product;
        connect(action, &QAction::triggered, this, [this, product] { startProduct(product); });
        productActions_.append({product, action});
    }

    auto* central = new QWidget(this);
    auto* layout = new QGridLayout(central);
    auto* header = new QLabel(kOrvekTitle, central);
    header->setFont(headerFont());
    lbDemo = new QLabel(central);
    lbDemo->setObjectName(QStringLiteral("lbDemo"));
    lbDemo->setTextFormat(Qt::RichText);
    lbDemo->setWordWrap(true);
    lbDemo->hide();
    layout->addWidget(header, 0, 0, 1, 2);
    layout->addWidget(lbDemo, 1, 0, 1, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Groepen:"), central));
    DBGrid3 = new QListWidget(central);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    left->addWidget(DBGrid3, 1);
    left->addWidget(new QLabel(QStringLiteral("Leerlingen:"), central));
    DBGrid4 = new QListWidget(central);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    left->addWidget(DBGrid4, 2);
    layout->addLayout(left, 2, 0);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Orvek:"), central));
    RichEdit1 = new QTextEdit(central);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // In a scrolling text edit the viewport receives the mouse events, so the filter sits there
    // and not on RichEdit1 itself.
    RichEdit1->viewport()->installEventFilter(this);
    right->addWidget(RichEdit1, 1);
    layout->addLayout(right, 2, 1);
    layout->setColumnStretch(1, 3);
    layout->setColumnStretch(0, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btCopy = new QPushButton(QStringLiteral("Kopieer"), central);
    btCopy->setObjectName(QStringLiteral("btCopy"));
    CancelButton = new QPushButton(QStringLiteral("&Afsluiten"), central);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(btCopy);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons, 3, 0, 1, 2);
    setCentralWidget(central);
    resize(1000, 700);

    connect(btCopy, &QPushButton::clicked, this, &TOrvekForm::btCopyClick);
    connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);

    const QString demo = DemoProductName(mainDir_);
    if (!demo.isEmpty()) {
        lbDemo->setText(DemoText(demo));
        lbDemo->show();
    }
}

// Gives null when the product has no item in the "Naar" menu.
QAction* TOrvekForm::productAction(Product product) const {
    for (const auto& [p, action] : productActions_)
        if (p == product)
            return action;
    return nullptr;
}

// Meant to run once for a window: it appends the groups to DBGrid3 and connects the row signals,
// and neither is undone before a second run.
void TOrvekForm::FormShow() {
    // The report keeps a margin of 10 pixels at its left and top.
    RichEdit1->document()->setDocumentMargin(10);
    for (const auto& [product, action] : productActions_)
        action->setVisible(session_.isInstalled(product));
    building_ = true;
    const LastPupil last = ReadLastPupil();
    db::reportingDbErrors([&] {
        groups_ = session_.groups();
        for (const report::GroupItem& g : std::as_const(groups_))
            DBGrid3->addItem(g.name);
    });
    // Without groups the row is -1, which selects nothing. Otherwise the first group is the
    // fallback and a group with the stored number replaces it: numbers 3, 7, 9 with 7 stored give
    // row 1.
    int groupRow = groups_.isEmpty() ? -1 : 0;
    for (qsizetype i = 0; i < groups_.size(); ++i)
        if (groups_[i].pupilMapNo == last.pupilMapNo)
            groupRow = int(i);
    DBGrid3->setCurrentRow(groupRow);
    groupChanged();
    // groupChanged has already selected the first pupil; this moves the selection to the stored
    // one. The group is compared too, so that a stored pupil number is not applied to the fallback
    // group. QList::value gives a default item for row -1 instead of reading outside the list.
    for (qsizetype i = 0; i < pupils_.size(); ++i)
        if (groups_.value(groupRow).pupilMapNo == last.pupilMapNo &&
            pupils_[i].pupilNo == last.pupilNo)
            DBGrid4->setCurrentRow(int(i));
    building_ = false;
    // Only now a change of group or pupil writes the report anew.
    connect(DBGrid3, &QListWidget::currentRowChanged, this, [this] {
        // Clearing and refilling DBGrid4 changes its current row and so calls BuildReport through
        // the signal. While building_ is true those calls return at once, and the report is
        // written a single time, for the pupil finally selected.
        building_ = true;
        groupChanged();
        building_ = false;
        BuildReport();
    });
    connect(DBGrid4, &QListWidget::currentRowChanged, this, &TOrvekForm::BuildReport);
    // The rows were set before the signals were connected, so the first report has to be asked for
    // here.
    BuildReport();
}

// Fills the pupil list for the current group and selects its first pupil. With no valid group row
// both the grid and pupils_ stay empty, and currentPupil then gives null.
void TOrvekForm::groupChanged() {
    DBGrid4->clear();
    pupils_.clear();
    const int row = DBGrid3->currentRow();
    if (row < 0 || row >= groups_.size())
        return;
    db::reportingDbErrors([&] { pupils_ = session_.pupils(groups_[row]); });
    for (const OverviewPupil& p : std::as_const(pupils_))
        DBGrid4->addItem(p.fullName);
    if (!pupils_.isEmpty())
        DBGrid4->setCurrentRow(0);
}

// The pointer goes into pupils_ and holds only until groupChanged clears or refills that list.
// Null means that no pupil is selected.
const OverviewPupil* TOrvekForm::currentPupil() const {
    const int row = DBGrid4->currentRow();
    return row >= 0 && row < pupils_.size() ? &pupils_[row] : nullptr;
}

void TOrvekForm::BuildReport() {
    if (building_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // report_ is a member that lives on between calls, so without this the new report would come
    // after the previous one. It also stays filled afterwards, because btCopyClick takes the RTF
    // from it.
    report_.Clear();
    db::reportingDbErrors([&] { session_.buildReport(currentPupil(), today_, report_); });
    report_.FillDocument(*RichEdit1->document());
    RichEdit1->document()->setDocumentMargin(10);
    // Puts the cursor at the start so that a long report is shown from its top.
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->ensureCursorVisible();
    QApplication::restoreOverrideCursor();
}

void TOrvekForm::btCopyClick() {
    RichEdit1->selectAll();
    // The clipboard takes ownership of this object in setMimeData, so it is not deleted here. It
    // carries the same report in several formats, and the receiving program picks the one it can
    // use.
    auto* data = new QMimeData;
    data->setText(RichEdit1->toPlainText());
    data->setHtml(RichEdit1->toHtml());
    // The report on show, as RTF too: the databases are not read again.
    const QByteArray rtf = report_.Rtf();
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setData(QStringLiteral("application/rtf"), rtf);
    QApplication::clipboard()->setMimeData(data);
    QApplication::beep();
}

bool TOrvekForm::eventFilter(QObject* watched, QEvent* event) {
    // The event is only looked at: it still goes to the base class, so selecting text with the
    // mouse keeps working.
    if (watched == RichEdit1->viewport() && event->type() == QEvent::MouseButtonRelease)
        openTextAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QMainWindow::eventFilter(watched, event);
}

void TOrvekForm::openTextAt(const QPoint& position) {
    // The position is in viewport coordinates, as the event filter delivers it. The text of the
    // whole block under it is used, so a click anywhere in the line counts.
    const QTextCursor cursor = RichEdit1->cursorForPosition(position);
    const QString argument = TextArgumentForLine(cursor.block().text(), session_.listedTexts());
    if (argument.isEmpty())
        return;
    // The two parts are joined without a separator, so one of them has to bring it.
    const QString program = mainDir_ + FindProductInfo(Product::Morvane).program;
    if (!QFileInfo(program).isFile())
        return;
    start(program, {argument});
}

void TOrvekForm::startProduct(Product product) {
    const QString program = session_.programToStart(product);
    if (program.isEmpty())
        return;
    start(program, {});
    // Closing runs closeEvent, so the selection is stored here as well. An empty program path has
    // already returned above and leaves the window open.
    close();
}

void TOrvekForm::start(const QString& program, const QStringList& arguments) {
    // Started directly, without a shell: a file name cannot become a command.
    QProcess::startDetached(QFileInfo(program).absoluteFilePath(), arguments);
    emit programStarted(program, arguments);
}

void TOrvekForm::closeEvent(QCloseEvent* event) {
    const OverviewPupil* pupil = currentPupil();
    const int groupRow = DBGrid3->currentRow();
    try {
        // Without a selected pupil or a valid group row, 0 is stored in its place.
        WriteLastPupil({pupil ? pupil->pupilNo : 0, groupRow >= 0 && groupRow < groups_.size()
                                                        ? groups_[groupRow].pupilMapNo
                                                        : 0});
    } catch (const RegistryError&) {
        // The next start shows the first group; nothing else is lost.
    }
    event->accept();
}

} // namespace vnt::overview
