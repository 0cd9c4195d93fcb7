/*
 * Turns the text of a list into the address of a page that may be shown. PageUrl takes the first
 * line with content, reads it as a web address, a file address or a path under the program folder,
 * and passes the result through MayShowUrl. For files that check rests on insideFolder.
 */
#include "plugins/lists/core/PageAddress.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace vnt::lists {

namespace {
bool insideFolder(const QString& path, const QString& programDir) {
    if (programDir.isEmpty())
        return false;
    const QFileInfo file(QDir(programDir), path);
    // The canonical path has links and ".." resolved, so a file is judged by where it really lies;
    // it is empty when the file does not exist.
    const QString real = file.canonicalFilePath();
    const QString home = QFileInfo(programDir).canonicalFilePath();
    // The added slash keeps a neighbour such as "/app/lists2/a.html" from matching the folder
    // "/app/lists".
    return file.isFile() && !home.isEmpty() && !real.isEmpty() &&
           real.startsWith(home + QLatin1Char('/'));
}
} // namespace

bool MayShowUrl(const QUrl& url, const QString& programDir) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("file"))
        return insideFolder(url.toLocalFile(), programDir);
    return false;
}

QUrl PageUrl(const QString& listText, const QString& programDir) {
    QString address;
    for (const QString& line : listText.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        if (!line.trimmed().isEmpty()) {
            address = line.trimmed();
            break;
        }
    if (address.isEmpty())
        return {};
    const QUrl given(address, QUrl::StrictMode);
    const QString scheme = given.scheme().toLower();
    QUrl url;
    // A path without a scheme may still be absolute, in which case programDir is ignored in
    // building it; the MayShowUrl check at the end is what holds it to the folder.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("file"))
        url = given;
    else if (scheme.isEmpty())
        url = QUrl::fromLocalFile(QFileInfo(QDir(programDir), address).absoluteFilePath());
    else
        return {};
    return MayShowUrl(url, programDir) ? url : QUrl();
}

QString PageRefusedText(const QString& address) {
    return QStringLiteral("Deze pagina kan niet worden getoond: ") + address.trimmed();
}

} // namespace vnt::lists
