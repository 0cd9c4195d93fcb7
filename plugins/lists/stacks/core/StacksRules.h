#pragma once

#include <QList>
#include <QStringList>
#include <optional>

// The rules of the falling-stacks game without a screen: the line it plays, where blocks
// land, where they may be steered and which top blocks make the target.
namespace vnt::lists::stacks {

inline constexpr int kColumns = 3;
inline constexpr int kFirstLeft = 427; // the left edge of column 1
inline constexpr int kColumnStep = 90; // the columns lie this far apart
inline constexpr int kBlockWidth = 90;
inline constexpr int kBlockHeight = 50;
inline constexpr int kStartTop = 140; // where a new block appears (over column 1)
inline constexpr int kFloorTop = 490; // the Top of a block on an empty column
inline constexpr int kFallStep = 25;
inline constexpr int kFullColumn = 6; // more blocks than this in column 1 ends the game

// A line of the game: the target and the block values, whole numbers apart by blanks.
struct StackLine {
    int target = 0;
    QList<int> values;
};
// The line as whole numbers; none when a part is no whole number or it has no value.
std::optional<StackLine> ReadStackLine(const QString& line);
// The first line of the list that can be played.
std::optional<StackLine> FirstStackLine(const QStringList& lines);

// The column (1 to 3) of a block's Left.
int ColumnOf(int left);
int LeftOf(int column);
// Where the next block lands in a column holding that many blocks.
int LandingTop(int blocksInColumn);

// How many of the top values (listed bottom to top) add up to the target, adding from the
// top down and stopping at the first running sum that equals it; 0 when none does.
int TopGroupSize(const QList<int>& column, int target);

} // namespace vnt::lists::stacks
