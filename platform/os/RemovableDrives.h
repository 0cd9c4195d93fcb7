#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vnt {

// A drive a homework stick can be on: its volume label and the folder it is mounted on.
struct RemovableDrive {
    QString label;
    QString mountFolder;

    bool operator==(const RemovableDrive&) const = default;
};

// What the system tells of one mounted volume, enough to decide whether it may hold a
// homework stick.
struct MountFacts {
    QString rootPath;       // where it is mounted
    QString device;         // "/dev/sdb1"; empty for a volume without a block device
    bool ready = false;     // mounted and readable
    bool readOnly = true;   // mounted read-only
    bool removable = false; // the disk says it is removable
    bool usb = false;       // the disk hangs on a USB bus
};

// A volume may hold a stick when it is ready, writable, on a removable or USB disk and not
// one of the system's own mounts.
bool IsStickCandidate(const MountFacts& facts);
// The mounts that belong to the system itself: the root and the folders the system runs on.
bool IsSystemMount(const QString& rootPath);

// Lists the drives a homework stick can be on, in a stable order (by mount folder).
class RemovableDrives {
public:
    virtual ~RemovableDrives() = default;
    virtual QList<RemovableDrive> list() const = 0;
};

// The mounted volumes of this computer that pass IsStickCandidate; the label is the
// volume's name, or its mount folder's name when it has none.
class SystemRemovableDrives final : public RemovableDrives {
public:
    QList<RemovableDrive> list() const override;
};

// Plain folders that stand in for mounted sticks (tests, screenshots): each existing
// folder is a drive labelled with its folder name.
class FolderDrives final : public RemovableDrives {
public:
    explicit FolderDrives(QStringList folders) : folders_(std::move(folders)) {}
    QList<RemovableDrive> list() const override;

private:
    QStringList folders_;
};

// Never null: the installed list, or the system's own drives.
RemovableDrives& removableDrives();
// Installs a list (not owned); nullptr returns to the system's drives.
void setRemovableDrives(RemovableDrives* drives);

} // namespace vnt
