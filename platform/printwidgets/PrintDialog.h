#pragma once

#include "platform/print/PrintCanvas.h"

#include <QString>
#include <memory>

class QPrinter;

namespace vnt::print {

// The canvas of a printer that the user chose; the page is the printable area.
class PrinterCanvas;

// Every printout asks the installed print dialog where it goes. Programs use the system's
// print dialog (a CUPS printer or a PDF file); tests install one that answers at once.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // The target for a document with this title; null when the user cancels.
    virtual std::unique_ptr<PrintCanvas> choose(const QString& documentTitle) = 0;
    // The target of a further document of the job last chosen, without asking again: the
    // same printer, or a PDF file beside the chosen one whose name ends in the suffix (never
    // the chosen file itself). Null when nothing was chosen yet or the dialog cannot.
    virtual std::unique_ptr<PrintCanvas> chooseFollowing(const QString& documentTitle,
                                                         const QString& fileSuffix) {
        Q_UNUSED(documentTitle);
        Q_UNUSED(fileSuffix);
        return nullptr;
    }
};

// "map/blad.pdf" with suffix "-uitkomsten" gives "map/blad-uitkomsten.pdf".
QString FollowingPdfFile(const QString& fileName, const QString& fileSuffix);

// While one lives, printouts go out in landscape (a wide table): the system's dialog
// offers the printer turned and PDF files are written turned.
class LandscapePrinting {
public:
    LandscapePrinting();
    ~LandscapePrinting();
    LandscapePrinting(const LandscapePrinting&) = delete;
    LandscapePrinting& operator=(const LandscapePrinting&) = delete;

private:
    bool previous_;
};
bool printsLandscape();

// Never null: the system's print dialog until another is installed.
PrintDialog& printDialog();
// Installs a dialog (not owned); null restores the system's.
void setPrintDialog(PrintDialog* dialog);

// The PDF file the system's dialog proposes for a printout: the documents folder and the
// title as a file name.
QString PdfFileProposal(const QString& documentTitle);

// The system's print dialog over the active window.
class SystemPrintDialog final : public PrintDialog {
public:
    SystemPrintDialog();
    ~SystemPrintDialog() override;
    std::unique_ptr<PrintCanvas> choose(const QString& documentTitle) override;
    std::unique_ptr<PrintCanvas> chooseFollowing(const QString& documentTitle,
                                                 const QString& fileSuffix) override;

private:
    std::unique_ptr<QPrinter> last_; // the settings of the last confirmed dialog
};

// Answers OK with a PDF file as the printer, without asking. For tests and for tools that
// write printouts to files; installs itself for its lifetime.
class PdfFileDialog final : public PrintDialog {
public:
    explicit PdfFileDialog(const QString& fileName);
    ~PdfFileDialog() override;
    std::unique_ptr<PrintCanvas> choose(const QString& documentTitle) override;
    std::unique_ptr<PrintCanvas> chooseFollowing(const QString& documentTitle,
                                                 const QString& fileSuffix) override;
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    int timesAsked() const { return asked_; }
    QString lastTitle() const { return lastTitle_; }

private:
    QString fileName_;
    int asked_ = 0;
    QString lastTitle_;
    PrintDialog* previous_;
};

} // namespace vnt::print
