/*
 * Sends real mail through the loaded mail library to a local SMTP test server. Each attempt writes
 * a mail.ini, hands its path to the library, and then checks the result code, the reason text and
 * what the server took in. The server, library and folder are fresh for each test, so the list of
 * received messages starts empty.
 */
#include "SmtpTestServer.h"
#include "platform/mail/MailSettings.h"
#include "platform/os/MailLibrary.h"
#include "tests/support/OtherAccount.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vnt;

namespace {

// Gives back the body as it was before quoted-printable encoding. Two blank lines are skipped: the
// first ends the notes the server puts in front (RCPT, FROM, AUTH, TLS), the second ends the mail
// headers. Soft line breaks go first, so that the "=" of such a break is not taken for the start
// of a byte code; then "=C3=A9" becomes the two bytes C3 and A9.
QByteArray decodedBody(const QByteArray& message) {
    QByteArray body = message.mid(message.indexOf("\r\n\r\n", message.indexOf("\r\n\r\n") + 4) + 4);
    body.replace("=\r\n", "");
    QByteArray out;
    for (qsizetype i = 0; i < body.size(); ++i) {
        // An "=" without two characters after it is copied as it stands. Otherwise the step of 2
        // and the loop's own step together pass all three characters.
        if (body.at(i) == '=' && i + 2 < body.size()) {
            out += char(body.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += body.at(i);
        }
    }
    return out;
}

class MailIt : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so no test calls into a library
    // that did not load.
    void SetUp() override {
        ASSERT_TRUE(server_.running()) << "the SMTP test server did not start";
        int code = 0;
        QString detail;
        ASSERT_TRUE(library_.load(VNT_MAILIT_PATH, &code, &detail)) << detail.toStdString();
    }

    // mail.ini for the test server; port 0 takes the STARTTLS port.
    QString mailIni(int port = 0, const QString& password = SmtpTestServer::kPassword,
                    bool withCa = true, bool implicitTls = false) {
        // Each call writes the same path again, so the settings hold only until the next call;
        // send before making the next ini.
        MailAccount account;
        account.host = QStringLiteral("127.0.0.1");
        account.port = QString::number(port ? port : server_.starttlsPort());
        account.userName = SmtpTestServer::kUser;
        account.verificatie = true;
        account.password = password;
        account.implicitTls = implicitTls;
        // Without this file the server's certificate can't be traced to a known authority, and the
        // send has to fail.
        if (withCa)
            account.caFile = server_.certFile();
        const QString path = dir_.filePath(QStringLiteral("mail.ini"));
        // EXPECT and not ASSERT, since a function that returns a value can't use ASSERT.
        EXPECT_TRUE(writeMailSettings(path, account));
        return path;
    }

    // Returns the library's code, 0 for success. The same text serves for both recipient
    // arguments.
    int send(const QString& ini, const QString& recipient, QString* reason) {
        return library_.send(QStringLiteral("Rapportage Vennolt - groep 5\u00e9"),
                             QStringLiteral("<html><b>Pi\u00ebt</b> 12 sommen</html>"), recipient,
                             recipient, 0, ini, reason);
    }

    using SmtpTestServer = test::SmtpTestServer;
    SmtpTestServer server_;
    MailLibrary library_;
    QTemporaryDir dir_;
};

} // namespace

TEST_F(MailIt, SendsOverStartTlsAndOverImplicitTlsWithAuthentication) {
    QString reason;
    ASSERT_EQ(send(mailIni(), "ouder@thuis.test", &reason), 0) << reason.toStdString();
    // The implicit port speaks TLS from the first byte; the call before it starts in clear and
    // switches with STARTTLS.
    ASSERT_EQ(send(mailIni(server_.implicitPort(), SmtpTestServer::kPassword, true, true),
                   "meester@school.test", &reason),
              0)
        << reason.toStdString();

    const QList<QByteArray> received = server_.received();
    ASSERT_EQ(received.size(), 2);
    EXPECT_TRUE(received[0].startsWith("RCPT ouder@thuis.test\r\nFROM juf@school.test\r\n"
                                       "AUTH True\r\nTLS True\r\n"))
        << received[0].constData();
    EXPECT_TRUE(received[1].startsWith("RCPT meester@school.test\r\n")) << received[1].constData();
    // The accented letter forces the whole subject into one encoded word, so the expected header
    // is built from its UTF-8 bytes in base64.
    const QByteArray subject = "Subject: =?UTF-8?B?" +
                               QString("Rapportage Vennolt - groep 5\u00e9").toUtf8().toBase64() +
                               "?=";
    for (const QByteArray& message : received) {
        EXPECT_TRUE(message.contains(subject)) << message.constData();
        EXPECT_EQ(decodedBody(message),
                  QString("<html><b>Pi\u00ebt</b> 12 sommen</html>\r\n").toUtf8());
        EXPECT_FALSE(message.contains(SmtpTestServer::kPassword));
    }
}

TEST_F(MailIt, FailuresAreReportedWithTheirReasonAndNeverThePassword) {
    QTcpServer closed; // a port that surely has no server behind it
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Has to be read before close(), after which serverPort() gives 0. That 0 would make mailIni
    // take the working STARTTLS port.
    const int deadPort = closed.serverPort();
    closed.close();

    const QString good = SmtpTestServer::kPassword;
    // Port 0 stands for the STARTTLS port, as in mailIni. In the case with a line break in the
    // recipient, the reason quotes the address with its angle brackets as &lt; and &gt;, but with
    // the line break unchanged.
    struct {
        const char* what;
        int port;
        QString password;
        bool withCa;
        QString recipient;
        QString reason; // in Dutch for the teacher, the library's English in the log
    } cases[] = {
        {"wrong password", 0, "verkeerd-" + good, true, "ouder@thuis.test", "inloggen geweigerd"},
        {"server down", deadPort, good, true, "ouder@thuis.test", "mailserver niet bereikbaar"},
        {"refused recipient", 0, good, true, "weiger@thuis.test",
         "mailserver weigert het bericht (550)"},
        {"recipient with a second command", 0, good, true, "a@b.test\r\nRCPT TO:<c@d.test>",
         "ongeldig e-mailadres \"a@b.test\r\nRCPT TO:&lt;c@d.test&gt;\""},
        {"certificate of no known authority", 0, good, false, "ouder@thuis.test",
         "certificaat niet vertrouwd"},
    };
    for (const auto& c : cases) {
        QString reason;
        QElapsedTimer clock;
        clock.start();
        EXPECT_NE(send(mailIni(c.port, c.password, c.withCa), c.recipient, &reason), 0) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
        EXPECT_FALSE(reason.contains("Ge heim")) << c.what << reason.toStdString();
        // A limit in milliseconds: a dead port or a refusal must end in an answer within 15
        // seconds, not in a long wait.
        EXPECT_LT(clock.elapsed(), 15000) << c.what;
    }
    // Covers all cases together: not even the refused recipient may leave a message at the server.
    EXPECT_TRUE(server_.received().isEmpty());
}

// The post office runs as a pupil's account: a mail account it may not read is the reason
// it gives, not a server that is missing.
TEST_F(MailIt, AnAccountThatMayNotReadTheMailSettingsSaysSo) {
    // Written before the switch of account, so the file belongs to the account that runs the test.
    const QString ini = mailIni();
    // Puts code and reason in one string, so both branches below compare with the same expected
    // text.
    const auto attempt = [&]() -> std::string {
        QString reason;
        const int result = send(ini, "ouder@thuis.test", &reason);
        return std::to_string(result) + " " + reason.toStdString();
    };
    const std::string expected =
        "1 deze gebruiker mag de e-mailinstellingen \"" + ini.toStdString() + "\" niet lezen";
    if (test::canActAsOtherAccount()) {
        EXPECT_EQ(test::asOtherAccount(attempt), expected);
    } else {
        // Where switching accounts is not possible, the owner's own rights are taken away instead.
        // Root would still be able to read the file, so this way works only for an ordinary
        // account.
        ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0), 0);
        EXPECT_EQ(attempt(), expected);
    }
    EXPECT_TRUE(server_.received().isEmpty());
}
