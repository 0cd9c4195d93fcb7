/*
 * Keeps what a cell shows, paints it and finds its siblings. Setters store a value and, where it
 * changes the drawing, ask for a repaint with update(); paintEvent() then lays frame, picture and
 * text over each other. The text lives in two copies, the original with its bracketed slot and the
 * shown one without it, and the picture in two as well, as given and with its transparent colour
 * applied. Line style, line width and picture can also change the widget's size through
 * applyStretchCell(), which resizeEvent() calls again.
 */
#include "engine/cell/WordBankCell.h"

#include "engine/script/ScriptText.h"
#include "foundation/XStr.h"
#include "foundation/widgets/Pictures.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace vnt {

TWordBankCell::TWordBankCell(QWidget* parent) : QWidget(parent) {
    setGeometry(50, 50, 75, 50);
    setCursor(Qt::PointingHandCursor);
    // With tracking on, Qt sends mouse moves even while no button is held.
    setMouseTracking(true);
}

// A cell may be freed by a handler that its own timer called (a block removed when its
// glide ends), so its timers go once control is back in the event loop.
TWordBankCell::~TWordBankCell() {
    for (std::unique_ptr<Timer>* timer : {&glideTimer_, &caretTimer_, &flashTimer_}) {
        if (*timer) {
            (*timer)->stop();
            (*timer)->disconnect(this);
            // release() empties the unique_ptr, so the member's own destruction does not delete
            // the timer while its signal may still be on the call stack.
            timer->release()->deleteLater();
        }
    }
}

// --- appearance ----------------------------------------------------------------------------

void TWordBankCell::SetBackColor(TColor color) {
    if (backColor_ == color)
        return;
    backColor_ = color;
    update();
}

void TWordBankCell::SetLineColor(TColor color) {
    if (lineColor_ == color)
        return;
    lineColor_ = color;
    update();
}

void TWordBankCell::SetLineStyle(TPenStyle style) {
    if (lineStyle_ == style)
        return;
    lineStyle_ = style;
    // Style and width both enter stretchedSize(), so a stretching cell has to be measured again.
    applyStretchCell();
    update();
}

void TWordBankCell::SetLineWidth(int width) {
    if (lineWidth_ == width)
        return;
    lineWidth_ = width;
    applyStretchCell();
    update();
}

void TWordBankCell::SetEditFocus(bool on) {
    hasEditFocus_ = on;
    update();
}

void TWordBankCell::SetLeftTab(bool on) {
    leftTab_ = on;
    update();
}

void TWordBankCell::SetTransparentBackColor(bool on) {
    transparentBackColor_ = on;
    update();
}

void TWordBankCell::SetRoundedCorners(bool on) {
    roundedCorners_ = on;
    update();
}

void TWordBankCell::SetRoundCornerWidth(int w) {
    roundCornerWidth_ = w;
    update();
}

void TWordBankCell::SetRoundCornerHeight(int h) {
    roundCornerHeight_ = h;
    update();
}

void TWordBankCell::SetFontColor(TColor color) {
    fontColor_ = color;
    update();
}

void TWordBankCell::SetColorFontDisabled(bool on) {
    colorFontDisabled_ = on;
    update();
}

// --- text ----------------------------------------------------------------------------------

void TWordBankCell::SetCellText(const QString& text) {
    const QString trimmed = text.trimmed();
    // Only the first non-empty text since Reset() becomes the original. After "3 + 4 = [7]", a
    // later "Well done" changes what is shown, while the caret is still placed by the slot of the
    // first text.
    if (orgCellText_.isEmpty())
        orgCellText_ = trimmed;
    setShownText(trimmed);
}

// The text as shown: the answer slot, brackets included, is never on screen.
void TWordBankCell::setShownText(const QString& text) {
    cellText_ = SetMarkedText2(text, QStringLiteral("["), QStringLiteral("]"), true, QString());
    update();
}

int TWordBankCell::CellTextAsInteger() const {
    return strToIntDef(cellText_, 0);
}

void TWordBankCell::SetTextAlign(TTextAlign align) {
    textAlign_ = align;
    update();
}

void TWordBankCell::SetTextVisible(bool on) {
    if (textVisible_ == on)
        return;
    textVisible_ = on;
    update();
}

void TWordBankCell::SetCellTextHMarge(int marge) {
    cellTextHMarge_ = marge;
    update();
}

void TWordBankCell::SetCellTextVMarge(int marge) {
    cellTextVMarge_ = marge;
    update();
}

// Clears the original too, so the next SetCellText() is recorded as a new one. Call this before
// giving the cell another exercise; without it the old slot stays in use.
void TWordBankCell::Reset() {
    textInput_.clear();
    orgCellText_.clear();
    cellText_.clear();
    update();
}

// Drops what was typed and shows the original text again. SetCellText() leaves the original as it
// is here, since it is already set; if none was recorded, the cell becomes empty.
void TWordBankCell::ResetInput() {
    textInput_.clear();
    SetCellText(orgCellText_);
}

// --- picture -------------------------------------------------------------------------------

void TWordBankCell::SetPicture(const QImage& picture) {
    picture_ = picture;
    updatePictureCache();
    applyStretchCell();
    update();
}

// The name is stored before the file is looked at. If the file is missing or does not decode, the
// previous picture stays on screen under the new name.
void TWordBankCell::SetImageFileName(const QString& fileName) {
    imageFileName_ = fileName;
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    QImage image;
    if (AssignGraphicFile(fileName, image))
        SetPicture(image);
}

void TWordBankCell::SetImageAlign(TImageAlign align) {
    imageAlign_ = align;
    update();
}

void TWordBankCell::SetImageVisible(bool on) {
    imageVisible_ = on;
    update();
}

void TWordBankCell::SetImageHMarge(int marge) {
    imageHMarge_ = marge;
    update();
}

void TWordBankCell::SetImageVMarge(int marge) {
    imageVMarge_ = marge;
    update();
}

void TWordBankCell::SetTransparentPicture(bool on) {
    transparentPicture_ = on;
    // The cache is rebuilt from the untouched picture_, so switching transparency off brings the
    // cleared pixels back.
    updatePictureCache();
    update();
}

void TWordBankCell::SetStretchPicture(bool on) {
    stretchPicture_ = on;
    update();
}

void TWordBankCell::SetStretchCell(bool on) {
    stretchCell_ = on;
    applyStretchCell();
    update();
}

void TWordBankCell::SetIgnoreXYWH(bool on) {
    ignoreXYWH_ = on;
    applyStretchCell();
}

// With the transparent picture on, every pixel of the bottom-left pixel's colour is clear.
void TWordBankCell::updatePictureCache() {
    if (picture_.isNull() || !transparentPicture_) {
        shownPicture_ = picture_;
        return;
    }
    QImage image = picture_.convertToFormat(QImage::Format_ARGB32);
    // Both sides of the comparison get full alpha, so only red, green and blue decide. A key of
    // 0x00FF00FF becomes 0xFFFF00FF and also matches a half-transparent pixel of the same colour.
    const QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        // scanLine() detaches the image from data it shares, so picture_ is not written to even if
        // the conversion above had nothing to change.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
        }
    }
    shownPicture_ = image;
}

// A picture of 100 by 60 with a solid line of 3 gives 106 by 66. Other line styles count as one
// pixel on each side, giving 102 by 62.
QSize TWordBankCell::stretchedSize() const {
    const int border = lineStyle_ == psSolid ? 2 * lineWidth_ : 2;
    return picture_.size() + QSize(border, border);
}

// A stretching cell takes the size of its picture plus its frame.
void TWordBankCell::applyStretchCell() {
    if (picture_.isNull() || ignoreXYWH_ || !stretchCell_)
        return;
    if (picture_.width() + 2 != width() || picture_.height() + 2 != height()) {
        const QSize size = stretchedSize();
        // resize() leads back here through resizeEvent(). The second pass finds the wanted size
        // already set and stops, which ends the recursion.
        if (size != this->size())
            resize(size);
    }
}

void TWordBankCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyStretchCell();
}

// --- progress bar --------------------------------------------------------------------------

void TWordBankCell::SetProgressBar(bool on) {
    progressBar_ = on;
    update();
}

void TWordBankCell::SetProgressBarColor(TColor color) {
    progressBarColor_ = color;
    update();
}

void TWordBankCell::SetProgressBarPosition(int position) {
    progressBarPosition_ = position;
    update();
}

void TWordBankCell::SetProgressBarMax(int max) {
    progressBarMax_ = max;
    update();
}

// --- lists and variables -------------------------------------------------------------------

void TWordBankCell::SetItems(const QStringList& items) {
    if (!items.isEmpty())
        items_ = items;
}

// The flag is kept apart from Qt's isVisible(), which is also false while a parent is hidden.
void TWordBankCell::SetCellVisible(bool on) {
    cellVisible_ = on;
    setVisible(on);
}

QString TWordBankCell::GetVar(const QString& VarName) const {
    return varValue(vars_, VarName);
}

void TWordBankCell::SetVar(const QString& VarName, const QString& aValue) {
    setVarValue(vars_, VarName, aValue);
}

int TWordBankCell::GetVarAsInteger(const QString& Name) const {
    return strToIntDef(GetVar(Name), 0);
}

// --- lookups -------------------------------------------------------------------------------

QList<TWordBankCell*> TWordBankCell::cellsOf(const QWidget* parent) {
    QList<TWordBankCell*> cells;
    if (!parent)
        return cells;
    for (QObject* child : parent->children()) {
        if (auto* cell = qobject_cast<TWordBankCell*>(child))
            cells.append(cell);
    }
    return cells;
}

// Searches the given parent, or the cell's own when none is given, so the result can be this very
// cell. With duplicate IDs the first in child order wins; without a match the result is null.
TWordBankCell* TWordBankCell::FindCellByID(const QString& FindID, QWidget* TheParent) const {
    for (TWordBankCell* cell : cellsOf(TheParent ? TheParent : parentWidget())) {
        if (cell->cellID_.compare(FindID, Qt::CaseInsensitive) == 0)
            return cell;
    }
    return nullptr;
}

TWordBankCell* TWordBankCell::FindCellByTag(int Tag) const {
    for (TWordBankCell* cell : cellsOf(parentWidget())) {
        if (cell->tag_ == Tag)
            return cell;
    }
    return nullptr;
}

TWordBankCell* TWordBankCell::FindCellByName(const QString& Name) const {
    for (TWordBankCell* cell : cellsOf(parentWidget())) {
        if (cell->objectName().compare(Name, Qt::CaseInsensitive) == 0)
            return cell;
    }
    return nullptr;
}

// Each number is compared as its decimal text: 7 finds a cell with the ID "7" but not "07".
// Numbers without a cell are skipped, and of several cells with one ID the first is switched.
void TWordBankCell::EnableCells(const QList<int>& IDs, bool Enabled) const {
    for (int id : IDs) {
        if (TWordBankCell* cell = FindCellByID(QString::number(id)))
            cell->setEnabled(Enabled);
    }
}

TWordBankCell* TWordBankCell::GetFirstInputCell() const {
    for (TWordBankCell* cell : cellsOf(parentWidget())) {
        if (cell->textInputCell_ && cell->isEnteringText_)
            return cell;
    }
    return nullptr;
}

// --- painting ------------------------------------------------------------------------------

void TWordBankCell::paintEvent(QPaintEvent*) {
    // The order is back to front. alignText() also works out the caret's position, even when the
    // text itself is hidden.
    QPainter painter(this);
    drawCell(painter);
    alignImage(painter);
    alignText(painter);
}

namespace {
Qt::PenStyle qtPenStyle(TPenStyle style) {
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    // psSolid ends up here, and so would psInsideFrame, which drawCell() handles before it asks
    // for a pen style.
    default:
        return Qt::SolidLine;
    }
}

// The place of an alignment (top left to bottom right, row by row) among three columns
// (left, centre, right) and three rows (top, middle, bottom).
QPoint alignedPoint(int alignment, const std::array<int, 3>& columns,
                    const std::array<int, 3>& rows) {
    // Alignment 5, centre right, gives column 5 % 3 = 2 and row 5 / 3 = 1. Both alignment enums
    // depend on this order.
    return {columns[alignment % 3], rows[alignment / 3]};
}

// A frame of the given width that stays inside the rectangle.
void drawInsideFrame(QPainter& painter, const QRect& r, int width, const QColor& color) {
    // The width is capped at just over half of each side, so a very thick line fills a small cell
    // and does not spill out of it.
    const int w = std::min({width, r.width() / 2 + 1, r.height() / 2 + 1});
    if (w <= 0)
        return;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), color);
    // bottom() is the last pixel inside, hence the + 1: with a height of 50 and a width of 3 the
    // strip starts at 47 and covers 47 to 49.
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), color);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), color);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), color);
}
} // namespace

// Exactly one frame is chosen, in this order: edit focus, sunken frame, rounded corners, plain
// rectangle. The left tab and the progress bar are then painted over it, so they must stay after
// the frame.
void TWordBankCell::drawCell(QPainter& painter) {
    const int w = width();
    const int h = height();
    const QRect whole(0, 0, w, h);
    const QColor back = colorFromBgr(backColor_);
    const QColor line = colorFromBgr(lineColor_);

    if (hasEditFocus_) {
        if (!transparentBackColor_)
            painter.fillRect(whole, back);
        painter.setPen(QPen(line, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen outlines one pixel beyond the rectangle's size, so w - 1 and h - 1 put
        // the far edges on the cell's last pixels.
        painter.drawRect(0, 0, w - 1, h - 1);
    } else if (lineStyle_ == psInsideFrame) {
        // A sunken frame: grey at the left and top, white at the right and bottom.
        painter.fillRect(whole, back);
        const int lw = std::max(1, lineWidth_);
        painter.setPen(QPen(colorFromBgr(clGray), lw, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(0, h - 1, 0, 0);
        painter.drawLine(0, 0, w - 1, 0);
        painter.setPen(QPen(colorFromBgr(clWhite), lw, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(w - 1, 0, w - 1, h - 1);
        painter.drawLine(w - 1, h - 1, 0, h - 1);
    } else if (roundedCorners_) {
        const int lw = lineStyle_ == psSolid ? std::max(0, lineWidth_) : 1;
        const bool framed = lineStyle_ != psClear && lw > 0;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen is centred on the outline, so the shape moves in by half its width. A line of 4
        // needs an inset of 2 to stay whole.
        const qreal inset = framed ? lw / 2.0 : 0;
        const QRectF shape = QRectF(whole).adjusted(inset, inset, -inset, -inset);
        painter.setPen(framed ? QPen(line, lw, qtPenStyle(lineStyle_)) : QPen(Qt::NoPen));
        painter.setBrush(transparentBackColor_ ? QBrush(Qt::NoBrush) : QBrush(back));
        // The stored corner sizes are those of the full corner ellipse, while Qt takes radii, so
        // they are halved.
        painter.drawRoundedRect(shape, roundCornerWidth_ / 2.0, roundCornerHeight_ / 2.0);
        painter.restore();
    } else {
        if (!transparentBackColor_)
            painter.fillRect(whole, back);
        if (lineStyle_ == psSolid) {
            drawInsideFrame(painter, whole, lineWidth_, line);
        } else if (lineStyle_ != psClear) {
            painter.setPen(QPen(line, 1, qtPenStyle(lineStyle_)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(0, 0, w - 1, h - 1);
        }
    }
    if (leftTab_ && !hasEditFocus_) {
        // A tab open to the right: the right edge of the frame takes the back colour.
        const int lw = lineStyle_ == psSolid ? std::max(1, lineWidth_) : 1;
        // Starting at 1 and ending one pixel early leaves the outermost pixel of the frame's top
        // and bottom lines in place.
        painter.fillRect(QRect(w - lw, 1, lw, std::max(0, h - 2)), back);
    }

    if (progressBar_) {
        const int max = progressBarMax_;
        const bool over = progressBarPosition_ > max;
        // At position 3 of 10 in a cell 200 wide, x2 is 60 and the bar fills pixels 1 to 59. A
        // position past the maximum fills the whole width in red, and a maximum of 0 or less fills
        // it without dividing.
        const int x2 =
            over || max <= 0 ? w : int(std::lround(double(progressBarPosition_) / double(max) * w));
        painter.fillRect(QRect(1, h - 5, std::max(0, x2 - 1), 5),
                         over ? colorFromBgr(clRed) : colorFromBgr(progressBarColor_));
        if (max > 0) {
            painter.setPen(QPen(colorFromBgr(clGray), 1));
            const int step = int(std::lround(double(w) / double(max)));
            int x = 0;
            for (int i = 0; i <= max; ++i) {
                x += step;
                painter.drawLine(x, h - 5, x, h - 1);
            }
        }
    }
}

void TWordBankCell::alignImage(QPainter& painter) {
    if (shownPicture_.isNull() || !imageVisible_)
        return;
    const int w = width();
    const int h = height();
    const QImage& image = shownPicture_;
    if (stretchPicture_) {
        const int m = lineStyle_ == psSolid ? lineWidth_ : 1;
        // A QRect made from two points includes both, hence the - 1: in a cell 75 wide with a
        // margin of 1 the picture covers pixels 1 to 73.
        painter.drawImage(QRect(QPoint(m, m), QPoint(w - m - 1, h - m - 1)), image);
        return;
    }
    const int bw = image.width();
    const int bh = image.height();
    const int m = lineWidth_;
    const int hm = imageHMarge_;
    const int vm = imageVMarge_;
    const int left = m + hm;
    const int centreX = w / 2 + hm - bw / 2;
    const int right = w - bw - m - hm;
    const int top = m + vm;
    const int middle = h / 2 + vm - bh / 2;
    const int bottom = h - bh - m - vm;
    painter.drawImage(alignedPoint(imageAlign_, {left, centreX, right}, {top, middle, bottom}),
                      image);
}

void TWordBankCell::alignText(QPainter& painter) {
    const QString text = textVisible_ ? cellText_ : QString();
    painter.setFont(font());
    const bool grey = colorFontDisabled_ && !isEnabled();
    painter.setPen(colorFromBgr(grey ? clGray : fontColor_));
    painter.setBrush(Qt::NoBrush);

    const QFontMetrics metrics(font());
    const int w = width();
    const int h = height();
    const int hm = cellTextHMarge_;
    const int vm = cellTextVMarge_;
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();
    const int left = hm + 1;
    const int centreX = w / 2 + hm - tw / 2;
    const int right = w - tw - hm - 1;
    const int top = vm + 1;
    const int middle = h / 2 + vm - th / 2;
    const int bottom = h - th - vm - 1;

    int x = left;
    int y = top;
    // Only this alignment wraps at words; the others draw from a single point.
    if (textAlign_ == taTopLeft) {
        // The wrap rectangle's right edge keeps the vertical margin, as the screens expect.
        const QRect wrap(QPoint(left, top), QPoint(w - vm - 3 - 1, h - 3 - 1));
        painter.drawText(wrap, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    } else {
        const QPoint at = alignedPoint(textAlign_, {left, centreX, right}, {top, middle, bottom});
        x = at.x();
        y = at.y();
        // Drawing at a point takes the baseline, so the ascent is added to the text's top.
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
    }

    yCursor_ = y;
    const qsizetype slot = orgCellText_.indexOf(QLatin1Char('['));
    // The caret stands after the text before the slot plus what was typed. For "3 + 4 = [7]" the
    // slot is at index 8, and with "1" typed the caret follows "3 + 4 = 1". Without a slot it
    // stands at the end of the shown text.
    xCursor_ =
        slot >= 0 ? x + metrics.horizontalAdvance(orgCellText_.left(slot) + textInput_) : x + tw;
    if (isEnteringText_ && isCursorVisible_) {
        // The caret inverts what lies under it, so it shows on any background.
        painter.save();
        // In difference mode a white pen gives 255 minus each channel: white turns black and
        // yellow turns blue.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(xCursor_, yCursor_, xCursor_, yCursor_ + std::abs(metrics.height()));
        painter.restore();
    }
}

} // namespace vnt
