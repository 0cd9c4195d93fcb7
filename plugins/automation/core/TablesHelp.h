#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

namespace vnt::automation {

// The help of the tables module as texts and places, without widgets: the screen draws
// what these builders return. All work on the sum on show, a x b: a the multiplier before
// "x", b the table between "x" and "=".

struct TableFactors {
    int a = 0;
    int b = 0;
};

// The factors of an item such as "3 x 4 = [12]" (answer slot and blanks left out); none
// when the item is not a product of two whole numbers, so the help then shows nothing.
std::optional<TableFactors> tableFactors(const QString& item);

// The sum text of two numbers: "3 x 4 = " (ending in a blank).
QString tableSumText(int a, int b);

// A row of the help panels: the label of one multiplier, 0 to 10, from the top down.
struct HelpRow {
    int tag = 0;
    bool visible = false;
    QString text;
    QRect geometry; // within its panel
};

// A bar of the table panel: b blocks for each row 1 to a.
struct HelpBar {
    int tag = 0; // the row it belongs to, 1 to 10
    bool visible = false;
    int blocks = 0;
    QRect geometry; // within its panel; its width is blocks x BarBlockWidth
};

// "laat zien": the table of b up to the sum, its products, and a bar of b blocks per row.
struct TableHelp {
    QList<HelpRow> rows; // eleven, tags 21 to 31
    QList<HelpBar> bars; // ten, tags 1 to 10
};
TableHelp showTable(const TableFactors& f);

// "draai om": the sum turned round with a question mark, "4 x 3 =  ?".
QString turnedSum(const TableFactors& f);

// "vorige" and "volgende": the sum beside its neighbour multiple, with an arrow from the
// known product to the question.
enum class HelpArrow { None, Right, Left };
struct NeighbourHelp {
    bool shown = false;  // nothing to show for "vorige" at a = 0 and "volgende" at a = 10
    QList<HelpRow> rows; // two, in the order top to bottom; tags 1 to 11 (row r: r + 1)
    HelpArrow arrow = HelpArrow::None;
    QRect arrowGeometry; // within the panel
};
NeighbourHelp previousMultiple(const TableFactors& f);
NeighbourHelp nextMultiple(const TableFactors& f);

// Places and sizes of the help part of the screen (window pixels unless said otherwise).
inline constexpr int HelpRowTop = 18;     // the first row within its panel
inline constexpr int HelpRowSpacing = 26; // from one row to the next
inline constexpr int HelpRowHeight = 24;
inline constexpr int BarBlockWidth = 23;
inline constexpr QRect ShowTablePanel{530, 50, 367, 313};
inline constexpr QRect BeforeAfterPanel{607, 51, 203, 311};
// The turned sum: above the sum, so it never covers what the child answers.
inline constexpr QRect TurnedSumPlace{338, 345, 276, 60};

// The four help cells along the bottom of the screen, each with its caption.
enum class HelpCell { Show, Turn, Previous, Next };
struct HelpCellSpec {
    HelpCell cell;
    const char* name;
    int cellId;
    const char* caption;
    QRect geometry;
};
const QList<HelpCellSpec>& helpCells();

} // namespace vnt::automation
