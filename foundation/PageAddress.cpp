#include "foundation/PageAddress.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace vnt {

namespace {

bool isWebScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The canonical path of a file inside the program folder that is no program, or nothing.
// Pupils can write into parts of the program folder (the lists): a program placed there
// must not run by way of a page.
std::optional<QString> programFolderFile(const QString& path, const QString& programDir) {
    if (programDir.isEmpty() || path.isEmpty())
        return std::nullopt;
    const QFileInfo file(QDir(programDir), path);
    const QString real = file.canonicalFilePath();
    const QString home = QFileInfo(programDir).canonicalFilePath();
    if (!file.isFile() || home.isEmpty() || real.isEmpty() ||
        !real.startsWith(home + QLatin1Char('/')) || QFileInfo(real).isExecutable())
        return std::nullopt;
    return real;
}

} // namespace

bool MayOpenPage(const QUrl& url, const QString& programDir) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (isWebScheme(scheme))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("file"))
        return programFolderFile(url.toLocalFile(), programDir).has_value();
    return false;
}

std::optional<QUrl> PageAddress(const QString& text, const QString& programDir) {
    QString target;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        if (!line.trimmed().isEmpty()) {
            target = line.trimmed();
            break;
        }
    if (target.isEmpty())
        return std::nullopt;
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (isWebScheme(scheme)) {
        if (!url.isValid() || url.host().isEmpty())
            return std::nullopt;
        return url;
    }
    // Any other text names a file of the program folder, directly or as a file: address.
    const QString path =
        scheme == QLatin1String("file") && url.isValid() ? url.toLocalFile() : target;
    const std::optional<QString> real = programFolderFile(path, programDir);
    if (!real)
        return std::nullopt;
    return QUrl::fromLocalFile(*real);
}

} // namespace vnt
