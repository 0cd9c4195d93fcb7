/*
 * Builds a page of clock cells once and fills them from item lines later. The constructor lays out
 * the panel with its header, footer and a grid of cells, each with a hidden answer label below.
 * The fill step finds cells and labels again by object name, not by stored pointer, so the names
 * built in both places must stay the same.
 */
#include "common/sheets/forms/ClockSheetPage.h"

#include "common/sheets/presentation/SheetPictures.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/XDos.h"

#include <QDir>
#include <QLabel>
#include <vector>

namespace vnt::sheets {

ClockSheetPage::ClockSheetPage(const QString& caption, const Layout& layout,
                               const SheetPageHooks& hooks)
    : layout_(layout) {
    setObjectName(caption);
    panel_ = AddSheetPanel(this, layout.panelNo, hooks);
    std::vector<CellSpec> specs;
    specs.push_back({layout.header, QRect(10, kHeaderTop, 400, 10), &kSheetCell, 5});
    specs.push_back(
        {layout.footer, QRect(10, kFooterTop, 400, 10), &kFooterCell, 5, "Werkblad Vennolt 3"});
    const CellSheet texts(panel_, std::span<const CellSpec>(specs));
    for (TWordBankCell* text : texts.cells()) {
        HideFrame(text);
        WireRowCell(text, hooks);
    }
    AddFooterRule(panel_);
    QFont lineFont(QStringLiteral("Arial"));
    lineFont.setPixelSize(6);
    const QSize cellSize = layout.cellSize;
    for (int k = 0; k < kMaxClockCells; ++k) {
        // Four columns of 100 pixels start at x 20, the rows are 106 apart, and the cell is
        // centred in its column. For k = 5 and a cell 80 wide, x is 20 + 100 + 10 = 130 and y is
        // 34 + 106 = 140.
        const int x = 20 + (k % 4) * 100 + (100 - cellSize.width()) / 2;
        const int y = 34 + (k / 4) * 106;
        auto* clock = new TWordBankCell(panel_);
        clock->setObjectName(QStringLiteral("s%1").arg(layout.firstCell + k));
        clock->setGeometry(QRect(QPoint(x, y), cellSize));
        ApplyCellStyle(*clock, kSheetCell);
        HideFrame(clock);
        clock->SetStretchPicture(true);
        auto* line =
            MakeLabel(panel_, QStringLiteral("%1%2").arg(QLatin1String(layout.lineName)).arg(k + 1),
                      QRect(20 + (k % 4) * 100, y + cellSize.height() + 6, 100, 12),
                      kClockAnswerLine, lineFont);
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        line->hide();
    }
}

void ClockSheetPage::fill(SheetMode mode, const QStringList& lines) {
    const bool analogue = mode == modeAnalogueHands || mode == modeAnalogueBlank;
    const QString pictureFile = QDir(MainDir()).filePath(
        analogue ? QStringLiteral("schermen/klok.bmp") : QStringLiteral("schermen/wekker.bmp"));
    const QImage empty = IsFile(pictureFile) ? QImage(pictureFile) : QImage();
    // Lines past kMaxClockCells are dropped.
    const int count = std::min<int>(int(lines.size()), kMaxClockCells);
    // Counts from 1 to suit the label names: k = 1 reads lines[0] and fills cell firstCell and
    // label 1.
    for (int k = 1; k <= count; ++k) {
        const ClockCellFill fill = FillClockCell(mode, lines[k - 1]);
        // QImage copies share their pixels until one is changed, so drawing here leaves the blank
        // face ready for the next clock.
        QImage picture = empty;
        if (fill.drawHands)
            DrawAnalogueTime(picture, fill.time);
        if (fill.showTime)
            DrawDigitalTime(picture, fill.time);
        if (auto* clock = panel_->findChild<TWordBankCell*>(
                QStringLiteral("s%1").arg(layout_.firstCell + k - 1)))
            clock->SetPicture(picture);
        if (auto* line =
                panel_->findChild<QLabel*>(QLatin1String(layout_.lineName) + QString::number(k))) {
            line->setText(fill.lineText);
            line->show();
        }
    }
}

} // namespace vnt::sheets
