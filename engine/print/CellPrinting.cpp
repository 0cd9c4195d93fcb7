/*
 * Teaches the page printer to draw word bank cells by registering their meta-object, a tag reader
 * and a drawing function. The casts are static, so both functions rely on being handed controls of
 * that class.
 */
#include "engine/print/CellPrinting.h"

#include "engine/cell/WordBankCell.h"
#include "platform/printwidgets/PrintPage.h"

namespace vnt {

namespace {

// The cell's text alignment as the page draws it: left, centred or right; top, middle or
// bottom.
int Alignment(TTextAlign align) {
    // The enum must run row by row, left to right: index 5 gives 5 % 3 = 2, right, and 5 / 3 = 1,
    // middle.
    static constexpr int horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    const int index = int(align);
    return horizontal[index % 3] | vertical[index / 3];
}

void DrawCell(print::TPrintPage& page, const QWidget* control, const QPoint& offset) {
    const auto* cell = static_cast<const TWordBankCell*>(control);
    print::PrintCanvas& canvas = page.Canvas();
    const QRect bounds = page.ScaleRect(QRect(cell->pos() + offset, cell->size()));
    if (cell->ImageVisible() && !cell->Picture().isNull())
        canvas.drawImage(bounds, cell->Picture());
    if (cell->TextVisible()) {
        canvas.setFont(page.ScaledFont(cell->font()));
        // The 3 extra units on the right are added after scaling, so they do not grow with the
        // page scale.
        canvas.drawText(bounds.adjusted(0, 0, 3, 0),
                        Qt::TextWordWrap | Qt::TextExpandTabs | Alignment(cell->TextAlign()),
                        cell->CellText());
    }
}

} // namespace

void RegisterCellPrinting() {
    print::TPrintPage::RegisterControlClass(
        {&TWordBankCell::staticMetaObject,
         [](const QWidget* control) { return static_cast<const TWordBankCell*>(control)->Tag(); },
         DrawCell});
}

} // namespace vnt
