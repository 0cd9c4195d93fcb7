/*
 * Prints a set of rows as a text table whose columns are lined up with tabs. PrintTable() first
 * measures every label and cell, then sets the tabs, and only then writes title, labels and rows
 * through WriteText(). Both passes take their cell texts from CellText(), so the measured text is
 * the printed text.
 */
#include "platform/print/PrintTable.h"

#include <QGuiApplication>

namespace vnt::print {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString CellText(const TPrintRows& rows, int row, int column) {
    const QString text = rows.text(row, column);
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ja");
    if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("nee");
    return text;
}

} // namespace

void TDBPrintTable::WriteText(QStringView text) {
    // The count restarts with each call, so a table line has to be written in one call.
    int tabCounter = 0;
    ScanText(text, &tabCounter);
}

void TDBPrintTable::PrintTable(const TPrintRows& rows, const QString& title,
                               const QString& documentTitle) {
    const QStringList labels = rows.labels();
    const int columns = static_cast<int>(labels.size());
    const int records = rows.rowCount();
    // Left before BeginPrint(), so an empty set starts no document.
    if (records == 0 || columns == 0)
        return;
    // Outside the try: when beginning throws, EndPrint() is not called.
    BeginPrint(documentTitle.isEmpty() ? QGuiApplication::applicationDisplayName() : documentTitle);
    try {
        // One tab position per column, however many there are.
        ResizeTabs(columns);
        std::vector<int> widths(columns);
        for (int k = 0; k < columns; ++k)
            widths[k] = TextWidth(labels[k]);
        for (int row = 0; row < records; ++row)
            for (int k = 0; k < columns; ++k)
                widths[k] = qMax(widths[k], TextWidth(CellText(rows, row, k)));
        const int gap = TextWidth(u"w");
        int position = 0;
        for (int k = 0; k < columns; ++k) {
            // Tab k marks where column k ends and the next begins. Widths 40 and 60 with gap 10
            // give 50 and 120; a left margin of 20 then makes them 70 and 140.
            position += widths[k] + gap;
            SetTab(k, position);
        }
        for (int k = 0; k < columns; ++k)
            SetTab(k, Tab(k) + LeftMargin());

        QFont plain = Font();
        QFont heading = plain;
        heading.setBold(true);
        heading.setUnderline(true);
        SetFont(heading);
        WriteText(QString(title + kLineEnd + kLineEnd));
        QFont underlined = plain;
        underlined.setUnderline(true);
        SetFont(underlined);
        WriteText(QString(labels.join(u'\t') + kLineEnd));
        SetFont(plain);

        QStringList line;
        for (int row = 0; row < records; ++row) {
            line.clear();
            for (int k = 0; k < columns; ++k)
                line.append(CellText(rows, row, k));
            WriteText(QString(line.join(u'\t') + kLineEnd));
        }
    } catch (...) {
        // Ends the document before the error goes on to the caller.
        EndPrint();
        throw;
    }
    EndPrint();
}

void PrintDataSet(PrintCanvas& canvas, const TPrintRows& rows, const QString& title,
                  const QString& documentTitle) {
    TDBPrintTable table(canvas);
    table.PrintTable(rows, title, documentTitle);
}

} // namespace vnt::print
