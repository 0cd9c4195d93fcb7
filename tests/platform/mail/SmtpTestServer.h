/*
 * Makes a folder, has openssl write a key and certificate into it, starts the script with those
 * paths and the login, and reads its standard output until the two ports are announced. The
 * constructor does all of this and reports no error: a step that fails leaves a port at 0, so
 * callers check running() first. Mail comes back through files in the shared folder, which
 * received() reads afresh on each call.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vnt::test {

// The throw-away SMTP server of tests/platform/mail/smtp_server.py on 127.0.0.1, with a
// certificate made for the test: STARTTLS on one port, implicit TLS on another, AUTH only
// after TLS. It stops with the object.
class SmtpTestServer {
public:
    static constexpr const char* kUser = "juf@school.test";
    static constexpr const char* kPassword = "Ge heim{99!";

    SmtpTestServer() {
        if (!dir_.isValid())
            return;
        QDir(dir_.path()).mkdir(QStringLiteral("mail"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                       "-keyout", keyFile(), "-out", certFile()});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return;
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(VNT_SOURCE_DIR "/tests/platform/mail/smtp_server.py"),
                       mailFolder(), certFile(), keyFile(), kUser, kPassword});
        if (!server_.waitForStarted(10000))
            return;
        // Each wait lasts at most 20 seconds and also fails when the script ends, so the loop
        // cannot hang. "PORTS 4025 4465" gives 4025 for STARTTLS and 4465 for implicit TLS; a
        // missing number becomes 0.
        while (server_.waitForReadyRead(20000)) {
            const QByteArray line = server_.readLine().trimmed();
            if (line.startsWith("PORTS ")) {
                const QList<QByteArray> parts = line.split(' ');
                starttlsPort_ = parts.value(1).toInt();
                implicitPort_ = parts.value(2).toInt();
                break;
            }
        }
    }
    ~SmtpTestServer() {
        if (server_.state() != QProcess::NotRunning) {
            // Closing standard input gives the script an end of file; if it still runs after 10
            // seconds it is killed.
            server_.closeWriteChannel();
            if (!server_.waitForFinished(10000)) {
                server_.kill();
                server_.waitForFinished(5000);
            }
        }
    }

    bool running() const { return starttlsPort_ > 0 && implicitPort_ > 0; }
    int starttlsPort() const { return starttlsPort_; }
    int implicitPort() const { return implicitPort_; }
    QString certFile() const { return dir_.filePath(QStringLiteral("cert.pem")); }
    QString keyFile() const { return dir_.filePath(QStringLiteral("key.pem")); }
    QString mailFolder() const { return dir_.filePath(QStringLiteral("mail")); }

    // The messages received so far, oldest first, each with its envelope lines on top.
    QList<QByteArray> received() const {
        QList<QByteArray> messages;
        // Counts from 1 up to the first number without a file: with 1.eml and 2.eml the list has
        // two messages.
        for (int n = 1;; ++n) {
            QFile file(mailFolder() + QStringLiteral("/%1.eml").arg(n));
            if (!file.open(QIODevice::ReadOnly))
                return messages;
            messages << file.readAll();
        }
    }

private:
    // Declared before server_, so it is destroyed after it and the folder outlives the process.
    QTemporaryDir dir_;
    QProcess server_;
    int starttlsPort_ = 0;
    int implicitPort_ = 0;
};

} // namespace vnt::test
