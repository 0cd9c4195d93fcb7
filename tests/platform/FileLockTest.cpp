/*
 * Checks that table and row locks taken through separate FileLock objects on one path shut each
 * other out, between two objects of one process and between a parent and its forked child. Each
 * holder opens the file first and then asks for locks, and the tests compare what one is granted
 * with what the other already holds. The last test kills the holder and expects its locks to be
 * gone.
 */
#include "platform/lock/FileLock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vnt;
using Mode = FileLock::Mode;

TEST(FileLock, TableModesConflictBetweenHoldersInOneProcess) {
    QTemporaryDir dir;
    const QString path = dir.filePath("gp.lck");
    FileLock a, b;
    ASSERT_TRUE(a.open(path));
    ASSERT_TRUE(b.open(path));

    struct Case {
        Mode first, second;
        bool secondGranted;
    } cases[] = {{Mode::Shared, Mode::Shared, true},
                 {Mode::Shared, Mode::Exclusive, false},
                 {Mode::Exclusive, Mode::Shared, false},
                 {Mode::Exclusive, Mode::Exclusive, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(a.tryLockTable(c.first));
        EXPECT_EQ(b.tryLockTable(c.second), c.secondGranted);
        // Shared against shared counts as not locked, although a does hold a lock: the query is
        // about a conflict with the given mode.
        EXPECT_EQ(b.isTableLockedByOther(c.second), !c.secondGranted);
        // Also runs when b was refused; both must let go before the next case starts.
        b.unlockTable();
        a.unlockTable();
    }
    // Once released, the other may take it to itself.
    EXPECT_TRUE(b.tryLockTable(Mode::Exclusive));
}

TEST(FileLock, RowLockIsSeenByOthersButNotByItsHolder) {
    QTemporaryDir dir;
    FileLock editor, viewer;
    ASSERT_TRUE(editor.open(dir.filePath("pupils.lck")));
    ASSERT_TRUE(viewer.open(dir.filePath("pupils.lck")));
    ASSERT_TRUE(editor.tryLockRow(42));
    EXPECT_TRUE(viewer.isRowLockedByOther(42));
    EXPECT_FALSE(viewer.isRowLockedByOther(43));
    EXPECT_FALSE(editor.isRowLockedByOther(42));
    EXPECT_FALSE(viewer.tryLockRow(42));
    // A row lock does not touch the table byte.
    EXPECT_TRUE(viewer.tryLockTable(Mode::Shared));
    editor.unlockRow(42);
    EXPECT_TRUE(viewer.tryLockRow(42));
}

TEST(FileLock, KilledProcessReleasesItsLocks) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nextno.lck");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileLock held;
        const bool ok = held.open(path) && held.tryLockTable(Mode::Exclusive) && held.tryLockRow(7);
        const char c = ok ? '1' : '0';
        (void)!write(ready[1], &c, 1);
        pause();
        _exit(0);
    }
    char c = 0;
    // Blocks until the child has tried its locks, so the parent does not test too early.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, '1');

    FileLock mine;
    ASSERT_TRUE(mine.open(path));
    EXPECT_FALSE(mine.tryLockTable(Mode::Shared));
    EXPECT_TRUE(mine.isRowLockedByOther(7));

    kill(child, SIGKILL);
    // Waits until the child has ended; asking right after the signal could still meet its locks.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(mine.tryLockTable(Mode::Exclusive));
    EXPECT_FALSE(mine.isRowLockedByOther(7));
    close(ready[0]);
    close(ready[1]);
}
