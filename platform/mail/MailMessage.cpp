/*
 * Builds the bytes of an HTML mail, headers first and then the body, and checks addresses and host
 * names by their characters. buildMailMessage() sends the subject through encodeHeaderText() and
 * the body through quotedPrintable(). The sender and receiver go into their headers unchecked, so
 * they must have passed isPlainMailAddress() beforehand. No state is kept between calls.
 */
#include "platform/mail/MailMessage.h"

#include <QLocale>
#include <QUuid>
#include <cstdlib>

namespace vnt {

namespace {

bool printableAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

QByteArray encodedWord(const QString& chunk) {
    return "=?UTF-8?B?" + chunk.toUtf8().toBase64() + "?=";
}

} // namespace

QByteArray encodeHeaderText(const QString& text) {
    if (printableAscii(text))
        return text.toLatin1();
    // Words of at most 75 characters: 30 UTF-8 bytes make 40 of base64; a character is
    // never split between two words.
    QByteArray out;
    QString chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString unit(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            unit += text.at(++i);
        if (unit.at(0).unicode() < 0x20)
            unit = QStringLiteral(" ");
        // Counted in UTF-8 bytes, not characters: ten euro signs of 3 bytes fill a word exactly,
        // and the eleventh would make 33, so it starts the next word. One unit is far below 30
        // bytes, so chunk is not empty when it is flushed.
        if ((chunk + unit).toUtf8().size() > 30) {
            // CRLF and a blank fold the header. A decoder drops the white space between two
            // encoded words, so the fold adds no blank to the subject.
            out += (out.isEmpty() ? "" : "\r\n ") + encodedWord(chunk);
            chunk.clear();
        }
        chunk += unit;
    }
    if (!chunk.isEmpty())
        out += (out.isEmpty() ? "" : "\r\n ") + encodedWord(chunk);
    return out;
}

QByteArray quotedPrintable(const QByteArray& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    qsizetype lineLength = 0;
    // A piece goes out whole, so an escape such as "=C3" is not cut by a soft break. The limit of
    // 75 leaves room for the "=" that ends a softly broken line.
    const auto put = [&](const QByteArray& piece) {
        if (lineLength + piece.size() > 75) {
            out += "=\r\n";
            lineLength = 0;
        }
        out += piece;
        lineLength += piece.size();
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes.at(i));
        const bool lineEnd = c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n';
        if (lineEnd) {
            out += "\r\n";
            lineLength = 0;
            ++i;
            continue;
        }
        // A blank or tab at the end of a line may be stripped on the way, so there it is written
        // as =20 or =09.
        const bool beforeLineEnd = i + 1 == bytes.size() || bytes.at(i + 1) == '\r';
        const bool plain = (c >= 33 && c <= 126 && c != '=' && c != '.') ||
                           ((c == ' ' || c == '\t') && !beforeLineEnd) ||
                           (c == '.' && lineLength > 0);
        if (plain)
            put(QByteArray(1, static_cast<char>(c)));
        else
            put(QByteArray{"="} + hex[c >> 4] + hex[c & 15]);
    }
    return out;
}

bool isPlainMailAddress(const QString& address) {
    if (address.isEmpty() || address.size() > 254 || address.count(QLatin1Char('@')) != 1)
        return false;
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at == 0 || at == address.size() - 1)
        return false;
    for (const QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F)
            return false;
        if (QStringLiteral("<>,;:\"()[]\\").contains(c))
            return false;
    }
    return true;
}

bool isPlainHostName(const QString& host) {
    if (host.isEmpty() || host.size() > 253)
        return false;
    // Brackets and colons admit a literal such as [::1]. A slash, "@" or "?" is refused, as it
    // would start another part of the URL.
    for (const QChar c : host) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                        (u >= u'0' && u <= u'9') || u == u'.' || u == u'-' || u == u'_' ||
                        u == u'[' || u == u']' || u == u':';
        if (!ok)
            return false;
    }
    return true;
}

QByteArray buildMailMessage(const MailMessage& message, const QDateTime& now) {
    // Without an "@" indexOf() gives -1, and the whole sender text becomes the domain.
    const QString domain = message.from.mid(message.from.indexOf(QLatin1Char('@')) + 1);
    const QString date =
        QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) + [&] {
            // In minutes, with the sign written apart from the digits: -12600 seconds is -210
            // minutes and becomes "-0330".
            const int offset = now.offsetFromUtc() / 60;
            return QStringLiteral("%1%2%3")
                .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
        }();
    QByteArray out;
    out += "Date: " + date.toLatin1() + "\r\n";
    out += "From: " + message.from.toLatin1() + "\r\n";
    out += "To: " + message.to.toLatin1() + "\r\n";
    out += "Subject: " + encodeHeaderText(message.subject) + "\r\n";
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
           domain.toLatin1() + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/html; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n";
    out += "\r\n";
    QByteArray body = message.htmlBody.toUtf8();
    // The order matters: CRLF pairs are folded to one LF first, or each would end up as two line
    // ends. After this every CR is followed by LF, and quotedPrintable() keeps each pair as a hard
    // break.
    body.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
    out += quotedPrintable(body);
    if (!out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}

} // namespace vnt
