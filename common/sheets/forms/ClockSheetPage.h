#pragma once

#include "common/sheets/forms/SheetPageParts.h"
#include "common/sheets/presentation/SheetRules.h"

#include <QStringList>
#include <QWidget>

namespace vnt::sheets {

// A page of clocks of "Oefenbladen", analogue or digital: the header, twenty clock cells
// with a line below each for the answer, and the footer on one printed panel.
class ClockSheetPage final : public QWidget {
public:
    struct Layout {
        int panelNo;          // the panel "pnSheet" + panelNo
        int firstCell;        // the clock cells "s<firstCell>" on
        QSize cellSize;       // of each clock
        const char* lineName; // the lines "<lineName>1" on
        const char* header;
        const char* footer;
    };

    ClockSheetPage(const QString& caption, const Layout& layout, const SheetPageHooks& hooks);

    // Draws a clock for each item line in the mode and writes the line below it.
    void fill(SheetMode mode, const QStringList& lines);

private:
    Layout layout_;
    SheetPanel* panel_ = nullptr;
};

} // namespace vnt::sheets
