#pragma once

#include "platform/print/PrintCanvas.h"

#include <QList>

namespace vnt::print {

// One drawing call as the recording canvas saw it, with the pen, brush and font in force.
struct CanvasOp {
    enum Kind { Text, TextInRect, Line, Polyline, Rect, RoundedRect, Ellipse, Fill, Image };
    Kind kind = Text;
    int page = 0; // counted from 0
    QRect rect;   // Text: the top-left point as a 0-size rectangle
    QPolygon points;
    QString text;
    int flags = 0;
    int radius = 0;
    QColor color;
    QSize imageSize;
    QPen pen;
    QBrush brush;
    QFont font;
};

// Records every call instead of drawing, for tests of layouts and of what a page holds.
// Text is measured by the given measurer (by default 10 pixels a character, 20 a line).
class RecordingCanvas final : public PrintCanvas {
public:
    explicit RecordingCanvas(const QSize& pageSize = {2100, 2970}, int dpi = 254);
    void setMeasurer(const TextMeasurer* measurer) { measurer_ = measurer; }
    void setPrintOffset(const QPoint& offset) { offset_ = offset; }
    // The next beginDocument (or newPage) fails, as a printer that is not there.
    void failBegin(bool fail) { failBegin_ = fail; }

    bool beginDocument(const QString& title) override;
    bool newPage() override;
    void endDocument() override;
    QSize pageSize() const override { return size_; }
    int dpiX() const override { return dpi_; }
    int dpiY() const override { return dpi_; }
    QPoint printOffset() const override { return offset_; }
    const TextMeasurer& measurer() const override { return *measurer_; }

    void setPen(const QPen& pen) override { pen_ = pen; }
    void setBrush(const QBrush& brush) override { brush_ = brush; }
    void setFont(const QFont& font) override { font_ = font; }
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

    const QList<CanvasOp>& ops() const { return ops_; }
    QList<CanvasOp> ops(CanvasOp::Kind kind) const;
    // The texts drawn, in order; with page >= 0 only those of that page.
    QStringList texts(int page = -1) const;
    int pageCount() const { return pages_; }
    int documentsBegun() const { return begun_; }
    int documentsEnded() const { return ended_; }
    QString title() const { return title_; }

private:
    CanvasOp& record(CanvasOp::Kind kind);

    QSize size_;
    int dpi_;
    QPoint offset_;
    FixedWidthMeasurer defaultMeasurer_{10, 20};
    const TextMeasurer* measurer_ = &defaultMeasurer_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
    QList<CanvasOp> ops_;
    QString title_;
    int pages_ = 0;
    int begun_ = 0;
    int ended_ = 0;
    bool failBegin_ = false;
};

} // namespace vnt::print
