#include "platform/presence/Presence.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>

#include "platform/os/PrivateTemp.h"
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vnt {

namespace {
QString& folderOverride() {
    static QString folder;
    return folder;
}

// Titles hold blanks and capitals; file and socket names use a stable hash of them and of
// the desktop, so that the programs of another desktop of the same account never meet.
QString keyOf(const QString& kind, const QString& title) {
    QByteArray name = title.toUtf8();
    const QString desktop = Presence::desktopSession();
    if (!desktop.isEmpty())
        name += '\n' + desktop.toUtf8();
    return kind + "-" +
           QString::fromLatin1(
               QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(16));
}

// Empty when the user has no runtime folder of its own.
QString pathOf(const QString& kind, const QString& title) {
    const QString folder = Presence::runtimeFolder();
    return folder.isEmpty() ? QString() : folder + "/" + keyOf(kind, title);
}
} // namespace

namespace {

// True when the folder is a real folder of this user in which no other account can make or
// replace an entry: a folder below it cannot be made first by someone else.
bool isOwnUnsharedFolder(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

// The user's home folder: $HOME, else the account's entry.
QString homeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    const struct passwd* account = ::getpwuid(::geteuid());
    return account && account->pw_dir ? QFile::decodeName(account->pw_dir) : QString();
}

// The computer's name as a part of a file name: a home folder may be shared by several
// computers, and the programs of one computer must not meet those of another.
QString hostPart() {
    QString host = QSysInfo::machineHostName();
    host.replace(QLatin1Char('/'), QLatin1Char('_'));
    return host.isEmpty() || host.startsWith(QLatin1Char('.')) ? QStringLiteral("host") : host;
}

// The vennolt folder inside a runtime folder that is this user's: made private when missing.
QString presenceFolderIn(const QString& base) {
    if (base.isEmpty())
        return {};
    const QString folder = base + QStringLiteral("/vennolt");
    return ensurePrivateFolder(folder) ? folder : QString();
}

} // namespace

QString Presence::runtimeFolder() {
    QString folder = folderOverride();
    if (folder.isEmpty())
        folder = qEnvironmentVariable("VNT_RUNTIME_DIR");
    if (!folder.isEmpty()) {
        if (!QDir(folder).exists()) {
            QDir().mkpath(folder);
            ::chmod(QFile::encodeName(folder).constData(), 0700);
        }
        return folder;
    }
    // The session's runtime folder only when it is this user's own: programs that met in a
    // folder of another account could be ended, fooled or kept apart by it.
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isOwnUnsharedFolder(session))
        return presenceFolderIn(session);
    return presenceFolderIn(fallbackRuntimeBase());
}

QString Presence::fallbackRuntimeBase() {
    // The runtime folder the system keeps for the user, when the session did not name it.
    const QString system = QStringLiteral("/run/user/%1").arg(::geteuid());
    if (isOwnUnsharedFolder(system))
        return system;
    // Else a private folder in the user's home, which no other account can make first. A
    // home that others may write in gives none: then no program of this user can claim or
    // announce anything, rather than each start going its own way unseen.
    const QString home = homeFolder();
    if (!isOwnUnsharedFolder(home))
        return {};
    const QString base = home + QStringLiteral("/.vennolt-run-") + hostPart();
    return ensurePrivateFolder(base) ? base : QString();
}

void Presence::setUpRuntimeFolder() {
    if (isOwnUnsharedFolder(qEnvironmentVariable("XDG_RUNTIME_DIR")))
        return;
    const QString base = fallbackRuntimeBase();
    if (!base.isEmpty())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base));
}

void Presence::setRuntimeFolderForTests(const QString& folder) {
    folderOverride() = folder;
}

QString Presence::desktopSession() {
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!wayland.isEmpty())
        return QStringLiteral("wayland ") + wayland;
    QString display = qEnvironmentVariable("DISPLAY");
    if (!display.isEmpty()) {
        // ":0.1" is the second screen of the desktop ":0".
        const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = display.indexOf(QLatin1Char('.'), colon);
        if (colon >= 0 && dot > colon)
            display.truncate(dot);
        return QStringLiteral("x11 ") + display;
    }
    const QString session = qEnvironmentVariable("XDG_SESSION_ID");
    return session.isEmpty() ? QString() : QStringLiteral("session ") + session;
}

bool Presence::isPresent(const QString& title) {
    const QString base = pathOf("title", title);
    const QString path = base + ".lock";
    if (base.isEmpty() || !QFile::exists(path))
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
    // Without a folder of its own no claim can be checked: refused rather than granted.
    const QString base = pathOf("mutex", name);
    if (base.isEmpty() || !lock_.open(base + ".lock"))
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
    if (base.isEmpty() || !lock_.open(base + ".lock") ||
        !lock_.tryLockTable(FileLock::Mode::Exclusive)) {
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
