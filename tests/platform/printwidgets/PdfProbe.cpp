/*
 * Runs poppler's command-line tools on a PDF and turns their standard output into the text or the
 * page count; a failed run counts as empty output.
 */
#include "tests/platform/printwidgets/PdfProbe.h"

#include <QProcess>
#include <QRegularExpression>

namespace vnt::test {

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that is missing, takes over 30 seconds or exits with an error gives an empty string.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString PdfText(const QString& fileName) {
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
}

int PdfPageCount(const QString& fileName) {
    const QString info = Run(QStringLiteral("pdfinfo"), {fileName});
    // The multiline option lets ^ match at each line start, as "Pages:" need not come first in the
    // output.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace vnt::test
