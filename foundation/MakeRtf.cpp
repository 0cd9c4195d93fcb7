#include "foundation/MakeRtf.h"

#include "platform/text/Win1252.h"

#include <QFile>
#include <QFont>
#include <QSaveFile>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace vnt {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

void appendEscaped(QByteArray& out, const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\n' || u == u'\r') {
            // Line ends are runs of their own; a stray one inside a text becomes a blank.
            out += ' ';
        } else if (u < 128) {
            out += char(u);
        } else {
            const QByteArray encoded = encodeWin1252(QString(c));
            if (encoded != "?") {
                out += "\\'" + QByteArray::number(uchar(encoded.at(0)), 16).rightJustified(2, '0');
            } else {
                // Outside the code page: a Unicode escape with "?" for older readers.
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
    }
}

} // namespace

void TMakeRTF::Clear() {
    runs_.clear();
    current_ = fsNone;
}

void TMakeRTF::append(const QString& text, TFontStyles style) {
    if (text.isEmpty())
        return;
    if (!runs_.isEmpty() && runs_.last().style == style && runs_.last().text != kLineEnd &&
        text != kLineEnd)
        runs_.last().text += text;
    else
        runs_.append({text, style});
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
    AddLine(QString());
}

QString TMakeRTF::PlainText() const {
    QString text;
    for (const TRtfRun& run : runs_)
        text += run.text == kLineEnd ? QStringLiteral("\n") : run.text;
    return text;
}

QByteArray TMakeRTF::Rtf() const {
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                     "\\f0\\fs20 ";
    for (const TRtfRun& run : runs_) {
        if (run.text == kLineEnd) {
            out += "\\par\n";
            continue;
        }
        if (run.style == fsNone) {
            appendEscaped(out, run.text);
            continue;
        }
        out += '{';
        if (run.style & fsBold)
            out += "\\b";
        if (run.style & fsItalic)
            out += "\\i";
        if (run.style & fsUnderline)
            out += "\\ul";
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
    return file.write(rtf) == rtf.size() && file.commit();
}

void TMakeRTF::FillDocument(QTextDocument& document) const {
    document.clear();
    QFont font(QString::fromLatin1("Arial"));
    font.setPointSize(10);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    for (const TRtfRun& run : runs_) {
        if (run.text == kLineEnd) {
            cursor.insertBlock();
            continue;
        }
        QTextCharFormat format;
        format.setFontWeight(run.style & fsBold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.style & fsItalic);
        format.setFontUnderline(run.style & fsUnderline);
        cursor.insertText(run.text, format);
    }
}

} // namespace vnt
