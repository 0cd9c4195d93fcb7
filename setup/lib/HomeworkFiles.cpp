/*
 * Writes info.ini once and turns each outcome, failure included, into a report line instead of an
 * exception, so the setup goes on.
 */
#include "setup/lib/HomeworkFiles.h"

#include "common/homework/presentation/StickFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vnt::setup {

QString WriteHomeworkIdentity(const QString& programFolder) {
    const QString file = programFolder + QLatin1Char('/') + homework::kInfoIniName;
    if (QFileInfo(file).isFile())
        return QStringLiteral("%1 voor de huiswerk usb-stick staat er al.")
            .arg(homework::kInfoIniName);
    // QSaveFile replaces the target only at commit(), so a failed write leaves no partial info.ini
    // for a later run to take as present.
    QSaveFile out(file);
    const QByteArray bytes = homework::OwnIdentityFile();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return QStringLiteral("%1 voor de huiswerk usb-stick kon niet worden geschreven.")
            .arg(homework::kInfoIniName);
    return QStringLiteral("%1 voor de huiswerk usb-stick geschreven.").arg(homework::kInfoIniName);
}

} // namespace vnt::setup
