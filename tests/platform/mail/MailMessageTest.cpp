/*
 * Checks the pure text side of mail without a server: header encoding, body encoding, the test for
 * plain addresses and hosts, and the finished message that brings the encodings together. The
 * expected values are exact bytes, since mail servers and readers depend on them.
 */
#include "platform/mail/MailMessage.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vnt;

TEST(MailMessage, HeaderTextIsEncodedOnlyWhenItMustBe) {
    EXPECT_EQ(encodeHeaderText("Test Rapportage Vennolt"), "Test Rapportage Vennolt");
    EXPECT_EQ(encodeHeaderText("Rapportage Vennolt - groep 5\u00e9"),
              "=?UTF-8?B?" + QString("Rapportage Vennolt - groep 5\u00e9").toUtf8().toBase64() +
                  "?=");
    // A long text is cut into words of at most 75 characters; a line end never gets in.
    const QByteArray long_ = encodeHeaderText(QString(40, QChar(0x00e9)) + "\r\nBcc: x@y");
    // Forty accented letters are 80 bytes in UTF-8 and over 100 characters in base64, so at least
    // two words are needed. Since each line must begin with the encoded-word mark, the "Bcc:"
    // after the line end can't become a header of its own.
    for (const QByteArray& line : long_.split('\n')) {
        EXPECT_LE(line.trimmed().size(), 75);
        EXPECT_TRUE(line.trimmed().startsWith("=?UTF-8?B?")) << line.constData();
    }
}

// Covers the rules that change text: "=" and bytes above ASCII become codes, a blank before a line
// end becomes =20, and a dot that starts a line becomes =2E, because a line with only a dot ends
// an SMTP message. Of 80 letters, 75 plus the "=" of the soft break fill a line of 76, and 5
// follow.
TEST(MailMessage, QuotedPrintableKeepsLinesShortAndBytesExact) {
    struct {
        QByteArray in;
        QByteArray out;
    } cases[] = {
        {"<html>", "<html>"},
        {"a=b", "a=3Db"},
        {"caf\xc3\xa9", "caf=C3=A9"},
        {"eind \r\nvolgende", "eind=20\r\nvolgende"},
        {".punt\r\n.", "=2Epunt\r\n=2E"},
        {QByteArray(80, 'x'), QByteArray(75, 'x') + "=\r\n" + QByteArray(5, 'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quotedPrintable(c.in), c.out) << c.in.constData();
}

// Takes one bare address only: no display name, no list, no line end, exactly one "@" with
// something before it.
TEST(MailMessage, AddressesAndHostsAreTakenOnlyWhenPlain) {
    struct {
        const char* address;
        bool plain;
    } addresses[] = {
        {"juf@school.nl", true},
        {"j.de-vries+groep5@school.nl", true},
        {"", false},
        {"geen-apenstaart", false},
        {"a@b@c", false},
        {"juf@school.nl\r\nRCPT TO:<x@y>", false},
        {"juf@school.nl, meester@school.nl", false},
        {"Juf <juf@school.nl>", false},
        {"@school.nl", false},
    };
    for (const auto& c : addresses)
        EXPECT_EQ(isPlainMailAddress(c.address), c.plain) << c.address;
    EXPECT_TRUE(isPlainHostName("smtp.school.nl"));
    EXPECT_TRUE(isPlainHostName("127.0.0.1"));
    EXPECT_FALSE(isPlainHostName("evil.nl/path"));
    EXPECT_FALSE(isPlainHostName("user@host"));
    EXPECT_FALSE(isPlainHostName(""));
}

TEST(MailMessage, MessageHasItsHeadersAndAnHtmlBody) {
    // The zone is given, so the expected +0100 of a winter day does not depend on the machine's
    // own setting.
    const QDateTime now(QDate(2026, 12, 14), QTime(9, 30), QTimeZone("Europe/Amsterdam"));
    const QByteArray message =
        buildMailMessage({"juf@school.nl", "ouder@thuis.nl", "Test", "<html>\u00e9</html>"}, now);
    EXPECT_TRUE(message.startsWith("Date: Mon, 14 Dec 2026 09:30:00 +0100\r\n"))
        << message.constData();
    // The line end in front of a name proves that the header starts a line. The last entry checks
    // only how a line ends: with the sender's domain.
    for (const char* header :
         {"\r\nFrom: juf@school.nl\r\n", "\r\nTo: ouder@thuis.nl\r\n", "\r\nSubject: Test\r\n",
          "\r\nMIME-Version: 1.0\r\n", "\r\nContent-Type: text/html; charset=UTF-8\r\n",
          "\r\nContent-Transfer-Encoding: quoted-printable\r\n", "@school.nl>\r\n"})
        EXPECT_TRUE(message.contains(header)) << header;
    EXPECT_TRUE(message.endsWith("\r\n\r\n<html>=C3=A9</html>\r\n")) << message.constData();
}
