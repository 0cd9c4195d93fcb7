/*
 * Paints print output with QPainter on a PDF, on images or on a painter that is already active.
 * Drawing calls go through painter_, which points at the canvas's own painter or at the given one.
 * The current font is also kept in font_, so it can be set and measured before painting begins.
 * For PDF and images, beginDocument() starts the own painter and endDocument() ends it.
 */
#include "platform/print/PainterCanvas.h"

#include "platform/print/PrintFonts.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPdfWriter>

namespace vnt::print {

int DeviceMeasurer::textWidth(const QFont& font, const QString& text) const {
    // The device makes the metrics follow its resolution instead of the screen's.
    return QFontMetrics(font, device_).horizontalAdvance(text);
}

int DeviceMeasurer::textHeight(const QFont& font) const {
    return QFontMetrics(font, device_).height();
}

PainterCanvas::PainterCanvas(QPaintDevice* device, QPainter* active)
    : device_(device), painter_(active ? active : &own_), measurer_(device) {
    InstallPrintFonts();
    if (active)
        font_ = active->font();
}

bool PainterCanvas::beginPainter() {
    if (!own_.begin(device_))
        return false;
    // QPainter::begin() resets pen, brush and font; only the font is put back here, so pen and
    // brush must be set again.
    own_.setFont(font_);
    return true;
}

void PainterCanvas::endPainter() {
    // Touches only the own painter; one that was passed in stays active for its owner.
    if (own_.isActive())
        own_.end();
}

QSize PainterCanvas::pageSize() const {
    return {device_->width(), device_->height()};
}

int PainterCanvas::dpiX() const {
    return device_->logicalDpiX();
}

int PainterCanvas::dpiY() const {
    return device_->logicalDpiY();
}

void PainterCanvas::setPen(const QPen& pen) {
    painter_->setPen(pen);
}

void PainterCanvas::setBrush(const QBrush& brush) {
    painter_->setBrush(brush);
}

void PainterCanvas::setFont(const QFont& font) {
    font_ = font;
    if (painter_->isActive())
        painter_->setFont(font);
}

void PainterCanvas::drawText(const QPoint& topLeft, const QString& text) {
    // QPainter places text by its baseline: top 100 with ascent 12 draws at 112.
    const QFontMetrics metrics(font_, device_);
    painter_->drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void PainterCanvas::drawText(const QRect& rect, int flags, const QString& text) {
    painter_->drawText(rect, flags, text);
}

void PainterCanvas::drawLine(const QPoint& from, const QPoint& to) {
    painter_->drawLine(from, to);
}

void PainterCanvas::drawPolyline(const QPolygon& points) {
    painter_->drawPolyline(points);
}

void PainterCanvas::drawRect(const QRect& rect) {
    painter_->drawRect(rect);
}

void PainterCanvas::drawRoundedRect(const QRect& rect, int radius) {
    painter_->drawRoundedRect(rect, radius, radius);
}

void PainterCanvas::drawEllipse(const QRect& rect) {
    painter_->drawEllipse(rect);
}

void PainterCanvas::fillRect(const QRect& rect, const QColor& color) {
    painter_->fillRect(rect, color);
}

void PainterCanvas::drawImage(const QRect& target, const QImage& image) {
    painter_->drawImage(target, image);
}

ActivePainterCanvas::ActivePainterCanvas(QPainter& painter)
    : PainterCanvas(painter.device(), &painter) {
}

// The holder is the first base, so the writer exists before PainterCanvas takes its pointer and
// outlives the painter.
PdfCanvas::PdfCanvas(const QString& fileName, int dpi, QPageLayout::Orientation orientation)
    : PdfWriterHolder{std::make_unique<QPdfWriter>(fileName)}, PainterCanvas(writer.get()) {
    writer->setResolution(dpi);
    writer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
    writer->setCreator(QStringLiteral("Vennolt"));
}

PdfCanvas::~PdfCanvas() {
    endPainter();
}

bool PdfCanvas::beginDocument(const QString& title) {
    writer->setTitle(title);
    pages_ = 0;
    if (!beginPainter())
        return false;
    // Beginning the painter already opens page one; two newPage() calls therefore make three
    // pages.
    pages_ = 1;
    return true;
}

bool PdfCanvas::newPage() {
    if (!writer->newPage())
        return false;
    ++pages_;
    return true;
}

void PdfCanvas::endDocument() {
    endPainter();
}

ImageCanvas::ImageCanvas(const QSize& size, int dpi)
    : PainterCanvas(&current_), current_(size, QImage::Format_RGB32) {
    // An inch is 0.0254 metre: 96 dpi becomes 3780 dots per metre.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    current_.setDotsPerMeterX(dotsPerMeter);
    current_.setDotsPerMeterY(dotsPerMeter);
    current_.fill(Qt::white);
}

bool ImageCanvas::beginDocument(const QString&) {
    pages_.clear();
    current_.fill(Qt::white);
    open_ = beginPainter();
    return open_;
}

bool ImageCanvas::newPage() {
    if (!open_)
        return false;
    endPainter();
    // The finished page is copied because current_ is wiped and reused for the next one.
    pages_.append(current_.copy());
    current_.fill(Qt::white);
    return beginPainter();
}

void ImageCanvas::endDocument() {
    // A second call must not store the last page twice.
    if (!open_)
        return;
    endPainter();
    // The last page joins pages_ only here, so pages() lacks it until the document has ended.
    pages_.append(current_.copy());
    open_ = false;
}

} // namespace vnt::print
