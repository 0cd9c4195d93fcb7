/*
 * Holds the pieces the sheet pages share: the white panel that takes dropped pictures, and helpers
 * that make and style its contents. A drag is checked on entering, on moving and on dropping,
 * after which the panel passes the cell under the pointer to OnDropPicture. The panel does not
 * place the picture itself; AddDroppedPicture is there for that.
 */
#include "common/sheets/forms/SheetPageParts.h"

#include "common/sheets/presentation/SheetRules.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/XDos.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <deque>
#include <string>

namespace vnt::sheets {

SheetPanel::SheetPanel(QWidget* parent, const QString& name, const QWidget* pictureList)
    : QFrame(parent), pictureList_(pictureList) {
    setObjectName(name);
    setGeometry(QRect(QPoint(6, 6), kPanelSize));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
}

void SheetPanel::dragEnterEvent(QDragEnterEvent* event) {
    // Only the source counts here: the pointer may enter over a margin and reach a cell later, so
    // the position is tested on moving.
    if (event->source() == pictureList_)
        event->acceptProposedAction();
    else
        event->ignore();
}

void SheetPanel::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() == pictureList_ && targetAt(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SheetPanel::dropEvent(QDropEvent* event) {
    TWordBankCell* target = targetAt(event->position().toPoint());
    // Without a handler the drop is refused instead of being accepted and lost.
    if (event->source() != pictureList_ || !target || !OnDropPicture)
        return event->ignore();
    event->acceptProposedAction();
    OnDropPicture(target);
}

TWordBankCell* SheetPanel::targetAt(const QPoint& point) const {
    // Cells whose names start with 's' are the drop targets. Pictures already dropped are named
    // temp_ and are passed over, so a second picture can still land on the cell beneath one.
    for (TWordBankCell* cell : TWordBankCell::cellsOf(this))
        if (cell->objectName().startsWith(QLatin1Char('s')) && cell->geometry().contains(point))
            return cell;
    return nullptr;
}

SheetPanel* AddSheetPanel(QWidget* page, int number, const SheetPageHooks& hooks) {
    auto* panel = new SheetPanel(page, QStringLiteral("pnSheet%1").arg(number), hooks.pictureList);
    panel->OnDropPicture = hooks.pictureDropped;
    return panel;
}

void AddFooterRule(QWidget* panel) {
    auto* rule = new QFrame(panel);
    rule->setGeometry(10, kFooterTop - 2, 400, 1);
    rule->setFrameShape(QFrame::HLine);
}

void WireRowCell(TWordBankCell* cell, const SheetPageHooks& hooks) {
    cell->OnClick = hooks.rowClicked;
    cell->OnDblClick = hooks.rowDoubleClicked;
}

void HideFrame(TWordBankCell* cell) {
    cell->SetLineStyle(psClear);
}

const char* CellName(const QString& name) {
    // The text must outlive the call, since only a pointer is returned. A deque does not move its
    // elements on push_back, so earlier pointers stay valid; a vector could break them when it
    // grows. Entries are never removed, so each call adds one.
    static std::deque<std::string> names;
    names.push_back(name.toStdString());
    return names.back().c_str();
}

TWordBankCell* AddDroppedPicture(QWidget* panel, const QString& fileName, QPoint place,
                                 QSize sumCell) {
    static int pictureCount = 0; // names stay unique over the program's run
    ++pictureCount;
    auto* picture = new TWordBankCell(panel);
    picture->setObjectName(QStringLiteral("temp_%1").arg(pictureCount));
    picture->SetBackColor(clWhite);
    picture->SetTransparentPicture(true);
    picture->SetLineColor(clSilver);
    picture->SetImageAlign(iaCenterCenter);
    picture->SetStretchPicture(true);
    picture->SetCanMove(true);
    picture->SetIgnoreCollision(true);
    // A JPEG is read as it is; nothing is written for it.
    if (IsFile(fileName))
        picture->SetImageFileName(fileName);
    // Comes after the image is loaded, because the size is worked out from the picture's own.
    picture->setGeometry(QRect(place, DroppedPictureSize(picture->Picture().size(), sumCell)));
    return picture;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                  const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

} // namespace vnt::sheets
