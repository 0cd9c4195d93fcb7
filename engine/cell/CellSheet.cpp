/*
 * Turns tables of specs into live cells and attaches event handlers to them by name. The
 * constructor creates each cell under the parent widget, gives it its look through ApplyCellStyle
 * and then its text; wire finds its targets among those cells, so it comes after construction.
 * Colour changes under the mouse are not handlers but script text from HoverScript, run by the
 * cell's own script runner. The sheet keeps plain pointers and deletes nothing: the cells belong
 * to the parent and must not be reached through the sheet once it is gone.
 */
#include "engine/cell/CellSheet.h"

#include "platform/print/PrintFonts.h"

#include <stdexcept>

namespace vnt {

namespace {
// Liberation Sans has the metrics of Arial, the font of the screen designs; DejaVu Sans
// stands in where it is missing. The names are made on the heap, not as literals: Qt keeps
// font families in its process-wide font cache, and a literal's text lies in the plug-in
// that built it, which is unloaded after every exercise.
const QString kFormFamily = QString::fromLatin1("Liberation Sans");
const QString kFallbackFamily = QString::fromLatin1("DejaVu Sans");

// Writes the form StringToColor reads back from a script: 0x0069D200 becomes "$0069D200". The
// unsigned cast and zero padding keep it at eight digits.
QString bgrLiteral(TColor color) {
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QString FormFontFamily() {
    return kFormFamily;
}

// The size must be above 0, as Qt ignores any other pixel size.
QFont FormFont(int pixels, bool bold) {
    QFont font(kFormFamily);
    font.setFamilies({kFormFamily, kFallbackFamily});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont DesignFont(const char* family, int pixels, bool bold) {
    // Called before the font is made, so that no caller has to install the look-alikes first.
    print::InstallPrintFonts();
    QFont font(QString::fromLatin1(family)); // on the heap, as kFormFamily
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Both colours are fixed in the text when it is made. A cell that gets another line colour later
// needs a new script, or leaving it brings the old colour back.
QStringList HoverScript(TColor hoverLine, TColor line) {
    return {
        QStringLiteral("onmouseenter;"),
        QStringLiteral("ThisCell.LineColor:=") + bgrLiteral(hoverLine) + QLatin1Char(';'),
        QStringLiteral("end;"),
        QStringLiteral("onmouseleave;"),
        QStringLiteral("ThisCell.LineColor:=") + bgrLiteral(line) + QLatin1Char(';'),
        QStringLiteral("end;"),
    };
}

void ApplyCellStyle(TWordBankCell& cell, const CellStyle& style, int fontPixels) {
    cell.SetBackColor(style.back);
    cell.SetLineColor(style.line);
    cell.SetLineWidth(style.lineWidth);
    cell.SetRoundedCorners(style.corner > 0);
    cell.SetRoundCornerWidth(style.corner);
    cell.SetRoundCornerHeight(style.corner);
    cell.SetTextAlign(style.align);
    cell.SetCellTextHMarge(style.textHMarge);
    cell.SetCellTextVMarge(style.textVMarge);
    cell.setFont(FormFont(fontPixels > 0 ? fontPixels : style.fontPixels, style.bold));
    cell.SetFontColor(style.fontColor);
    cell.SetTextInputCell(style.textInput);
    // Without a hover colour the cell's script is left alone, so restyling a cell does not remove
    // an earlier hover script; the mouse handlers below work likewise.
    if (style.hoverLine != clNone)
        cell.SetScriptText(HoverScript(style.hoverLine, style.line));
    if (style.sinksWhenPressed) {
        // The handlers capture nothing and use the sender, so they do not depend on the style
        // staying alive.
        cell.OnMouseDown = [](TWordBankCell* sender, Qt::MouseButton, Qt::KeyboardModifiers, int,
                              int) { sender->VisualizeButtonClick(true); };
        cell.OnMouseUp = [](TWordBankCell* sender, Qt::MouseButton, Qt::KeyboardModifiers, int,
                            int) { sender->VisualizeButtonClick(false); };
    }
}

CellSheet::CellSheet(QWidget* parent, std::span<const CellSpec> specs) {
    for (const CellSpec& spec : specs) {
        auto* cell = new TWordBankCell(parent);
        cell->setObjectName(QString::fromUtf8(spec.name));
        cell->setGeometry(spec.geometry);
        ApplyCellStyle(*cell, spec.style ? *spec.style : cellstyle::Plain, spec.fontPixels);
        // Null and empty text both leave the cell's text unset.
        if (spec.text && *spec.text)
            cell->SetCellText(QString::fromUtf8(spec.text));
        cells_ << cell;
    }
}

// Compares names exactly, case included; if two rows share a name, the first one is found.
TWordBankCell* CellSheet::cell(const QString& name) const {
    for (TWordBankCell* cell : cells_)
        if (cell->objectName() == name)
            return cell;
    throw std::logic_error("no cell named " + name.toStdString() + " in the sheet");
}

// Each event holds one handler, so a later row for the same cell and event replaces the earlier
// one. An unknown name throws, with the rows before it already set.
void CellSheet::wire(std::initializer_list<CellWiring> wiring) const {
    for (const CellWiring& row : wiring) {
        TWordBankCell* target = cell(QString::fromUtf8(row.cell));
        switch (row.event) {
        case CellEvent::Click:
            target->OnClick = row.notify;
            break;
        case CellEvent::DblClick:
            target->OnDblClick = row.notify;
            break;
        case CellEvent::MouseEnter:
            target->OnMouseEnter = row.notify;
            break;
        case CellEvent::MouseLeave:
            target->OnMouseLeave = row.notify;
            break;
        // The only event that reads finished, which just the two-argument CellWiring constructor
        // fills.
        case CellEvent::TextFinished:
            target->OnTextFinished = row.finished;
            break;
        }
    }
}

} // namespace vnt
