#include "pupil/presentation/DesktopPage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUuid>
#include <QtDebug>

namespace vnt::pupil {

namespace {
constexpr int kLookMs = 50;

// A file the opener's shell writes its status to; it outlives the call when the opener
// is still running, so the shell takes it away itself a little after writing it.
QString statusFilePath() {
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("vnt-opener-") +
                  QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// The opener runs detached, so a browser it keeps running survives the pupil program; a
// small shell around it writes the exit status (moved into place whole) for the program
// to read. The address and the file are arguments, never shell text.
const QString kWrapper = QStringLiteral(
    "\"$0\" \"$1\"; echo $? > \"$2.part\" && mv \"$2.part\" \"$2\"; sleep 30; rm -f \"$2\"");
} // namespace

bool OpenPageWithDesktop(const QUrl& address, const DesktopOpener& opener) {
    if (!address.isValid() || opener.program.isEmpty())
        return false;
    const QString status = statusFilePath();
    const QString page = address.toString(QUrl::FullyEncoded);
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"),
                                 {QStringLiteral("-c"), kWrapper, opener.program, page, status})) {
        qWarning().noquote() << "page opener" << opener.program << "could not be started";
        return false;
    }
    const QDeadlineTimer deadline(opener.waitMs);
    while (!QFile::exists(status)) {
        if (deadline.hasExpired())
            return true; // still running: the program it started shows the page
        if (opener.pause)
            opener.pause(kLookMs);
        else
            QThread::msleep(kLookMs);
    }
    QFile file(status);
    const bool read = file.open(QIODevice::ReadOnly);
    const QByteArray code = read ? file.readAll().trimmed() : QByteArray();
    file.close();
    QFile::remove(status);
    if (code == "0")
        return true;
    qWarning().noquote() << "page opener" << opener.program << "ended with status"
                         << QString::fromLatin1(code) << "for" << page;
    return false;
}

} // namespace vnt::pupil
