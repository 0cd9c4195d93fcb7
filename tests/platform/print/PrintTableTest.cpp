/*
 * Prints small in-memory tables on a canvas that records each drawing call, then checks where the
 * texts landed. ListRows supplies the cells, PrintDataSet lays them out, and TextsOnLine picks the
 * recorded texts of one line by its y position. The expected positions follow from fixed character
 * sizes, so they do not depend on installed fonts.
 */
#include "platform/print/PrintTable.h"
#include "platform/print/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace vnt::print {
namespace {

class ListRows final : public TPrintRows {
public:
    ListRows(QStringList labels, QList<QStringList> rows)
        : labels_(std::move(labels)), rows_(std::move(rows)) {}
    QStringList labels() const override { return labels_; }
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    // There is no range check: each row needs at least as many values as there are labels.
    QString text(int row, int column) const override { return rows_[row][column]; }

private:
    QStringList labels_;
    QList<QStringList> rows_;
};

// Compares the top exactly, so y must be the computed start of the line. The texts come in the
// order they were drawn, which the tests use as column order.
QList<CanvasOp> TextsOnLine(const RecordingCanvas& canvas, int y) {
    QList<CanvasOp> found;
    for (const CanvasOp& op : canvas.ops(CanvasOp::Text))
        if (op.rect.top() == y)
            found.append(op);
    return found;
}

// Same page as the text printer's tests: text from (200, 200), 10 pixels a character,
// lines 22 high.
TEST(PrintTableTest, ColumnsAreAsWideAsTheirWidestTextPlusOneW) {
    RecordingCanvas canvas{QSize(1000, 1400), 254};
    const ListRows rows({"Naam", "Groep", "Actief"},
                        {{"Piet", "3", "True"}, {"", "4", "FALSE"}, {"Marieke", "12", "x"}});
    PrintDataSet(canvas, rows, QStringLiteral("Leerlingen"), QStringLiteral("Vennolt"));
    EXPECT_EQ(canvas.title(), QStringLiteral("Vennolt"));
    EXPECT_EQ(canvas.documentsEnded(), 1);

    const QList<CanvasOp> title = TextsOnLine(canvas, 200);
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].text, QStringLiteral("Leerlingen"));
    EXPECT_TRUE(title[0].font.bold() && title[0].font.underline());

    // Widths 70 ("Marieke"), 50 ("Groep"), 60 ("Actief"); a gap of 10 after each.
    const int header = 200 + 22 + 20;
    const QList<CanvasOp> labels = TextsOnLine(canvas, header);
    ASSERT_EQ(labels.size(), 3);
    // 200 + 70 + 10 is 280 for the second column, and 280 + 50 + 10 is 340 for the third.
    EXPECT_EQ(labels[1].rect.left(), 280);
    EXPECT_EQ(labels[2].rect.left(), 340);
    EXPECT_TRUE(labels[0].font.underline());
    EXPECT_FALSE(labels[0].font.bold());

    const QList<CanvasOp> first = TextsOnLine(canvas, header + 22);
    ASSERT_EQ(first.size(), 3);
    // "True" is printed as "ja", and "FALSE" in the next record as "nee", so case does not matter.
    // The "x" of the last record is neither.
    EXPECT_EQ(first[2].text, QStringLiteral("ja"));
    EXPECT_FALSE(first[0].font.underline());
    // An empty first value still leaves the others in their columns.
    const QList<CanvasOp> second = TextsOnLine(canvas, header + 44);
    // An empty value draws no text, so index 0 here is the second column.
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[0].text, QStringLiteral("4"));
    EXPECT_EQ(second[0].rect.left(), 280);
    EXPECT_EQ(second[1].text, QStringLiteral("nee"));
    EXPECT_EQ(second[1].rect.left(), 340);
}

TEST(PrintTableTest, NothingWithoutRecordsOrColumns) {
    RecordingCanvas canvas;
    // First a column without records, then one record without columns; neither may begin a
    // document.
    PrintDataSet(canvas, ListRows({"Naam"}, {}), QStringLiteral("Leeg"));
    PrintDataSet(canvas, ListRows({}, {{}}), QStringLiteral("Leeg"));
    EXPECT_EQ(canvas.documentsBegun(), 0);
}

// More columns than the 51 tab positions of the text printer: each gets its place.
TEST(PrintTableTest, MoreThanFiftyOneColumnsKeepTheirPlaces) {
    // Sixty columns of 40 pixels need 2400, so the page is made wide enough to keep them on one
    // line.
    RecordingCanvas canvas{QSize(100000, 1400), 254};
    QStringList labels;
    QStringList values;
    for (int k = 0; k < 60; ++k) {
        // Padding to two digits, as in "k07", makes each label 30 pixels wide; with the gap of 10
        // a column takes 40.
        labels.append(QStringLiteral("k%1").arg(k, 2, 10, QLatin1Char('0')));
        values.append(QStringLiteral("v"));
    }
    PrintDataSet(canvas, ListRows(labels, {values}), QStringLiteral("Breed"));
    const QList<CanvasOp> row = TextsOnLine(canvas, 200 + 22 + 20 + 22);
    ASSERT_EQ(row.size(), 60);
    // The last column has 59 columns before it and so starts at 200 + 2360 = 2560.
    EXPECT_EQ(row.last().rect.left(), 200 + 59 * 40);
}

} // namespace
} // namespace vnt::print
