/*
 * Checks the locks FileLock grants and the lock file it makes, widens, replaces or refuses. The
 * first tests set holders against each other in one process and across a fork. The later ones
 * prepare a folder with a given mode, and sometimes a file, link or pipe already at the lock's
 * path, then open the lock and inspect the resulting mode or error text. Tests that need a second
 * account run part of their work through asOtherAccount, which hands back a string to compare, and
 * are skipped where switching accounts is not possible.
 */
#include "platform/lock/FileLock.h"

#include "tests/support/OtherAccount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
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
        // In the first case b holds a shared lock beside a's and still gets false, since the two
        // do not conflict. In the other three b holds nothing and a's lock stands in its way.
        EXPECT_EQ(b.isTableLockedByOther(c.second), !c.secondGranted);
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
    // The holder's own row lock does not count as another's, so an editor can ask about its row
    // without being stopped by itself.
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
        // The chain stops at the first failure, so '1' tells the parent that the file is open and
        // both locks are held.
        const bool ok = held.open(path) && held.tryLockTable(Mode::Exclusive) && held.tryLockRow(7);
        const char c = ok ? '1' : '0';
        (void)!write(ready[1], &c, 1);
        // Keeps held alive: the locks must end through the kill, not through the destructor.
        pause();
        _exit(0);
    }
    char c = 0;
    // The pipe orders the two processes; without this read the parent could ask for the table
    // before the child had locked it.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, '1');

    FileLock mine;
    ASSERT_TRUE(mine.open(path));
    EXPECT_FALSE(mine.tryLockTable(Mode::Shared));
    EXPECT_TRUE(mine.isRowLockedByOther(7));

    kill(child, SIGKILL);
    // A signal is delivered asynchronously. Once waitpid returns, the child has ended and the
    // kernel has closed its files, so the checks below do not race with its exit.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(mine.tryLockTable(Mode::Exclusive));
    EXPECT_FALSE(mine.isRowLockedByOther(7));
    close(ready[0]);
    close(ready[1]);
}

namespace {

// Uses lstat, so a link is judged itself and not its target. The result keeps the set-id and
// sticky bits next to the permissions; 0 stands for a failed call.
mode_t modeOf(const QString& path) {
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// Sets the umask for the life of the object.
struct Umask {
    // umask can only be read by setting it, so the constructor gets the former mask from the same
    // call that installs the new one.
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};

} // namespace

TEST(FileLock, ANewLockFileServesEveryAccountThatMayWriteItsFolderWhateverTheUmask) {
    // This mask would cut a file created with 0666 down to 0600, so the wider modes below cannot
    // come from the creation mode alone.
    const Umask narrow(077);
    // Group and others get read and write on the file just where they may write in the folder. So
    // 0755 gives 0600, because they may only read and enter, and 0703 gives 0606, because others
    // may write and the group may not. The leading 02000 and 01000 bits make no difference to the
    // file.
    struct Case {
        mode_t folder, file;
    } cases[] = {{0700, 0600}, {0755, 0600},  {0770, 0660}, {02770, 0660},
                 {0777, 0666}, {01777, 0666}, {0703, 0606}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir dir;
        // chmod ignores the umask, so the folder gets exactly the mode of the case.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folder), 0);
        FileLock lock;
        ASSERT_TRUE(lock.open(dir.filePath("gp.lck"))) << lock.errorString().toStdString();
        EXPECT_EQ(modeOf(dir.filePath("gp.lck")), c.file);
    }
}

TEST(FileLock, AnOwnLockFileMadeWithANarrowModeIsWidened) {
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0770), 0);
    QFile old(dir.filePath("exer.lck"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    ASSERT_EQ(::chmod(QFile::encodeName(old.fileName()).constData(), 0600), 0);
    FileLock lock;
    ASSERT_TRUE(lock.open(old.fileName()));
    // The group may write in the 0770 folder, so the existing 0600 file gains group read and
    // write.
    EXPECT_EQ(modeOf(old.fileName()), 0660u);
}

TEST(FileLock, AnotherAccountSharesALockFileMadeUnderANarrowUmask) {
    if (!test::canActAsOtherAccount())
        GTEST_SKIP() << "switching to another account needs root";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString path = dir.filePath("psettings.lck");
    FileLock mine;
    {
        // The narrow mask covers just the opening that creates the file and is restored before the
        // other account runs.
        const Umask narrow(077);
        ASSERT_TRUE(mine.open(path));
    }
    // Held throughout the other account's attempt: a second shared lock fits beside it, an
    // exclusive one does not.
    ASSERT_TRUE(mine.tryLockTable(Mode::Shared));
    const std::string other = test::asOtherAccount([path] {
        FileLock theirs;
        if (!theirs.open(path))
            return "refused: " + theirs.errorString().toStdString();
        return std::string(theirs.tryLockTable(Mode::Shared) ? "shared" : "no shared") +
               (theirs.tryLockTable(Mode::Exclusive) ? " exclusive" : " no exclusive");
    });
    EXPECT_EQ(other, "shared no exclusive");
}

TEST(FileLock, ALinkPlantedAsLockFileIsNeitherFollowedNorChanged) {
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    QFile victim(dir.filePath("victim"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep");
    victim.close();
    ASSERT_EQ(::chmod(QFile::encodeName(victim.fileName()).constData(), 0600), 0);
    // The first link leads to an existing file, the second to a path where nothing exists. Both
    // must be refused with the same message.
    struct Case {
        const char* link;
        QString target;
    } cases[] = {{"gp.lck", victim.fileName()}, {"nextno.lck", dir.filePath("planted")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_TRUE(QFile::link(c.target, dir.filePath(c.link)));
        FileLock lock;
        EXPECT_FALSE(lock.open(dir.filePath(c.link)));
        EXPECT_EQ(lock.errorString(), QStringLiteral("het slotbestand is een koppeling"));
    }
    // The folder is open to all, so a lock file of ours in it would be widened to 0666. An
    // unchanged 0600 shows that the link was not followed to set the mode.
    EXPECT_EQ(modeOf(victim.fileName()), 0600u);
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("keep"));
    EXPECT_FALSE(QFile::exists(dir.filePath("planted"))) << "a dangling link creates nothing";
}

TEST(FileLock, OnlyARegularFileServesAsLockFile) {
    QTemporaryDir dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("gp.lck")).constData(), 0666), 0);
    FileLock lock;
    EXPECT_FALSE(lock.open(dir.filePath("gp.lck")));
    EXPECT_EQ(lock.errorString(), QStringLiteral("het slotbestand is geen gewoon bestand"));
}

// A lock file one account made open to itself alone shuts out every other: one that may
// replace it does, one that may not is told why.
TEST(FileLock, ALockFileOnlyItsMakerMayOpenIsReplacedWhereTheOpenerMayReplaceIt) {
    if (!test::canActAsOtherAccount())
        GTEST_SKIP() << "switching to another account needs root";
    // In a 0777 folder an account may remove another's file. The sticky bit of 01777 keeps that to
    // the owner of the file or folder and root, so there the opener has to give up.
    struct Case {
        mode_t folder;
        const char* opener;
    } cases[] = {
        {0777, "opened 666, shared"},
        {01777,
         "refused: deze gebruiker mag het slotbestand niet openen en niet vervangen. Vraag de "
         "beheerder om het te verwijderen; dan maakt het programma een nieuw."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folder), 0);
        const QString path = dir.filePath("psettings.lck");
        const std::string made = test::asOtherAccount([path]() -> std::string {
            const int fd =
                ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
            // O_EXCL makes this fail if the path already exists, so "made" proves that the file
            // belongs to this account.
            return fd >= 0 && ::close(fd) == 0 ? "made" : "not made";
        });
        ASSERT_EQ(made, "made");
        ASSERT_EQ(modeOf(path), 0600u);
        // Opened by a third account, neither the file's maker nor the folder's owner. Root would
        // not do, since file modes do not hold it back.
        const std::string opener = test::asOtherAccount(
            [path]() -> std::string {
                FileLock theirs;
                if (!theirs.open(path))
                    return "refused: " + theirs.errorString().toStdString();
                struct stat st;
                ::stat(QFile::encodeName(path).constData(), &st);
                char mode[8];
                // Octal digits without a leading zero, so a mode of 0666 gives the "666" of the
                // expected text.
                std::snprintf(mode, sizeof mode, "%o", unsigned(st.st_mode & 0777));
                return "opened " + std::string(mode) +
                       (theirs.tryLockTable(Mode::Shared) ? ", shared" : ", not shared");
            },
            {}, test::kSecondOtherUid);
        EXPECT_EQ(opener, c.opener);
        // Hidden names are listed too, so a leftover helper file starting with a dot would also be
        // found.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"psettings.lck"})
            << "nothing left beside it";
    }
}
