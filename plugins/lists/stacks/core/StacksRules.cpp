/*
 * Turns list lines into a target and block values, converts between columns, stack heights and
 * pixels, and finds the top blocks that make the target. The functions keep no game state; the
 * session passes in what they need.
 */
#include "plugins/lists/stacks/core/StacksRules.h"

#include <QRegularExpression>

namespace vnt::lists::stacks {

std::optional<StackLine> ReadStackLine(const QString& line) {
    // Runs of blanks part the numbers as one blank does.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = line.split(blanks, Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return std::nullopt;
    StackLine read;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts.at(i).toInt(&ok);
        if (!ok)
            return std::nullopt;
        if (i == 0)
            read.target = value;
        else
            read.values << value;
    }
    return read;
}

std::optional<StackLine> FirstStackLine(const QStringList& lines) {
    for (const QString& line : lines)
        if (std::optional<StackLine> read = ReadStackLine(line))
            return read;
    return std::nullopt;
}

// Whole-number division: 427 gives column 1, 517 column 2 and 607 column 3.
int ColumnOf(int left) {
    return (left - kFirstLeft) / kColumnStep + 1;
}

int LeftOf(int column) {
    return kFirstLeft + kColumnStep * (column - 1);
}

int LandingTop(int blocksInColumn) {
    return kFloorTop - kBlockHeight * blocksInColumn;
}

// For 2, 5, 3 and target 8 the sums are 3, then 8, so the result is 2. Passing the target does not
// end the search, since values may be negative; the 64-bit sum keeps large values from
// overflowing.
int TopGroupSize(const QList<int>& column, int target) {
    qint64 sum = 0;
    for (qsizetype i = column.size() - 1; i >= 0; --i) {
        sum += column.at(i);
        if (sum == target)
            return int(column.size() - i);
    }
    return 0;
}

} // namespace vnt::lists::stacks
