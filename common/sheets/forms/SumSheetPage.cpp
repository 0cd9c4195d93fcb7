/*
 * Builds a page as a grid of sum cells between a header and a footer, and blanks the sums that
 * dropped pictures cover. The constructor names each sum cell by prefix and number, and `cell`
 * finds it again on the panel by that name. `hideCoveredSums` relies on the answer page using the
 * same numbers under its own prefix.
 */
#include "common/sheets/forms/SumSheetPage.h"

#include "common/sheets/presentation/SheetRules.h"
#include "engine/cell/WordBankCell.h"

#include <vector>

namespace vnt::sheets {

namespace {
constexpr int kRows = 5;
constexpr int kSumFontPixels = 9;
} // namespace

SumSheetPage::SumSheetPage(const QString& caption, const Layout& layout,
                           const SheetPageHooks& hooks)
    : layout_(layout) {
    setObjectName(caption);
    panel_ = AddSheetPanel(this, layout.panelNo, hooks);
    // 20 pixels stay free on each side: (420 - 40) / 4 = 95 for four columns, 190 for two.
    const int columnStep = (kPanelSize.width() - 40) / layout.columns;
    std::vector<CellSpec> specs;
    specs.push_back({layout.header, QRect(10, kHeaderTop, 400, 10), &kSheetCell, 5});
    for (int n = 0; n < layout.columns * kRows; ++n) {
        // The cell is centred in its column. With four columns and cells 75 wide, n = 5 is column
        // 1 of row 1: x = 20 + 95 + 10 = 125, y = 40 + 104 = 144.
        const int x =
            20 + (n % layout.columns) * columnStep + (columnStep - layout.cellSize.width()) / 2;
        const int y = 40 + (n / layout.columns) * 104;
        specs.push_back(
            {CellName(
                 QStringLiteral("%1%2").arg(QLatin1Char(layout.prefix)).arg(layout.firstCell + n)),
             QRect(QPoint(x, y), layout.cellSize), &kSheetCell, kSumFontPixels});
    }
    specs.push_back(
        {layout.footer, QRect(10, kFooterTop, 400, 10), &kFooterCell, 5, "Werkblad Vennolt 3"});
    // The span points into the vector, so every spec must be added before this line.
    const CellSheet sheet(panel_, std::span<const CellSpec>(specs));
    AddFooterRule(panel_);
    for (TWordBankCell* text : sheet.cells()) {
        HideFrame(text);
        WireRowCell(text, hooks);
    }
}

TWordBankCell* SumSheetPage::cell(int number) const {
    return panel_->findChild<TWordBankCell*>(
        QStringLiteral("%1%2").arg(QLatin1Char(layout_.prefix)).arg(number));
}

void SumSheetPage::hideCoveredSums(const SumSheetPage& answers) const {
    QList<QRect> pictures;
    for (TWordBankCell* dropped : TWordBankCell::cellsOf(panel_))
        if (dropped->objectName().startsWith(QStringLiteral("temp_")))
            pictures << dropped->geometry();
    QList<int> numbers;
    QList<QRect> places;
    const int last = layout_.firstCell + layout_.columns * kRows - 1;
    // Both lists grow together, so covered[i] belongs to numbers[i]; a number without a cell is
    // left out of both.
    for (int n = layout_.firstCell; n <= last; ++n)
        if (TWordBankCell* sum = cell(n)) {
            numbers << n;
            places << sum->geometry();
        }
    const QList<bool> covered = CoveredCells(places, pictures);
    for (int i = 0; i < numbers.size(); ++i) {
        // Set both ways, so a sum that is no longer covered shows again at the next call.
        cell(numbers[i])->SetTextVisible(!covered[i]);
        if (TWordBankCell* answer = answers.cell(numbers[i]))
            answer->SetTextVisible(!covered[i]);
    }
}

} // namespace vnt::sheets
