// What the setup program lays down for the automation modules: the tables' seed file, the
// sum lists and a route per module, and on the demo school a pupil on each route.
#include "setup/lib/AutomationSeeds.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/text/Win1252.h"
#include "setup/lib/Installation.h"
#include "setup/lib/SeedContent.h"

#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::db;

namespace {

struct Demo {
    QTemporaryDir dir;
    setup::InstallOptions options;
    explicit Demo(const QStringList& plugins) {
        options.root = dir.path();
        options.demo = true;
        options.plugins = plugins;
        Session session(QStringLiteral("setup"));
        setup::CreateInstallation(options, session);
    }
};

} // namespace

TEST(AutomationSeeds, TheTablesSeedFileHoldsEveryProductOnce) {
    Demo demo({"exc_5.so"});
    bool ok = false;
    const QStringList lines =
        readWin1252Lines(setup::ProgramFolder(demo.options) + "/tables.txt", &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(lines.size(), 121);
    EXPECT_EQ(lines.first(), "0 x 0 = [0]");
    EXPECT_EQ(lines.at(3 * 11 + 4), "3 x 4 = [12]");
    EXPECT_EQ(lines.last(), "10 x 10 = [100]");
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), 121);
}

// Each route drills one module from its first exercise on, every exercise on a list of that
// module's sums.
TEST(AutomationSeeds, ARoutePerModuleOnListsOfItsSums) {
    const struct {
        const char* name;
        int screen;
        int exercises;
        const char* sumForm; // every line of its lists
    } cases[] = {
        {"Automatiseren tot 5", 44, 3, R"(^[0-5] [+-] [0-5] = \[[0-5]\]$)"},
        {"Automatiseren tot 10", 39, 3, R"(^\d+ [+-] \d+ = \[\d+\]$)"},
        {"Automatiseren tot 20", 40, 3, R"(^\d+ [+-] \d+ = \[\d+\]$)"},
        {"Automatiseren tot 20 over het tiental", 41, 3, R"(^1?\d [+-] \d = \[1?\d\]$)"},
        {"Automatiseren tafels", 5, 4, R"(^\d+ x \d+ = \[\d+\]$)"},
    };
    QHash<QString, QStringList> lines;
    for (const setup::SumListMap& map : setup::automationSumLists())
        for (const setup::SumList& list : map.lists)
            lines.insert(list.key, list.lines);
    const QList<setup::StarterMap> routes = setup::automationRoutes();
    ASSERT_EQ(routes.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const setup::StarterMap& route = routes.at(i);
        EXPECT_EQ(route.name, c.name);
        EXPECT_EQ(setup::automationRouteScreen(route), c.screen);
        EXPECT_FALSE(route.userChoice);
        int exercises = 0;
        for (const setup::StarterExercise& exercise : route.exercises) {
            if (exercise.screen == 0)
                continue;
            ++exercises;
            EXPECT_EQ(exercise.screen, c.screen);
            ASSERT_TRUE(lines.contains(exercise.listKey));
            const QStringList& sums = lines.value(exercise.listKey);
            EXPECT_FALSE(sums.isEmpty());
            const QRegularExpression form(c.sumForm);
            for (const QString& sum : sums)
                EXPECT_TRUE(form.match(sum).hasMatch()) << sum.toStdString();
        }
        EXPECT_EQ(exercises, c.exercises);
    }
}

// On the demo school a pupil stands at the start of each route whose plug-in is built.
TEST(AutomationSeeds, TheDemoSchoolHasAPupilOnEachModuleRoute) {
    Demo demo({"exc_5.so", "exc_39.so", "exc_40.so", "exc_41.so", "exc_44.so", "exc_45.so"});
    Session session;
    ApplyDbLocation(
        session, ReadDbLocation(setup::ProgramFolder(demo.options), DbLocationVariant::Vntpupil()));
    Table settings(session, kProductAlias, QStringLiteral("psettings"));
    Table maps(session, kProductAlias, QStringLiteral("emaps"));
    Table exercises(session, kProductAlias, QStringLiteral("exer"));
    settings.open();
    maps.open();
    exercises.open();
    EXPECT_EQ(settings.recordCount(), 3 + 5);
    QMap<QString, int> startScreenOfRoute;
    for (settings.first(); !settings.eof(); settings.next()) {
        ASSERT_TRUE(
            maps.locate("ExerciseMapNo", {settings[QStringLiteral("ExerciseMapNo")].asInteger()}));
        ASSERT_TRUE(
            exercises.locate("ExerciseNo", {settings[QStringLiteral("ExerciseNo")].asInteger()}));
        startScreenOfRoute.insert(maps[QStringLiteral("Name")].asString(),
                                  exercises[QStringLiteral("ExercisePageNo")].asInteger());
    }
    EXPECT_EQ(startScreenOfRoute.value("Automatiseren tot 5"), 44);
    EXPECT_EQ(startScreenOfRoute.value("Automatiseren tot 10"), 39);
    EXPECT_EQ(startScreenOfRoute.value("Automatiseren tot 20"), 40);
    EXPECT_EQ(startScreenOfRoute.value("Automatiseren tot 20 over het tiental"), 41);
    EXPECT_EQ(startScreenOfRoute.value("Automatiseren tafels"), 5);

    // With only the drill to a hundred built, nobody stands on these routes.
    int nextName = 0;
    EXPECT_TRUE(setup::automationDemoRoutes({"exc_45.so"}, nextName).isEmpty());
    EXPECT_EQ(setup::automationDemoRoutes({"exc_5.so", "exc_44.so"}, nextName).size(), 2);
    EXPECT_EQ(nextName, 2);
}

// Every seeded exercise has sums to practise: its list is seeded and holds sums, in the
// starter maps, the automation routes and the demo's maps of every built kind (the route
// and its free-choice twin). Only the tables may go without a list: they fill an empty
// status list from their own seed file.
TEST(AutomationSeeds, EverySeededExerciseHasSumsToPractise) {
    QHash<QString, QStringList> lists;
    for (const setup::SumListMap& map : setup::starterSumLists() + setup::automationSumLists())
        for (const setup::SumList& list : map.lists)
            lists.insert(list.key, list.lines);
    QList<setup::StarterMap> maps = setup::starterMaps() + setup::automationRoutes();
    for (const setup::DemoGroup& group : setup::demoGroups(setup::BuiltPluginFiles()))
        maps << group.route << group.choice;
    for (const setup::StarterMap& map : maps)
        for (const setup::StarterExercise& exercise : map.exercises) {
            if (exercise.screen == 0)
                continue; // a heading
            SCOPED_TRACE((map.name + ": " + exercise.name).toStdString());
            if (exercise.screen == 5 && exercise.listKey.isEmpty())
                continue;
            ASSERT_TRUE(lists.contains(exercise.listKey)) << exercise.listKey.toStdString();
            EXPECT_FALSE(lists.value(exercise.listKey).isEmpty());
        }
}
