/*
 * Finds one font size at which the texts of a module's matrix fit their cells, then builds the
 * cells from the same matrixLayout with that size, so the whole matrix reads evenly.
 */
#include "plugins/automation/ui/MatrixCells.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/automation/core/MatrixLayout.h"

#include <QFontMetrics>

namespace vnt::automation {

namespace {
constexpr int kLargest = 16;
constexpr int kSmallest = 9;
// Room kept free around a text inside its cell.
constexpr int kMargin = 4;

constexpr CellStyle kMatrixCell =
    CellStyle{.align = taCenterCenter, .bold = true}.withColours(clWhite, clGray);

// The margin counts in the width only: a cell 60 wide takes text up to 56 pixels, while a line may
// fill the full height. An empty list fits at any size.
bool fits(const QList<MatrixCellPlace>& places, int pixels) {
    const QFontMetrics metrics(FormFont(pixels, true));
    for (const MatrixCellPlace& place : places)
        if (metrics.horizontalAdvance(place.text) > place.geometry.width() - kMargin ||
            metrics.height() > place.geometry.height())
            return false;
    return true;
}
} // namespace

int MatrixFontPixels(const AutomationModule& module) {
    const QList<MatrixCellPlace> places = matrixLayout(module);
    int pixels = kLargest;
    // Size 9 is the floor and is returned unmeasured, so a text too wide even at 9 still gets 9.
    while (pixels > kSmallest && !fits(places, pixels))
        --pixels;
    return pixels;
}

QList<TWordBankCell*> BuildMatrixCells(QWidget* panel, const AutomationModule& module) {
    const int pixels = MatrixFontPixels(module);
    QList<TWordBankCell*> cells;
    for (const MatrixCellPlace& place : matrixLayout(module)) {
        auto* cell = new TWordBankCell(panel);
        cell->setGeometry(place.geometry);
        cell->SetCellID(place.cellId);
        cell->SetCellText(place.text);
        ApplyCellStyle(*cell, kMatrixCell, pixels);
        cells << cell;
    }
    return cells;
}

} // namespace vnt::automation
