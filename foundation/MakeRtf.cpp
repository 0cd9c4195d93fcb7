/*
 * Collects report text as a list of runs and turns that list into RTF or a text document. The
 * adding methods all end in append, which stamps each run with its style and the font in force.
 * Paragraphs are not stored: their index is the number of line-end runs before them, and tab stops
 * are kept under that index. Rtf and FillDocument each walk the runs from the start and count
 * paragraphs the same way, so a change to how line ends are kept must be made in both.
 */
#include "foundation/MakeRtf.h"

#include "platform/text/Win1252.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <iterator>

namespace vnt {

namespace {

// Marks a paragraph end. Runs are recognised by comparing their whole text with it, so it must
// never be joined to other text.
const QString kLineEnd = QStringLiteral("\r\n");

void appendEscaped(QByteArray& out, const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            // The blank ends the control word; without it the next letters would be read as part
            // of its name.
            out += "\\tab ";
        } else if (u == u'\n' || u == u'\r') {
            // Line ends are runs of their own; a stray one inside a text becomes a blank.
            out += ' ';
        } else if (u < 128) {
            out += char(u);
        } else {
            const QByteArray encoded = encodeWin1252(QString(c));
            if (encoded != "?") {
                // A byte as two hex digits: é is E9 in Windows-1252 and becomes \'e9.
                out += "\\'" + QByteArray::number(uchar(encoded.at(0)), 16).rightJustified(2, '0');
            } else {
                // Outside the code page: a Unicode escape with "?" for older readers.
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
    }
}

// One entry of the colour table, closed by its semicolon. Red is the low byte: $FF0000 gives red
// 0, green 0, blue 255.
QByteArray rtfColour(int colour) {
    return "\\red" + QByteArray::number(colour & 0xff) + "\\green" +
           QByteArray::number((colour >> 8) & 0xff) + "\\blue" +
           QByteArray::number((colour >> 16) & 0xff) + ';';
}

QColor qtColour(int colour) {
    return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

// The \pard drops the stops in force, so the new ones replace them instead of adding to them; an
// empty list just clears them. RTF measures in twentieths of a point: 72 becomes \tx1440.
QByteArray tabStops(const QList<int>& points) {
    QByteArray out = "\\pard";
    for (int p : points)
        out += "\\tx" + QByteArray::number(p * 20);
    return out + ' ';
}

} // namespace

void TMakeRTF::Clear() {
    runs_.clear();
    current_ = fsNone;
    font_ = TRtfFont();
    tabChanges_.clear();
}

// Also the index of the paragraph now being written: after "a", a line end and "b" it is 1.
int TMakeRTF::paragraphCount() const {
    return int(std::count_if(runs_.cbegin(), runs_.cend(),
                             [](const TRtfRun& r) { return r.text == kLineEnd; }));
}

void TMakeRTF::append(const QString& text, TFontStyles style) {
    if (text.isEmpty())
        return;
    // Joins text to the last run when style and font are equal. The two line-end tests keep the
    // marker a run of its own; otherwise the paragraph would be lost to the count.
    if (!runs_.isEmpty() && runs_.last().style == style && runs_.last().font == font_ &&
        runs_.last().text != kLineEnd && text != kLineEnd)
        runs_.last().text += text;
    else
        runs_.append({text, style, font_});
}

void TMakeRTF::SetFont(const QString& name, int size, int colour) {
    if (!name.isEmpty())
        font_.name = name;
    if (size != 0)
        font_.size = size;
    font_.colour = colour;
}

void TMakeRTF::SetTabs(const QList<int>& points) {
    // A second call within one paragraph replaces the first. The stops hold for the whole
    // paragraph, also for text added to it before the call.
    tabChanges_[paragraphCount()] = points;
}

void TMakeRTF::Append(const TMakeRTF& other) {
    // Must be taken before the runs are joined, as it counts this builder's paragraphs only. With
    // 3 line ends here, the other's change at paragraph 2 moves to 5. An unfinished last paragraph
    // goes on with the other's first text.
    const int offset = paragraphCount();
    for (auto it = other.tabChanges_.cbegin(); it != other.tabChanges_.cend(); ++it)
        tabChanges_[offset + it.key()] = it.value();
    runs_ += other.runs_;
    font_ = other.font_;
    current_ = fsNone;
}

QList<int> TMakeRTF::TabsOfParagraph(int n) const {
    // Finds the first change after n; the one before it is in force. With changes at 0 and 4,
    // paragraph 3 uses that of 0 and paragraph 4 its own.
    auto it = tabChanges_.upperBound(n);
    if (it == tabChanges_.cbegin())
        return {};
    return std::prev(it).value();
}

void TMakeRTF::AddText(const QString& text) {
    append(text, current_);
}

void TMakeRTF::AddStyledText(const QString& text, TFontStyles style) {
    current_ = style;
    append(text, current_);
    current_ = fsNone;
}

void TMakeRTF::AddLine(const QString& text) {
    append(text, current_);
    append(kLineEnd, fsNone);
}

void TMakeRTF::AddStyledLine(const QString& text, TFontStyles style) {
    AddStyledText(text, style);
    // The empty text adds no run, so only the line end follows.
    AddLine(QString());
}

QString TMakeRTF::PlainText() const {
    QString text;
    for (const TRtfRun& run : runs_)
        text += run.text == kLineEnd ? QStringLiteral("\n") : run.text;
    return text;
}

QByteArray TMakeRTF::Rtf() const {
    // The tables stand before the text and runs refer to them by index, so a first pass gathers
    // the fonts and colours. The base font comes first and is therefore font 0, the one \deff0 and
    // \f0 name.
    const TRtfFont base;
    QStringList fonts = {base.name};
    QList<int> colours;
    for (const TRtfRun& run : runs_) {
        if (!fonts.contains(run.font.name))
            fonts.append(run.font.name);
        if (run.font.colour != -1 && !colours.contains(run.font.colour))
            colours.append(run.font.colour);
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fswiss ";
        appendEscaped(out, fonts[i]);
        out += ";}";
    }
    out += '}';
    if (!colours.isEmpty()) {
        // The lone semicolon is entry 0, the automatic colour; that is why the runs use their list
        // index plus 1.
        out += "{\\colortbl;";
        for (int c : colours)
            out += rtfColour(c);
        out += '}';
    }
    // Sizes are in half points: 20 is the 10 points of a default TRtfFont, and has to change with
    // it. Runs in the base font rely on this line.
    out += "\\f0\\fs20 ";
    int paragraph = 0;
    // Only changes are written, since RTF carries tab stops over to the next paragraph.
    const auto startParagraph = [&] {
        if (tabChanges_.contains(paragraph))
            out += tabStops(tabChanges_.value(paragraph));
    };
    startParagraph();
    for (const TRtfRun& run : runs_) {
        if (run.text == kLineEnd) {
            // A paragraph ends as a rich edit writes it, with CR LF: the report mail turns
            // the carriage return into the line break a mail reader shows.
            out += "\\par\r\n";
            ++paragraph;
            startParagraph();
            continue;
        }
        if (run.style == fsNone && run.font == base) {
            appendEscaped(out, run.text);
            continue;
        }
        // Only what differs from the base is written; the closing brace brings the base back.
        out += '{';
        if (run.font.name != base.name)
            out += "\\f" + QByteArray::number(fonts.indexOf(run.font.name));
        if (run.font.size != base.size)
            out += "\\fs" + QByteArray::number(run.font.size * 2);
        if (run.font.colour != -1)
            out += "\\cf" + QByteArray::number(colours.indexOf(run.font.colour) + 1);
        if (run.style & fsBold)
            out += "\\b";
        if (run.style & fsItalic)
            out += "\\i";
        if (run.style & fsUnderline)
            out += "\\ul";
        // Ends the last control word. Without it a text starting with "0" after \b would read as
        // \b0, bold off.
        out += ' ';
        appendEscaped(out, run.text);
        out += '}';
    }
    out += "}\n";
    return out;
}

bool TMakeRTF::SaveToFile(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray rtf = Rtf();
    // QSaveFile replaces the target only on commit, so after a short write the old file stays.
    return file.write(rtf) == rtf.size() && file.commit();
}

void TMakeRTF::FillDocument(QTextDocument& document) const {
    document.clear();
    const TRtfFont base;
    QFont font(base.name);
    font.setPointSize(base.size);
    document.setDefaultFont(font);
    // Tab stops are given in points; the document lays out in pixels at 96 per inch.
    const auto blockFormatOf = [this](int paragraph) {
        QTextBlockFormat format;
        QList<QTextOption::Tab> tabs;
        for (int p : TabsOfParagraph(paragraph))
            tabs.append(QTextOption::Tab(p * 96.0 / 72.0, QTextOption::LeftTab));
        format.setTabPositions(tabs);
        return format;
    };
    QTextCursor cursor(&document);
    int paragraph = 0;
    // A cleared document already has its first block, which is formatted here; later blocks get
    // their format when inserted.
    cursor.setBlockFormat(blockFormatOf(paragraph));
    for (const TRtfRun& run : runs_) {
        if (run.text == kLineEnd) {
            // The index is raised first, because the format belongs to the paragraph that starts
            // here.
            cursor.insertBlock(blockFormatOf(++paragraph));
            continue;
        }
        QTextCharFormat format;
        format.setFontFamilies({run.font.name});
        format.setFontPointSize(run.font.size);
        if (run.font.colour != -1)
            format.setForeground(qtColour(run.font.colour));
        format.setFontWeight(run.style & fsBold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.style & fsItalic);
        format.setFontUnderline(run.style & fsUnderline);
        cursor.insertText(run.text, format);
    }
}

} // namespace vnt
