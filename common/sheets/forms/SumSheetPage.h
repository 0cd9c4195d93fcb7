#pragma once

#include "common/sheets/forms/SheetPageParts.h"

#include <QWidget>

namespace vnt::sheets {

// A page of sums of "Oefenbladen" (five rows of four or of two cells) or its answer sheet:
// the header, the cells and the footer on one printed panel.
class SumSheetPage final : public QWidget {
public:
    struct Layout {
        int panelNo;    // the panel "pnSheet" + panelNo
        int firstCell;  // the cells "<prefix><firstCell>" on
        int columns;    // four or two
        QSize cellSize; // of each cell
        char prefix;    // 's' on the sheet, 'u' on its answer sheet
        const char* header;
        const char* footer;
    };

    SumSheetPage(const QString& caption, const Layout& layout, const SheetPageHooks& hooks);

    SheetPanel* panel() const { return panel_; }
    // A picture dropped over a sum hides its sums here and their answers on the answer
    // sheet.
    void hideCoveredSums(const SumSheetPage& answers) const;

private:
    TWordBankCell* cell(int number) const;

    Layout layout_;
    SheetPanel* panel_ = nullptr;
};

} // namespace vnt::sheets
