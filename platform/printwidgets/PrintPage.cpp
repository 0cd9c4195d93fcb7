/*
 * Redraws the child widgets of PrintControl on a PrintCanvas, stretching the form's width and
 * height separately to fill the target. Print and Preview each call SetTarget for the canvas,
 * scales and pen widths, then walk the children: DrawChildren filters them through Counts, and
 * DrawControl picks a drawing function by class and recurses into containers. Offsets stay in
 * unscaled form pixels during the walk and are scaled just before drawing. The canvas pointer is
 * held only for a drawing pass, so the drawing functions need SetTarget to have run first.
 */
#include "platform/printwidgets/PrintPage.h"

#include "platform/print/PainterCanvas.h"
#include "platform/print/PrintError.h"
#include "platform/printwidgets/PrintJobs.h"
#include "platform/printwidgets/PrintPreview.h"
#include "platform/ui/Shapes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <cmath>

namespace vnt::print {

namespace {

// Cuts label, line edit and combo box texts; memo, grid, check box and group box texts are passed
// on whole.
constexpr int kMaxLineText = 255;

// Built on first use, so a class can be registered from another file's static initialiser whatever
// the order of initialisation.
QList<TPrintPage::ControlClass>& Registry() {
    static QList<TPrintPage::ControlClass> classes;
    return classes;
}

// The first entry whose class is the control's own or one of its bases wins. A base class
// registered before its subclass therefore also takes the subclass's controls.
const TPrintPage::ControlClass* RegisteredClass(const QWidget* control) {
    for (const TPrintPage::ControlClass& entry : Registry())
        if (control->metaObject()->inherits(entry.meta))
            return &entry;
    return nullptr;
}

// Reduces a full alignment to its horizontal part; anything that is neither right nor centred,
// justified text included, becomes left.
int HorizontalAlignment(Qt::Alignment alignment) {
    if (alignment & Qt::AlignRight)
        return Qt::AlignRight;
    if (alignment & Qt::AlignHCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

bool HasBorder(const QFrame* frame) {
    return frame->frameShape() != QFrame::NoFrame;
}

// A never-shown form's children are not visible yet, but only an explicit hide keeps
// them off the page.
bool OwnFlagShown(const QWidget* child) {
    return !(child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

} // namespace

void TPrintPage::RegisterControlClass(const ControlClass& controlClass) {
    for (ControlClass& entry : Registry())
        if (entry.meta == controlClass.meta) {
            // Replacing in place keeps the entry's position, and so its priority in
            // RegisteredClass.
            entry = controlClass;
            return;
        }
    Registry().append(controlClass);
}

TPrintPage::TPrintPage(QObject* owner) : QObject(owner) {
}

int TPrintPage::Scaled(double length, double scale) {
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(length * scale));
}

// Scales the edges and not the width, so that rectangles touching on the form also touch on the
// page. At scale 2.5, neighbours at 0 and 1, each 1 wide, become pixels 0 to 1 and 2 to 4: widths
// 2 and 3, but no gap or overlap.
QRect TPrintPage::ScaleRect(const QRect& rect) const {
    const int left = Scaled(rect.left(), scaleX_);
    const int top = Scaled(rect.top(), scaleY_);
    const int right = Scaled(rect.left() + rect.width(), scaleX_);
    const int bottom = Scaled(rect.top() + rect.height(), scaleY_);
    // QRect's corner constructor takes the last pixel inside, while right and bottom here are
    // exclusive.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QFont TPrintPage::ScaledFont(const QFont& font) const {
    QFont scaled = font;
    // QFontInfo gives the pixel size even for a font set in points. Setting pixels on the copy
    // keeps the target's resolution from scaling the text a second time; the minimum of 1 is there
    // because Qt rejects a pixel size of 0.
    const int screenPixels = QFontInfo(font).pixelSize();
    scaled.setPixelSize(qMax(1, Scaled(screenPixels, scaleY_)));
    return scaled;
}

void TPrintPage::SetTarget(PrintCanvas* canvas, const QSize& size, bool printing) {
    canvas_ = canvas;
    if (!PrintControl)
        return;
    // A form 800 wide on a page 4960 wide gives 6.2, and so a pen 6 wide when printing. The
    // minimum of 1 avoids dividing by zero for a form without size.
    scaleX_ = static_cast<double>(size.width()) / qMax(1, PrintControl->width());
    scaleY_ = static_cast<double>(size.height()) / qMax(1, PrintControl->height());
    penX_ = printing ? Scaled(1, scaleX_) : 1;
    penY_ = printing ? Scaled(1, scaleY_) : 1;
}

// Runs before each control, so a pen or brush set for one control does not carry over to the next.
void TPrintPage::ResetPenAndBrush() {
    canvas_->setPen(QPen(Qt::black, penY_, Qt::SolidLine));
    canvas_->setBrush(Qt::NoBrush);
}

void TPrintPage::Print(PrintCanvas& target) {
    if (!PrintControl)
        return;
    previewing_ = false;
    // A failed start throws before canvas_ is set, so there is nothing to put back.
    if (!target.beginDocument(PrintControl->window()->windowTitle()))
        throw PrintError(QStringLiteral("Het afdrukken kon niet worden gestart."));
    try {
        SetTarget(&target, target.pageSize(), true);
        // The offset starts at zero because child positions are relative to PrintControl, whose
        // top left corner becomes the page's. PrintControl's own border and background are not
        // drawn.
        DrawChildren(PrintControl, {});
    } catch (...) {
        // Ends the document and drops the pointer before passing the error on, since the canvas
        // belongs to the caller and may be gone afterwards.
        target.endDocument();
        canvas_ = nullptr;
        throw;
    }
    target.endDocument();
    canvas_ = nullptr;
}

bool TPrintPage::PrintWithDialog() {
    if (!PrintControl)
        return false;
    return RunPrintJob(PrintControl->windowTitle(), [this](PrintCanvas& target) { Print(target); });
}

QSize TPrintPage::PreviewClientSize(int screenWidth) {
    // A width of exactly 1000 still gets the small size.
    return screenWidth > 1000 ? QSize(420, 594) : QSize(210, 297);
}

// Shows the page and reports the choice; it prints nothing itself, so the caller acts on
// kPreviewPrint.
int TPrintPage::Preview() {
    if (!PrintControl)
        return kPreviewCancel;
    int width = screenWidth_;
    // Without a screen the width stays 0 or less, which selects the small preview.
    if (width <= 0 && QGuiApplication::primaryScreen())
        width = QGuiApplication::primaryScreen()->geometry().width();
    int result = kPreviewCancel;
    {
        TPrintPreview preview;
        preview.SetClientSize(PreviewClientSize(width));
        previewing_ = true;
        preview.setWindowTitle(PreviewCaption);
        preview.SetMenuVisible(PreviewMenu);
        // Read after SetClientSize, because the paint callback keeps this copy and scales each
        // repaint to it.
        const QSize client = preview.ClientSize();
        // Runs on every repaint while exec is open. The canvas lives only for one call, so canvas_
        // is cleared before it goes; DrawPage catches what drawing throws, so that clearing is
        // reached.
        preview.OnPaint = [this, client](QPainter& painter) {
            ActivePainterCanvas canvas(painter);
            SetTarget(&canvas, client, false);
            DrawPage();
            canvas_ = nullptr;
        };
        preview.exec();
        if (preview.PrintChosen())
            result = kPreviewPrint;
    }
    previewing_ = false;
    return result;
}

// previewing_ also serves as the failure flag: once an error clears it, later repaints return at
// once. The error is swallowed here because Qt does not support exceptions passing through its
// event handlers. The PrintControl test also covers a form destroyed while the preview is open.
void TPrintPage::DrawPage() {
    if (!previewing_ || !canvas_ || !PrintControl)
        return;
    try {
        DrawChildren(PrintControl, {});
    } catch (...) {
        // One failed paint stops drawing in this preview; the window stays usable.
        previewing_ = false;
    }
}

// A container that fails here takes everything inside it off the page, since DrawChildren never
// descends into it.
bool TPrintPage::Counts(const QWidget* child) const {
    if (!OwnFlagShown(child))
        return false;
    const ControlClass* known = RegisteredClass(child);
    // A registered class may read its tag its own way. Other widgets use the dynamic property
    // "Tag", and a missing one reads as 0, which passes unless PrintTags is set.
    const int tag = known && known->tag ? known->tag(child) : child->property("Tag").toInt();
    if (tag < 0)
        return false;
    // All the bits must be present: with PrintTags 6, tag 7 passes and tag 2 does not.
    return PrintTags == 0 || (tag & PrintTags) == PrintTags;
}

void TPrintPage::DrawChildren(const QWidget* container, const QPoint& offset) {
    // Qt keeps child widgets in stacking order, so where controls overlap the upper one is also
    // drawn last here.
    for (QObject* object : container->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && Counts(child))
            DrawControl(child, offset);
    }
}

namespace {

// Each function draws one kind of control; bounds are already on the page.
void DrawLabel(TPrintPage& page, const QLabel* label, const QRect& bounds) {
    PrintCanvas& canvas = page.Canvas();
    // A label with a picture prints just that, stretched to the label's bounds; its text is
    // ignored.
    const QPixmap picture = label->pixmap();
    if (!picture.isNull()) {
        canvas.drawImage(bounds, picture.toImage());
        return;
    }
    canvas.setFont(page.ScaledFont(label->font()));
    // The 3 extra device pixels give slack for text that comes out slightly wider after scaling
    // and would otherwise wrap early.
    canvas.drawText(bounds.adjusted(0, 0, 3, 0),
                    Qt::TextWordWrap | Qt::TextExpandTabs | Qt::AlignTop |
                        HorizontalAlignment(label->alignment()),
                    label->text().left(kMaxLineText));
}

void DrawMemo(TPrintPage& page, const QFrame* memo, const QString& text, bool wraps,
              Qt::Alignment alignment, const QRect& bounds) {
    PrintCanvas& canvas = page.Canvas();
    const QFont font = page.ScaledFont(memo->font());
    canvas.setFont(font);
    if (HasBorder(memo))
        canvas.drawRect(bounds);
    // Insets are in pen widths, except at the bottom, where a whole font height stays free. With
    // pens 6 wide and a 96 pixel font the text starts 12 in and 18 down, and its area ends 96
    // above the bottom. pixelSize() is usable because ScaledFont sets pixels; for a font in points
    // it would be -1.
    const QRect area =
        bounds.adjusted(2 * page.PenX(), 3 * page.PenY(), -2 * page.PenX(), -font.pixelSize());
    canvas.drawText(area,
                    Qt::TextExpandTabs | Qt::AlignTop | HorizontalAlignment(alignment) |
                        (wraps ? Qt::TextWordWrap : 0),
                    text);
}

void DrawEditLine(TPrintPage& page, const QWidget* control, const QString& text, bool border,
                  const QRect& bounds) {
    PrintCanvas& canvas = page.Canvas();
    canvas.setFont(page.ScaledFont(control->font()));
    if (border)
        canvas.drawRect(bounds);
    canvas.drawText(bounds.adjusted(2 * page.PenX(), 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text.left(kMaxLineText));
}

void DrawShape(TPrintPage& page, const TShape* shape, const QRect& bounds) {
    PrintCanvas& canvas = page.Canvas();
    // The shape's own pen is used as it is, without scaling its width.
    canvas.setPen(shape->Pen());
    canvas.setBrush(shape->Brush());
    const QRect figure = TShape::FigureRect(shape->Shape(), bounds);
    switch (shape->Shape()) {
    case TShape::stRectangle:
    case TShape::stSquare:
        canvas.drawRect(figure);
        break;
    case TShape::stRoundRect:
    case TShape::stRoundSquare:
        canvas.drawRoundedRect(figure, TShape::CornerRadius(figure));
        break;
    case TShape::stEllipse:
    case TShape::stCircle:
        canvas.drawEllipse(figure);
        break;
    }
}

// The cell comes in unscaled form coordinates and is scaled here. Fixed cells are filled first, so
// that outline and text end up on top.
void DrawGridCell(TPrintPage& page, const QRect& cell, bool fixed, const QColor& fixedColor,
                  const QString& text) {
    PrintCanvas& canvas = page.Canvas();
    const QRect scaled = page.ScaleRect(cell);
    if (fixed) {
        canvas.fillRect(scaled, fixedColor);
        canvas.setBrush(Qt::NoBrush);
    }
    canvas.drawRect(scaled);
    canvas.drawText(scaled.adjusted(2 * page.PenX(), 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// The grid's headers are its fixed row and column; cells scrolled out of sight are not
// shown on screen and not printed.
void DrawGrid(TPrintPage& page, const QTableWidget* grid, const QPoint& at) {
    PrintCanvas& canvas = page.Canvas();
    canvas.setFont(page.ScaledFont(grid->font()));
    canvas.setPen(QPen(Qt::black, 1));
    // With grid lines on, each cell is one form pixel larger and overlaps its neighbour: a column
    // at 0 that is 50 wide covers 0 to 50, and the next starts at 50.
    const int line = grid->showGrid() ? 1 : 0;
    const QColor fixedColor = grid->palette().color(QPalette::Button);
    const QPoint origin = at + QPoint(grid->frameWidth(), grid->frameWidth());
    // Header sizes from their hints, which hold also before the grid was ever laid out.
    const QHeaderView* rowHeader = grid->verticalHeader();
    const QHeaderView* columnHeader = grid->horizontalHeader();
    // A hidden header counts as 0, which moves the cell area up or left and skips that header's
    // cells below.
    const int fixedWidth = OwnFlagShown(rowHeader) ? rowHeader->sizeHint().width() : 0;
    const int fixedHeight = OwnFlagShown(columnHeader) ? columnHeader->sizeHint().height() : 0;
    // The cell area from the grid's own size: a grid on a form never shown has no laid-out
    // viewport yet.
    const QRect view(origin + QPoint(fixedWidth, fixedHeight),
                     grid->size() - QSize(2 * grid->frameWidth() + fixedWidth,
                                          2 * grid->frameWidth() + fixedHeight));
    auto header = [grid](Qt::Orientation orientation, int section) {
        return grid->model()->headerData(section, orientation).toString();
    };
    if (fixedWidth > 0 && fixedHeight > 0)
        DrawGridCell(page, QRect(origin, QSize(fixedWidth + line, fixedHeight + line)), true,
                     fixedColor, {});
    for (int col = 0; col < grid->columnCount(); ++col) {
        if (grid->isColumnHidden(col))
            continue;
        // The viewport position includes the scrolling, so it is negative for a column whose start
        // has moved out on the left. A column partly in view is still drawn at its full width.
        const int x = view.left() + grid->columnViewportPosition(col);
        const QRect column(x, view.top(), grid->columnWidth(col), view.height());
        if (!column.intersects(view))
            continue;
        if (fixedHeight > 0)
            DrawGridCell(page,
                         QRect(x, origin.y(), grid->columnWidth(col) + line, fixedHeight + line),
                         true, fixedColor, header(Qt::Horizontal, col));
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->isRowHidden(row))
                continue;
            const QRect cell(x, view.top() + grid->rowViewportPosition(row),
                             grid->columnWidth(col) + line, grid->rowHeight(row) + line);
            if (!cell.intersects(view))
                continue;
            // A cell that was never given an item has a null pointer and prints as an empty
            // outlined cell.
            const QTableWidgetItem* item = grid->item(row, col);
            DrawGridCell(page, cell, false, fixedColor, item ? item->text() : QString());
        }
    }
    // Row headers come after the cells, so their fill covers the part of a column that is scrolled
    // underneath them.
    if (fixedWidth > 0)
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QRect cell(origin.x(), view.top() + grid->rowViewportPosition(row),
                             fixedWidth + line, grid->rowHeight(row) + line);
            // The header cells lie to the left of the view, so the view is widened by their width
            // for this test; otherwise they would touch it by the extra line pixel at most.
            if (!grid->isRowHidden(row) && cell.intersects(view.adjusted(-fixedWidth, 0, 0, 0)))
                DrawGridCell(page, cell, true, fixedColor, header(Qt::Vertical, row));
        }
    if (HasBorder(grid))
        canvas.drawRect(page.ScaleRect(QRect(at, grid->size() + QSize(1, 1))));
}

void DrawCheckBox(TPrintPage& page, const QCheckBox* box, const QRect& bounds) {
    PrintCanvas& canvas = page.Canvas();
    QFont font = box->font();
    // The caption's font does not go through ScaledFont; its own size is passed to the canvas.
    if (page.Previewing())
        font.setFamily(QString::fromLatin1("Arial"));
    canvas.setFont(font);
    const int width = TPrintPage::Scaled(12, page.ScaleX());
    const int height = TPrintPage::Scaled(12, page.ScaleY());
    const bool captionRight = box->layoutDirection() != Qt::RightToLeft;
    const int top = bounds.top() + (bounds.height() - height) / 2;
    // With right-to-left layout the box ends on the last pixel of the bounds: with right at 99 and
    // a width of 12 it covers 88 to 99.
    const QRect square(captionRight ? bounds.left() : bounds.right() - width + 1, top, width,
                       height);
    canvas.drawRect(square);
    if (box->isChecked()) {
        // The tick's ends are measured from the box's outer edges (right and bottom
        // exclusive), not from the last pixel inside it.
        const int right = square.left() + square.width();
        const int bottom = square.top() + square.height();
        // For a box at (100, 200) of 72 by 72 and pens 6 wide, the tick runs from (106, 236) down
        // to (130, 260) and up to (166, 206).
        canvas.setPen(QPen(Qt::black, 2 * page.PenY()));
        canvas.drawPolyline(QPolygon(
            {QPoint(square.left() + page.PenX(), square.top() + square.height() / 2),
             QPoint(square.left() + square.width() / 2 - page.PenX(), bottom - 2 * page.PenY()),
             QPoint(right - page.PenX(), square.top() + page.PenY())}));
        page.ResetPenAndBrush();
    }
    const int gap = 2 * page.PenX();
    const QRect caption =
        captionRight ? QRect(QPoint(square.right() + 1 + gap, bounds.top()), bounds.bottomRight())
                     : QRect(bounds.topLeft(), QPoint(square.left() - 1 - gap, bounds.bottom()));
    canvas.drawText(caption,
                    Qt::AlignVCenter | Qt::TextSingleLine |
                        (captionRight ? Qt::AlignLeft : Qt::AlignRight),
                    box->text());
}

void DrawBevel(TPrintPage& page, const TBevel* bevel, const QRect& bounds) {
    PrintCanvas& canvas = page.Canvas();
    canvas.setPen(QPen(Qt::black, 1));
    // Box and frame are full rectangles; other shapes come down to a single edge, and a null line
    // draws nothing.
    if (bevel->Shape() == TBevel::bsBox || bevel->Shape() == TBevel::bsFrame)
        canvas.drawRect(bounds);
    else if (const QLine line = TBevel::EdgeLine(bevel->Shape(), bounds); !line.isNull())
        canvas.drawLine(line.p1(), line.p2());
}

void DrawGroupBox(TPrintPage& page, const QGroupBox* group, const QRect& bounds) {
    PrintCanvas& canvas = page.Canvas();
    QFont font = group->font();
    if (page.Previewing()) {
        font.setFamily(QString::fromLatin1("Arial"));
        font.setPointSizeF(font.pointSizeF() * page.ScaleY());
    }
    canvas.setFont(font);
    const int textHeight = canvas.measurer().textHeight(font);
    // The top line runs through the middle of the caption's height, so the caption sits on the
    // frame.
    const QRect frame(QPoint(bounds.left() + page.PenX(), bounds.top() + textHeight / 2),
                      QPoint(bounds.right() - page.PenX(), bounds.bottom() - page.PenY()));
    const QString caption = group->title();
    if (caption.isEmpty()) {
        canvas.drawRect(frame);
        return;
    }
    const int captionLeft = frame.left() + TPrintPage::Scaled(8, page.ScaleX());
    canvas.drawText(QPoint(captionLeft, bounds.top()), caption);
    const int captionWidth = canvas.measurer().textWidth(font, caption);
    // The lines run on the frame's outer edges, as drawRect draws them without a caption.
    const int right = frame.left() + frame.width();
    const int bottom = frame.top() + frame.height();
    // One stroke goes clockwise from just after the caption round to just before it, leaving the
    // gap for the text. With ScaleX 2, the frame's left at 10 and a caption 60 wide, the text
    // covers 26 to 86, and the line starts at 90 and ends at 18.
    canvas.drawPolyline(QPolygon(
        {QPoint(frame.left() + captionWidth + TPrintPage::Scaled(10, page.ScaleX()), frame.top()),
         QPoint(right, frame.top()), QPoint(right, bottom), QPoint(frame.left(), bottom),
         frame.topLeft(),
         QPoint(frame.left() + TPrintPage::Scaled(4, page.ScaleX()), frame.top())}));
}

void DrawPanelBorder(TPrintPage& page, const QRect& bounds) {
    // A pen width inside the bounds' outer edges (right and bottom exclusive).
    const int left = bounds.left() + page.PenX();
    const int top = bounds.top() + page.PenY();
    const int right = bounds.left() + bounds.width() - page.PenX();
    const int bottom = bounds.top() + bounds.height() - page.PenY();
    // Two strokes close the rectangle: left and top, then right and bottom. Bounds from 0 with a
    // width of 100 and a pen of 2 give lines at 2 and 98.
    page.Canvas().drawPolyline(
        QPolygon({QPoint(left, bottom), QPoint(left, top), QPoint(right, top)}));
    page.Canvas().drawPolyline(
        QPolygon({QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)}));
}

} // namespace

void TPrintPage::DrawControl(const QWidget* control, const QPoint& offset) {
    ResetPenAndBrush();
    // Called before position, size and content are read, so whatever the callback changes on the
    // control shows on the page. Previews do not call it.
    if (!previewing_ && OnUpdatePrintStatus)
        OnUpdatePrintStatus(const_cast<QWidget*>(control));
    const QPoint at = control->pos() + offset;
    const QRect bounds = ScaleRect(QRect(at, control->size()));

    // Registered classes come first and can replace the built-in drawing; one without a draw
    // function leaves out the control and its children. The specific tests must precede the final
    // branch, because labels, memos, grids and stacked widgets are QFrames too and would be drawn
    // as panels.
    if (const ControlClass* known = RegisteredClass(control)) {
        if (known->draw)
            known->draw(*this, control, offset);
    } else if (auto* label = qobject_cast<const QLabel*>(control)) {
        DrawLabel(*this, label, bounds);
    } else if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) {
        DrawMemo(*this, plain, plain->toPlainText(),
                 plain->lineWrapMode() != QPlainTextEdit::NoWrap, Qt::AlignLeft, bounds);
    } else if (auto* rich = qobject_cast<const QTextEdit*>(control)) {
        DrawMemo(*this, rich, rich->toPlainText(), rich->lineWrapMode() != QTextEdit::NoWrap,
                 rich->alignment(), bounds);
    } else if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        // displayText keeps a password field masked on paper.
        DrawEditLine(*this, edit, edit->displayText(), edit->hasFrame(), bounds);
    } else if (auto* combo = qobject_cast<const QComboBox*>(control)) {
        DrawEditLine(*this, combo, combo->currentText(), true, bounds);
    } else if (auto* shape = qobject_cast<const TShape*>(control)) {
        DrawShape(*this, shape, bounds);
    } else if (auto* grid = qobject_cast<const QTableWidget*>(control)) {
        // The grid gets its unscaled position, because it scales cell by cell.
        DrawGrid(*this, grid, at);
    } else if (auto* box = qobject_cast<const QCheckBox*>(control)) {
        DrawCheckBox(*this, box, bounds);
    } else if (auto* bevel = qobject_cast<const TBevel*>(control)) {
        DrawBevel(*this, bevel, bounds);
    } else if (auto* group = qobject_cast<const QGroupBox*>(control)) {
        DrawGroupBox(*this, group, bounds);
        DrawChildren(group, at);
    } else if (auto* stack = qobject_cast<const QStackedWidget*>(control)) {
        // The current page is entered directly, without Counts, so its own Tag has no effect; its
        // children are still checked.
        if (const QWidget* current = stack->currentWidget())
            DrawChildren(current, at + current->pos());
    } else if (auto* tabs = qobject_cast<const QTabWidget*>(control)) {
        // A tab page sits inside an inner stack of the tab widget, so mapTo adds up the positions
        // of the levels between. The tabs themselves are not drawn.
        if (const QWidget* current = tabs->currentWidget())
            DrawChildren(current, current->mapTo(tabs, QPoint(0, 0)) + at);
    } else {
        // A panel: any other container, with a border when it is a framed QFrame.
        if (auto* frame = qobject_cast<const QFrame*>(control); frame && HasBorder(frame))
            DrawPanelBorder(*this, bounds);
        // Widgets of a kind not handled above also end here: apart from a possible frame, only
        // their children appear.
        DrawChildren(control, at);
    }
}

} // namespace vnt::print
