#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The message the mail library hands to the server: headers and an HTML body in UTF-8,
// quoted-printable. Pure functions, so the encodings are tested without a server.
namespace vnt {

// A header text as RFC 2047 encoded words when it holds more than printable ASCII.
QByteArray encodeHeaderText(const QString& text);
// Quoted-printable with CRLF line ends kept as hard breaks and lines of at most 76.
QByteArray quotedPrintable(const QByteArray& bytes);
// One bare address (local@domain) without blanks, control characters or anything that
// could add a second address or a header.
bool isPlainMailAddress(const QString& address);
// A host name or address literal for the server's URL.
bool isPlainHostName(const QString& host);

struct MailMessage {
    QString from;
    QString to;
    QString subject;
    QString htmlBody;
};
QByteArray buildMailMessage(const MailMessage& message, const QDateTime& now);

} // namespace vnt
