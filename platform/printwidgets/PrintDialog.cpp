/*
 * Decides which canvas a printout is drawn on. printDialog hands out the installed dialog or else
 * the system's; choose makes a canvas for a new job and chooseFollowing one for a further document
 * with the earlier choice. The installed dialog and the landscape flag are shared by the whole
 * program, and LandscapePrinting and PdfFileDialog put back the value they found, so nested ones
 * must end in reverse order.
 */
#include "platform/printwidgets/PrintDialog.h"

#include "platform/print/PainterCanvas.h"
#include "platform/printwidgets/PrinterCanvas.h"

#include "platform/core/Folders.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>

namespace vnt::print {

namespace {

PrintDialog* installed = nullptr;
bool landscape = false;

} // namespace

PrintDialog& printDialog() {
    // Made on the first call that gets here and kept, so the settings of the last confirmed dialog
    // survive between printouts.
    static SystemPrintDialog system;
    return installed ? *installed : system;
}

void setPrintDialog(PrintDialog* dialog) {
    installed = dialog;
}

// The old value is kept so that the end of an inner object leaves landscape on while an outer one
// lives.
LandscapePrinting::LandscapePrinting() : previous_(landscape) {
    landscape = true;
}

LandscapePrinting::~LandscapePrinting() {
    landscape = previous_;
}

bool printsLandscape() {
    return landscape;
}

// Defined here because the unique_ptr member needs the full QPrinter, which the header only
// declares.
SystemPrintDialog::SystemPrintDialog() = default;
SystemPrintDialog::~SystemPrintDialog() = default;

QString FollowingPdfFile(const QString& fileName, const QString& fileSuffix) {
    const QFileInfo info(fileName);
    // Only the last suffix is split off: "a.b.pdf" with "-x" gives "a.b-x.pdf", and "blad" gives
    // "blad-x.pdf". An empty fileSuffix would give the chosen "blad.pdf" itself.
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix();
    return info.dir().filePath(info.completeBaseName() + fileSuffix + QLatin1Char('.') + suffix);
}

std::unique_ptr<PrintCanvas> SystemPrintDialog::chooseFollowing(const QString& documentTitle,
                                                                const QString& fileSuffix) {
    if (!last_)
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentTitle);
    printer->setPrinterName(last_->printerName());
    // Set after the name, because setPrinterName may itself change the output format.
    printer->setOutputFormat(last_->outputFormat());
    if (!last_->outputFileName().isEmpty())
        printer->setOutputFileName(FollowingPdfFile(last_->outputFileName(), fileSuffix));
    // The orientation comes with the layout, so this document follows the confirmed dialog and not
    // printsLandscape.
    printer->setPageLayout(last_->pageLayout());
    printer->setCopyCount(last_->copyCount());
    printer->setDuplex(last_->duplex());
    printer->setColorMode(last_->colorMode());
    return std::make_unique<PrinterCanvas>(std::move(printer));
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
    // The printer itself moves into the canvas, so its settings are copied to one that stays.
    // After a cancel this is not reached and the earlier choice remains.
    last_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    last_->setPrinterName(printer->printerName());
    last_->setOutputFormat(printer->outputFormat());
    last_->setOutputFileName(printer->outputFileName());
    last_->setPageLayout(printer->pageLayout());
    last_->setCopyCount(printer->copyCount());
    last_->setDuplex(printer->duplex());
    last_->setColorMode(printer->colorMode());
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

std::unique_ptr<PrintCanvas> PdfFileDialog::chooseFollowing(const QString& documentTitle,
                                                            const QString& fileSuffix) {
    // Needs an earlier choose, which counts asked_; this call does not count.
    if (asked_ == 0)
        return nullptr;
    lastTitle_ = documentTitle;
    return std::make_unique<PdfCanvas>(FollowingPdfFile(fileName_, fileSuffix), 600,
                                       printsLandscape() ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
}

std::unique_ptr<PrintCanvas> PdfFileDialog::choose(const QString& documentTitle) {
    ++asked_;
    lastTitle_ = documentTitle;
    return std::make_unique<PdfCanvas>(
        fileName_, 600, printsLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace vnt::print
