#pragma once

#include <QList>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <optional>

// The rules of the five-in-a-row board without a screen: what a cell shows, the board's
// operation, what a sum makes and the search for five green sums in a line.
namespace vnt::lists::fiveinarow {

inline constexpr int kSide = 10;
inline constexpr int kCells = kSide * kSide;

// What a board cell holds of an item: no blanks and no "=" (the bracketed answer stays).
QString BoardText(const QString& item);
// The sum to work out: the board text without its bracketed part.
QString SumOf(const QString& item);
// The operation of the board: of the first item holding a sign, the first of "+", "-",
// "x", ":" it holds; a null character when none does.
QChar BoardOperator(const QStringList& sums);
// The outcome of a sum split at its first operator; none when a side is no whole number,
// it divides by 0 or the outcome does not fit.
std::optional<int> WorkOut(const QString& sum, QChar op);

// The board index (0 to 99) of column and row (1 to 10): the items fill it column by
// column.
inline int BoardIndex(int column, int row) {
    return (column - 1) * kSide + (row - 1);
}

// Five green cells in a line, as (column, row), and how often they flash.
struct FiveFound {
    QList<QPoint> cells;
    int flashes = 0;
};
// Searches the rows, then the columns, then the diagonals down and up to the right; the
// first five found.
std::optional<FiveFound> FindFiveInARow(const std::function<bool(int column, int row)>& green);

} // namespace vnt::lists::fiveinarow
