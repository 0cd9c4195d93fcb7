#include "engine/print/CellPrinting.h"

#include "engine/cell/WordBankCell.h"
#include "platform/printwidgets/PrintPage.h"

namespace vnt {

namespace {

void DrawCell(print::TPrintPage& page, const QWidget* control, const QPoint& offset) {
    const auto* cell = static_cast<const TWordBankCell*>(control);
    print::PrintCanvas& canvas = page.Canvas();
    const QRect bounds = page.ScaleRect(QRect(cell->pos() + offset, cell->size()));
    if (cell->ImageVisible() && !cell->Picture().isNull())
        canvas.drawImage(bounds, cell->Picture());
    if (cell->TextVisible()) {
        canvas.setFont(page.ScaledFont(cell->font()));
        const int align = cell->TextAlign() == taTopRight ? Qt::AlignRight : Qt::AlignLeft;
        canvas.drawText(bounds.adjusted(0, 0, 3, 0),
                        Qt::TextWordWrap | Qt::TextExpandTabs | Qt::AlignTop | align,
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
