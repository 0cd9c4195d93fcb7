/*
 * Works out the texts and rectangles of the help for a multiplication sum a x b. tableFactors
 * takes a and b from the item, and the builders turn them into table rows with bars, a turned sum,
 * or a pair of neighbouring multiples. All panels use the same row grid, so rowTop decides where
 * each multiplier stands.
 */
#include "plugins/automation/core/TablesHelp.h"

#include <QRegularExpression>

namespace vnt::automation {

namespace {

constexpr int kLabelLeft = 8;
constexpr int kLabelWidth = 112;
constexpr int kBarLeft = 125;
constexpr int kBarHeight = 20;
// In the neighbour panel the arrow stands left of the two labels.
constexpr int kArrowLeft = 6;
constexpr QSize kArrowSize{28, 30};
constexpr int kNeighbourLabelLeft = 40;
constexpr int kNeighbourLabelWidth = 157;

// Row 0 is at 18 and row 3 at 18 + 3 * 26 = 96.
int rowTop(int row) {
    return HelpRowTop + row * HelpRowSpacing;
}

HelpRow neighbourRow(int row, const QString& text) {
    return {row + 1, true, text,
            QRect(kNeighbourLabelLeft, rowTop(row), kNeighbourLabelWidth, HelpRowHeight)};
}

QString withProduct(int a, int b) {
    return tableSumText(a, b) + QLatin1Char(' ') + QString::number(a * b);
}

QString asQuestion(int a, int b) {
    return tableSumText(a, b) + QStringLiteral(" ?");
}

} // namespace

// "3 x 4 = [12]" loses its slot and blanks and is matched as "3x4=". Four digits at most per
// factor keep both the conversion and a later product within int.
std::optional<TableFactors> tableFactors(const QString& item) {
    static const QRegularExpression product(QStringLiteral("^(\\d{1,4})x(\\d{1,4})="));
    QString text = item;
    const qsizetype open = text.indexOf(QLatin1Char('['));
    const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
    if (open >= 0 && close > open)
        text.remove(open, close - open + 1);
    text.remove(QLatin1Char(' '));
    const QRegularExpressionMatch match = product.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return TableFactors{match.captured(1).toInt(), match.captured(2).toInt()};
}

QString tableSumText(int a, int b) {
    return QStringLiteral("%1 x %2 = ").arg(a).arg(b);
}

// For 3 x 4 rows 0 to 2 show their products, row 3 reads "3 x 4 =" without the answer, and rows 4
// to 10 exist but are hidden. With a above 10 every row shows a product and none is left open.
TableHelp showTable(const TableFactors& f) {
    TableHelp help;
    for (int n = 0; n <= 10; ++n) {
        HelpRow row{21 + n, n <= f.a, {}, QRect(kLabelLeft, rowTop(n), kLabelWidth, HelpRowHeight)};
        if (n < f.a)
            row.text = QStringLiteral("%1 x %2 = %3").arg(n).arg(f.b).arg(n * f.b);
        else if (n == f.a)
            row.text = QStringLiteral("%1 x %2 =").arg(f.a).arg(f.b);
        help.rows << row;
    }
    for (int n = 1; n <= 10; ++n) {
        const bool visible = n <= f.a;
        // A hidden bar gets 0 blocks and so width 0; with b = 4 a visible one is 4 * 23 = 92 wide.
        // Half of the 4 pixels left in the row height centres it.
        help.bars << HelpBar{n, visible, visible ? f.b : 0,
                             QRect(kBarLeft, rowTop(n) + (HelpRowHeight - kBarHeight) / 2,
                                   (visible ? f.b : 0) * BarBlockWidth, kBarHeight)};
    }
    return help;
}

QString turnedSum(const TableFactors& f) {
    return asQuestion(f.b, f.a);
}

// For 3 x 4 the known 2 x 4 stands above the question. Multipliers outside 1 to 10 return a help
// that is not shown and has no rows, since the row before or the row itself would fall off the
// grid.
NeighbourHelp previousMultiple(const TableFactors& f) {
    NeighbourHelp help;
    if (f.a <= 0 || f.a > 10)
        return help;
    help.shown = true;
    help.rows << neighbourRow(f.a - 1, withProduct(f.a - 1, f.b))
              << neighbourRow(f.a, asQuestion(f.a, f.b));
    help.arrow = HelpArrow::Right;
    help.arrowGeometry =
        QRect(QPoint(kArrowLeft, help.rows.first().geometry.top() + 10), kArrowSize);
    return help;
}

// The mirror case, for multipliers 0 to 9: the question is the upper row and the known product the
// lower. The arrow is therefore placed from the last row, 15 pixels above its top, and again spans
// both rows.
NeighbourHelp nextMultiple(const TableFactors& f) {
    NeighbourHelp help;
    if (f.a < 0 || f.a >= 10)
        return help;
    help.shown = true;
    help.rows << neighbourRow(f.a, asQuestion(f.a, f.b))
              << neighbourRow(f.a + 1, withProduct(f.a + 1, f.b));
    help.arrow = HelpArrow::Left;
    help.arrowGeometry =
        QRect(QPoint(kArrowLeft, help.rows.last().geometry.top() - 15), kArrowSize);
    return help;
}

const QList<HelpCellSpec>& helpCells() {
    // Each cell does what its caption says: "vorige" shows the multiple before the sum,
    // "volgende" the one after it.
    static const QList<HelpCellSpec> cells = {
        {HelpCell::Show, "cellShow", 100, "laat zien", QRect(85, 584, 100, 53)},
        {HelpCell::Turn, "cellTurn", 101, "draai om", QRect(191, 584, 100, 53)},
        {HelpCell::Previous, "cellPrevious", 102, "vorige", QRect(297, 584, 100, 53)},
        {HelpCell::Next, "cellNext", 103, "volgende", QRect(403, 584, 100, 53)},
    };
    return cells;
}

} // namespace vnt::automation
