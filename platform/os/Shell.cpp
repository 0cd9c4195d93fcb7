/*
 * Hands programs and documents over to the desktop, reporting only whether the hand-over worked.
 */
#include "platform/os/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace vnt {

bool startProgram(const QString& program, const QString& parameters, const QString& folder) {
    return QProcess::startDetached(program, QProcess::splitCommand(parameters), folder);
}

bool openWithDesktop(const QString& fileOrUrl) {
    // An absolute path becomes a file URL even without such a file.
    const QUrl url = QUrl::fromUserInput(fileOrUrl, QString(), QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace vnt
