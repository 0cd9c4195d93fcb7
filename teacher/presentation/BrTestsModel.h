#pragma once

#include "common/sheets/presentation/SheetFile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vnt::db {
class Session;
} // namespace vnt::db

// The test sheets of "Toetsbladen": how the blocks of the hand-over file are laid out on
// the 4 x 4 and 4 x 2 sheets and their answer sheets, and the hand-over the exercises
// form writes.
namespace vnt::teacher {

enum class TestSheetKind { Grid4x4 = 0, Grid4x2 = 1 };
enum class TestClock { None, Analogue, Digital };

inline constexpr int kTestSumRows = 6; // the level, then five sums
inline constexpr int kClockLineUnderscores = 18;
inline const QString kDayPartQuestion = QStringLiteral("in welk deel van de dag valt dit");

// One grid of a test sheet and the same grid of its answer sheet.
struct TestGrid {
    QStringList sheetRows;  // six rows for sums; one row for a clock item
    QStringList answerRows; // as many rows
    bool clockItem = false; // cut to one row, 5 pixels high, a picture below it
    TestClock picture = TestClock::None;
    int pictureNo = 0; // "image" + n, counting 1, 2, ... over the sheet
    bool drawHands = false;
    bool drawTime = false;
    QString time;
    QString lineText; // the line under the clock
};

struct TestSheetLayout {
    QList<TestGrid> grids;
    int blocks = 0; // the blocks laid out
};

// 16 grids on the 4 x 4 sheet, 8 on the 4 x 2 sheet.
int MaxTestGrids(TestSheetKind kind);
// The number of blocks asked for, kept between 1 and the sheet's grids.
int ClampTestBlockCount(int count, TestSheetKind kind);
// Lays out up to blockCount blocks. A block of sums takes a grid; a block of clocks
// (screens 13 to 17, 4 x 4 only) a grid for each of its items; a money block (screens 18
// to 22) two grids side by side, its questions and the room for their answers, from an
// even grid on (a grid in an odd column before it stays empty). What finds no grid left
// is not laid out. printNumbers puts the level above each block, on both sheets.
TestSheetLayout LayoutTestSheet(const QList<sheets::TestBlock>& blocks, TestSheetKind kind,
                                int blockCount, bool printNumbers);
// The title of both sheets.
QString TestSheetTitle(const QString& header);

// --- the hand-over the exercises form writes -----------------------------------------------

// The exercises of a map from an exercise on (at most 16, headings counted): for each whose
// cleaned sum list holds an item with an answer slot, a block of five of its lines,
// shuffled. A money page's list gives its items as its game asks them
// (sheets::MoneyTestItems). Reads the map's rows from the exercise's order number on only.
QList<sheets::TestBlock> ReadTestBlocks(db::Session& session, int exerciseMapNo, int orderNo,
                                        const sheets::SheetHandOver& handOver);

} // namespace vnt::teacher
