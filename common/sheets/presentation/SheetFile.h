#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// The hand-over file "sheet.txt": a caller writes it into the private temporary folder,
// the sheet form reads it once. Windows-1252, CRLF. A worksheet reads: screen number,
// level, header, then the items (answer between "[" and "]"). A test sheet reads: header,
// then blocks of seven lines (screen number, level, five items).
namespace vnt::sheets {

inline const QString kSheetFileName = QStringLiteral("sheet.txt");
inline const QString kSheetTmpName = QStringLiteral("sheet.tmp");

// The two files in the user's private temporary folder.
QString SheetFilePath();
QString SheetTmpPath();

// A worksheet as the form reads it.
struct SheetContent {
    bool found = false; // false: no file, the form keeps its design texts
    int ScreenNo = 0;
    int Level = 0;
    QString Header;
    QStringList SheetLines; // "#" removed, lines holding "{" dropped
};

SheetContent ParseSheetLines(QStringList lines);
SheetContent ReadSheetFile(const QString& path = SheetFilePath());

// The one writer of a worksheet's hand-over file. False when it could not be written.
bool WriteSheetFile(const QString& path, int screenNo, int level, const QString& header,
                    const QStringList& items);

// One exercise of a test sheet: its screen, its level and up to five items.
struct TestBlock {
    int ScreenNo = 0;
    int Level = 0;
    QStringList Items; // always kTestBlockItems after reading; empty texts for a short list
};

inline constexpr int kMaxTestBlocks = 16;
inline constexpr int kTestBlockItems = 5;

struct TestSheetContent {
    bool found = false;
    QString Header;
    QList<TestBlock> Blocks;
};

// Writes at most kMaxTestBlocks blocks, each with exactly five item lines (empty lines
// after a short list), so no block shifts the next.
bool WriteTestSheetFile(const QString& path, const QString& header, QList<TestBlock> blocks);
TestSheetContent ParseTestSheetLines(const QStringList& lines);
TestSheetContent ReadTestSheetFile(const QString& path = SheetFilePath());

// Removes "sheet.txt" and "sheet.tmp" from a folder when it goes, so the hand-over never
// outlives the form that reads it, whichever way the caller leaves. Made without a folder
// it has a fresh folder of its own in the private temporary folder (removed with it), so
// two programs of one user that make sheets at once never share the files.
class SheetHandOver {
public:
    SheetHandOver();
    explicit SheetHandOver(const QString& folder);
    ~SheetHandOver();
    SheetHandOver(const SheetHandOver&) = delete;
    SheetHandOver& operator=(const SheetHandOver&) = delete;

    QString Folder() const { return folder_; }
    QString SheetPath() const;
    QString TmpPath() const;
    // Removes both files now.
    void Clear() const;

private:
    std::unique_ptr<QTemporaryDir> own_;
    QString folder_;
};

} // namespace vnt::sheets
