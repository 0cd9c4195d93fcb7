#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>

namespace vnt::print {

// How wide and high a text is on a target, in the target's pixels. The layout engines ask
// only this, so a test can lay out pages with a fixed-width measurer.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int textWidth(const QFont& font, const QString& text) const = 0;
    virtual int textHeight(const QFont& font) const = 0;
};

// Every character is charWidth wide and every line lineHeight high, whatever the font.
class FixedWidthMeasurer final : public TextMeasurer {
public:
    FixedWidthMeasurer(int charWidth, int lineHeight)
        : charWidth_(charWidth), lineHeight_(lineHeight) {}
    int textWidth(const QFont&, const QString& text) const override {
        return charWidth_ * static_cast<int>(text.size());
    }
    int textHeight(const QFont&) const override { return lineHeight_; }

private:
    int charWidth_;
    int lineHeight_;
};

// The one drawing surface of all printing: a printer, a PDF file, the preview window, an
// image or, in tests, a recording. Coordinates are the target's pixels; a document is
// begun, gets pages and is ended.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // False when the target cannot start (no printer, a file that cannot be written).
    virtual bool beginDocument(const QString& title) = 0;
    virtual bool newPage() = 0;
    virtual void endDocument() = 0;

    // The printable page in pixels and the pixels per inch.
    virtual QSize pageSize() const = 0;
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    // Where the printable page lies on the paper (the unprintable border at left and top).
    virtual QPoint printOffset() const { return {}; }

    virtual const TextMeasurer& measurer() const = 0;

    virtual void setPen(const QPen& pen) = 0;
    virtual void setBrush(const QBrush& brush) = 0;
    virtual void setFont(const QFont& font) = 0;
    virtual QFont font() const = 0;

    // Text with its top-left corner at the point, on one line.
    virtual void drawText(const QPoint& topLeft, const QString& text) = 0;
    // Text in a rectangle with Qt alignment and wrap flags.
    virtual void drawText(const QRect& rect, int flags, const QString& text) = 0;
    virtual void drawLine(const QPoint& from, const QPoint& to) = 0;
    virtual void drawPolyline(const QPolygon& points) = 0;
    virtual void drawRect(const QRect& rect) = 0;
    virtual void drawRoundedRect(const QRect& rect, int radius) = 0;
    virtual void drawEllipse(const QRect& rect) = 0;
    virtual void fillRect(const QRect& rect, const QColor& color) = 0;
    virtual void drawImage(const QRect& target, const QImage& image) = 0;
};

} // namespace vnt::print
