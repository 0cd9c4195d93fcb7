/*
 * Lays out styled text runs on a print canvas. The runs are first split into paragraphs of words,
 * each word keeping its style and its trailing blanks; PrintReportRuns then places the words from
 * left to right and moves down a line, or to a new page, when the room runs out.
 */
#include "teacher/presentation/TextReportPrint.h"

#include "platform/print/PrintCanvas.h"

#include <QFont>
#include <QRegularExpression>

namespace vnt::teacher {

namespace {

QFont fontFor(TFontStyles style) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    font.setBold(style & fsBold);
    font.setItalic(style & fsItalic);
    font.setUnderline(style & fsUnderline);
    return font;
}

struct Word {
    QString text; // with its trailing blanks
    TFontStyles style;
};

// The paragraphs of the runs, each a list of words in their styles.
QList<QList<Word>> paragraphsOf(const QList<TRtfRun>& runs) {
    // A word takes its trailing blanks along: "3 + 4" gives "3 ", "+ " and "4". The pattern can
    // also match nothing at the end of a run, hence the test for an empty match below.
    static const QRegularExpression word(QStringLiteral("\\S*\\s*"));
    QList<QList<Word>> paragraphs(1);
    for (const TRtfRun& run : runs) {
        // Only a run that is exactly a line end starts a new paragraph. The list begins with one
        // paragraph, so last() is valid from the first word on.
        if (run.text == QLatin1String("\r\n")) {
            paragraphs.append(QList<Word>());
            continue;
        }
        for (auto it = word.globalMatch(run.text); it.hasNext();) {
            const QString w = it.next().captured();
            if (!w.isEmpty())
                paragraphs.last().append({w, run.style});
        }
    }
    return paragraphs;
}

} // namespace

bool PrintReportRuns(const QList<TRtfRun>& runs, const QString& title, print::PrintCanvas& canvas) {
    if (!canvas.beginDocument(title))
        return false;
    // Two centimetres in dots: at 300 dpi, 300 * 2 / 2.54 gives 236. The horizontal resolution
    // also sets the top and bottom margins.
    const int margin = canvas.dpiX() * 2 / 2.54;
    const QSize page = canvas.pageSize();
    const int left = margin;
    const int right = page.width() - margin;
    const int bottom = page.height() - margin;
    const int lineHeight = canvas.measurer().textHeight(fontFor(fsNone));
    int y = margin;
    const auto newLine = [&] {
        y += lineHeight;
        // The page is changed as soon as the next line would not fit as a whole above the bottom
        // margin.
        if (y + lineHeight > bottom) {
            canvas.newPage();
            y = margin;
        }
    };
    for (const QList<Word>& paragraph : paragraphsOf(runs)) {
        int x = left;
        for (const Word& w : paragraph) {
            const QFont font = fontFor(w.style);
            // Measured without blanks, so that a trailing blank does not push a fitting word to
            // the next line; the step to the next word below does count the blanks.
            const int width = canvas.measurer().textWidth(font, w.text.trimmed());
            // At the left margin a word is drawn even when it is too wide, since a new line would
            // give it no more room.
            if (x > left && x + width > right) {
                newLine();
                x = left;
            }
            canvas.setFont(font);
            canvas.drawText(QPoint(x, y), w.text);
            x += canvas.measurer().textWidth(font, w.text);
        }
        newLine();
    }
    canvas.endDocument();
    return true;
}

} // namespace vnt::teacher
