#pragma once

#include "engine/cell/CellSheet.h"

#include <QFrame>
#include <functional>

class QLabel;

namespace vnt {
class TWordBankCell;
}

namespace vnt::sheets {

// What the pages of "Oefenbladen" share: the printed panel, where its header and footer
// stand, the looks of its cells and what the window does when one is used.

inline constexpr QSize kPanelSize{420, 594};
inline constexpr int kHeaderTop = 6;
inline constexpr int kFooterTop = 578;

// A sheet cell: white, Tahoma's metric twin, an invisible frame in money green.
inline constexpr CellStyle kSheetCell{.back = clWhite, .line = clMoneyGreen, .fontPixels = 9};
inline constexpr CellStyle kFooterCell{
    .back = clWhite, .line = clMoneyGreen, .align = taBottomRight, .fontPixels = 5};

// The window's part in a page: the list the pictures come from, what a picture dropped on
// a row or clock cell does, and a click or double click on a text cell.
struct SheetPageHooks {
    const QWidget* pictureList = nullptr;
    std::function<void(TWordBankCell* target)> pictureDropped;
    std::function<void(TWordBankCell* cell)> rowClicked;
    std::function<void(TWordBankCell* cell)> rowDoubleClicked;
};

// A panel that is printed as one page; it takes pictures dragged from the list.
class SheetPanel final : public QFrame {
public:
    SheetPanel(QWidget* parent, const QString& name, const QWidget* pictureList);
    std::function<void(TWordBankCell* target)> OnDropPicture;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The row or clock cell under the point (dropped pictures may lie over it).
    TWordBankCell* targetAt(const QPoint& point) const;
    const QWidget* pictureList_;
};

// The panel "pnSheet<number>" of a page, taking the hooks' pictures.
SheetPanel* AddSheetPanel(QWidget* page, int number, const SheetPageHooks& hooks);
// The line above the footer.
void AddFooterRule(QWidget* panel);
// A text cell the teacher may choose and edit, without a frame until chosen.
void WireRowCell(TWordBankCell* cell, const SheetPageHooks& hooks);
void HideFrame(TWordBankCell* cell);
// Names of generated cells live as long as the program: the `CellSpec` rows of the pages
// point at them.
const char* CellName(const QString& name);
// A picture dropped on a panel: a movable cell "temp_<n>" at the place, its size from the
// picture and the first sum cell's size (`DroppedPictureSize`).
TWordBankCell* AddDroppedPicture(QWidget* panel, const QString& fileName, QPoint place,
                                 QSize sumCell);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                  const QFont& font);

} // namespace vnt::sheets
