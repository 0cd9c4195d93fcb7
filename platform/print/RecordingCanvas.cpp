/*
 * Keeps each drawing call as a CanvasOp in call order. The draw methods go through record, which
 * stamps the op with the current page, pen, brush and font, and then fill in what their kind
 * needs; other fields keep their defaults. beginDocument starts a fresh list, which stays readable
 * after endDocument.
 */
#include "platform/print/RecordingCanvas.h"

namespace vnt::print {

RecordingCanvas::RecordingCanvas(const QSize& pageSize, int dpi) : size_(pageSize), dpi_(dpi) {
}

// A failed start leaves the previous document's title, pages and ops in place. A successful one
// replaces them, while the counts of begun and ended documents run on.
bool RecordingCanvas::beginDocument(const QString& title) {
    if (failBegin_)
        return false;
    title_ = title;
    ++begun_;
    pages_ = 1;
    ops_.clear();
    return true;
}

bool RecordingCanvas::newPage() {
    // The same flag serves both calls, so setting it after beginDocument lets a document fail
    // halfway.
    if (failBegin_)
        return false;
    ++pages_;
    return true;
}

void RecordingCanvas::endDocument() {
    ++ended_;
}

// The reference points into ops_ and holds until the next append, so callers fill it in at once.
CanvasOp& RecordingCanvas::record(CanvasOp::Kind kind) {
    CanvasOp op;
    op.kind = kind;
    // The first page is 0; a call before beginDocument, with pages_ still 0, is also noted on page
    // 0.
    op.page = qMax(0, pages_ - 1);
    op.pen = pen_;
    op.brush = brush_;
    op.font = font_;
    ops_.append(op);
    return ops_.last();
}

void RecordingCanvas::drawText(const QPoint& topLeft, const QString& text) {
    CanvasOp& op = record(CanvasOp::Text);
    op.rect = QRect(topLeft, QSize(0, 0));
    op.text = text;
}

void RecordingCanvas::drawText(const QRect& rect, int flags, const QString& text) {
    CanvasOp& op = record(CanvasOp::TextInRect);
    op.rect = rect;
    op.flags = flags;
    op.text = text;
}

void RecordingCanvas::drawLine(const QPoint& from, const QPoint& to) {
    record(CanvasOp::Line).points = QPolygon({from, to});
}

void RecordingCanvas::drawPolyline(const QPolygon& points) {
    record(CanvasOp::Polyline).points = points;
}

void RecordingCanvas::drawRect(const QRect& rect) {
    record(CanvasOp::Rect).rect = rect;
}

void RecordingCanvas::drawRoundedRect(const QRect& rect, int radius) {
    CanvasOp& op = record(CanvasOp::RoundedRect);
    op.rect = rect;
    op.radius = radius;
}

void RecordingCanvas::drawEllipse(const QRect& rect) {
    record(CanvasOp::Ellipse).rect = rect;
}

void RecordingCanvas::fillRect(const QRect& rect, const QColor& color) {
    CanvasOp& op = record(CanvasOp::Fill);
    op.rect = rect;
    op.color = color;
}

void RecordingCanvas::drawImage(const QRect& target, const QImage& image) {
    CanvasOp& op = record(CanvasOp::Image);
    op.rect = target;
    op.imageSize = image.size();
}

QList<CanvasOp> RecordingCanvas::ops(CanvasOp::Kind kind) const {
    QList<CanvasOp> found;
    for (const CanvasOp& op : ops_)
        if (op.kind == kind)
            found.append(op);
    return found;
}

QStringList RecordingCanvas::texts(int page) const {
    QStringList found;
    for (const CanvasOp& op : ops_)
        if ((op.kind == CanvasOp::Text || op.kind == CanvasOp::TextInRect) &&
            (page < 0 || op.page == page))
            found.append(op.text);
    return found;
}

} // namespace vnt::print
