/*
 * Shows a test sheet and its answer sheet as white panels on four tabs and prints them as a pair.
 * The constructor builds all widgets, reads the hand-over file into Header and TestLines, and
 * selects the first list row, which causes the first layout. Later changes to the list, the count,
 * the numbering box or the tab lead to layOut, which clears the panels and fills them from
 * LayoutTestSheet. Widgets are found by object name, so the numbers used in buildPage, layOut and
 * the lookups must agree. While building_ is set, signals caused by the form itself start no
 * second layout.
 */
#include "teacher/forms/BrTestsForm.h"

#include "common/sheets/presentation/SheetPictures.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/print/PrintError.h"
#include "platform/printwidgets/PrintDialog.h"
#include "platform/printwidgets/PrintJobs.h"
#include "platform/printwidgets/PrintPage.h"
#include "teacher/forms/PickerDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace vnt::teacher {

namespace {

constexpr QSize kPanelSize{420, 594};
constexpr int kRowHeight = 16;
// Grid rows start at 44 and lie 130 apart, so four rows begin at 44, 174, 304 and 434, which
// leaves the footer at 574 free.
constexpr int kGridTop = 44;
constexpr int kGridStep = 130;
constexpr QSize kAnalogueSize{80, 80};
constexpr QSize kDigitalSize{80, 36};
// Indexed by tab, not by panel number: tab 1 holds panel 3 and tab 2 holds panel 2.
const char* const kTitleLabels[] = {"Label15", "Label12", "Label4", "Label2"};
const char* const kHeaderLabels[] = {"Label17", "Label14", "Label6", "Label8"};

// Sized in pixels, not points, so that text keeps fitting the fixed 16-pixel rows whatever the
// screen's resolution.
QFont SheetFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The object name matters: the lookup methods of the form find labels by it, so it must be unique
// within the form.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                  const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align);
    return label;
}

// The 40 x 40 picture of an analogue clock, the 40 x 18 of a digital one, at twice the
// size on this panel.
QImage ClockPicture(const TestGrid& grid) {
    const QString file = QDir(MainDir()).filePath(grid.picture == TestClock::Analogue
                                                      ? QStringLiteral("schermen/klok.bmp")
                                                      : QStringLiteral("schermen/wekker.bmp"));
    // Without the file the picture starts as a null image; layOut tests the result for null before
    // it makes a pixmap of it.
    QImage picture = IsFile(file) ? QImage(file) : QImage();
    if (grid.drawHands)
        sheets::DrawAnalogueTime(picture, grid.time);
    if (grid.drawTime)
        sheets::DrawDigitalTime(picture, grid.time);
    return picture;
}

} // namespace

// Signals are connected only after the widgets have their first values and the file is read, so
// nothing lays out a half-built form. Selecting the list row at the end then starts the first
// layout.
TBrTestsForm::TBrTestsForm(QWidget* owner, const QString& sheetFile)
    : QDialog(owner), SheetFile(sheetFile) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(QStringLiteral("BrTestsForm"));
    setWindowTitle(QStringLiteral("Toetsbladen"));
    setFixedSize(790, 668);
    // Kept in a member so that the preview step can be replaced after construction;
    // PrintButtonClick calls whatever is stored here.
    ShowPreview = [](print::TPrintPage& page) { return page.Preview(); };

    NotebookSheets = new QTabWidget(this);
    NotebookSheets->setObjectName(QStringLiteral("NotebookSheets"));
    NotebookSheets->setGeometry(8, 8, 458, 652);
    for (const char* caption :
         {"Toetsblad  4 x 4", "Toetsblad 4 x 2", "Uitkomstenblad 4 x 4", "Uitkomstenblad 4 x 2"})
        NotebookSheets->addTab(new QWidget, QString::fromUtf8(caption));
    // Arguments are tab, panel number, first grid number, number of grids, columns and grid width.
    // Sheet and answers are paired as panels 1 and 2 with grids from 100 and 200, and as panels 3
    // and 4 with grids from 300 and 400.
    buildPage(0, 1, 100, 16, 4, 90);
    buildPage(1, 3, 300, 8, 2, 174);
    buildPage(2, 2, 200, 16, 4, 90);
    buildPage(3, 4, 400, 8, 2, 174);
    // The clock pictures and their lines of the 4 x 4 test sheet.
    for (int n = 1; n <= 16; ++n) {
        auto* picture =
            MakeLabel(Panel(1), QStringLiteral("image%1").arg(n), QRect(), {}, SheetFont(8));
        // Stretches the clock image to the label, which layOut makes twice the image's size.
        picture->setScaledContents(true);
        picture->hide();
        // Named 400 to 415, counted from grid 0, whereas the images count from 1. The prefix keeps
        // these names apart from the answer grids, which are also numbered from 400.
        auto* line = MakeLabel(Panel(1), QStringLiteral("klokline%1").arg(400 + n - 1), QRect(),
                               QString(kClockLineUnderscores, QLatin1Char('_')), SheetFont(7),
                               Qt::AlignHCenter | Qt::AlignTop);
        line->setWordWrap(true);
        line->hide();
    }

    auto* settings = new QGroupBox(QStringLiteral(" Instellingen "), this);
    settings->setGeometry(476, 8, 306, 206);
    const QFont font = QFont(QStringLiteral("Arial"), 9);
    auto* headerCaption = MakeLabel(settings, QStringLiteral("Label1"), QRect(10, 22, 256, 18),
                                    QStringLiteral("&Koptekst:"), font);
    edHeader = new QLineEdit(settings);
    edHeader->setObjectName(QStringLiteral("edHeader"));
    edHeader->setGeometry(10, 42, 256, 24);
    headerCaption->setBuddy(edHeader);
    auto* countCaption = MakeLabel(settings, QStringLiteral("Label3"), QRect(10, 74, 180, 22),
                                   QStringLiteral("&Aantal niveaus toetsen:"), font,
                                   Qt::AlignLeft | Qt::AlignVCenter);
    seNiveauCount = new QSpinBox(settings);
    seNiveauCount->setObjectName(QStringLiteral("seNiveauCount"));
    seNiveauCount->setGeometry(196, 74, 70, 24);
    seNiveauCount->setRange(1, 16);
    seNiveauCount->setValue(1);
    countCaption->setBuddy(seNiveauCount);
    cbPrintNummerOefening =
        new QCheckBox(QStringLiteral("Nummer oefening boven rijtje afdrukken"), settings);
    cbPrintNummerOefening->setGeometry(10, 106, 292, 22);
    cbPrintNummerOefening->setChecked(true);
    cbPrintUitkomsten = new QCheckBox(QStringLiteral("&Uitkomsten afdrukken"), settings);
    cbPrintUitkomsten->setGeometry(10, 132, 262, 22);
    cbPrintUitkomsten->setChecked(true);
    // Ticked and disabled, so the user cannot leave out the answer sheet; PrintButtonClick still
    // reads the box.
    cbPrintUitkomsten->setEnabled(false);
    auto* note =
        MakeLabel(settings, QStringLiteral("Label5"), QRect(10, 158, 256, 40),
                  QStringLiteral("Toetsblad 4 x 2 geeft geen figuren zoals de klok weer."), font);
    note->setWordWrap(true);

    auto* listCaption = MakeLabel(this, QStringLiteral("Label9"), QRect(476, 224, 276, 18),
                                  QStringLiteral("&Toetsbladen:"), font);
    lbSheets = new QListWidget(this);
    lbSheets->setObjectName(QStringLiteral("lbSheets"));
    lbSheets->setGeometry(476, 244, 306, 60);
    lbSheets->addItems(
        {QStringLiteral("Toetsblad 4 x 4 rijtjes"), QStringLiteral("Toetsblad 4 x 2 rijtjes")});
    listCaption->setBuddy(lbSheets);

    PrintButton = new QPushButton(QStringLiteral("Af&drukken"), this);
    PrintButton->setGeometry(476, 560, 130, 30);
    CloseButton = new QPushButton(QStringLiteral("&Afsluiten"), this);
    CloseButton->setGeometry(652, 560, 130, 30);
    BitBtn3 = new QPushButton(QStringLiteral("&Help"), this);
    BitBtn3->setGeometry(652, 600, 130, 30);
    for (QPushButton* button : {PrintButton, CloseButton, BitBtn3})
        button->setAutoDefault(false);

    // Reading the hand-over file.
    const sheets::TestSheetContent content = sheets::ReadTestSheetFile(sheetFile);
    // If the file is not found, Header and TestLines are left as they were and the form still
    // opens.
    if (content.found) {
        Header = content.Header;
        TestLines = content.Blocks;
    }
    const QString title = TestSheetTitle(Header);
    // The two sheet tabs, 0 and 1, show the header behind a fixed word; the answer tabs, 2 and 3,
    // use the title derived from it.
    for (int page = 0; page < 4; ++page)
        TitleLabel(page)->setText(page < 2 ? QStringLiteral("Toetsblad ") + Header : title);

    connect(PrintButton, &QPushButton::clicked, this, &TBrTestsForm::PrintButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OpenManual(); });
    connect(lbSheets, &QListWidget::currentRowChanged, this, &TBrTestsForm::lbSheetsClick);
    connect(seNiveauCount, &QSpinBox::valueChanged, this, &TBrTestsForm::seNiveauCountChange);
    connect(cbPrintNummerOefening, &QCheckBox::clicked, this, &TBrTestsForm::seNiveauCountChange);
    // Also fires when lbSheetsClick switches tabs; the flag prevents a second layout in that case.
    connect(NotebookSheets, &QTabWidget::currentChanged, this, [this] {
        if (!building_)
            layOut(kind());
    });
    // No row is current yet, so this emits currentRowChanged and runs lbSheetsClick. It must
    // therefore come after the connections.
    lbSheets->setCurrentRow(0);
    QApplication::restoreOverrideCursor();
}

TBrTestsForm::~TBrTestsForm() = default;

// Fills one tab with a white panel holding a title, the sum grids and two footer labels. The names
// given here are what Panel, Grid, TitleLabel and HeaderLabel search for.
void TBrTestsForm::buildPage(int page, int panelNo, int firstGrid, int grids, int columns,
                             int width) {
    auto* panel = new QFrame(NotebookSheets->widget(page));
    panel->setObjectName(QStringLiteral("pnSheet%1").arg(panelNo));
    panel->setGeometry(QRect(QPoint(6, 6), kPanelSize));
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, Qt::white);
    panel->setPalette(colours);
    MakeLabel(panel, QString::fromLatin1(kTitleLabels[page]), QRect(14, 10, 392, 28), {},
              SheetFont(10, true))
        ->setWordWrap(true);
    // The width less a margin of 14 on both sides, shared by the columns: 392 / 4 = 98 or 392 / 2
    // = 196, which leaves room beside grids of 90 and 174.
    const int step = (kPanelSize.width() - 28) / columns;
    for (int g = 0; g < grids; ++g) {
        auto* grid = new QTableWidget(kTestSumRows, 1, panel);
        grid->setObjectName(QStringLiteral("sg%1").arg(firstGrid + g));
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setFrameShape(QFrame::NoFrame);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setFont(SheetFont(9));
        grid->setColumnWidth(0, width);
        for (int row = 0; row < kTestSumRows; ++row)
            grid->setRowHeight(row, kRowHeight);
        // Grids run left to right, then down. With 4 columns, grid 5 is in column 1 of row 1: x =
        // 14 + 98 = 112 and y = 44 + 130 = 174.
        grid->setGeometry(14 + (g % columns) * step, kGridTop + (g / columns) * kGridStep,
                          width + 1, kTestSumRows * kRowHeight + 1);
    }
    MakeLabel(panel, QStringLiteral("LabelFoot%1").arg(page), QRect(14, 574, 180, 12),
              QStringLiteral("werkblad bij \"Vennolt\""), SheetFont(7));
    MakeLabel(panel, QString::fromLatin1(kHeaderLabels[page]), QRect(196, 574, 210, 12), {},
              SheetFont(7), Qt::AlignRight | Qt::AlignTop);
}

// Gives null for a number that has no grid, such as 308; clearSheets relies on this.
QTableWidget* TBrTestsForm::Grid(int number) const {
    return findChild<QTableWidget*>(QStringLiteral("sg%1").arg(number));
}

QLabel* TBrTestsForm::Picture(int number) const {
    return findChild<QLabel*>(QStringLiteral("image%1").arg(number));
}

// Takes the grid's index from 0, so ClockLine(0) finds klokline400.
QLabel* TBrTestsForm::ClockLine(int grid) const {
    return findChild<QLabel*>(QStringLiteral("klokline%1").arg(400 + grid));
}

QFrame* TBrTestsForm::Panel(int number) const {
    return findChild<QFrame*>(QStringLiteral("pnSheet%1").arg(number));
}

QLabel* TBrTestsForm::TitleLabel(int page) const {
    return findChild<QLabel*>(QString::fromLatin1(kTitleLabels[page]));
}

QLabel* TBrTestsForm::HeaderLabel(int page) const {
    return findChild<QLabel*>(QString::fromLatin1(kHeaderLabels[page]));
}

// The list decides the kind, not the tab in view. Anything but row 1, including no selection,
// counts as 4 x 4.
TestSheetKind TBrTestsForm::kind() const {
    return lbSheets->currentRow() == 1 ? TestSheetKind::Grid4x2 : TestSheetKind::Grid4x4;
}

// Undoes everything layOut may have done, so that each layout starts from the same state: clocks
// gone, grids empty, visible and at full height.
void TBrTestsForm::clearSheets() {
    for (int n = 1; n <= 16; ++n) {
        Picture(n)->clear();
        Picture(n)->hide();
        ClockLine(n - 1)->hide();
    }
    for (int first : {100, 200, 300, 400})
        for (int g = 0; g < 16; ++g)
            if (QTableWidget* grid = Grid(first + g)) {
                grid->clearContents();
                grid->setRowCount(kTestSumRows);
                // A clock cuts its grid to one row; rows added back get the table's default
                // height, so the height has to be set again.
                for (int row = 0; row < kTestSumRows; ++row)
                    grid->setRowHeight(row, kRowHeight);
                grid->resize(grid->width(), kTestSumRows * kRowHeight + 1);
                grid->show();
            }
}

void TBrTestsForm::layOut(TestSheetKind sheetKind) {
    clearSheets();
    Layout = LayoutTestSheet(TestLines, sheetKind, seNiveauCount->value(),
                             cbPrintNummerOefening->isChecked());
    const bool wide = sheetKind == TestSheetKind::Grid4x2;
    const int sheetBase = wide ? 300 : 100;
    const int answerBase = wide ? 400 : 200;
    for (int g = 0; g < Layout.grids.size(); ++g) {
        const TestGrid& content = Layout.grids[g];
        QTableWidget* sheet = Grid(sheetBase + g);
        QTableWidget* answers = Grid(answerBase + g);
        const auto fill = [](QTableWidget* grid, const QStringList& rows) {
            // Stops at the grid's row count as well as at the text's end. For a grid cut to one
            // row, only the first text is placed.
            for (int row = 0; row < rows.size() && row < grid->rowCount(); ++row)
                grid->setItem(row, 0, new QTableWidgetItem(rows[row]));
        };
        // Images and clock lines exist only on panel 1, so a clock item must belong to the 4 x 4
        // sheet, with a pictureNo from 1 to 16.
        if (content.clockItem) {
            // Cut to one row: the level above the block's first clock, the clock below it.
            sheet->setRowCount(1);
            sheet->setRowHeight(0, kRowHeight);
            sheet->resize(sheet->width(), kRowHeight + 1);
            // The remaining row carries the text above the clock; value(0) gives an empty string
            // for an empty list, so a grid without such text is hidden.
            sheet->setVisible(!content.sheetRows.value(0).isEmpty());
            QLabel* picture = Picture(content.pictureNo);
            const QSize size =
                content.picture == TestClock::Analogue ? kAnalogueSize : kDigitalSize;
            // The picture sits 20 pixels below the grid's top. For a grid at y = 44 an analogue
            // clock covers 64 to 143, the line starts at 147 and ends before 171, just clear of
            // the next grid at 174.
            picture->setGeometry(QRect(sheet->pos() + QPoint(0, kRowHeight + 4), size));
            const QImage image = ClockPicture(content);
            // Without an image the label stays empty, since clearSheets removed the earlier
            // picture, but it still takes its place on the sheet.
            if (!image.isNull())
                picture->setPixmap(QPixmap::fromImage(image));
            picture->show();
            QLabel* line = ClockLine(g);
            line->setGeometry(sheet->x(), picture->geometry().bottom() + 4, sheet->width(), 24);
            line->setText(content.lineText);
            line->show();
        }
        // Done after the cut to one row, because fill takes its limit from the row count at that
        // moment. The answer grid is never cut and can show all its rows.
        fill(sheet, content.sheetRows);
        fill(answers, content.answerRows);
    }
}

void TBrTestsForm::lbSheetsClick() {
    // Changing the tab, the maximum or the value below emits signals whose handlers would start
    // another layout; they return at once while this is set.
    building_ = true;
    const TestSheetKind sheetKind = kind();
    layOut(sheetKind);
    NotebookSheets->setCurrentIndex(sheetKind == TestSheetKind::Grid4x2 ? 1 : 0);
    seNiveauCount->setMaximum(MaxTestGrids(sheetKind));
    seNiveauCount->setValue(ClampTestBlockCount(seNiveauCount->value(), sheetKind));
    building_ = false;
}

// Serves both the count and the numbering box. Going through lbSheetsClick also brings the sheet
// tab of the chosen kind back into view.
void TBrTestsForm::seNiveauCountChange() {
    if (building_)
        return;
    lbSheetsClick();
}

void TBrTestsForm::PrintButtonClick() {
    const int page = NotebookSheets->currentIndex() == 1 ? 1 : 0;
    QFrame* sheet = Panel(page == 0 ? 1 : 3);
    // Sheet and answers are neighbouring panels: 1 with 2, or 3 with 4. Null means that only the
    // sheet is printed.
    QFrame* answers = cbPrintUitkomsten->isChecked() ? Panel(page == 0 ? 2 : 4) : nullptr;
    // The job captures locals by reference, so it has to run before PrintButtonClick returns.
    print::RunPrintJob(NotebookSheets->tabText(page), [&](print::PrintCanvas& target) {
        // The header text is copied at print time, so the latest typing appears on the paper
        // without a new layout.
        for (int p = 0; p < 4; ++p)
            HeaderLabel(p)->setText(edHeader->text());
        print::TPrintPage printer;
        printer.PreviewCaption = QStringLiteral("Afdrukvoorbeeld");
        printer.PreviewMenu = true;
        printer.PrintControl = sheet;
        // Any result of the preview other than the one for printing ends the job with nothing
        // printed.
        if (ShowPreview(printer) != print::TPrintPage::kPreviewPrint)
            return;
        printer.Print(target);
        if (!answers)
            return;
        // The answers go to a canvas of their own, obtained after the sheet is printed. The tab
        // two places further on has the matching caption: 0 gives 2 and 1 gives 3.
        std::unique_ptr<print::PrintCanvas> second = print::printDialog().chooseFollowing(
            NotebookSheets->tabText(page + 2), QStringLiteral("-uitkomsten"));
        // By now the sheet itself has been printed, so this error concerns the answers alone.
        if (!second)
            throw print::PrintError(
                QStringLiteral("Het uitkomstenblad kon niet naar dezelfde printer."));
        printer.PrintControl = answers;
        printer.Print(*second);
    });
}

} // namespace vnt::teacher
