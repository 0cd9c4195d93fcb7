#include "platform/presence/Presence.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include "platform/os/PrivateTemp.h"
#include <sys/stat.h>
#include <unistd.h>

namespace vnt {

namespace {
QString& folderOverride() {
    static QString folder;
    return folder;
}

// Titles hold blanks and capitals; file and socket names use a stable hash of them.
QString keyOf(const QString& kind, const QString& title) {
    return kind + "-" +
           QString::fromLatin1(
               QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

QString pathOf(const QString& kind, const QString& title) {
    return Presence::runtimeFolder() + "/" + keyOf(kind, title);
}
} // namespace

QString Presence::runtimeFolder() {
    QString folder = folderOverride();
    if (folder.isEmpty())
        folder = qEnvironmentVariable("VNT_RUNTIME_DIR");
    if (folder.isEmpty() && !qEnvironmentVariable("XDG_RUNTIME_DIR").isEmpty())
        folder = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/vennolt";
    // Without a session's runtime folder, one under the temporary folder that passes the
    // owner and mode test: a folder another user made first could end or fool the programs.
    if (folder.isEmpty()) {
        const QString base = fallbackRuntimeBase();
        if (base.isEmpty())
            return {};
        folder = base + "/vennolt";
    }
    if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    return folder;
}

QString Presence::fallbackRuntimeBase() {
    return privateFolderNamed(QStringLiteral("vennolt-runtime"));
}

void Presence::setUpRuntimeFolder() {
    if (!qEnvironmentVariable("XDG_RUNTIME_DIR").isEmpty())
        return;
    const QString base = fallbackRuntimeBase();
    if (!base.isEmpty())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
}

void Presence::setRuntimeFolderForTests(const QString& folder) {
    folderOverride() = folder;
}

bool Presence::isPresent(const QString& title) {
    const QString path = pathOf("title", title) + ".lock";
    if (!QFile::exists(path))
        return false;
    FileLock probe;
    if (!probe.open(path))
        return false;
    return probe.isTableLockedByOther(FileLock::Mode::Shared);
}

bool Presence::send(const QString& title, int code, int timeoutMs) {
    if (!isPresent(title))
        return false;
    QLocalSocket socket;
    socket.connectToServer(pathOf("title", title) + ".sock");
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray data;
    QDataStream(&data, QIODevice::WriteOnly) << qint32(code);
    socket.write(data);
    const bool written = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return written;
}

bool NamedLock::tryAcquire(const QString& name) {
    release();
    if (!lock_.open(pathOf("mutex", name) + ".lock"))
        return false;
    held_ = lock_.tryLockTable(FileLock::Mode::Exclusive);
    if (!held_)
        lock_.close();
    return held_;
}

void NamedLock::release() {
    lock_.close();
    held_ = false;
}

PresenceAnnouncement::PresenceAnnouncement(QObject* parent) : QObject(parent) {
}

PresenceAnnouncement::~PresenceAnnouncement() {
    withdraw();
}

bool PresenceAnnouncement::announce(const QString& title) {
    withdraw();
    const QString base = pathOf("title", title);
    if (!lock_.open(base + ".lock") || !lock_.tryLockTable(FileLock::Mode::Exclusive)) {
        lock_.close();
        return false;
    }
    title_ = title;
    // We hold the title, so any socket file left is from a program that ended.
    QLocalServer::removeServer(base + ".sock");
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &PresenceAnnouncement::acceptConnection);
    server_->listen(base + ".sock");
    return true;
}

void PresenceAnnouncement::withdraw() {
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    lock_.close();
    title_.clear();
}

void PresenceAnnouncement::acceptConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->bytesAvailable() >= qint64(sizeof(qint32))) {
                qint32 code = 0;
                QDataStream(socket->read(sizeof(qint32))) >> code;
                emit messageReceived(code);
            }
        });
    }
}

} // namespace vnt
