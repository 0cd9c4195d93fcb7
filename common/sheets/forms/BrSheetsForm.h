#pragma once

#include "common/sheets/presentation/SheetFile.h"
#include "common/sheets/presentation/SheetRules.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace vnt {
class TWordBankCell;
}

namespace vnt::sheets {

class ClockSheetPage;
class DiplomaSheetPage;
class MoneySheetPage;
class NoSheetPage;
class SheetPictureList;
class SumSheetPage;

// "Oefenbladen": a worksheet of sums with its answer sheet, the clock sheets, the money
// page and the diploma. The caller writes the hand-over file, sets FooterName, shows the
// form and reads Printed afterwards; for a diploma it fills the diploma page and calls
// PrintButtonClick without showing the form. Each page is a class of its own; the window
// holds the controls beside them, what the pages share and the printing.
class TBrSheetsForm : public QDialog {
    Q_OBJECT
public:
    // sheetFile: the hand-over file read when the form is shown.
    explicit TBrSheetsForm(QWidget* owner = nullptr, const QString& sheetFile = SheetFilePath());
    ~TBrSheetsForm() override;

    QString FooterName;
    // Whom the printout is for, named in the file a printout to PDF proposes; FooterName
    // when empty (a diploma has no footer and names the child and the diploma here).
    QString PrintName;
    // True once a sheet was printed to the end (or the money document was opened).
    bool Printed = false;

    // The hand-over file the form reads.
    QString SheetFile() const { return sheetFile_; }
    // Off: "Rijtje bewerken" stays disabled on every page.
    void SetRowEditing(bool allowed);
    // Shows a page of the notebook (SheetPage).
    void SetPage(int page);
    int Page() const;
    // The cell of that object name on any page, or nullptr.
    TWordBankCell* Cell(const QString& name) const;

    // "Af&drukken": prints the page on view (and its answer sheet).
    void PrintButtonClick();
    void CloseButtonClick();
    void btEdTextClick();
    void SpeedButton2Click(); // Plaatje groter
    void SpeedButton3Click(); // Plaatje kleiner
    void SpeedButton4Click(); // Verwijder plaatje
    void cbMinderRijtjesClick();
    void lbSheetsClick(int kind);
    // A picture file dropped on a row or clock cell (what the drag from the list does).
    void DropPicture(const QString& fileName, TWordBankCell* target);
    void RijtjeClick(TWordBankCell* cell);
    // The overlap rule: a picture over a sum cell hides its sums and their answers.
    void ApplyOverlapRule();

    int ScreenNo = 0;
    int Level = 0;
    QStringList SheetLines;
    QPointer<TWordBankCell> SelectedPicture;
    QPointer<TWordBankCell> SelectedRow;

    QTabWidget* NoteBookSheets = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* btEdText = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QCheckBox* cbPrintUitkomsten = nullptr;
    QCheckBox* cbMinderRijtjes = nullptr;
    QListWidget* lbPlaatjes = nullptr;
    QListWidget* lbSheets = nullptr;
    QLabel* lbTip = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* MoneyNote = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* SignatureTeacher = nullptr;
    QLabel* SignatureHead = nullptr;
    // The panel "pnSheet" + n, or nullptr.
    QFrame* Panel(int number) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildSideControls();
    void buildPages();
    void readHandOver();
    void fillSums(SheetMode mode);
    void fillPage(SheetMode mode);
    void pageChanged(int page);
    // The money and no-sheet pages are 350 wide with their buttons below the page; every
    // other page is wide, with the controls beside it.
    void applyWidth(bool narrow);
    void selectPicture(TWordBankCell* picture);
    bool printPanels(int page);

    // The pages, by their place in the notebook (SheetPage).
    SumSheetPage* sums5x4_ = nullptr;
    SumSheetPage* sums5x2_ = nullptr;
    SumSheetPage* answers5x4_ = nullptr;
    SumSheetPage* answers5x2_ = nullptr;
    ClockSheetPage* analogueClocks_ = nullptr;
    ClockSheetPage* digitalClocks_ = nullptr;
    MoneySheetPage* money_ = nullptr;
    NoSheetPage* noSheet_ = nullptr;
    DiplomaSheetPage* diploma_ = nullptr;
    SheetPictureList* pictures_ = nullptr; // lbPlaatjes

    QString sheetFile_;
    bool rowEditing_ = true;
    bool shown_ = false;
    bool narrow_ = false;
};

} // namespace vnt::sheets
