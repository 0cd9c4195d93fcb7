// The clock and money exercises a school gets, on the teacher's test sheets: every item a
// block shows has its answer on the answer sheet, a reading clock's answer is its time, and
// every seeded money list gives a block of questions with the answers its game takes.
#include "common/sheets/presentation/SheetFile.h"
#include "common/sheets/presentation/SheetRules.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "plugins/clock/core/ClockSetting.h"
#include "setup/lib/SeedContent.h"
#include "teacher/presentation/BrTestsModel.h"
#include "tests/support/InstallationBuilder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

using namespace vnt;

namespace {

// The number of an exercise map the installation was given, by its name; 0 when none.
int SeededExerciseMap(db::Session& session, const QString& name) {
    auto maps =
        db::openTable(session, kProductAlias, tables::emaps, db::OpenOptions().forReading());
    for (maps->first(); !maps->eof(); maps->next())
        if ((*maps)[fields::emaps::Name].asString() == name)
            return (*maps)[fields::emaps::ExerciseMapNo].asInteger();
    return 0;
}

// The maps of clocks and money the installation was seeded with, as it holds them.
struct SeededMap {
    int mapNo;
    QString name;
};

QList<SeededMap> ClockAndMoneyMaps(db::Session& session) {
    QList<SeededMap> maps;
    for (const setup::StarterMap& map : setup::starterMaps()) {
        bool clockOrMoney = false;
        for (const setup::StarterExercise& exercise : map.exercises)
            clockOrMoney |= exercise.screen >= 13 && exercise.screen <= 22;
        if (clockOrMoney)
            maps << SeededMap{SeededExerciseMap(session, map.name), map.name};
    }
    return maps;
}

} // namespace

TEST(SeedSheets, EveryItemOnATestSheetOfTheSeededClocksAndMoneyHasItsAnswer) {
    test::InstallationBuilder school;
    const QList<SeededMap> maps = ClockAndMoneyMaps(school.session());
    ASSERT_EQ(maps.size(), 2);
    int clockItems = 0;
    for (const SeededMap& map : maps) {
        SCOPED_TRACE(map.name.toStdString());
        const sheets::SheetHandOver handOver;
        const QList<sheets::TestBlock> blocks =
            teacher::ReadTestBlocks(school.session(), map.mapNo, 0, handOver);
        EXPECT_EQ(blocks.size(), 5);
        const teacher::TestSheetLayout layout = teacher::LayoutTestSheet(
            blocks, teacher::TestSheetKind::Grid4x4, sheets::kMaxTestBlocks, true);
        for (const teacher::TestGrid& grid : layout.grids) {
            if (grid.clockItem) {
                ++clockItems;
                ASSERT_EQ(grid.answerRows.size(), 1);
                const QString answer = grid.answerRows[0];
                EXPECT_FALSE(answer.isEmpty()) << grid.time.toStdString();
                // What the child writes under a clock that shows a time is that time; under
                // a time of the day, its part of the day.
                if (grid.lineText.startsWith('_'))
                    EXPECT_EQ(answer, grid.time);
                else if (grid.lineText == teacher::kDayPartQuestion)
                    EXPECT_EQ(answer, clock::DayPartName(clock::DayPartOfTime(grid.time)))
                        << grid.time.toStdString();
                continue;
            }
            for (int row = 1; row < grid.sheetRows.size(); ++row)
                if (!grid.sheetRows[row].trimmed().isEmpty())
                    EXPECT_FALSE(grid.answerRows[row].trimmed().isEmpty())
                        << grid.sheetRows[row].toStdString();
        }
    }
    EXPECT_GT(clockItems, 0);
}

TEST(SeedSheets, EverySeededMoneyListGivesABlockOfQuestionsWithTheirAnswers) {
    test::InstallationBuilder school;
    const int moneyMap = SeededExerciseMap(school.session(), QStringLiteral("Rekenen met geld"));
    ASSERT_GT(moneyMap, 0);
    // Each seeded list, every item it can give: a block holds five of them.
    const struct {
        int screen;
        QStringList items;
    } lists[] = {
        {18,
         {"0,05 = [5 cent]", "0,10 = [10 cent]", "0,20 = [20 cent]", "0,50 = [50 cent]",
          "1,00 = [1 euro]", "2,00 = [2 euro]", "5,00 = [5 euro]", "10,00 = [10 euro]",
          "20,00 = [20 euro]", "50,00 = [50 euro]"}},
        {19,
         {"boek 3,50 [2,00 + 1,00 + 0,50]", "pen 1,20 [1,00 + 0,20]",
          "bal 7,50 [5,00 + 2,00 + 0,50]", "appel 0,45 [0,20 + 0,20 + 0,05]",
          "pet 12,00 [10,00 + 2,00]", "ijsje 2,25 [2,00 + 0,20 + 0,05]"}},
        {20,
         {"1,00 + 0,50 = [150 eurocent]", "2,00 + 1,00 = [3 euro]", "5,00 + 2,00 + 1,00 = [8 euro]",
          "0,20 + 0,20 + 0,05 = [45 eurocent]", "10,00 + 5,00 + 2,00 = [17 euro]"}},
        {21,
         {"pen: 2,00 - 1,20 = [80 eurocent]", "appel: 1,00 - 0,45 = [55 eurocent]",
          "boek: 5,00 - 3,50 = [150 eurocent]", "bal: 10,00 - 7,50 = [2,50 euro]",
          "ijsje: 5,00 - 2,25 = [2,75 euro]"}},
        {22,
         {"1,00 + 1,00 = [2,00]", "0,50 + 0,50 = [1,00]", "0,20 + 0,20 + 0,10 = [0,50]",
          "2,00 + 2,00 + 1,00 = [5,00]", "5,00 + 5,00 = [10,00]", "0,05 + 0,05 = [0,10]"}},
    };
    const sheets::SheetHandOver handOver;
    const QList<sheets::TestBlock> blocks =
        teacher::ReadTestBlocks(school.session(), moneyMap, 0, handOver);
    ASSERT_EQ(blocks.size(), std::size(lists));
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const sheets::TestBlock& block = blocks[b];
        SCOPED_TRACE(block.ScreenNo);
        EXPECT_EQ(block.ScreenNo, lists[b].screen);
        QStringList items = block.Items;
        items.removeAll(QString());
        EXPECT_EQ(items.size(), std::min<qsizetype>(5, lists[b].items.size()));
        for (const QString& item : items) {
            EXPECT_TRUE(lists[b].items.contains(item)) << item.toStdString();
            EXPECT_FALSE(sheets::ClockLineText(item).isEmpty()) << item.toStdString();
            EXPECT_FALSE(sheets::ItemAnswer(item).isEmpty()) << item.toStdString();
        }
    }
    // On either sheet each question has its answer beside it on the answer sheet: all five
    // blocks on the 4 x 4 sheet, four on the 4 x 2.
    for (const auto& [kind, laidOut] : {std::pair{teacher::TestSheetKind::Grid4x4, 5},
                                        std::pair{teacher::TestSheetKind::Grid4x2, 4}}) {
        const teacher::TestSheetLayout layout =
            teacher::LayoutTestSheet(blocks, kind, sheets::kMaxTestBlocks, true);
        EXPECT_EQ(layout.blocks, laidOut);
        ASSERT_EQ(layout.grids.size(), 2 * laidOut);
        for (int g = 0; g < layout.grids.size(); g += 2)
            for (int row = 1; row < teacher::kTestSumRows; ++row) {
                const bool asked = !layout.grids[g].sheetRows[row].isEmpty();
                EXPECT_EQ(asked, !layout.grids[g + 1].answerRows[row].isEmpty()) << g << row;
                EXPECT_TRUE(layout.grids[g + 1].sheetRows[row].isEmpty());
            }
    }
}
