#pragma once

#include "platform/print/PainterCanvas.h"

#include <QPrinter>
#include <memory>

namespace vnt::print {

struct PrinterHolder {
    std::unique_ptr<QPrinter> printer;
};

// Paints on a printer (or the PDF file the print dialog chose) through QPrinter.
class PrinterCanvas final : private PrinterHolder, public PainterCanvas {
public:
    explicit PrinterCanvas(std::unique_ptr<QPrinter> printer);
    ~PrinterCanvas() override;
    bool beginDocument(const QString& title) override;
    bool newPage() override;
    void endDocument() override;
    QPoint printOffset() const override;
    QPrinter& Printer() { return *printer; }
};

} // namespace vnt::print
