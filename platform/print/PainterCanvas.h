#pragma once

#include "platform/print/PrintCanvas.h"

#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <memory>

class QPaintDevice;
class QPdfWriter;

namespace vnt::print {

// Measures with the font metrics of a paint device, so widths are those of the page.
class DeviceMeasurer final : public TextMeasurer {
public:
    explicit DeviceMeasurer(QPaintDevice* device) : device_(device) {}
    int textWidth(const QFont& font, const QString& text) const override;
    int textHeight(const QFont& font) const override;

private:
    QPaintDevice* device_;
};

// A canvas that paints with a QPainter on a paint device. Subclasses start pages.
class PainterCanvas : public PrintCanvas {
public:
    QSize pageSize() const override;
    int dpiX() const override;
    int dpiY() const override;
    const TextMeasurer& measurer() const override { return measurer_; }

    void setPen(const QPen& pen) override;
    void setBrush(const QBrush& brush) override;
    void setFont(const QFont& font) override;
    QFont font() const override { return font_; }

    void drawText(const QPoint& topLeft, const QString& text) override;
    void drawText(const QRect& rect, int flags, const QString& text) override;
    void drawLine(const QPoint& from, const QPoint& to) override;
    void drawPolyline(const QPolygon& points) override;
    void drawRect(const QRect& rect) override;
    void drawRoundedRect(const QRect& rect, int radius) override;
    void drawEllipse(const QRect& rect) override;
    void fillRect(const QRect& rect, const QColor& color) override;
    void drawImage(const QRect& target, const QImage& image) override;

protected:
    // The painter is begun by beginDocument on the device, or given already active (a
    // widget's paint event).
    explicit PainterCanvas(QPaintDevice* device, QPainter* active = nullptr);
    bool beginPainter();
    void endPainter();
    QPainter& painter() { return *painter_; }

private:
    QPaintDevice* device_;
    QPainter own_;
    QPainter* painter_;
    DeviceMeasurer measurer_;
    QFont font_;
};

// Paints on a painter that is already active, such as a widget's in its paint event; a
// document there is only the one page on screen.
class ActivePainterCanvas final : public PainterCanvas {
public:
    explicit ActivePainterCanvas(QPainter& painter);
    bool beginDocument(const QString&) override { return true; }
    bool newPage() override { return true; }
    void endDocument() override {}
};

struct PdfWriterHolder {
    std::unique_ptr<QPdfWriter> writer;
};

// Writes a PDF file on A4 without margins, at the given resolution.
class PdfCanvas final : private PdfWriterHolder, public PainterCanvas {
public:
    explicit PdfCanvas(const QString& fileName, int dpi = 600,
                       QPageLayout::Orientation orientation = QPageLayout::Portrait);
    ~PdfCanvas() override;
    bool beginDocument(const QString& title) override;
    bool newPage() override;
    void endDocument() override;
    int pageCount() const { return pages_; }

private:
    int pages_ = 0;
};

// Paints pages into images of the given size; every page is kept.
class ImageCanvas final : public PainterCanvas {
public:
    explicit ImageCanvas(const QSize& size, int dpi = 96);
    bool beginDocument(const QString& title) override;
    bool newPage() override;
    void endDocument() override;
    const QList<QImage>& pages() const { return pages_; }

private:
    QImage current_;
    QList<QImage> pages_;
    bool open_ = false;
};

} // namespace vnt::print
