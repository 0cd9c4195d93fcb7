#pragma once

#include <QList>
#include <QString>

class QTextDocument;

namespace vnt {

// Font styles of a piece of report text; combined as flags.
enum TFontStyle { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };
using TFontStyles = int;

// One piece of text in one style. A line end is a run whose text is "\r\n".
struct TRtfRun {
    QString text;
    TFontStyles style = fsNone;
    bool operator==(const TRtfRun&) const = default;
};

// Builds rich text piece by piece, always at the end: the written reports of the teacher
// and pupil programs. The style of a styled call holds for that call's text only. The same
// runs are written as an RTF file (for the mail and for other programs) and poured into a
// text document for the screen and the printer, so both show exactly the same report.
class TMakeRTF {
public:
    // The default font of the report: Arial, 10 points.
    TMakeRTF() = default;

    void Clear();
    // Appends the text in the current style (none outside a styled call).
    void AddText(const QString& text);
    // Appends the text in the style; the style is reset afterwards.
    void AddStyledText(const QString& text, TFontStyles style);
    // Appends the text followed by a line end.
    void AddLine(const QString& text);
    // AddStyledText, then a line end.
    void AddStyledLine(const QString& text, TFontStyles style);

    const QList<TRtfRun>& Runs() const { return runs_; }
    // The plain text; line ends as "\n".
    QString PlainText() const;

    // The content as RTF: characters above 127 as Windows-1252 escapes (others as Unicode
    // escapes), braces and backslashes escaped, every styled run in a group of its own so
    // the style toggles always balance.
    QByteArray Rtf() const;
    // Writes Rtf() to the file; false when it cannot be written completely.
    bool SaveToFile(const QString& path) const;
    // Replaces the document's content with the runs, in Arial 10.
    void FillDocument(QTextDocument& document) const;

private:
    void append(const QString& text, TFontStyles style);
    QList<TRtfRun> runs_;
    TFontStyles current_ = fsNone;
};

} // namespace vnt
