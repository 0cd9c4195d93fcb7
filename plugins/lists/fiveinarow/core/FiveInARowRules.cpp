/*
 * Turns item lines into sums, works them out and looks for five green cells in a line, with no
 * state kept between calls. BoardOperator picks one sign for the whole board, and WorkOut splits a
 * text from SumOf at that sign, so a sum without that sign has no outcome. FindFiveInARow asks its
 * caller which cells are green.
 */
#include "plugins/lists/fiveinarow/core/FiveInARowRules.h"

#include <limits>

namespace vnt::lists::fiveinarow {

QString BoardText(const QString& item) {
    QString text = item;
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('='));
    return text;
}

QString SumOf(const QString& item) {
    QString text = BoardText(item);
    const qsizetype open = text.indexOf(QLatin1Char('['));
    const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
    // From "3 + 4 = [7]" BoardText leaves "3+4[7]", and this leaves "3+4". Without a complete pair
    // of brackets the text stays whole.
    if (open >= 0 && close > open)
        text.remove(open, close - open + 1);
    return text;
}

QChar BoardOperator(const QStringList& sums) {
    // The order here decides, not the place in the sum: "2x3-1" gives "-".
    static const QString signs = QStringLiteral("+-x:");
    for (const QString& sum : sums)
        for (QChar sign : signs)
            if (sum.contains(sign))
                return sign;
    return {};
}

std::optional<int> WorkOut(const QString& sum, QChar op) {
    // The first sign splits: "-3+5" at "+" gives -3 and 5, but "-3-5" at "-" leaves an empty left
    // side, which is no number.
    const qsizetype at = op.isNull() ? -1 : sum.indexOf(op);
    if (at < 0)
        return std::nullopt;
    bool leftOk = false;
    bool rightOk = false;
    // 64 bits hold the product of any two ints: 100000x100000 is worked out as 10000000000 and
    // then turned down by the range check.
    const qint64 left = sum.left(at).toInt(&leftOk);
    const qint64 right = sum.mid(at + 1).toInt(&rightOk);
    if (!leftOk || !rightOk)
        return std::nullopt;
    qint64 outcome = 0;
    switch (op.unicode()) {
    case '+':
        outcome = left + right;
        break;
    case '-':
        outcome = left - right;
        break;
    case 'x':
        outcome = left * right;
        break;
    case ':':
        if (right == 0)
            return std::nullopt;
        outcome = left / right;
        break;
    default:
        return std::nullopt;
    }
    if (outcome < std::numeric_limits<int>::min() || outcome > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(outcome);
}

namespace {
// Five cells from a start in a direction, when all are green.
std::optional<QList<QPoint>> fiveFrom(QPoint start, QPoint step,
                                      const std::function<bool(int, int)>& green) {
    QList<QPoint> cells;
    for (int i = 0; i < 5; ++i) {
        const QPoint cell = start + step * i;
        if (!green(cell.x(), cell.y()))
            return std::nullopt;
        cells << cell;
    }
    return cells;
}
} // namespace

std::optional<FiveFound> FindFiveInARow(const std::function<bool(int column, int row)>& green) {
    // Along each row and each column: a run of five anywhere.
    for (int r = 1; r <= kSide; ++r)
        for (int c = 1; c + 4 <= kSide; ++c)
            if (auto cells = fiveFrom({c, r}, {1, 0}, green))
                return FiveFound{*cells, 6};
    for (int c = 1; c <= kSide; ++c)
        for (int r = 1; r + 4 <= kSide; ++r)
            if (auto cells = fiveFrom({c, r}, {0, 1}, green))
                return FiveFound{*cells, 10};
    // Starts stop at 6 so that the fifth cell lies at 10 at most; the upward diagonals below start
    // at row 5 or more, so theirs lies at row 1 or more. The caller's green is thus not asked
    // about cells off the board.
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 6; ++r)
            if (auto cells = fiveFrom({c, r}, {1, 1}, green))
                return FiveFound{*cells, 10};
    for (int c = 1; c <= 6; ++c)
        for (int r = 5; r <= kSide; ++r)
            if (auto cells = fiveFrom({c, r}, {1, -1}, green))
                return FiveFound{*cells, 10};
    return std::nullopt;
}

} // namespace vnt::lists::fiveinarow
