/*
 * Reads and writes the hand-over files as plain lines, where only a line's position tells what it
 * means. The Parse functions work on lines alone; the Read functions load a file and pass its
 * lines on, or return content with `found` false when loading fails. Writers and parsers must
 * therefore keep the same order of lines. `SheetHandOver` chooses the folder for the files and
 * removes them at its end.
 */
#include "common/sheets/presentation/SheetFile.h"

#include "foundation/XDos.h"
#include "platform/text/Win1252.h"

#include <QDir>
#include <QFile>

namespace vnt::sheets {

namespace {

// Text that is no whole number counts as 0 and is not reported: " 12 " gives 12, "12a" and an
// empty line give 0.
int IntOrZero(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// An empty list gives an empty text, so a file cut short still parses, with 0 or empty fields.
QString TakeFirst(QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.takeFirst();
}

} // namespace

QString SheetFilePath() {
    return QDir(GetTempDir()).filePath(kSheetFileName);
}

QString SheetTmpPath() {
    return QDir(GetTempDir()).filePath(kSheetTmpName);
}

SheetContent ParseSheetLines(QStringList lines) {
    SheetContent content;
    // Set even for an empty list: it tells that there were lines to parse, not that they hold
    // anything.
    content.found = true;
    // Each take removes its line, so after these three only the items are left. The "#" signs go
    // later, so one in the header stays.
    content.ScreenNo = IntOrZero(TakeFirst(lines));
    content.Level = IntOrZero(TakeFirst(lines));
    content.Header = TakeFirst(lines);
    for (QString& line : lines)
        line.remove(QLatin1Char('#'));
    // A line with "{" is a script or layout line of the exercise, never a sum.
    lines.removeIf([](const QString& line) { return line.contains(QLatin1Char('{')); });
    content.SheetLines = lines;
    return content;
}

SheetContent ReadSheetFile(const QString& path) {
    bool ok = false;
    const QStringList lines = readWin1252Lines(path, &ok);
    if (!ok)
        return {};
    return ParseSheetLines(lines);
}

bool WriteSheetFile(const QString& path, int screenNo, int level, const QString& header,
                    const QStringList& items) {
    QStringList lines{QString::number(screenNo), QString::number(level), header};
    lines += items;
    return writeWin1252Lines(path, lines);
}

bool WriteTestSheetFile(const QString& path, const QString& header, QList<TestBlock> blocks) {
    QStringList lines{header};
    // `blocks` is the function's own copy, so cutting it leaves the caller's list alone.
    if (blocks.size() > kMaxTestBlocks)
        blocks.resize(kMaxTestBlocks);
    for (const TestBlock& block : blocks) {
        lines << QString::number(block.ScreenNo) << QString::number(block.Level);
        for (int item = 0; item < kTestBlockItems; ++item)
            lines << (item < block.Items.size() ? block.Items[item] : QString());
    }
    return writeWin1252Lines(path, lines);
}

TestSheetContent ParseTestSheetLines(const QStringList& lines) {
    TestSheetContent content;
    content.found = true;
    if (lines.isEmpty())
        return content;
    content.Header = lines.first();
    // Seven lines a block after the header: blocks start at index 1, 8, 15. A last block cut short
    // still counts: of ten lines, the second block has its screen number at 8, its level at 9 and
    // five empty items.
    constexpr int blockLines = 2 + kTestBlockItems;
    for (int at = 1; at < lines.size() && content.Blocks.size() < kMaxTestBlocks;
         at += blockLines) {
        TestBlock block;
        block.ScreenNo = IntOrZero(lines[at]);
        block.Level = at + 1 < lines.size() ? IntOrZero(lines[at + 1]) : 0;
        for (int item = 0; item < kTestBlockItems; ++item) {
            const int line = at + 2 + item;
            block.Items << (line < lines.size() ? lines[line] : QString());
        }
        content.Blocks << block;
    }
    return content;
}

TestSheetContent ReadTestSheetFile(const QString& path) {
    bool ok = false;
    const QStringList lines = readWin1252Lines(path, &ok);
    if (!ok)
        return {};
    return ParseTestSheetLines(lines);
}

// QTemporaryDir replaces the XXXXXX with letters that make the name unique.
SheetHandOver::SheetHandOver()
    : own_(std::make_unique<QTemporaryDir>(
          QDir(GetTempDir()).filePath(QStringLiteral("sheet-XXXXXX")))) {
    // Should the folder not be made, the private temporary folder itself serves.
    folder_ = own_->isValid() ? own_->path() : GetTempDir();
}

SheetHandOver::SheetHandOver(const QString& folder) : folder_(folder) {
}

// This body runs before the members go, so both files are removed before `own_` deletes its
// folder. A folder passed in, or the fallback folder, loses just these two files.
SheetHandOver::~SheetHandOver() {
    Clear();
}

QString SheetHandOver::SheetPath() const {
    return QDir(folder_).filePath(kSheetFileName);
}

QString SheetHandOver::TmpPath() const {
    return QDir(folder_).filePath(kSheetTmpName);
}

// Removing a file that is not there merely returns false, so this may be called at any time and
// more than once.
void SheetHandOver::Clear() const {
    QFile::remove(SheetPath());
    QFile::remove(TmpPath());
}

} // namespace vnt::sheets
