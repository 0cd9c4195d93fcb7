#include "platform/printwidgets/PrintDialog.h"

#include "platform/print/PainterCanvas.h"
#include "platform/printwidgets/PrinterCanvas.h"

#include "platform/core/Folders.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>

namespace vnt::print {

namespace {

PrintDialog* installed = nullptr;
bool landscape = false;

} // namespace

PrintDialog& printDialog() {
    static SystemPrintDialog system;
    return installed ? *installed : system;
}

void setPrintDialog(PrintDialog* dialog) {
    installed = dialog;
}

LandscapePrinting::LandscapePrinting() : previous_(landscape) {
    landscape = true;
}

LandscapePrinting::~LandscapePrinting() {
    landscape = previous_;
}

bool printsLandscape() {
    return landscape;
}

std::unique_ptr<PrintCanvas> SystemPrintDialog::choose(const QString& documentTitle) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentTitle);
    printer->setPageOrientation(printsLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Afdrukken"));
    // The file a printout to PDF proposes is named after the printout, in the user's
    // documents folder; the dialog would take the working folder and, off X11, "print.pdf".
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        file->setText(PdfFileProposal(documentTitle));
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<PrinterCanvas>(std::move(printer));
}

QString PdfFileProposal(const QString& documentTitle) {
    return QDir(DocumentsFolder())
        .filePath(FileNameFromTitle(documentTitle) + QStringLiteral(".pdf"));
}

PdfFileDialog::PdfFileDialog(const QString& fileName) : fileName_(fileName), previous_(installed) {
    setPrintDialog(this);
}

PdfFileDialog::~PdfFileDialog() {
    setPrintDialog(previous_);
}

std::unique_ptr<PrintCanvas> PdfFileDialog::choose(const QString& documentTitle) {
    ++asked_;
    lastTitle_ = documentTitle;
    return std::make_unique<PdfCanvas>(
        fileName_, 600, printsLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace vnt::print
