/*
 * Turns RTF text into HTML lines in one forward pass, without building a tree. A cursor walks the
 * text: braces save and restore the formatting, control words change it, and other characters are
 * escaped and added to the line being built. The formatting tags come from one place that compares
 * the current format with the wanted one, so a group end and a control word are handled alike.
 * Font, colour and style tables and ignorable groups leave no output. Each \par ends a line, and
 * the caller gets the lines both as a list and joined.
 */
#include "foundation/Kesu.h"

#include "platform/text/Win1252.h"

#include <QHash>
#include <QList>

namespace vnt {

namespace {

struct Format {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool superscript = false;
    bool subscript = false;
    int unicodeSkip = 1; // fallback characters after a \u escape (\ucN)
};

// Keyed by the Windows-1252 code of a \'hh escape. A code that is not in the table is decoded and
// escaped by hexEscape instead.
const QHash<int, QString>& entities() {
    static const QHash<int, QString> table = {
        {0xE6, "&aelig;"},  {0xC6, "&AElig;"},  {0xF8, "&oslash;"}, {0xD8, "&Oslash;"},
        {0xE5, "&aring;"},  {0xC5, "&Aring;"},  {0xE9, "&eacute;"}, {0xC9, "&Eacute;"},
        {0xFC, "&uuml;"},   {0xDC, "&Uuml;"},   {0xE4, "&auml;"},   {0xC4, "&Auml;"},
        {0xEF, "&iuml;"},   {0xCF, "&Iuml;"},   {0xEB, "&euml;"},   {0xCB, "&Euml;"},
        {0xE2, "&acirc;"},  {0xC2, "&Acirc;"},  {0xEA, "&ecirc;"},  {0xCA, "&Ecirc;"},
        {0xEE, "&icirc;"},  {0xCE, "&Icirc;"},  {0xE3, "&atilde;"}, {0xC3, "&Atilde;"},
        {0xF1, "&ntilde;"}, {0xD1, "&Ntilde;"}, {0xE8, "&egrave;"}, {0xC8, "&Egrave;"},
    };
    return table;
}

QString escapeChar(QChar c) {
    switch (c.unicode()) {
    case u'<':
        return QStringLiteral("&lt;");
    case u'>':
        return QStringLiteral("&gt;");
    case u'&':
        return QStringLiteral("&amp;");
    default:
        return QString(c);
    }
}

// Holds the state of one conversion and never resets it, so each text needs its own instance. It
// keeps a reference to the text, which must outlive it.
class Converter {
public:
    explicit Converter(const QString& rtf) : rtf_(rtf) {}

    QStringList run() {
        while (pos_ < rtf_.size()) {
            const QChar c = rtf_.at(pos_);
            if (c == u'\n') {
                ++pos_;
            } else if (c == u'\r') {
                line_ += QStringLiteral("<br>");
                ++pos_;
            } else if (c == u'{') {
                stack_.append(format_);
                ++pos_;
            } else if (c == u'}') {
                // A "}" without a matching "{" finds the stack empty and changes nothing.
                if (!stack_.isEmpty())
                    changeTo(stack_.takeLast());
                ++pos_;
            } else if (c == u'\\') {
                controlWord();
            } else {
                text(c);
                ++pos_;
            }
        }
        // What follows the last \par is a line too, even when empty: "a\par b" gives "a" and "b",
        // and an empty text gives one empty line.
        lines_.append(line_);
        return lines_;
    }

private:
    void text(QChar c) {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        line_ += escapeChar(c);
    }

    // Starts with pos_ on the backslash. Each path must move pos_ past what it has used, because
    // run continues from there.
    void controlWord() {
        const qsizetype start = pos_ + 1;
        if (start >= rtf_.size()) {
            pos_ = start;
            return;
        }
        const QChar next = rtf_.at(start);
        if (next == u'\\' || next == u'{' || next == u'}') {
            text(next);
            pos_ = start + 1;
            return;
        }
        if (next == u'\'') {
            hexEscape(start + 1);
            return;
        }
        if (next == u'*') {
            // An ignorable destination: the reader may skip the whole group.
            pos_ = start + 1;
            skipGroup();
            return;
        }
        if (!next.isLetter()) {
            if (next == u'~')
                line_ += QStringLiteral("&nbsp;");
            pos_ = start + 1;
            return;
        }
        qsizetype i = start;
        while (i < rtf_.size() && rtf_.at(i).isLetter() && rtf_.at(i).unicode() < 128)
            ++i;
        const QString word = rtf_.mid(start, i - start).toUpper();
        const qsizetype paramStart = i;
        if (i < rtf_.size() && rtf_.at(i) == u'-')
            ++i;
        while (i < rtf_.size() && rtf_.at(i).isDigit())
            ++i;
        // toInt fails on an empty parameter, which is how "\b" (switch on) is told from "\b0"
        // (switch off).
        bool hasParam = false;
        const int param = rtf_.mid(paramStart, i - paramStart).toInt(&hasParam);
        // One space after a control word belongs to the word, so "\b x" adds "x" without a space;
        // a second space would be text.
        if (i < rtf_.size() && rtf_.at(i) == u' ')
            ++i;
        pos_ = i;
        apply(word, hasParam, param);
    }

    void apply(const QString& word, bool hasParam, int param) {
        const bool on = !hasParam || param != 0;
        Format wanted = format_;
        if (word == u"PAR") {
            lines_.append(line_);
            line_.clear();
            return;
        }
        if (word == u"B")
            wanted.bold = on;
        else if (word == u"I")
            wanted.italic = on;
        else if (word == u"UL")
            wanted.underline = on;
        else if (word == u"ULNONE")
            wanted.underline = false;
        else if (word == u"UP")
            wanted.superscript = on;
        else if (word == u"DN")
            wanted.subscript = on;
        else if (word == u"PLAIN")
            wanted = Format{};
        else if (word == u"FONTTBL" || word == u"COLORTBL" || word == u"STYLESHEET")
            skipGroup();
        else if (word == u"UC" && hasParam)
            format_.unicodeSkip = qMax(param, 0);
        else if (word == u"U" && hasParam)
            unicodeChar(param);
        wanted.unicodeSkip = format_.unicodeSkip;
        changeTo(wanted);
    }

    void hexEscape(qsizetype at) {
        bool ok = false;
        const int code = rtf_.mid(at, 2).toInt(&ok, 16);
        // With unreadable or cut-off digits, reading goes on right after the quote, so what stands
        // there becomes ordinary text.
        if (!ok || at + 2 > rtf_.size()) {
            pos_ = at;
            return;
        }
        pos_ = at + 2;
        // A whole \'hh escape counts as one fallback character.
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (code < 0x20) {
            // Control codes mark the report's table cells and rows; the mailer turns them
            // into table tags.
            line_ += QStringLiteral("[$%1]").arg(code, 2, 16, QLatin1Char('0')).toUpper();
        } else if (const auto it = entities().constFind(code); it != entities().cend()) {
            line_ += *it;
        } else {
            const QString decoded = decodeWin1252(QByteArray(1, char(code)));
            for (QChar c : decoded)
                line_ += escapeChar(c);
        }
    }

    void unicodeChar(int code) {
        if (code < 0)
            code += 65536;
        line_ += escapeChar(QChar(char16_t(code)));
        pendingSkip_ = format_.unicodeSkip;
    }

    // Skips to the "}" that closes the current group; that brace is handled as usual.
    void skipGroup() {
        int depth = 0;
        while (pos_ < rtf_.size()) {
            const QChar c = rtf_.at(pos_);
            if (c == u'\\') {
                // An escaped brace must not change the depth, so the backslash and the character
                // behind it are passed together. At the end of the text this can put pos_ beyond
                // the size, which the "<" tests of the loops allow for.
                pos_ += 2;
                continue;
            }
            if (c == u'{') {
                ++depth;
            } else if (c == u'}') {
                if (depth == 0)
                    return;
                --depth;
            }
            ++pos_;
        }
    }

    // Closes what is open and no longer wanted, then opens what is wanted and not open.
    void changeTo(const Format& wanted) {
        struct Flag {
            bool Format::*member;
            const char* tag;
        };
        static const Flag order[] = {{&Format::bold, "B"},
                                     {&Format::underline, "U"},
                                     {&Format::italic, "I"},
                                     {&Format::superscript, "SUP"},
                                     {&Format::subscript, "SUB"}};
        for (const Flag& f : order)
            if (format_.*f.member && !(wanted.*f.member))
                line_ += QStringLiteral("</%1>").arg(QLatin1String(f.tag));
        for (const Flag& f : order)
            if (!(format_.*f.member) && wanted.*f.member)
                line_ += QStringLiteral("<%1>").arg(QLatin1String(f.tag));
        format_ = wanted;
    }

    const QString& rtf_;
    qsizetype pos_ = 0;
    Format format_;
    QList<Format> stack_;
    QString line_;
    QStringList lines_;
    // Fallback characters still to be dropped; unicodeChar sets it, text and hexEscape count it
    // down.
    int pendingSkip_ = 0;
};

} // namespace

QString RtfToHtml(const QString& rtf, QStringList& lines) {
    lines = Converter(rtf).run();
    return lines.join(QLatin1Char('\n'));
}

} // namespace vnt
