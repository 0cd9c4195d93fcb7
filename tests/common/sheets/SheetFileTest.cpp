// The hand-over file sheet.txt: read as the sheet form reads it, written by the one writer.
#include "common/sheets/presentation/SheetFile.h"

#include "foundation/XDos.h"
#include "platform/text/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::sheets;

namespace {
// VNT_FIXTURES_DIR has to be a macro that expands to a string literal, since it is joined to
// "/sheets/" at compile time. The name goes through fromLatin1, so plain ASCII fixture names come
// out unchanged.
QString Fixture(const char* name) {
    return QStringLiteral(VNT_FIXTURES_DIR "/sheets/") + QString::fromLatin1(name);
}
} // namespace

TEST(SheetFile, ReadsNumbersHeaderAndItemsWithoutHashesOrScriptLines) {
    const SheetContent content = ReadSheetFile(Fixture("worksheet.txt"));
    EXPECT_TRUE(content.found);
    EXPECT_EQ(content.ScreenNo, 3);
    EXPECT_EQ(content.Level, 7);
    EXPECT_EQ(content.Header,
              QStringLiteral("Vennolt van oefeningenmap \"Plussommen\", oefening 7. Tot 10."));
    EXPECT_EQ(content.SheetLines,
              QStringList({QStringLiteral("3 + 4 = [7]"), QStringLiteral("5 + 2 = [7]"),
                           QStringLiteral("10 - 1 = [9]")}));
}

// Parsing is tried here without a disk: line one is the screen, line two the level, line three the
// header, and the items start at line four. Text that is no number gives 0, spaces around a number
// do no harm (" 20 " gives 20), and a list too short for a field leaves it at 0 or empty.
TEST(SheetFile, NumbersThatAreNoNumbersReadAsZero) {
    const struct {
        QStringList lines;
        int screen, level;
        int items;
    } cases[] = {
        {{"x", "y", "kop", "1 + 1 = [2]"}, 0, 0, 1},
        {{"13", "", "kop"}, 13, 0, 0},
        {{" 20 ", "4"}, 20, 4, 0},
        {{}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const SheetContent content = ParseSheetLines(c.lines);
        EXPECT_EQ(content.ScreenNo, c.screen) << c.lines.join('|').toStdString();
        EXPECT_EQ(content.Level, c.level);
        EXPECT_EQ(content.SheetLines.size(), c.items);
    }
}

// The temporary folder is new, so the path cannot exist. Screen 0 is the value for which
// SheetChoiceFor picks pgDiploma, and found is what tells a missing file from one whose numbers
// read as 0.
TEST(SheetFile, AMissingFileIsNotFoundAndLeadsToTheDiplomaPageNumbers) {
    QTemporaryDir dir;
    const SheetContent content = ReadSheetFile(dir.filePath("sheet.txt"));
    EXPECT_FALSE(content.found);
    EXPECT_EQ(content.ScreenNo, 0);
    EXPECT_EQ(content.Level, 0);
    EXPECT_TRUE(content.SheetLines.isEmpty());
}

TEST(SheetFile, WriterAndReaderAgreeInWindows1252WithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.txt");
    ASSERT_TRUE(WriteSheetFile(path, 14, 2, QStringLiteral("Klok: één"),
                               {QStringLiteral("kwart over drie [3:15]")}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes are compared because a writer and reader sharing the same wrong encoding would
    // still agree with each other. In Windows-1252 é is the single byte E9, where UTF-8 would use
    // two, and opening without the Text flag keeps each CR LF visible.
    EXPECT_EQ(file.readAll(),
              QByteArray("14\r\n2\r\nKlok: \xE9\xE9n\r\nkwart over drie [3:15]\r\n"));
    const SheetContent content = ReadSheetFile(path);
    EXPECT_EQ(content.Header, QStringLiteral("Klok: één"));
    EXPECT_EQ(content.SheetLines, QStringList{QStringLiteral("kwart over drie [3:15]")});
}

TEST(SheetFile, TestSheetBlocksAreAlwaysSevenLinesSoAShortListShiftsNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.txt");
    QList<TestBlock> blocks;
    blocks << TestBlock{3, 1, {"1 + 1 = [2]", "2 + 2 = [4]"}};
    blocks << TestBlock{13, 2, {"kwart over drie [3:15]"}};
    // Together with the two blocks above this makes 22, more than the 16 that are kept. Each of
    // these also has six items, one more than a block holds, so "f [6]" must not reach the file.
    for (int n = 0; n < 20; ++n)
        blocks << TestBlock{4, 3 + n, {"a [1]", "b [2]", "c [3]", "d [4]", "e [5]", "f [6]"}};
    ASSERT_TRUE(WriteTestSheetFile(path, QStringLiteral("Kop"), blocks));
    // One header line plus 16 blocks of seven lines (screen, level, five items) makes 113.
    EXPECT_EQ(readWin1252Lines(path).size(), 1 + 16 * 7);

    const TestSheetContent read = ReadTestSheetFile(path);
    ASSERT_EQ(read.Blocks.size(), 16);
    EXPECT_EQ(read.Header, QStringLiteral("Kop"));
    EXPECT_EQ(read.Blocks[1].ScreenNo, 13);
    EXPECT_EQ(read.Blocks[1].Level, 2);
    // Four empty items fill the block up to five. Without them the reader would take the numbers
    // of the next block for items of this one.
    EXPECT_EQ(read.Blocks[1].Items, QStringList({"kwart over drie [3:15]", "", "", "", ""}));
    EXPECT_EQ(read.Blocks[2].Level, 3);
    EXPECT_EQ(read.Blocks[2].Items.last(), QStringLiteral("e [5]"));
}

TEST(SheetFile, TestSheetFixtureWithShortBlocksReadsBlockByBlock) {
    const TestSheetContent read = ReadTestSheetFile(Fixture("testsheet-short-blocks.txt"));
    ASSERT_EQ(read.Blocks.size(), 2);
    EXPECT_EQ(read.Blocks[0].ScreenNo, 3);
    EXPECT_EQ(read.Blocks[1].ScreenNo, 13);
    EXPECT_EQ(read.Blocks[1].Items[1], QStringLiteral("half zeven [6:30]"));
}

// The exception leaves the block before any explicit clean-up could run, so only the destructor of
// SheetHandOver can remove the files. The temporary folder is declared outside the try and still
// exists at the checks, so the files cannot be gone merely because their folder is.
TEST(SheetFile, HandOverRemovesBothFilesOnEveryWayOut) {
    QTemporaryDir dir;
    // ASSERT_TRUE needs a function returning void, which this lambda is. A failure leaves only the
    // lambda, not the test around it.
    const auto touch = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    try {
        SheetHandOver handOver(dir.path());
        touch(handOver.SheetPath());
        touch(handOver.TmpPath());
        throw std::runtime_error("the form failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("sheet.txt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("sheet.tmp")));
}

TEST(SheetFile, EachHandOverHasAFolderOfItsOwnThatGoesWithIt) {
    QString first;
    {
        const SheetHandOver one;
        const SheetHandOver two;
        // The path is copied out because the object that owns the folder is destroyed at the
        // closing brace, while the check comes after it.
        first = one.Folder();
        EXPECT_NE(one.Folder(), two.Folder());
        EXPECT_TRUE(one.SheetPath().startsWith(GetTempDir() + "/"));
        // With a real file inside, the removal has to cope with a folder that is not empty.
        ASSERT_TRUE(WriteSheetFile(one.SheetPath(), 3, 1, "kop", {"1 + 1 = [2]"}));
    }
    EXPECT_FALSE(QFileInfo::exists(first));
}

TEST(SheetFile, LivesInThePrivateTemporaryFolder) {
    EXPECT_TRUE(SheetFilePath().endsWith(QStringLiteral("/sheet.txt")));
    EXPECT_TRUE(SheetTmpPath().endsWith(QStringLiteral("/sheet.tmp")));
    EXPECT_NE(SheetFilePath(), QStringLiteral("/tmp/sheet.txt"));
}
