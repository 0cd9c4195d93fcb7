#include "common/sheets/forms/BrSheetsForm.h"

#include "common/sheets/presentation/SheetPictures.h"
#include "engine/cell/CellSheet.h"
#include "engine/print/CellPrinting.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/print/PrintError.h"
#include "platform/printwidgets/EdTextForm.h"
#include "platform/printwidgets/PrintDialog.h"
#include "platform/printwidgets/PrintJobs.h"
#include "platform/printwidgets/PrintPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <deque>
#include <string>

namespace vnt::sheets {

namespace {

constexpr QSize kPanelSize{420, 594};
constexpr QSize kFormSize{760, 668};
constexpr int kNarrowFormWidth = 350;
constexpr QRect kNoteBookPlace{8, 8, 458, 652};
constexpr QRect kTipPlace{476, 228, 272, 54};
constexpr QRect kPrintPlace{476, 30, 130, 30};
constexpr QRect kClosePlace{618, 30, 130, 30};
constexpr QRect kImagePlace{6, 6, 420, 540};
constexpr QRect kMoneyNotePlace{6, 552, 420, 60};
constexpr QRect kNoSheetPlace{12, 12, 410, 60};
constexpr int kHeaderTop = 6;
constexpr int kFooterTop = 578;
constexpr int kSumFontPixels = 9;
constexpr int kPictureRole = Qt::UserRole + 1;
const QString kAnswersFileSuffix = QStringLiteral("-uitkomsten");

// A sheet cell: white, Tahoma's metric twin, an invisible frame in money green.
inline constexpr CellStyle kSheetCell{.back = clWhite, .line = clMoneyGreen, .fontPixels = 9};
inline constexpr CellStyle kFooterCell{
    .back = clWhite, .line = clMoneyGreen, .align = taBottomRight, .fontPixels = 5};
inline constexpr CellStyle kCentredCell{
    .back = clWhite, .line = clMoneyGreen, .align = taTopCenter, .fontPixels = 14};
inline constexpr CellStyle kBannerCell{.back = 0x00D7A64A, .line = clNavy, .lineWidth = 2};

// Names of generated cells live as long as the program: the `CellSpec` rows of the pages
// point at them.
const char* Name(const QString& name) {
    static std::deque<std::string> names;
    names.push_back(name.toStdString());
    return names.back().c_str();
}

void HideFrame(TWordBankCell* cell) {
    cell->SetLineStyle(psClear);
}

// A panel that is printed as one page; it takes pictures dragged from the list.
class SheetPanel final : public QFrame {
public:
    SheetPanel(QWidget* parent, const QString& name, const QWidget* pictureList)
        : QFrame(parent), pictureList_(pictureList) {
        setObjectName(name);
        setGeometry(QRect(QPoint(6, 6), kPanelSize));
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::white);
        setPalette(colours);
        setFrameShape(QFrame::NoFrame);
        setAcceptDrops(true);
    }
    std::function<void(TWordBankCell* target)> OnDropPicture;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { acceptFromList(event); }
    void dragMoveEvent(QDragMoveEvent* event) override {
        if (event->source() == pictureList_ && targetAt(event->position().toPoint()))
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dropEvent(QDropEvent* event) override {
        TWordBankCell* target = targetAt(event->position().toPoint());
        if (event->source() != pictureList_ || !target || !OnDropPicture)
            return event->ignore();
        event->acceptProposedAction();
        OnDropPicture(target);
    }

private:
    void acceptFromList(QDragEnterEvent* event) {
        if (event->source() == pictureList_)
            event->acceptProposedAction();
        else
            event->ignore();
    }
    // The row or clock cell under the point (dropped pictures may lie over it).
    TWordBankCell* targetAt(const QPoint& point) const {
        for (TWordBankCell* cell : TWordBankCell::cellsOf(this))
            if (cell->objectName().startsWith(QLatin1Char('s')) && cell->geometry().contains(point))
                return cell;
        return nullptr;
    }
    const QWidget* pictureList_;
};

// Draws each picture of the list scaled into its 70-pixel item, centred.
class PictureListDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        else
            painter->fillRect(option.rect, Qt::white);
        const QImage picture = index.data(kPictureRole).value<QImage>();
        if (!picture.isNull())
            painter->drawImage(ListItemPictureRect(option.rect, picture.size()), picture);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), 70};
    }
};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                  const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

} // namespace

TBrSheetsForm::TBrSheetsForm(QWidget* owner, const QString& sheetFile)
    : QDialog(owner), sheetFile_(sheetFile) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RegisterCellPrinting();
    setWindowTitle(QStringLiteral("Oefenbladen"));
    setFixedSize(kFormSize);
    buildSideControls();
    buildPages();
    // The diploma's picture: the one the settings name, else the program folder's own.
    TWordBankCell* diploma = Cell(QStringLiteral("WordBankCell5"));
    const QString programDiploma = QDir(MainDir()).filePath(QStringLiteral("diploma.bmp"));
    if (!DiplomaPicture.isEmpty() && IsFile(DiplomaPicture))
        diploma->SetImageFileName(DiplomaPicture);
    else if (IsFile(programDiploma))
        diploma->SetImageFileName(programDiploma);
    QApplication::restoreOverrideCursor();
}

TBrSheetsForm::~TBrSheetsForm() = default;

void TBrSheetsForm::buildSideControls() {
    const QFont font = FormFont(12);
    const auto button = [this, &font](const QString& text, const QString& name, const QRect& at) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(at);
        b->setFont(font);
        b->setAutoDefault(false);
        return b;
    };
    PrintButton = button(QStringLiteral("Af&drukken"), QStringLiteral("PrintButton"), kPrintPlace);
    CloseButton = button(QStringLiteral("Afsluiten"), QStringLiteral("CloseButton"), kClosePlace);
    cbPrintUitkomsten = new QCheckBox(QStringLiteral("&Uitkomsten afdrukken"), this);
    cbPrintUitkomsten->setObjectName(QStringLiteral("cbPrintUitkomsten"));
    cbPrintUitkomsten->setGeometry(476, 72, 270, 22);
    cbPrintUitkomsten->setFont(font);
    cbPrintUitkomsten->setChecked(true);
    cbMinderRijtjes = new QCheckBox(QStringLiteral("Minder rijtjes"), this);
    cbMinderRijtjes->setObjectName(QStringLiteral("cbMinderRijtjes"));
    cbMinderRijtjes->setGeometry(476, 96, 270, 22);
    cbMinderRijtjes->setFont(font);
    btEdText = button(QStringLiteral("Rijtje bewerken"), QStringLiteral("btEdText"),
                      QRect(476, 126, 272, 28));
    SpeedButton2 = button(QStringLiteral("Plaatje groter"), QStringLiteral("SpeedButton2"),
                          QRect(476, 162, 134, 28));
    SpeedButton3 = button(QStringLiteral("Plaatje kleiner"), QStringLiteral("SpeedButton3"),
                          QRect(614, 162, 134, 28));
    SpeedButton4 = button(QStringLiteral("Verwijder plaatje"), QStringLiteral("SpeedButton4"),
                          QRect(476, 194, 272, 28));
    lbTip = MakeLabel(this, QStringLiteral("lbTip"), kTipPlace, kPictureTip, font);
    lbTip->setWordWrap(true);
    lbTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbPlaatjes = new QListWidget(this);
    lbPlaatjes->setObjectName(QStringLiteral("lbPlaatjes"));
    lbPlaatjes->setGeometry(476, 286, 272, 372);
    lbPlaatjes->setItemDelegate(new PictureListDelegate(lbPlaatjes));
    lbPlaatjes->setDragEnabled(true);
    lbPlaatjes->setDragDropMode(QAbstractItemView::DragOnly);
    lbPlaatjes->setUniformItemSizes(true);
    // The kinds of sheet, hidden: the pages choose them.
    lbSheets = new QListWidget(this);
    lbSheets->setObjectName(QStringLiteral("lbSheets"));
    lbSheets->addItems(
        {QStringLiteral("Oefenblad 5 x 4 rijtjes."), QStringLiteral("Oefenblad 5 x 2 rijtjes."),
         QStringLiteral("Hoe laat is het? Analoge klok."),
         QStringLiteral("Zet de juiste tijd. Analoge klok."),
         QStringLiteral("Hoe laat is het? Digitale klok."),
         QStringLiteral("Zet de juiste tijd. Digitale klok."), QStringLiteral("Geld.")});
    lbSheets->hide();

    connect(PrintButton, &QPushButton::clicked, this, [this] { PrintButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
    connect(btEdText, &QPushButton::clicked, this, [this] { btEdTextClick(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(cbMinderRijtjes, &QCheckBox::clicked, this, [this] { cbMinderRijtjesClick(); });
    connect(lbSheets, &QListWidget::currentRowChanged, this,
            [this](int row) { lbSheetsClick(row); });
}

void TBrSheetsForm::buildPages() {
    NoteBookSheets = new QTabWidget(this);
    NoteBookSheets->setObjectName(QStringLiteral("NoteBookSheets"));
    NoteBookSheets->setGeometry(kNoteBookPlace);
    NoteBookSheets->setUsesScrollButtons(true);
    NoteBookSheets->setFont(FormFont(11));
    const char* captions[kSheetPageCount] = {"Oefenblad 5 x 4",
                                             "Oefenblad 5 x 2",
                                             "Hoe laat is het? Analoog.",
                                             "Hoe laat is het? Digitaal.",
                                             "Geld",
                                             "Uitkomsten oefenblad 5 x 4",
                                             "Uitkomsten oefenblad 5 x 2",
                                             "Geen oefenblad",
                                             "Diploma"};
    for (const char* caption : captions) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromUtf8(caption));
        NoteBookSheets->addTab(page, QString::fromUtf8(caption));
    }
    buildSumPage(pgSums5x4, 1, pgAnswers5x4, 100, 1, 4, {70, 58}, "cellHeader1", "cellFooter1",
                 "cellHeader3", "cellFooter3");
    buildSumPage(pgSums5x2, 2, pgAnswers5x2, 101, 21, 2, {130, 58}, "cellheader2", "cellFooter2",
                 "cellHeader4", "cellFooter4");
    buildClockPage(pgAnalogueClocks, 3, 31, {57, 57}, "aklokline", "cellHeader5", "cellFooter5");
    buildClockPage(pgDigitalClocks, 4, 51, {62, 37}, "dklokline", "cellHeader6", "cellFooter6");

    QWidget* money = NoteBookSheets->widget(pgMoney);
    Image1 = MakeLabel(money, QStringLiteral("Image1"), kImagePlace, {}, FormFont(12));
    Image1->setAlignment(Qt::AlignCenter);
    MoneyNote = MakeLabel(money, QStringLiteral("MoneyNote"), kMoneyNotePlace, {}, FormFont(12));
    MoneyNote->setWordWrap(true);
    Label7 = MakeLabel(NoteBookSheets->widget(pgNoSheet), QStringLiteral("Label7"), kNoSheetPlace,
                       QStringLiteral("Voor deze oefening is geen oefenblad beschikbaar."),
                       FormFont(13));
    Label7->setWordWrap(true);
    buildDiplomaPage();
    connect(NoteBookSheets, &QTabWidget::currentChanged, this,
            [this](int page) { pageChanged(page); });
}

void TBrSheetsForm::wireRowCell(TWordBankCell* cell) {
    cell->OnClick = [this](TWordBankCell* sender) { RijtjeClick(sender); };
    cell->OnDblClick = [this](TWordBankCell* sender) {
        RijtjeClick(sender);
        btEdTextClick();
    };
}

void TBrSheetsForm::buildSumPage(int page, int panelNo, int answerPage, int answerPanelNo,
                                 int firstCell, int columns, QSize cellSize, const char* header,
                                 const char* footer, const char* answerHeader,
                                 const char* answerFooter) {
    const int rows = 5;
    const int columnStep = (kPanelSize.width() - 40) / columns;
    const auto build = [&](int onPage, int number, const char* prefix, const char* head,
                           const char* foot) {
        auto* panel = new SheetPanel(NoteBookSheets->widget(onPage),
                                     QStringLiteral("pnSheet%1").arg(number), lbPlaatjes);
        panel->OnDropPicture = [this, panel](TWordBankCell* target) {
            if (QListWidgetItem* item = lbPlaatjes->currentItem())
                DropPicture(item->data(Qt::UserRole).toString(), target);
            (void)panel;
        };
        std::vector<CellSpec> specs;
        specs.push_back({head, QRect(10, kHeaderTop, 400, 10), &kSheetCell, 5});
        for (int n = 0; n < columns * rows; ++n) {
            const int x = 20 + (n % columns) * columnStep + (columnStep - cellSize.width()) / 2;
            const int y = 40 + (n / columns) * 104;
            specs.push_back(
                {Name(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(firstCell + n)),
                 QRect(QPoint(x, y), cellSize), &kSheetCell, kSumFontPixels});
        }
        specs.push_back(
            {foot, QRect(10, kFooterTop, 400, 10), &kFooterCell, 5, "Werkblad Vennolt 3"});
        const CellSheet sheet(panel, std::span<const CellSpec>(specs));
        auto* rule = new QFrame(panel);
        rule->setGeometry(10, kFooterTop - 2, 400, 1);
        rule->setFrameShape(QFrame::HLine);
        for (TWordBankCell* cell : sheet.cells()) {
            HideFrame(cell);
            wireRowCell(cell);
        }
    };
    build(page, panelNo, "s", header, footer);
    build(answerPage, answerPanelNo, "u", answerHeader, answerFooter);
}

void TBrSheetsForm::buildClockPage(int page, int panelNo, int firstCell, QSize cellSize,
                                   const char* lineName, const char* header, const char* footer) {
    auto* panel = new SheetPanel(NoteBookSheets->widget(page),
                                 QStringLiteral("pnSheet%1").arg(panelNo), lbPlaatjes);
    panel->OnDropPicture = [this](TWordBankCell* target) {
        if (QListWidgetItem* item = lbPlaatjes->currentItem())
            DropPicture(item->data(Qt::UserRole).toString(), target);
    };
    std::vector<CellSpec> specs;
    specs.push_back({header, QRect(10, kHeaderTop, 400, 10), &kSheetCell, 5});
    specs.push_back(
        {footer, QRect(10, kFooterTop, 400, 10), &kFooterCell, 5, "Werkblad Vennolt 3"});
    const CellSheet texts(panel, std::span<const CellSpec>(specs));
    for (TWordBankCell* cell : texts.cells()) {
        HideFrame(cell);
        wireRowCell(cell);
    }
    auto* rule = new QFrame(panel);
    rule->setGeometry(10, kFooterTop - 2, 400, 1);
    rule->setFrameShape(QFrame::HLine);
    QFont lineFont(QStringLiteral("Arial"));
    lineFont.setPixelSize(6);
    for (int k = 0; k < kMaxClockCells; ++k) {
        const int x = 20 + (k % 4) * 100 + (100 - cellSize.width()) / 2;
        const int y = 34 + (k / 4) * 106;
        auto* clock = new TWordBankCell(panel);
        clock->setObjectName(QStringLiteral("s%1").arg(firstCell + k));
        clock->setGeometry(QRect(QPoint(x, y), cellSize));
        ApplyCellStyle(*clock, kSheetCell);
        HideFrame(clock);
        clock->SetStretchPicture(true);
        auto* line =
            MakeLabel(panel, QStringLiteral("%1%2").arg(QLatin1String(lineName)).arg(k + 1),
                      QRect(20 + (k % 4) * 100, y + cellSize.height() + 6, 100, 12),
                      kClockAnswerLine, lineFont);
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        line->hide();
    }
}

void TBrSheetsForm::buildDiplomaPage() {
    auto* panel =
        new SheetPanel(NoteBookSheets->widget(pgDiploma), QStringLiteral("pnSheet9"), nullptr);
    panel->setAcceptDrops(false);
    static const CellStyle explanation{.back = clWhite, .line = clMoneyGreen, .fontPixels = 13};
    const CellSheet sheet(
        panel,
        {
            {"WordBankCell1", QRect(10, 10, 400, 36), &kBannerCell},
            {"FelicitatiesText", QRect(10, 64, 400, 40), &kCentredCell, 24, "Gefeliciteerd!"},
            {"AanhefText", QRect(30, 118, 360, 50), &explanation, 14,
             "Vandaag @datum verklaart de @school verklaart dat"},
            {"NaamText", QRect(10, 178, 400, 30), &kCentredCell, 16, "@naam"},
            {"Uitleg1Text", QRect(30, 226, 250, 70), &explanation, 13, "@uitleg1"},
            {"Uitleg2Text", QRect(30, 306, 250, 70), &explanation, 13, "@uitleg2"},
            {"WordBankCell5", QRect(300, 220, 85, 170), &kSheetCell},
            {"WordBankCell11", QRect(10, 548, 400, 36), &kBannerCell},
        });
    for (TWordBankCell* cell : sheet.cells()) {
        if (cell->objectName().startsWith(QStringLiteral("WordBankCell")))
            continue;
        HideFrame(cell);
        wireRowCell(cell);
    }
    // The banners print as pictures: the page printer draws a cell's picture and text only.
    for (const char* banner : {"WordBankCell1", "WordBankCell11"}) {
        QImage ribbon(400, 36, QImage::Format_RGB32);
        ribbon.fill(QColor(0x4A, 0xA6, 0xD7));
        QPainter painter(&ribbon);
        painter.fillRect(QRect(0, 14, 400, 8), QColor(0xF2, 0xC2, 0x2E));
        painter.end();
        sheet[QString::fromLatin1(banner)]->SetPicture(ribbon);
        sheet[QString::fromLatin1(banner)]->SetStretchPicture(true);
    }
    HideFrame(sheet[QStringLiteral("WordBankCell5")]);
    sheet[QStringLiteral("WordBankCell5")]->SetStretchPicture(true);
    QFont naam(QStringLiteral("Times New Roman"));
    naam.setPixelSize(16);
    sheet[QStringLiteral("NaamText")]->setFont(naam);
    const QFont font = FormFont(12);
    SignatureTeacher = MakeLabel(panel, QStringLiteral("Label1"), QRect(30, 430, 180, 18),
                                 QStringLiteral("Handtekening leerkracht:"), font);
    SignatureHead = MakeLabel(panel, QStringLiteral("Label2"), QRect(230, 430, 180, 18),
                              QStringLiteral("Handtekening directeur:"), font);
    const QString dots = QStringLiteral("...........................................");
    MakeLabel(panel, QStringLiteral("Label3"), QRect(30, 490, 180, 18), dots, font);
    MakeLabel(panel, QStringLiteral("Label4"), QRect(230, 490, 180, 18), dots, font);
}

QFrame* TBrSheetsForm::Panel(int number) const {
    return findChild<QFrame*>(QStringLiteral("pnSheet%1").arg(number));
}

TWordBankCell* TBrSheetsForm::Cell(const QString& name) const {
    return findChild<TWordBankCell*>(name);
}

QLabel* TBrSheetsForm::clockLine(int page, int k) const {
    const QString prefix =
        page == pgAnalogueClocks ? QStringLiteral("aklokline") : QStringLiteral("dklokline");
    return findChild<QLabel*>(prefix + QString::number(k));
}

void TBrSheetsForm::SetRowEditing(bool allowed) {
    rowEditing_ = allowed;
    pageChanged(Page());
}

void TBrSheetsForm::SetPage(int page) {
    NoteBookSheets->setCurrentIndex(page);
    pageChanged(page);
}

int TBrSheetsForm::Page() const {
    return NoteBookSheets->currentIndex();
}

void TBrSheetsForm::applyWidth(bool narrow) {
    if (narrow == narrow_)
        return;
    narrow_ = narrow;
    // The controls that only the sum and clock sheets use stay beside the wide form.
    for (QWidget* control :
         std::initializer_list<QWidget*>{cbPrintUitkomsten, cbMinderRijtjes, btEdText, SpeedButton2,
                                         SpeedButton3, SpeedButton4, lbPlaatjes})
        control->setVisible(!narrow);
    if (narrow) {
        setFixedSize(kNarrowFormWidth, kFormSize.height());
        const int inner = kNarrowFormWidth - 16;
        NoteBookSheets->setGeometry(8, 8, inner, 540);
        lbTip->setGeometry(8, 554, inner, 54);
        PrintButton->setGeometry(8, 622, 160, 30);
        CloseButton->setGeometry(kNarrowFormWidth - 8 - 160, 622, 160, 30);
        // The money picture and its note within the narrow page (below its tabs).
        Image1->setGeometry(6, 6, inner - 24, 400);
        MoneyNote->setGeometry(6, 412, inner - 24, 74);
        Label7->setGeometry(12, 12, inner - 36, 80);
    } else {
        setFixedSize(kFormSize);
        NoteBookSheets->setGeometry(kNoteBookPlace);
        lbTip->setGeometry(kTipPlace);
        PrintButton->setGeometry(kPrintPlace);
        CloseButton->setGeometry(kClosePlace);
        Image1->setGeometry(kImagePlace);
        MoneyNote->setGeometry(kMoneyNotePlace);
        Label7->setGeometry(kNoSheetPlace);
    }
}

void TBrSheetsForm::pageChanged(int page) {
    if (shown_)
        applyWidth(page == pgMoney || page == pgNoSheet);
    const bool sums = page == pgSums5x4 || page == pgSums5x2;
    cbPrintUitkomsten->setEnabled(sums);
    cbMinderRijtjes->setEnabled(sums);
    btEdText->setEnabled(sums && rowEditing_);
}

void TBrSheetsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    SetPage(pgSums5x4);
    readHandOver();
    fillPictureList();
    lbTip->setText(kPictureTip);
    const SheetChoice choice = SheetChoiceFor(ScreenNo);
    SetPage(choice.page);
    lbTip->setText(choice.tip);
    applyWidth(choice.narrowForm);
    fillPage(choice.mode);
}

void TBrSheetsForm::readHandOver() {
    const SheetContent content = ReadSheetFile(sheetFile_);
    if (!content.found)
        return;
    ScreenNo = content.ScreenNo;
    Level = content.Level;
    SheetLines = content.SheetLines;
    for (const char* header :
         {"cellHeader1", "cellheader2", "cellHeader3", "cellHeader4", "cellHeader5", "cellHeader6"})
        Cell(QString::fromLatin1(header))->SetCellText(content.Header);
    const SheetFooters footers = FooterTexts(FooterName);
    Cell(QStringLiteral("cellFooter1"))->SetCellText(footers.sheet);
    Cell(QStringLiteral("cellFooter2"))->SetCellText(footers.sheet);
    Cell(QStringLiteral("cellFooter3"))->SetCellText(footers.answers);
    Cell(QStringLiteral("cellFooter4"))->SetCellText(footers.answers);
}

void TBrSheetsForm::fillPictureList() {
    const QStringList files =
        SheetPictureFiles(QDir(MainDir()).filePath(QStringLiteral("plaatjes")));
    if (files.isEmpty())
        return;
    lbPlaatjes->clear();
    for (const QString& file : files) {
        auto* item = new QListWidgetItem(lbPlaatjes);
        item->setData(Qt::UserRole, file);
        item->setData(kPictureRole, QImage(file));
        item->setToolTip(QFileInfo(file).fileName());
        item->setSizeHint({lbPlaatjes->viewport()->width(), 70});
    }
}

void TBrSheetsForm::fillPage(SheetMode mode) {
    switch (mode) {
    case modeSums5x4:
    case modeSums5x2:
        fillSums(mode);
        break;
    case modeAnalogueHands:
    case modeAnalogueBlank:
    case modeDigitalShown:
    case modeDigitalBlank:
        fillClocks(mode);
        break;
    case modeMoney: {
        const QString picture = QDir(MainDir()).filePath(QStringLiteral("geld/%1.bmp").arg(Level));
        if (IsFile(picture))
            Image1->setPixmap(
                QPixmap::fromImage(QImage(picture))
                    .scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        const QString document = QStringLiteral("geld/%1.pdf").arg(Level);
        MoneyNote->setText(
            IsFile(QDir(MainDir()).filePath(document))
                ? QStringLiteral("Klik op Afdrukken om het geldblad te openen en af te drukken.")
                : QStringLiteral("Het geldblad %1 staat niet op deze computer.").arg(document));
        break;
    }
    case modeNone:
        break;
    }
}

void TBrSheetsForm::fillSums(SheetMode mode) {
    if (SheetLines.isEmpty())
        return;
    const CellRange range = SumCellsOf(mode);
    const QList<SumCellTexts> texts = FillSumCells(SheetLines, range.count());
    for (int n = range.first; n <= range.last && n - range.first < texts.size(); ++n) {
        TWordBankCell* sheet = Cell(QStringLiteral("s%1").arg(n));
        TWordBankCell* answers = Cell(QStringLiteral("u%1").arg(n));
        if (!sheet || !answers)
            continue;
        sheet->SetCellText(texts[n - range.first].sheet);
        answers->SetCellText(texts[n - range.first].answers);
    }
    ApplyOverlapRule();
}

void TBrSheetsForm::fillClocks(SheetMode mode) {
    if (SheetLines.isEmpty())
        return;
    const bool analogue = mode == modeAnalogueHands || mode == modeAnalogueBlank;
    const int page = analogue ? pgAnalogueClocks : pgDigitalClocks;
    const int firstCell = analogue ? 31 : 51;
    const QString pictureFile = QDir(MainDir()).filePath(
        analogue ? QStringLiteral("schermen/klok.bmp") : QStringLiteral("schermen/wekker.bmp"));
    const QImage empty = IsFile(pictureFile) ? QImage(pictureFile) : QImage();
    const int count = std::min<int>(int(SheetLines.size()), kMaxClockCells);
    for (int k = 1; k <= count; ++k) {
        const ClockCellFill fill = FillClockCell(mode, SheetLines[k - 1]);
        QImage picture = empty;
        if (fill.drawHands)
            DrawAnalogueTime(picture, fill.time);
        if (fill.showTime)
            DrawDigitalTime(picture, fill.time);
        if (TWordBankCell* clock = Cell(QStringLiteral("s%1").arg(firstCell + k - 1)))
            clock->SetPicture(picture);
        if (QLabel* line = clockLine(page, k)) {
            line->setText(fill.lineText);
            line->show();
        }
    }
}

void TBrSheetsForm::lbSheetsClick(int kind) {
    if (kind < 0)
        return;
    SetPage(PageOfSheetKind(kind));
    fillPage(SheetMode(kind));
}

void TBrSheetsForm::cbMinderRijtjesClick() {
    const bool fewer = cbMinderRijtjes->isChecked();
    SetPage(fewer ? pgSums5x2 : pgSums5x4);
    fillSums(fewer ? modeSums5x2 : modeSums5x4);
}

void TBrSheetsForm::RijtjeClick(TWordBankCell* cell) {
    if (SelectedRow && SelectedRow != cell)
        HideFrame(SelectedRow);
    SelectedRow = cell;
    cell->SetLineColor(clBlack);
    cell->SetLineStyle(psDot);
}

void TBrSheetsForm::btEdTextClick() {
    if (!btEdText->isEnabled())
        return;
    if (!SelectedRow) {
        messageDlg(kChooseRowText, MessageKind::Information, Button::Ok);
        return;
    }
    print::TEdTextForm editor(this);
    editor.setWindowTitle(QStringLiteral("Tekst bewerken"));
    editor.Memo->setPlainText(SelectedRow->CellText());
    if (editor.exec() == QDialog::Accepted && SelectedRow)
        SelectedRow->SetCellText(editor.Memo->toPlainText());
}

void TBrSheetsForm::selectPicture(TWordBankCell* picture) {
    if (SelectedPicture && SelectedPicture != picture)
        SelectedPicture->SetLineStyle(psClear);
    SelectedPicture = picture;
    if (picture) {
        picture->SetLineColor(clSilver);
        picture->SetLineStyle(psDot);
    }
}

void TBrSheetsForm::DropPicture(const QString& fileName, TWordBankCell* target) {
    const int page = Page();
    QFrame* panel = Panel(page + 1);
    if (!target || !panel || page > pgDigitalClocks)
        return;
    static int pictureCount = 0; // names stay unique over the program's run
    ++pictureCount;
    auto* picture = new TWordBankCell(panel);
    picture->setObjectName(QStringLiteral("temp_%1").arg(pictureCount));
    picture->SetBackColor(clWhite);
    picture->SetTransparentPicture(true);
    picture->SetLineColor(clSilver);
    picture->SetImageAlign(iaCenterCenter);
    picture->SetStretchPicture(true);
    picture->SetCanMove(true);
    picture->SetIgnoreCollision(true);
    // A JPEG is read as it is; nothing is written for it.
    if (IsFile(fileName))
        picture->SetImageFileName(fileName);
    const QSize sumCell = Cell(QStringLiteral("s1"))->size();
    picture->setGeometry(
        QRect(target->pos(), DroppedPictureSize(picture->Picture().size(), sumCell)));
    picture->OnMouseDown = [this](TWordBankCell* sender, Qt::MouseButton, Qt::KeyboardModifiers,
                                  int, int) { selectPicture(sender); };
    picture->OnEndMove = [this](TWordBankCell*, int, int) { ApplyOverlapRule(); };
    picture->show();
    picture->raise();
    selectPicture(picture);
    ApplyOverlapRule();
}

void TBrSheetsForm::ApplyOverlapRule() {
    const int page = Page();
    const SheetMode mode = page == pgSums5x4   ? modeSums5x4
                           : page == pgSums5x2 ? modeSums5x2
                                               : modeNone;
    const CellRange range = SumCellsOf(mode);
    QFrame* panel = Panel(page + 1);
    if (range.count() <= 0 || !panel)
        return;
    QList<QRect> pictures;
    for (TWordBankCell* cell : TWordBankCell::cellsOf(panel))
        if (cell->objectName().startsWith(QStringLiteral("temp_")))
            pictures << cell->geometry();
    QList<TWordBankCell*> sums;
    QList<QRect> places;
    for (int n = range.first; n <= range.last; ++n)
        if (TWordBankCell* sum = Cell(QStringLiteral("s%1").arg(n))) {
            sums << sum;
            places << sum->geometry();
        }
    const QList<bool> covered = CoveredCells(places, pictures);
    for (int i = 0; i < sums.size(); ++i) {
        sums[i]->SetTextVisible(!covered[i]);
        const QString answerName = QLatin1Char('u') + sums[i]->objectName().mid(1);
        if (TWordBankCell* answer = Cell(answerName))
            answer->SetTextVisible(!covered[i]);
    }
}

void TBrSheetsForm::SpeedButton2Click() {
    if (!SelectedPicture) {
        messageDlg(kChoosePictureText, MessageKind::Information, Button::Ok);
        return;
    }
    if (CanEnlarge(SelectedPicture->size(), Panel(1)->size()))
        SelectedPicture->resize(Enlarged(SelectedPicture->size()));
    ApplyOverlapRule();
}

void TBrSheetsForm::SpeedButton3Click() {
    if (!SelectedPicture) {
        messageDlg(kChoosePictureText, MessageKind::Information, Button::Ok);
        return;
    }
    if (CanShrink(SelectedPicture->size()))
        SelectedPicture->resize(Shrunk(SelectedPicture->size()));
    ApplyOverlapRule();
}

void TBrSheetsForm::SpeedButton4Click() {
    if (!SelectedPicture) {
        messageDlg(kChoosePictureText, MessageKind::Information, Button::Ok);
        return;
    }
    if (messageDlg(kDeletePictureText, MessageKind::Confirmation, Button::Yes | Button::No) !=
        Button::Yes)
        return;
    TWordBankCell* picture = SelectedPicture;
    SelectedPicture = nullptr;
    picture->hide();
    picture->setParent(nullptr);
    picture->deleteLater();
    ApplyOverlapRule();
}

void TBrSheetsForm::CloseButtonClick() {
    close();
}

bool TBrSheetsForm::printPanels(int page) {
    QFrame* sheet = Panel(page + 1);
    if (!sheet)
        return false;
    QFrame* answers = cbPrintUitkomsten->isChecked() ? Panel(page + 100) : nullptr;
    const QString forWhom = PrintName.isEmpty() ? FooterName : PrintName;
    const QString title = SheetDocumentTitle(NoteBookSheets->tabText(page), forWhom);
    return print::RunPrintJob(title, [&](print::PrintCanvas& target) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        print::TPrintPage printer;
        printer.PrintControl = sheet;
        printer.Print(target);
        if (!answers)
            return;
        // The answer sheet is a document of its own: a second file beside a PDF.
        std::unique_ptr<print::PrintCanvas> second = print::printDialog().chooseFollowing(
            SheetDocumentTitle(NoteBookSheets->tabText(page + pgAnswers5x4), forWhom),
            kAnswersFileSuffix);
        if (!second)
            throw print::PrintError(
                QStringLiteral("Het uitkomstenblad kon niet naar dezelfde printer."));
        printer.PrintControl = answers;
        printer.Print(*second);
    });
}

void TBrSheetsForm::PrintButtonClick() {
    Cell(QStringLiteral("cellHeader3"))
        ->SetCellText(Cell(QStringLiteral("cellHeader1"))->CellText());
    Cell(QStringLiteral("cellHeader4"))
        ->SetCellText(Cell(QStringLiteral("cellheader2"))->CellText());
    const int page = Page();
    if (page == pgMoney) {
        const QString document = QStringLiteral("geld/%1.pdf").arg(Level);
        const QString path = QDir(MainDir()).filePath(document);
        if (!IsFile(path)) {
            messageDlg(QStringLiteral("Het geldblad %1 staat niet op deze computer.").arg(document),
                       MessageKind::Information, Button::Ok);
            return;
        }
        if (ExecuteFile(path, {}, MainDir()))
            Printed = true;
        else
            messageDlg(QStringLiteral("Het geldblad %1 kon niet worden geopend.").arg(document),
                       MessageKind::Warning, Button::Ok);
        return;
    }
    if (printPanels(page))
        Printed = true;
}

} // namespace vnt::sheets
