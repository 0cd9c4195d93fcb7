/*
 * Prints styled runs through TPrintText between BeginPrint and EndPrint, turning a run that is
 * only a line end into a new line and writing any other in the font of its style.
 */
#include "common/report/presentation/TextReportPrint.h"

#include "platform/print/PrintError.h"
#include "platform/print/PrintText.h"

#include <QFont>

namespace vnt::report {

namespace {

QFont fontFor(TFontStyles style) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    // The style is a set of bits, so a run can be bold and underlined at once.
    font.setBold(style & fsBold);
    font.setItalic(style & fsItalic);
    font.setUnderline(style & fsUnderline);
    return font;
}

} // namespace

bool PrintReportRuns(const QList<TRtfRun>& runs, const QString& title, print::PrintCanvas& canvas) {
    print::TPrintText printer(canvas);
    try {
        printer.BeginPrint(title);
    } catch (const print::PrintError&) {
        return false;
    }
    try {
        printer.SetWordWrap(true);
        // The same margin at the right as at the left.
        printer.SetRightLimit(canvas.pageSize().width() - printer.LeftMargin());
        printer.SetFont(fontFor(fsNone));
        for (const TRtfRun& run : runs) {
            if (run.text == QLatin1String("\r\n")) {
                printer.NewLine();
                continue;
            }
            printer.SetFont(fontFor(run.style));
            printer.WriteRun(run.text);
        }
    } catch (...) {
        // The document was begun, so it is ended before the error goes on to the caller.
        printer.EndPrint();
        throw;
    }
    printer.EndPrint();
    return true;
}

} // namespace vnt::report
