#pragma once

#include <QList>
#include <QMap>
#include <QString>

class QTextDocument;

namespace vnt {

// Font styles of a piece of report text; combined as flags.
enum TFontStyle { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };
using TFontStyles = int;

// The insertion font of a piece of text. The colour is $BBGGRR as the report texts give
// it (blue is $FF0000); -1 is the default text colour.
struct TRtfFont {
    QString name = QStringLiteral("Arial");
    int size = 10; // points
    int colour = -1;
    bool operator==(const TRtfFont&) const = default;
};

// One piece of text in one style and font. A line end is a run whose text is "\r\n"; a tab
// inside a text jumps to the paragraph's next tab stop.
struct TRtfRun {
    QString text;
    TFontStyles style = fsNone;
    TRtfFont font;
    bool operator==(const TRtfRun&) const = default;
};

// Builds rich text piece by piece, always at the end: the written reports of the teacher
// and pupil programs and the care overview. The style of a styled call holds for that
// call's text only; the font and the tab stops hold until they are set again. The same
// runs are written as an RTF file (for the mail, the clipboard and other programs) and
// poured into a text document for the screen and the printer, so both show exactly the
// same report.
class TMakeRTF {
public:
    // The default font of the report: Arial, 10 points, the default colour.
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
    // The font of what is appended next: an empty name or a size of 0 keeps the current
    // one; the colour is always taken.
    void SetFont(const QString& name, int size, int colour);
    // Tab stops in points for the current paragraph and the ones after it.
    void SetTabs(const QList<int>& points);
    // Appends what another builder holds, with its tab stops; its font goes on after it.
    void Append(const TMakeRTF& other);

    const QList<TRtfRun>& Runs() const { return runs_; }
    // The tab stops of paragraph n (counted from 0), as they hold there.
    QList<int> TabsOfParagraph(int n) const;
    // The plain text; line ends as "\n".
    QString PlainText() const;

    // The content as RTF: characters above 127 as Windows-1252 escapes (others as Unicode
    // escapes), braces and backslashes escaped, every styled run in a group of its own so
    // the style toggles always balance.
    QByteArray Rtf() const;
    // Writes Rtf() to the file; false when it cannot be written completely.
    bool SaveToFile(const QString& path) const;
    // Replaces the document's content with the runs, in their fonts and tab stops.
    void FillDocument(QTextDocument& document) const;

private:
    void append(const QString& text, TFontStyles style);
    int paragraphCount() const;
    QList<TRtfRun> runs_;
    TFontStyles current_ = fsNone;
    TRtfFont font_;
    QMap<int, QList<int>> tabChanges_; // paragraph index -> tab stops from there on
};

} // namespace vnt
