/*
 * Shows the practice sheets as tab pages in a dialog, fills them from a hand-over file, lets the
 * user edit rows and place pictures, and prints the chosen sheet. The constructor only builds the
 * controls; the first showEvent reads the file, chooses the page and fills it. Panels and cells
 * are found by object name, so the numbers in those names tie the page layouts, the filling and
 * the printing together. Changes to pictures or sums end in ApplyOverlapRule, which works on the
 * page that is current at that moment.
 */
#include "common/sheets/forms/BrSheetsForm.h"

#include "common/sheets/forms/ClockSheetPage.h"
#include "common/sheets/forms/DiplomaSheetPage.h"
#include "common/sheets/forms/MoneySheetPage.h"
#include "common/sheets/forms/NoSheetPage.h"
#include "common/sheets/forms/SheetPictureList.h"
#include "common/sheets/forms/SumSheetPage.h"
#include "engine/cell/CellSheet.h"
#include "engine/print/CellPrinting.h"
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
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace vnt::sheets {

namespace {

// The places of the wide form. They are used when the form is built and again when applyWidth
// returns from the narrow form.
constexpr QSize kFormSize{760, 668};
constexpr int kNarrowFormWidth = 350;
constexpr QRect kNoteBookPlace{8, 8, 458, 652};
constexpr QRect kTipPlace{476, 228, 272, 54};
constexpr QRect kPrintPlace{476, 30, 130, 30};
constexpr QRect kClosePlace{618, 30, 130, 30};
const QString kAnswersFileSuffix = QStringLiteral("-uitkomsten");

} // namespace

TBrSheetsForm::TBrSheetsForm(QWidget* owner, const QString& sheetFile)
    : QDialog(owner), sheetFile_(sheetFile) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RegisterCellPrinting();
    setWindowTitle(QStringLiteral("Oefenbladen"));
    setFixedSize(kFormSize);
    // The side controls come first, because the hooks made in buildPages take over the picture
    // list. The diploma picture can be shown only once its page exists.
    buildSideControls();
    buildPages();
    diploma_->showDiplomaPicture();
    QApplication::restoreOverrideCursor();
}

// The controls are children of the form, and the pages became so through the tab widget, so Qt
// deletes them.
TBrSheetsForm::~TBrSheetsForm() = default;

void TBrSheetsForm::buildSideControls() {
    const QFont font = FormFont(12);
    const auto button = [this, &font](const QString& text, const QString& name, const QRect& at) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(at);
        b->setFont(font);
        // In a QDialog push buttons are auto-default, and Enter could then press one of them.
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
    pictures_ = new SheetPictureList(this);
    pictures_->setGeometry(476, 286, 272, 372);
    // Two names for one object: pictures_ is used to fill the list, lbPlaatjes for its items and
    // visibility.
    lbPlaatjes = pictures_;
    // The kinds of sheet, hidden: the pages choose them.
    lbSheets = new QListWidget(this);
    lbSheets->setObjectName(QStringLiteral("lbSheets"));
    // The row number is cast to a SheetMode in lbSheetsClick, so the order of these texts has to
    // follow that enumeration.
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
    // Connected after the rows are added. The handler needs the pages, so no row may be chosen
    // before buildPages has run.
    connect(lbSheets, &QListWidget::currentRowChanged, this,
            [this](int row) { lbSheetsClick(row); });
}

void TBrSheetsForm::buildPages() {
    NoteBookSheets = new QTabWidget(this);
    NoteBookSheets->setObjectName(QStringLiteral("NoteBookSheets"));
    NoteBookSheets->setGeometry(kNoteBookPlace);
    NoteBookSheets->setUsesScrollButtons(true);
    NoteBookSheets->setFont(FormFont(11));

    SheetPageHooks hooks;
    hooks.pictureList = lbPlaatjes;
    // The file name is stored with the list item under Qt::UserRole. Without a current item the
    // drop does nothing.
    hooks.pictureDropped = [this](TWordBankCell* target) {
        if (QListWidgetItem* item = lbPlaatjes->currentItem())
            DropPicture(item->data(Qt::UserRole).toString(), target);
    };
    hooks.rowClicked = [this](TWordBankCell* sender) { RijtjeClick(sender); };
    // The row is selected first, so the editor opens on the row that was double-clicked.
    // btEdTextClick checks for itself whether editing is allowed.
    hooks.rowDoubleClicked = [this](TWordBankCell* sender) {
        RijtjeClick(sender);
        btEdTextClick();
    };
    using Sums = SumSheetPage::Layout;
    using Clocks = ClockSheetPage::Layout;
    // The pages in the order of SheetPage; a sheet's panel is "pnSheet" + page + 1, its
    // answer sheet's "pnSheet" + page + 100.
    sums5x4_ = new SumSheetPage(QStringLiteral("Oefenblad 5 x 4"),
                                Sums{1, 1, 4, {70, 58}, 's', "cellHeader1", "cellFooter1"}, hooks);
    sums5x2_ =
        new SumSheetPage(QStringLiteral("Oefenblad 5 x 2"),
                         Sums{2, 21, 2, {130, 58}, 's', "cellheader2", "cellFooter2"}, hooks);
    analogueClocks_ = new ClockSheetPage(
        QStringLiteral("Hoe laat is het? Analoog."),
        Clocks{3, 31, {57, 57}, "aklokline", "cellHeader5", "cellFooter5"}, hooks);
    digitalClocks_ = new ClockSheetPage(
        QStringLiteral("Hoe laat is het? Digitaal."),
        Clocks{4, 51, {62, 37}, "dklokline", "cellHeader6", "cellFooter6"}, hooks);
    money_ = new MoneySheetPage(QStringLiteral("Geld"));
    // The answer sheets take the same 1 and 21 as the sum sheets, with u in place of s, because
    // fillSums writes cells such as "s5" and "u5" together.
    answers5x4_ =
        new SumSheetPage(QStringLiteral("Uitkomsten oefenblad 5 x 4"),
                         Sums{100, 1, 4, {70, 58}, 'u', "cellHeader3", "cellFooter3"}, hooks);
    answers5x2_ =
        new SumSheetPage(QStringLiteral("Uitkomsten oefenblad 5 x 2"),
                         Sums{101, 21, 2, {130, 58}, 'u', "cellHeader4", "cellFooter4"}, hooks);
    noSheet_ = new NoSheetPage(QStringLiteral("Geen oefenblad"));
    diploma_ = new DiplomaSheetPage(QStringLiteral("Diploma"), hooks);
    // The place in this list becomes the tab index, which is compared with the SheetPage values
    // throughout the form. The tab text also goes into the title of the printed document. The
    // pages are made without a parent; adding them as tabs hands them to the tab widget.
    for (QWidget* page :
         std::initializer_list<QWidget*>{sums5x4_, sums5x2_, analogueClocks_, digitalClocks_,
                                         money_, answers5x4_, answers5x2_, noSheet_, diploma_})
        NoteBookSheets->addTab(page, page->objectName());
    Image1 = money_->Image1;
    MoneyNote = money_->MoneyNote;
    Label7 = noSheet_->Label7;
    SignatureTeacher = diploma_->SignatureTeacher;
    SignatureHead = diploma_->SignatureHead;
    // Connected after the tabs are in, so adding the first one does not yet call pageChanged.
    connect(NoteBookSheets, &QTabWidget::currentChanged, this,
            [this](int page) { pageChanged(page); });
}

// Searches all descendants and gives null when no panel has this number; DropPicture and
// printPanels rely on that for pages without a printable sheet.
QFrame* TBrSheetsForm::Panel(int number) const {
    return findChild<QFrame*>(QStringLiteral("pnSheet%1").arg(number));
}

// The search is case-sensitive: "cellheader2" is written with a small h, unlike the other headers,
// and has to stay the same wherever it is used.
TWordBankCell* TBrSheetsForm::Cell(const QString& name) const {
    return findChild<TWordBankCell*>(name);
}

// Runs pageChanged again for the current page, so the edit button follows the new setting at once.
void TBrSheetsForm::SetRowEditing(bool allowed) {
    rowEditing_ = allowed;
    pageChanged(Page());
}

// The tab widget reports only a real change of index, so pageChanged is called here as well for a
// page that is already current. On a real change it runs twice, which is harmless because it only
// sets states.
void TBrSheetsForm::SetPage(int page) {
    NoteBookSheets->setCurrentIndex(page);
    pageChanged(page);
}

int TBrSheetsForm::Page() const {
    return NoteBookSheets->currentIndex();
}

// Switches between the two layouts and does nothing when the form already has the wanted one. The
// inner width is 350 - 16 = 334. The close button starts at 350 - 8 - 160 = 182 and ends at 342,
// which leaves the same 8 at the right as at the left.
void TBrSheetsForm::applyWidth(bool narrow) {
    if (narrow == narrow_)
        return;
    narrow_ = narrow;
    // The controls that only the sum and clock sheets use stay beside the wide form.
    for (QWidget* control :
         std::initializer_list<QWidget*>{cbPrintUitkomsten, cbMinderRijtjes, btEdText, SpeedButton2,
                                         SpeedButton3, SpeedButton4, lbPlaatjes})
        control->setVisible(!narrow);
    const int inner = kNarrowFormWidth - 16;
    if (narrow) {
        setFixedSize(kNarrowFormWidth, kFormSize.height());
        NoteBookSheets->setGeometry(8, 8, inner, 540);
        lbTip->setGeometry(8, 554, inner, 54);
        PrintButton->setGeometry(8, 622, 160, 30);
        CloseButton->setGeometry(kNarrowFormWidth - 8 - 160, 622, 160, 30);
    } else {
        setFixedSize(kFormSize);
        NoteBookSheets->setGeometry(kNoteBookPlace);
        lbTip->setGeometry(kTipPlace);
        PrintButton->setGeometry(kPrintPlace);
        CloseButton->setGeometry(kClosePlace);
    }
    // The money picture and its note, and the no-sheet line, within the narrow page (below
    // its tabs).
    money_->fitNarrow(narrow, inner);
    noSheet_->fitNarrow(narrow, inner);
}

void TBrSheetsForm::pageChanged(int page) {
    // Until the first showEvent the form keeps its wide layout, whatever page is set.
    if (shown_)
        applyWidth(page == pgMoney || page == pgNoSheet);
    const bool sums = page == pgSums5x4 || page == pgSums5x2;
    cbPrintUitkomsten->setEnabled(sums);
    cbMinderRijtjes->setEnabled(sums);
    // Editing needs both a sum page and the permission given through SetRowEditing.
    btEdText->setEnabled(sums && rowEditing_);
}

void TBrSheetsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt sends this event each time the form is shown; the hand-over file is read and the page
    // chosen only the first time.
    if (shown_)
        return;
    // Set before the first SetPage, because pageChanged does not adapt the width without it.
    shown_ = true;
    SetPage(pgSums5x4);
    // Has to come before SheetChoiceFor, as it sets the ScreenNo on which the choice is based.
    readHandOver();
    pictures_->fill(QDir(MainDir()).filePath(QStringLiteral("plaatjes")));
    lbTip->setText(kPictureTip);
    const SheetChoice choice = SheetChoiceFor(ScreenNo);
    SetPage(choice.page);
    lbTip->setText(choice.tip);
    // SetPage has already set a width by page; the width of the choice has the last word.
    applyWidth(choice.narrowForm);
    fillPage(choice.mode);
}

void TBrSheetsForm::readHandOver() {
    const SheetContent content = ReadSheetFile(sheetFile_);
    // Without a hand-over file ScreenNo, Level and SheetLines keep their values, and the headers
    // and footers stay as they were built.
    if (!content.found)
        return;
    ScreenNo = content.ScreenNo;
    Level = content.Level;
    SheetLines = content.SheetLines;
    // Sheets, answers and clocks all get the header now, so it is in place whichever page is
    // chosen later.
    for (const char* header :
         {"cellHeader1", "cellheader2", "cellHeader3", "cellHeader4", "cellHeader5", "cellHeader6"})
        Cell(QString::fromLatin1(header))->SetCellText(content.Header);
    const SheetFooters footers = FooterTexts(FooterName);
    Cell(QStringLiteral("cellFooter1"))->SetCellText(footers.sheet);
    Cell(QStringLiteral("cellFooter2"))->SetCellText(footers.sheet);
    Cell(QStringLiteral("cellFooter3"))->SetCellText(footers.answers);
    Cell(QStringLiteral("cellFooter4"))->SetCellText(footers.answers);
}

// The mode says more than the page: two clock modes share one page and differ only in how it is
// filled. Sums and clocks are left as they are when there are no sheet lines; the money page needs
// just the level.
void TBrSheetsForm::fillPage(SheetMode mode) {
    switch (mode) {
    case modeSums5x4:
    case modeSums5x2:
        fillSums(mode);
        break;
    case modeAnalogueHands:
    case modeAnalogueBlank:
        if (!SheetLines.isEmpty())
            analogueClocks_->fill(mode, SheetLines);
        break;
    case modeDigitalShown:
    case modeDigitalBlank:
        if (!SheetLines.isEmpty())
            digitalClocks_->fill(mode, SheetLines);
        break;
    case modeMoney:
        money_->showLevel(Level);
        break;
    case modeNone:
        break;
    }
}

void TBrSheetsForm::fillSums(SheetMode mode) {
    if (SheetLines.isEmpty())
        return;
    const CellRange range = SumCellsOf(mode);
    const QList<SumCellTexts> texts = FillSumCells(SheetLines, range.count());
    // Cell numbers start at range.first and the texts at 0: with a first cell of 21, s21 and u21
    // get text 0, s22 and u22 text 1. The loop also stops when the texts run out.
    for (int n = range.first; n <= range.last && n - range.first < texts.size(); ++n) {
        TWordBankCell* sheet = Cell(QStringLiteral("s%1").arg(n));
        TWordBankCell* answers = Cell(QStringLiteral("u%1").arg(n));
        // Both cells are required, so that a sum is not written without its answer.
        if (!sheet || !answers)
            continue;
        sheet->SetCellText(texts[n - range.first].sheet);
        answers->SetCellText(texts[n - range.first].answers);
    }
    // A picture may lie over cells that were just given a new text. The rule looks at the current
    // page, so callers set the page before filling.
    ApplyOverlapRule();
}

void TBrSheetsForm::lbSheetsClick(int kind) {
    // The list reports row -1 when no row is current.
    if (kind < 0)
        return;
    SetPage(PageOfSheetKind(kind));
    fillPage(SheetMode(kind));
}

void TBrSheetsForm::cbMinderRijtjesClick() {
    const bool fewer = cbMinderRijtjes->isChecked();
    // Both layouts are filled from the same SheetLines, so switching writes those texts again,
    // also over rows that were edited by hand.
    SetPage(fewer ? pgSums5x2 : pgSums5x4);
    fillSums(fewer ? modeSums5x2 : modeSums5x4);
}

// One row at a time is selected and shown by a dotted black frame. The frame of the previous row
// is taken away first, unless the same row is clicked again.
void TBrSheetsForm::RijtjeClick(TWordBankCell* cell) {
    if (SelectedRow && SelectedRow != cell)
        HideFrame(SelectedRow);
    SelectedRow = cell;
    cell->SetLineColor(clBlack);
    cell->SetLineStyle(psDot);
}

void TBrSheetsForm::btEdTextClick() {
    // A double click on a row comes here without passing through the button, so its state has to
    // be tested.
    if (!btEdText->isEnabled())
        return;
    if (!SelectedRow) {
        messageDlg(kChooseRowText, MessageKind::Information, Button::Ok);
        return;
    }
    print::TEdTextForm editor(this);
    editor.setWindowTitle(QStringLiteral("Tekst bewerken"));
    editor.Memo->setPlainText(SelectedRow->CellText());
    // The selection is tested again because the dialog ran its own event loop in the meantime.
    // Cancelling leaves the row as it was.
    if (editor.exec() == QDialog::Accepted && SelectedRow)
        SelectedRow->SetCellText(editor.Memo->toPlainText());
}

// Keeps one picture selected, marked by a dotted silver frame. Null only takes the mark off the
// previous one.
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
    // Pictures can be placed on the two sum pages and the two clock pages only. A missing target
    // or panel ends the drop without a message.
    if (!target || !panel || page > pgDigitalClocks)
        return;
    // The picture starts at the corner of the cell it was dropped on, with the size of cell s1 on
    // every sheet.
    TWordBankCell* picture =
        AddDroppedPicture(panel, fileName, target->pos(), Cell(QStringLiteral("s1"))->size());
    picture->OnMouseDown = [this](TWordBankCell* sender, Qt::MouseButton, Qt::KeyboardModifiers,
                                  int, int) { selectPicture(sender); };
    // Moving can cover other sums and free earlier ones, so the rule is applied when a move ends.
    picture->OnEndMove = [this](TWordBankCell*, int, int) { ApplyOverlapRule(); };
    picture->show();
    // Raised above the cells, which are older children of the same panel.
    picture->raise();
    selectPicture(picture);
    ApplyOverlapRule();
}

// Only the sum pages have sums to hide, each handled together with the answer page of the same
// layout. On other pages this does nothing.
void TBrSheetsForm::ApplyOverlapRule() {
    const int page = Page();
    if (page == pgSums5x4)
        sums5x4_->hideCoveredSums(*answers5x4_);
    else if (page == pgSums5x2)
        sums5x2_->hideCoveredSums(*answers5x2_);
}

void TBrSheetsForm::SpeedButton2Click() {
    if (!SelectedPicture) {
        messageDlg(kChoosePictureText, MessageKind::Information, Button::Ok);
        return;
    }
    // The limit is taken from the panel of the first sheet, whichever page the picture is on. A
    // picture that may not grow keeps its size.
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
    // A smaller picture may free sums that were hidden, so they have to be looked at again.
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
    // The selection is cleared first so that it does not point to a deleted picture. The picture
    // is then taken out of its panel at once, so ApplyOverlapRule no longer finds it there, while
    // deleteLater leaves the deletion to the event loop.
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
    // For page 1 the sheet is panel 2 and its answers are panel 101. The clock pages have no such
    // answer panel, so their sheet is printed alone even while the box is checked.
    QFrame* answers = cbPrintUitkomsten->isChecked() ? Panel(page + 100) : nullptr;
    // PrintName goes first; the footer name is used only when it is empty.
    const QString forWhom = PrintName.isEmpty() ? FooterName : PrintName;
    const QString title = SheetDocumentTitle(NoteBookSheets->tabText(page), forWhom);
    return print::RunPrintJob(title, [&](print::PrintCanvas& target) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // A local object restores the cursor on each way out, also when printing throws.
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
        // By now the sheet itself has been printed; only the answers are lacking when this error
        // is thrown.
        if (!second)
            throw print::PrintError(
                QStringLiteral("Het uitkomstenblad kon niet naar dezelfde printer."));
        printer.PrintControl = answers;
        printer.Print(*second);
    });
}

void TBrSheetsForm::PrintButtonClick() {
    // Both answer headers take over the text their sheets have at this moment, whichever page is
    // about to be printed.
    Cell(QStringLiteral("cellHeader3"))
        ->SetCellText(Cell(QStringLiteral("cellHeader1"))->CellText());
    Cell(QStringLiteral("cellHeader4"))
        ->SetCellText(Cell(QStringLiteral("cellheader2"))->CellText());
    const int page = Page();
    // The money page is not printed from a panel: it opens a document for the level instead.
    // Printed is set only on success and is not reset here.
    if (page == pgMoney) {
        if (money_->openDocument(Level))
            Printed = true;
        return;
    }
    if (printPanels(page))
        Printed = true;
}

} // namespace vnt::sheets
