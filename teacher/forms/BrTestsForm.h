#pragma once

#include "common/sheets/presentation/SheetFile.h"
#include "teacher/presentation/BrTestsModel.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace vnt::print {
class TPrintPage;
}

namespace vnt::teacher {

// "Toetsbladen": for a run of exercises one block of five sums (or five clocks) each on a
// test sheet of 4 x 4 or 4 x 2 blocks, with its answer sheet. Reads the hand-over file when
// created.
class TBrTestsForm : public QDialog {
    Q_OBJECT
public:
    explicit TBrTestsForm(QWidget* owner = nullptr,
                          const QString& sheetFile = sheets::SheetFilePath());
    ~TBrTestsForm() override;

    void lbSheetsClick();
    void seNiveauCountChange();
    void PrintButtonClick();

    // The preview of the sheet before it is printed: TPrintPage::kPreviewPrint prints.
    std::function<int(print::TPrintPage&)> ShowPreview;

    QString SheetFile; // the hand-over file read at creation
    QString Header;
    QList<sheets::TestBlock> TestLines;
    TestSheetLayout Layout;

    QTabWidget* NotebookSheets = nullptr;
    QLineEdit* edHeader = nullptr;
    QSpinBox* seNiveauCount = nullptr;
    QCheckBox* cbPrintNummerOefening = nullptr;
    QCheckBox* cbPrintUitkomsten = nullptr;
    QListWidget* lbSheets = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* BitBtn3 = nullptr;

    QTableWidget* Grid(int number) const; // "sg" + number
    QLabel* Picture(int number) const;    // "image" + number
    QLabel* ClockLine(int grid) const;    // "klokline" + (400 + grid)
    QFrame* Panel(int number) const;      // "pnSheet" + number
    QLabel* TitleLabel(int page) const;
    QLabel* HeaderLabel(int page) const;

private:
    void buildPage(int page, int panelNo, int firstGrid, int grids, int columns, int width);
    void clearSheets();
    void layOut(TestSheetKind kind);
    TestSheetKind kind() const;

    bool building_ = false;
};

} // namespace vnt::teacher
