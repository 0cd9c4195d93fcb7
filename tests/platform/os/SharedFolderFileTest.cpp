// Writing and reading in a folder other accounts may write: a planted link is replaced, never
// written through or read, and the file being written cannot be taken over in advance.
#include "platform/os/SharedFolderFile.h"

#include "tests/support/OtherAccount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace vnt;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

mode_t modeOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

TEST(SharedFolderFile, ALinkInTheWayIsReplacedAndItsTargetKept) {
    QTemporaryDir shared, home;
    const QString secret = home.filePath("eigen.txt");
    put(secret, "van de leerkracht");
    const QString name = shared.filePath("Automatiseren tot 100.vntz");
    ASSERT_TRUE(QFile::link(secret, name));

    EXPECT_FALSE(IsPlainFile(name));
    EXPECT_FALSE(ReadPlainFile(name)) << "a link is never read through";
    QString error;
    ASSERT_TRUE(ReplaceFile(name, "uitwisseling", &error)) << error.toStdString();
    EXPECT_EQ(bytesOf(secret), "van de leerkracht");
    EXPECT_TRUE(IsPlainFile(name));
    EXPECT_EQ(*ReadPlainFile(name), "uitwisseling");
    EXPECT_EQ(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"Automatiseren tot 100.vntz"}));

    // A dangling link is replaced the same way.
    const QString dangling = shared.filePath("sltot1007.lst");
    ASSERT_TRUE(QFile::link(home.filePath("nog-niet.txt"), dangling));
    ASSERT_TRUE(ReplaceFile(dangling, "x"));
    EXPECT_FALSE(QFile::exists(home.filePath("nog-niet.txt")));
    EXPECT_EQ(*ReadPlainFile(dangling), "x");
}

TEST(SharedFolderFile, OnlyAPlainFileOfOneNameIsRead) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("a.lst");
    put(plain, "0123456789");
    EXPECT_EQ(*ReadPlainFile(plain), "0123456789");
    EXPECT_EQ(*ReadPlainFile(plain, 4), "0123");
    EXPECT_FALSE(ReadPlainFile(dir.filePath("missing.lst")));
    EXPECT_FALSE(ReadPlainFile(dir.path())) << "a folder";
    const QString second = dir.filePath("b.lst");
    ASSERT_EQ(::link(QFile::encodeName(plain).constData(), QFile::encodeName(second).constData()),
              0);
    EXPECT_FALSE(ReadPlainFile(second)) << "a hard link to another file";
    const QString fifo = dir.filePath("c.lst");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    EXPECT_FALSE(ReadPlainFile(fifo)) << "a pipe is not waited on";
}

TEST(SharedFolderFile, AStagedFileTakesItsPlaceOnlyOnCommitAndLeavesNothingWhenDiscarded) {
    QTemporaryDir dir;
    const QString name = dir.filePath("sltot1007.lst");
    put(name, "oud");
    {
        StagedFile staged;
        ASSERT_TRUE(staged.stage(name, "nieuw"));
        EXPECT_TRUE(staged.stagedPath().startsWith(dir.path() + "/.sltot1007.lst."));
        EXPECT_EQ(bytesOf(name), "oud");
        // A second stage of the same name takes a name of its own.
        StagedFile other;
        ASSERT_TRUE(other.stage(name, "ander"));
        EXPECT_NE(other.stagedPath(), staged.stagedPath());
        ASSERT_TRUE(staged.commit());
        EXPECT_EQ(bytesOf(name), "nieuw");
    } // the other one is discarded
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"sltot1007.lst"}));

    // A folder that is gone: nothing staged, the reason told.
    StagedFile lost;
    EXPECT_FALSE(lost.stage(dir.filePath("weg/a.lst"), "x"));
    EXPECT_FALSE(lost.errorString().isEmpty());
}

TEST(SharedFolderFile, AFileGetsTheFolderSharingWhateverTheUmask) {
    const mode_t old = ::umask(077);
    struct Case {
        mode_t folder, file;
    } cases[] = {{0777, 0666}, {02770, 0660}, {02775, 0664}, {0755, 0644}, {0700, 0600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folder), 0);
        EXPECT_EQ(FolderSharingFileMode(dir.path()), c.file);
        ASSERT_TRUE(ReplaceFile(dir.filePath("f"), "x"));
        EXPECT_EQ(modeOf(dir.filePath("f")), c.file);
    }
    ::umask(old);
}

// The account that plants the link is another account, and the file it aims at is one of
// the account that writes; it can neither make the writer write there nor read it.
TEST(SharedFolderFile, ALinkAnotherAccountPlantsNeitherWritesNorReadsTheWritersFile) {
    if (!test::canActAsOtherAccount())
        GTEST_SKIP() << "switching to another account needs root";
    QTemporaryDir shared, home;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
    const QString secret = home.filePath("prive.txt");
    put(secret, "geheim");
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    const QString name = shared.filePath("sltot1007.lst");
    const std::string planted = test::asOtherAccount(
        [&]() -> std::string { return QFile::link(secret, name) ? "planted" : "refused"; });
    ASSERT_EQ(planted, "planted");
    EXPECT_FALSE(ReadPlainFile(name));
    ASSERT_TRUE(ReplaceFile(name, "lijst"));
    EXPECT_EQ(bytesOf(secret), "geheim");
    // What is written there serves the other account as the folder says.
    EXPECT_EQ(test::asOtherAccount([&]() -> std::string {
                  const auto read = ReadPlainFile(name);
                  return read ? read->toStdString() : "unreadable";
              }),
              "lijst");
}
