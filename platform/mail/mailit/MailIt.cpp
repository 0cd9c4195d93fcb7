// The mail library: sends one message with the account of mail.ini through libcurl.
// The password goes to the server only over TLS; certificates and host names are always
// checked. A slow server is waited for, reply by reply (a minute each), so a message it
// takes is reported as taken. The reason of a failure is said in
// Dutch for the teacher; the library's own words go to the log.
#include "platform/mail/MailMessage.h"
#include "platform/mail/MailSettings.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QString>
#include <cstring>
#include <curl/curl.h>
#include <string>

namespace {

thread_local std::string lastError;

// The connection counts as made once the server has greeted, answered EHLO, STARTTLS and
// the login: a slow server needs several replies' time for that.
constexpr long kConnectSeconds = 60;
// How long one reply of the server may take; the last one, after the message, can be slow
// on a busy server, and cutting it short would report as failed a message the server took.
constexpr long kReplySeconds = 60;
constexpr long kTotalSeconds = 600;

int failWith(const QString& why) {
    lastError = why.toStdString();
    return 1;
}

struct Upload {
    QByteArray data;
    qsizetype sent = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const size_t room = size * count;
    const size_t left = static_cast<size_t>(upload->data.size() - upload->sent);
    const size_t n = left < room ? left : room;
    std::memcpy(buffer, upload->data.constData() + upload->sent, n);
    upload->sent += static_cast<qsizetype>(n);
    return n;
}

// What a teacher reads of a failed send; curl's own text goes to the log.
QString dutchReason(CURLcode result, long serverCode) {
    if (result != CURLE_LOGIN_DENIED && serverCode >= 400)
        return QStringLiteral("mailserver weigert het bericht (%1)").arg(serverCode);
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("mailserver niet bereikbaar");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("mailserver geeft geen antwoord");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return QStringLiteral("certificaat niet vertrouwd");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("inloggen geweigerd");
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("geen beveiligde verbinding");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return QStringLiteral("verbinding verbroken");
    default:
        return QStringLiteral("mailserver weigert het bericht");
    }
}

QString withoutSecret(QString text, const QString& secret) {
    if (!secret.isEmpty())
        text.replace(secret, QStringLiteral("***"));
    return text;
}

int send(const char* subject, const char* body, const char* recipient, const char* recipient2,
         const char* mailIniPath) {
    if (!subject || !body || !recipient || !mailIniPath)
        return failWith(QStringLiteral("onvolledige opdracht"));
    QString unreadable;
    const vnt::MailAccount account =
        vnt::readMailSettings(QString::fromUtf8(mailIniPath), &unreadable);
    if (!unreadable.isEmpty())
        return failWith(unreadable);
    if (account.host.isEmpty())
        return failWith(QStringLiteral("geen mailserver ingesteld"));
    if (!vnt::isPlainHostName(account.host))
        return failWith(QStringLiteral("ongeldige naam van de mailserver"));
    const QString from = account.userName.trimmed();
    if (!vnt::isPlainMailAddress(from))
        return failWith(QStringLiteral("de gebruikersnaam is geen e-mailadres"));
    const QString to = QString::fromUtf8(recipient).trimmed();
    if (!vnt::isPlainMailAddress(to))
        return failWith(QStringLiteral("ongeldig e-mailadres \"%1\"").arg(to.toHtmlEscaped()));
    QString second = recipient2 ? QString::fromUtf8(recipient2).trimmed() : QString();
    if (!second.isEmpty() && !vnt::isPlainMailAddress(second))
        return failWith(QStringLiteral("ongeldig e-mailadres \"%1\"").arg(second.toHtmlEscaped()));
    if (second.compare(to, Qt::CaseInsensitive) == 0)
        second.clear();

    CURL* curl = curl_easy_init();
    if (!curl)
        return failWith(QStringLiteral("libcurl kan niet starten"));
    const int port = account.portNumber();
    const QByteArray url = (account.usesImplicitTls() ? "smtps://" : "smtp://") +
                           account.host.toUtf8() + ":" + QByteArray::number(port);
    const QByteArray fromBytes = "<" + from.toUtf8() + ">";
    const QByteArray toBytes = "<" + to.toUtf8() + ">";
    const QByteArray secondBytes = "<" + second.toUtf8() + ">";
    curl_slist* recipients = curl_slist_append(nullptr, toBytes.constData());
    if (!second.isEmpty())
        recipients = curl_slist_append(recipients, secondBytes.constData());

    Upload upload;
    upload.data =
        vnt::buildMailMessage({from, to, QString::fromUtf8(subject), QString::fromUtf8(body)},
                              QDateTime::currentDateTime());

    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray user = account.userName.toUtf8();
    const QByteArray password = account.password.toUtf8();
    const QByteArray caFile = QFile::encodeName(account.caFile);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, kReplySeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalSeconds);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!account.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    // TLS whenever the server offers it, and without exception when a password is sent.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     account.verificatie ? static_cast<long>(CURLUSESSL_ALL)
                                         : static_cast<long>(CURLUSESSL_TRY));
    if (account.verificatie) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, fromBytes.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    const CURLcode result = curl_easy_perform(curl);
    long serverCode = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &serverCode);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (result == CURLE_OK) {
        lastError.clear();
        return 0;
    }
    QString detail = QString::fromUtf8(curl_easy_strerror(result));
    if (errorBuffer[0])
        detail += QStringLiteral(": ") + QString::fromUtf8(errorBuffer);
    qWarning().noquote() << "mail to" << to << "via" << account.host
                         << "failed:" << withoutSecret(detail, account.password);
    return failWith(dutchReason(result, serverCode));
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
_MailThis(const char* subject, const char* body, const char* recipient, const char* recipient2,
          int /*flags*/, const char* mailIniPath) {
    try {
        return send(subject, body, recipient, recipient2, mailIniPath);
    } catch (...) {
        return failWith(QStringLiteral("onverwachte fout"));
    }
}

extern "C" __attribute__((visibility("default"))) const char* _MailLastError() {
    return lastError.c_str();
}
