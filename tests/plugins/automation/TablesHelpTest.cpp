// The help of the tables module as texts and places, for several sums, 0 and 10 among
// them; and the seed file and seeded records of the status list.
#include "plugins/automation/core/TablesHelp.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/SeedFile.h"
#include "plugins/automation/core/StatusList.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt::automation;

TEST(TablesHelp, FactorsOfAnItem) {
    const struct {
        const char* item;
        int a;
        int b;
    } sums[] = {{"3 x 4 = [12]", 3, 4},
                {"0 x 7 = [0]", 0, 7},
                {"10x10=[100]", 10, 10},
                {" 6 x 0 = [0] ", 6, 0}};
    for (const auto& s : sums) {
        const auto f = tableFactors(s.item);
        ASSERT_TRUE(f) << s.item;
        EXPECT_EQ(f->a, s.a);
        EXPECT_EQ(f->b, s.b);
    }
    // Not a product of two numbers: the help has nothing to show, and nothing fails.
    for (const char* item : {"3 + 4 = [7]", "a x 4 = [12]", "3 x = [3]", ""})
        EXPECT_FALSE(tableFactors(item)) << item;
}

// "laat zien": the rows up to the sum with their products, the sum's row without it, and a
// bar of b blocks for each row 1 to a.
TEST(TablesHelp, ShowTheTable) {
    const struct {
        int a;
        int b;
        QStringList rows; // the texts of the rows shown, from 0 on
        int bars;
        int barWidth;
    } cases[] = {
        {3, 4, {"0 x 4 = 0", "1 x 4 = 4", "2 x 4 = 8", "3 x 4 ="}, 3, 92},
        {0, 7, {"0 x 7 ="}, 0, 0},
        {1, 0, {"0 x 0 = 0", "1 x 0 ="}, 1, 0},
        {10,
         10,
         {"0 x 10 = 0", "1 x 10 = 10", "2 x 10 = 20", "3 x 10 = 30", "4 x 10 = 40", "5 x 10 = 50",
          "6 x 10 = 60", "7 x 10 = 70", "8 x 10 = 80", "9 x 10 = 90", "10 x 10 ="},
         10,
         230},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.a).arg(c.b).toStdString());
        const TableHelp help = showTable({c.a, c.b});
        ASSERT_EQ(help.rows.size(), 11);
        ASSERT_EQ(help.bars.size(), 10);
        QStringList shown;
        for (int n = 0; n < 11; ++n) {
            const HelpRow& row = help.rows.at(n);
            EXPECT_EQ(row.tag, 21 + n);
            EXPECT_EQ(row.geometry.top(), 18 + 26 * n);
            EXPECT_TRUE(QRect(QPoint(0, 0), ShowTablePanel.size()).contains(row.geometry));
            if (row.visible)
                shown << row.text;
        }
        EXPECT_EQ(shown, c.rows);
        int bars = 0;
        for (const HelpBar& bar : help.bars) {
            if (!bar.visible)
                continue;
            ++bars;
            EXPECT_LE(bar.tag, c.a);
            EXPECT_EQ(bar.geometry.width(), c.barWidth);
            EXPECT_LE(bar.geometry.right(), ShowTablePanel.width());
        }
        EXPECT_EQ(bars, c.bars);
    }
}

// "draai om", "vorige" and "volgende": the texts with two blanks before the product or the
// question mark, the labels by tag and the arrow's place; nothing before 0 or after 10.
TEST(TablesHelp, TurnedSumAndNeighbourMultiples) {
    EXPECT_EQ(turnedSum({3, 4}), "4 x 3 =  ?");
    EXPECT_EQ(turnedSum({10, 0}), "0 x 10 =  ?");
    const struct {
        int a;
        int b;
        bool previous;
        bool shown;
        QStringList texts;
        QList<int> tags;
        int arrowTop;
    } cases[] = {
        {3, 4, true, true, {"2 x 4 =  8", "3 x 4 =  ?"}, {3, 4}, 18 + 2 * 26 + 10},
        {3, 4, false, true, {"3 x 4 =  ?", "4 x 4 =  16"}, {4, 5}, 18 + 4 * 26 - 15},
        {0, 6, true, false, {}, {}, 0},
        {0, 6, false, true, {"0 x 6 =  ?", "1 x 6 =  6"}, {1, 2}, 18 + 26 - 15},
        {10, 7, true, true, {"9 x 7 =  63", "10 x 7 =  ?"}, {10, 11}, 18 + 9 * 26 + 10},
        {10, 7, false, false, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2 %3").arg(c.a).arg(c.b).arg(c.previous).toStdString());
        const NeighbourHelp help =
            c.previous ? previousMultiple({c.a, c.b}) : nextMultiple({c.a, c.b});
        EXPECT_EQ(help.shown, c.shown);
        QStringList texts;
        QList<int> tags;
        for (const HelpRow& row : help.rows) {
            texts << row.text;
            tags << row.tag;
            EXPECT_TRUE(row.visible);
            EXPECT_EQ(row.geometry.top(), 18 + 26 * (row.tag - 1));
            EXPECT_TRUE(QRect(QPoint(0, 0), BeforeAfterPanel.size()).contains(row.geometry));
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(tags, c.tags);
        if (c.shown) {
            EXPECT_EQ(help.arrow, c.previous ? HelpArrow::Right : HelpArrow::Left);
            EXPECT_EQ(help.arrowGeometry.top(), c.arrowTop);
        } else {
            EXPECT_EQ(help.arrow, HelpArrow::None);
        }
    }
}

// The captions stand where the screen puts them, each cell doing what its caption says.
TEST(TablesHelp, FourCellsWithTheirCaptions) {
    QStringList captions;
    QList<int> lefts;
    for (const HelpCellSpec& spec : helpCells()) {
        captions << QString::fromUtf8(spec.caption);
        lefts << spec.geometry.left();
        EXPECT_EQ(spec.geometry.top(), 584);
    }
    EXPECT_EQ(captions, (QStringList{"laat zien", "draai om", "vorige", "volgende"}));
    EXPECT_EQ(lefts, (QList<int>{85, 191, 297, 403}));
    EXPECT_EQ(helpCells().at(2).cell, HelpCell::Previous);
    EXPECT_EQ(helpCells().at(3).cell, HelpCell::Next);
}

TEST(SeedFile, SeedsOnlySumsAndReadsAsMissingWhenAbsent) {
    QTemporaryDir dir;
    EXPECT_FALSE(ReadSeedFile(dir.filePath("tables.txt")));
    EXPECT_FALSE(ReadSeedFile(dir.path())) << "a folder is no seed file";
    const QStringList lines = SeedFileLines(*findAutomationModule(5));
    ASSERT_EQ(lines.size(), 121);
    EXPECT_TRUE(SeedFileLines(*findAutomationModule(45)).isEmpty());

    TStatusList list(2);
    EXPECT_EQ(SeedStatusList(
                  list, {"3 x 4 = [12]", "", "_", "   ", "_ _", "3  x 4 = [12]", "2 x 5 = [10]"}),
              2);
    EXPECT_EQ(list.Text(), "3 x 4 = [12]|||||\r\n2 x 5 = [10]|||||\r\n");
}

// Seeded records have empty counts: they read as 0 where the list is summed and sorted.
TEST(SeedFile, EmptyCountsReadAsZero) {
    TStatusList list(1);
    list.SetText("3 x 4 = [12]|2||||\r\n2 x 5 = [10]|||||\r\n1 x 1 = [1]|1|1||1|\r\n"
                 "0 x 0 = [0]|x||||\r\n");
    EXPECT_EQ(list.CountOf(1, "CCorrectInTime"), 0);
    EXPECT_EQ(list.CountOf(3, "CCorrectInTime"), 0);
    EXPECT_EQ(list.CountOf(1, "CAangeboden"), 0);
    EXPECT_EQ(list.MasteredCount(), 2);
    EXPECT_EQ(list.CheckTotalResults(121), 2);
    list.SortList("CCorrectInTime");
    EXPECT_EQ(list.Text(), "2 x 5 = [10]|||||\r\n0 x 0 = [0]|x||||\r\n1 x 1 = [1]|1|1||1|\r\n"
                           "3 x 4 = [12]|2||||\r\n");
    list.SortList("CAangeboden");
    EXPECT_TRUE(list.Text().endsWith("1 x 1 = [1]|1|1||1|\r\n"));
}
