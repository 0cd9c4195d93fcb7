/*
 * Checks how a list file is cleaned in place on disk. Each test writes a small sheet, cleans it,
 * then compares the returned number of lines kept with what the file holds. They also look at the
 * folder afterwards, because a cleaning must leave no second file behind, whether it succeeds or
 * fails.
 */
#include "foundation/practice/TempListFile.h"
#include "foundation/XDos.h"
#include "platform/text/Win1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

QStringList linesOf(const QString& path) {
    return readWin1252Lines(path);
}

// Seven lines, of which the empty one and the two with a brace go, even where the brace stands in
// the middle of a sum; four stay.
const QStringList sheet = {"4",          "2", "3 + 4 = [7]", "", "{Optellen}", "5 + {5} = [10]",
                           "8 - 1 = [7]"};

} // namespace

TEST(CleanListFile, LeavesOutEmptyLinesAndLinesWithABrace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sheet.tmp");
    ASSERT_TRUE(writeWin1252Lines(path, sheet));
    EXPECT_EQ(CleanListFile(dir.path(), "sheet.tmp"), 4);
    EXPECT_EQ(linesOf(path), QStringList({"4", "2", "3 + 4 = [7]", "8 - 1 = [7]"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"sheet.tmp"}));

    // When no line is kept the file stays, but empty, and the result is 0; a failure is -1, so the
    // two can be told apart.
    ASSERT_TRUE(writeWin1252Lines(path, {"{a}", ""}));
    EXPECT_EQ(CleanListFile(dir.path(), "sheet.tmp"), 0);
    EXPECT_TRUE(linesOf(path).isEmpty());
}

TEST(CleanListFile, ACleanedFileKeepsItsMode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sheet.tmp");
    ASSERT_TRUE(writeWin1252Lines(path, sheet));
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly));
    EXPECT_EQ(CleanListFile(dir.path(), "sheet.tmp"), 4);
    // Qt reports the rights of the current user in separate User flags beside the Owner flags.
    // They are masked out, since only the owner flags were set above.
    EXPECT_EQ(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              ownerOnly);
}

TEST(CleanListFile, AFailedDeleteIsAFailureAndLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sheet.tmp");
    ASSERT_TRUE(writeWin1252Lines(path, sheet));
    // Takes the place of the delete step and reports failure, which brings about the error path
    // without needing a locked file.
    const auto refuse = [](const QString&) { return false; };
    EXPECT_EQ(CleanListFile(dir.path(), "sheet.tmp", refuse), -1);
    EXPECT_EQ(linesOf(path), sheet);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"sheet.tmp"}));
}

TEST(CleanTempListFile, WorksInTheTemporaryFolderAndAMissingFileGivesZero) {
    // The temporary folder is shared, so the process number keeps test runs at the same time from
    // touching each other's file.
    const QString name = QString("cleantest_%1.tmp").arg(QCoreApplication::applicationPid());
    const QString path = GetTempDir() + "/" + name;
    QFile::remove(path);
    EXPECT_EQ(CleanTempListFile(name), 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(GetTempDir() + "/_" + name));

    ASSERT_TRUE(writeWin1252Lines(path, {"a", "", "b{"}));
    EXPECT_EQ(CleanTempListFile(name), 1);
    EXPECT_EQ(linesOf(path), QStringList({"a"}));
    QFile::remove(path);
}
