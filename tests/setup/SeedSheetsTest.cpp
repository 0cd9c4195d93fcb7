// The clock and money exercises a school gets, on the teacher's test sheets: every item a
// block shows has its answer on the answer sheet, and a reading clock's answer is its time.
#include "common/sheets/presentation/SheetFile.h"
#include "plugins/clock/core/ClockSetting.h"
#include "setup/lib/SeedContent.h"
#include "teacher/presentation/BrTestsModel.h"
#include "tests/support/InstallationBuilder.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

// The seeded maps of clocks and money, each as its own map of the test installation.
struct SeededMap {
    int mapNo;
    QString name;
};

QList<SeededMap> InstallClockAndMoneyMaps(test::InstallationBuilder& school) {
    QMap<QString, QStringList> lists;
    for (const setup::SumListMap& map : setup::starterSumLists())
        for (const setup::SumList& list : map.lists)
            lists[list.key] = list.lines;
    QList<SeededMap> maps;
    int mapNo = 0;
    int exerciseNo = 0;
    int listNo = 0;
    for (const setup::StarterMap& map : setup::starterMaps()) {
        bool clockOrMoney = false;
        for (const setup::StarterExercise& exercise : map.exercises)
            clockOrMoney |= exercise.screen >= 13 && exercise.screen <= 22;
        if (!clockOrMoney)
            continue;
        school.map(++mapNo, map.name);
        int order = 0;
        for (const setup::StarterExercise& exercise : map.exercises) {
            school.sumList(++listNo, lists.value(exercise.listKey));
            school.exercise(++exerciseNo, mapNo, ++order, exercise.page, exercise.name,
                            exercise.screen, listNo);
        }
        maps << SeededMap{mapNo, map.name};
    }
    return maps;
}

} // namespace

TEST(SeedSheets, EveryItemOnATestSheetOfTheSeededClocksAndMoneyHasItsAnswer) {
    test::InstallationBuilder school;
    const QList<SeededMap> maps = InstallClockAndMoneyMaps(school);
    ASSERT_EQ(maps.size(), 2);
    int clockItems = 0;
    for (const SeededMap& map : maps) {
        SCOPED_TRACE(map.name.toStdString());
        const sheets::SheetHandOver handOver;
        const QList<sheets::TestBlock> blocks =
            teacher::ReadTestBlocks(school.session(), map.mapNo, 1, handOver);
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
