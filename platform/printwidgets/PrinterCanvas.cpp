/*
 * Runs a QPrinter as PainterCanvas's paint device, with one painter session per document.
 */
#include "platform/printwidgets/PrinterCanvas.h"

namespace vnt::print {

// PrinterHolder is the first base, so the printer exists before PainterCanvas gets its pointer and
// is destroyed after it.
PrinterCanvas::PrinterCanvas(std::unique_ptr<QPrinter> owned)
    : PrinterHolder{std::move(owned)}, PainterCanvas(printer.get()) {
}

PrinterCanvas::~PrinterCanvas() {
    // Painting must end while the printer still exists.
    endPainter();
}

bool PrinterCanvas::beginDocument(const QString& title) {
    printer->setDocName(title);
    return beginPainter();
}

bool PrinterCanvas::newPage() {
    return printer->newPage();
}

void PrinterCanvas::endDocument() {
    endPainter();
}

QPoint PrinterCanvas::printOffset() const {
    const int resolution = printer->resolution();
    return printer->pageLayout().paintRectPixels(resolution).topLeft() -
           printer->pageLayout().fullRectPixels(resolution).topLeft();
}

} // namespace vnt::print
