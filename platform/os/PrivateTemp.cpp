#include "platform/os/PrivateTemp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace vnt {

namespace {

// True when path is a real folder (not a link) owned by this user with rights 0700,
// narrowing the rights first where they are wider.
bool isOwnPrivateFolder(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 07777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

QString createFolder(const QString& prefix) {
    const QString base = QDir::cleanPath(QDir::tempPath());
    const QByteArray named =
        QFile::encodeName(base + QStringLiteral("/%1-%2").arg(prefix).arg(::geteuid()));
    if ((::mkdir(named.constData(), 0700) == 0 || errno == EEXIST) && isOwnPrivateFolder(named))
        return QFile::decodeName(named);
    // Someone else holds the name: a folder of our own for this process instead.
    static QHash<QString, QString> unique;
    const QString key = base + QLatin1Char('/') + prefix;
    const QString made = unique.value(key);
    if (!made.isEmpty() && isOwnPrivateFolder(QFile::encodeName(made)))
        return made;
    QByteArray pattern = QFile::encodeName(base + QStringLiteral("/%1-XXXXXX").arg(prefix));
    if (::mkdtemp(pattern.data())) {
        unique.insert(key, QFile::decodeName(pattern));
        return unique.value(key);
    }
    return {};
}

} // namespace

bool ensurePrivateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    return (::mkdir(native.constData(), 0700) == 0 || errno == EEXIST) &&
           isOwnPrivateFolder(native);
}

QString privateFolderNamed(const QString& prefix) {
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    // Looked up on every call: a cleaner may have removed the folder since.
    return createFolder(prefix);
}

QString privateTempFolder() {
    return privateFolderNamed(QStringLiteral("vennolt"));
}

bool protectTempFile(const QString& path) {
    const QString dir = QFileInfo(path).absolutePath();
    if (QDir::cleanPath(dir) != privateTempFolder())
        return true;
    return ::chmod(QFile::encodeName(path).constData(), 0600) == 0;
}

} // namespace vnt
