// Which mounted volumes may hold a homework stick, and folders standing in for sticks.
#include "platform/os/RemovableDrives.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

TEST(RemovableDrivesTest, AStickIsAReadyWritableRemovableOrUsbDiskOutsideTheSystem) {
    struct Case {
        MountFacts facts;
        bool candidate;
    };
    // After the folder and the device come ready and read-only, then the removable and USB marks.
    // One of those two is enough, as the first two rows show, each with a different one set.
    const Case cases[] = {
        {{"/media/juf/STICK", "/dev/sdb1", true, false, true, false}, true},
        {{"/run/media/juf/STICK", "/dev/sdc1", true, false, false, true}, true},
        {{"/mnt/usb", "/dev/sdb", true, false, false, true}, true},
        {{"/media/juf/STICK", "/dev/sdb1", true, true, true, true}, false},   // read-only
        {{"/media/juf/STICK", "/dev/sdb1", false, false, true, true}, false}, // not ready
        {{"/media/juf/DATA", "/dev/sda3", true, false, false, false}, false}, // fixed disk
        {{"/media/juf/NET", "", true, false, true, true}, false},             // no device
        {{"/", "/dev/sdb1", true, false, true, true}, false},                 // the system's
        {{"/boot/efi", "/dev/sdb1", true, false, true, true}, false},
        {{"/home", "/dev/sdb2", true, false, true, true}, false},
        {{"/run/user/1000", "/dev/sdb1", true, false, true, true}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsStickCandidate(c.facts), c.candidate) << c.facts.rootPath.toStdString();
}

TEST(RemovableDrivesTest, FoldersStandInForSticksAndTheSystemListIsInstalledBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("STICK"));
    // The second folder, "weg", is never made, so the list expected below holds STICK alone, named
    // after its folder.
    FolderDrives folders({dir.filePath("STICK"), dir.filePath("weg")});
    // A pointer to a local object is installed, so it has to be replaced before this test returns.
    setRemovableDrives(&folders);
    EXPECT_EQ(removableDrives().list(), QList<RemovableDrive>({{"STICK", dir.filePath("STICK")}}));
    setRemovableDrives(nullptr);
    EXPECT_NE(dynamic_cast<SystemRemovableDrives*>(&removableDrives()), nullptr);
    // Runs over what is really mounted on this machine. Without a stick the list may be empty and
    // the loop checks nothing.
    for (const RemovableDrive& drive : removableDrives().list())
        EXPECT_FALSE(IsSystemMount(drive.mountFolder));
}

} // namespace
