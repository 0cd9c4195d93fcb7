/*
 * Walks the mounted volumes and judges each in two steps: factsOf() gathers what Qt and sysfs tell
 * of it, then IsStickCandidate() decides from those facts alone. removableDrives() prefers the
 * object given to setRemovableDrives() and falls back to one system object shared by the process.
 * The installed object is held by a bare pointer, so it must stay alive until it is replaced or
 * taken out with nullptr.
 */
#include "platform/os/RemovableDrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace vnt {

namespace {

RemovableDrives* installed = nullptr;

// A file that cannot be opened gives an empty string, so a disk without a readable "removable"
// entry counts as not removable.
QString readSysfsLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readLine(64)).trimmed();
}

// The sysfs folder of the whole disk a block device belongs to: the partition's parent
// folder, or the disk's own folder when the device is the disk itself.
QString diskFolderOf(const QString& device) {
    const QString name = QFileInfo(device).fileName();
    if (name.isEmpty())
        return {};
    // The entry in /sys/class/block is a link into the device tree. For sdb1 it resolves to a path
    // ending in /block/sdb/sdb1, which holds a "partition" file, so the parent ending in
    // /block/sdb is the disk.
    const QString entry = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (entry.isEmpty())
        return {};
    if (QFileInfo::exists(entry + QStringLiteral("/partition")))
        return QFileInfo(entry).path();
    return entry;
}

MountFacts factsOf(const QStorageInfo& volume) {
    MountFacts facts;
    facts.rootPath = volume.rootPath();
    facts.ready = volume.isValid() && volume.isReady();
    facts.readOnly = volume.isReadOnly();
    const QString device = QString::fromLocal8Bit(volume.device());
    // A volume whose source is no /dev/ path, such as a tmpfs, keeps an empty device and is turned
    // down by IsStickCandidate().
    if (device.startsWith(QLatin1String("/dev/"))) {
        facts.device = device;
        const QString disk = diskFolderOf(QFileInfo(device).canonicalFilePath().isEmpty()
                                              ? device
                                              : QFileInfo(device).canonicalFilePath());
        if (!disk.isEmpty()) {
            facts.removable =
                readSysfsLine(disk + QStringLiteral("/removable")) == QLatin1String("1");
            // The resolved sysfs path names the buses on the way to the disk, so this also finds
            // USB disks that do not report themselves as removable.
            facts.usb = disk.contains(QLatin1String("/usb"));
        }
    }
    return facts;
}

} // namespace

bool IsSystemMount(const QString& rootPath) {
    static const QStringList systemFolders = {
        QStringLiteral("/"),     QStringLiteral("/boot"), QStringLiteral("/usr"),
        QStringLiteral("/var"),  QStringLiteral("/home"), QStringLiteral("/opt"),
        QStringLiteral("/srv"),  QStringLiteral("/tmp"),  QStringLiteral("/etc"),
        QStringLiteral("/root"), QStringLiteral("/proc"), QStringLiteral("/sys"),
        QStringLiteral("/dev"),  QStringLiteral("/run"),  QStringLiteral("/snap")};
    const QString path = QDir::cleanPath(rootPath);
    // The added slash keeps a sibling such as /usrdata from counting as below /usr. /home/x is a
    // system mount; /run/media/x/STICK and /media/STICK are not, and "/" matches only itself.
    for (const QString& folder : systemFolders) {
        if (path == folder)
            return true;
        // Below a system folder, except the places where desktops mount sticks.
        if (folder != QLatin1String("/") && path.startsWith(folder + QLatin1Char('/')) &&
            !path.startsWith(QLatin1String("/run/media/")))
            return true;
    }
    return false;
}

bool IsStickCandidate(const MountFacts& facts) {
    return facts.ready && !facts.readOnly && !facts.device.isEmpty() &&
           (facts.removable || facts.usb) && !IsSystemMount(facts.rootPath);
}

QList<RemovableDrive> SystemRemovableDrives::list() const {
    QList<RemovableDrive> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const MountFacts facts = factsOf(volume);
        if (!IsStickCandidate(facts))
            continue;
        QString label = volume.name();
        if (label.isEmpty())
            label = QFileInfo(facts.rootPath).fileName();
        drives.append({label, facts.rootPath});
    }
    std::sort(drives.begin(), drives.end(), [](const RemovableDrive& a, const RemovableDrive& b) {
        return a.mountFolder < b.mountFolder;
    });
    return drives;
}

QList<RemovableDrive> FolderDrives::list() const {
    QList<RemovableDrive> drives;
    for (const QString& folder : folders_) {
        const QFileInfo info(folder);
        if (info.isDir())
            drives.append({info.fileName(), QDir::cleanPath(info.absoluteFilePath())});
    }
    return drives;
}

RemovableDrives& removableDrives() {
    static SystemRemovableDrives system;
    return installed ? *installed : system;
}

void setRemovableDrives(RemovableDrives* drives) {
    installed = drives;
}

} // namespace vnt
