/*
 * Supplies the setup data for the automation exercises: the sum lists, the routes through them,
 * the demo pupils' routes and the modules' seed files. Lists and routes are tied together by list
 * key only, so a key changed on one side must change on the other. The addition modules take both
 * sides from one table; the multiplication tables spell their keys out twice.
 */
#include "setup/lib/AutomationSeeds.h"

#include "platform/db/DbError.h"
#include "platform/text/Win1252.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/SeedFile.h"
#include "pupil/core/PluginFileName.h"

#include <QRegularExpression>

namespace vnt::setup {

namespace {

// The spaces around the operator are part of the match, so a minus sign attached to a number does
// not select a sum. The order of the default set is kept.
QStringList withOperator(int page, const QString& op) {
    QStringList lines;
    for (const QString& sum : automation::defaultSumSet(page))
        if (sum.contains(QLatin1Char(' ') + op + QLatin1Char(' ')))
            lines << sum;
    return lines;
}

// The products of some tables (the number after "x").
QStringList tablesOf(const QList<int>& tables) {
    // "3 x 7 = 21" captures 7 and so belongs to the table of 7. A line of another form captures
    // nothing, which toInt turns into 0; no caller asks for table 0, so such a line drops out.
    static const QRegularExpression product(QStringLiteral("^\\d+ x (\\d+) = "));
    QStringList lines;
    for (const QString& sum : automation::defaultSumSet(5))
        if (tables.contains(product.match(sum).captured(1).toInt()))
            lines << sum;
    return lines;
}

struct AdditionModule {
    // Serves both as the argument of defaultSumSet and as the screen of the route's exercises.
    int page;
    const char* key;   // of its lists
    const char* range; // "tot 5": in the names of lists and exercises
};
// The row order is the order of the lists and routes.
constexpr AdditionModule kAdditionModules[] = {
    {44, "tot5", "tot 5"},
    {39, "tot10", "tot 10"},
    {40, "tot20", "tot 20"},
    {41, "over10", "tot 20 over het tiental"},
};

} // namespace

// Each addition module gives three lists: "tot5" becomes "tot5plus", "tot5min" and, for the full
// set, plain "tot5". The multiplication tables follow as one last map.
QList<SumListMap> automationSumLists() {
    QList<SumListMap> maps;
    for (const AdditionModule& m : kAdditionModules) {
        const QString key = QString::fromLatin1(m.key);
        const QString range = QString::fromUtf8(m.range);
        maps << SumListMap{QStringLiteral("Automatiseren ") + range,
                           {{key + QStringLiteral("plus"), QStringLiteral("Optellen ") + range,
                             withOperator(m.page, QStringLiteral("+"))},
                            {key + QStringLiteral("min"), QStringLiteral("Aftrekken ") + range,
                             withOperator(m.page, QStringLiteral("-"))},
                            {key, QStringLiteral("Optellen en aftrekken ") + range,
                             automation::defaultSumSet(m.page)}}};
    }
    maps << SumListMap{
        QStringLiteral("Automatiseren tafels"),
        {{QStringLiteral("tafels12510"), QStringLiteral("Tafels van 1, 2, 5 en 10"),
          tablesOf({1, 2, 5, 10})},
         {QStringLiteral("tafels346"), QStringLiteral("Tafels van 3, 4 en 6"), tablesOf({3, 4, 6})},
         {QStringLiteral("tafels789"), QStringLiteral("Tafels van 7, 8 en 9"), tablesOf({7, 8, 9})},
         {QStringLiteral("tafels"), QStringLiteral("Alle tafels van 0 tot en met 10"),
          automation::defaultSumSet(5)}}};
    return maps;
}

// The first entry of each route has 0 for its screen and no list key; the entries after it do the
// sums.
QList<StarterMap> automationRoutes() {
    QList<StarterMap> routes;
    for (const AdditionModule& m : kAdditionModules) {
        const QString key = QString::fromLatin1(m.key);
        const QString range = QString::fromUtf8(m.range);
        routes << StarterMap{
            QStringLiteral("Automatiseren ") + range,
            QStringLiteral("Optellen en aftrekken ") + range + QStringLiteral(" automatiseren."),
            false,
            0,
            {{1, QStringLiteral("Optellen en aftrekken ") + range, 0, {}},
             {1, QStringLiteral("Optellen ") + range, m.page, key + QStringLiteral("plus")},
             {2, QStringLiteral("Aftrekken ") + range, m.page, key + QStringLiteral("min")},
             {3, QStringLiteral("Alles ") + range, m.page, key}}};
    }
    // These keys must equal the ones written out in automationSumLists.
    routes << StarterMap{
        QStringLiteral("Automatiseren tafels"),
        QStringLiteral("De tafels van 0 tot en met 10 automatiseren."),
        false,
        0,
        {{1, QStringLiteral("Tafels"), 0, {}},
         {1, QStringLiteral("Tafels van 1, 2, 5 en 10"), 5, QStringLiteral("tafels12510")},
         {2, QStringLiteral("Tafels van 3, 4 en 6"), 5, QStringLiteral("tafels346")},
         {3, QStringLiteral("Tafels van 7, 8 en 9"), 5, QStringLiteral("tafels789")},
         {4, QStringLiteral("Alle tafels"), 5, QStringLiteral("tafels")}}};
    return routes;
}

// Screen 44 gives "tot5". Screen 5, the multiplication tables, has no row among the addition
// modules and gives an empty key.
QString automationListKey(int screen) {
    for (const AdditionModule& m : kAdditionModules)
        if (m.page == screen)
            return QString::fromLatin1(m.key);
    return {};
}

// The leading entry with screen 0 is passed over. The other entries of an automation route share
// one screen, so the first one found stands for the route.
int automationRouteScreen(const StarterMap& route) {
    for (const StarterExercise& exercise : route.exercises)
        if (exercise.screen != 0)
            return exercise.screen;
    return 0;
}

// A name number is used up only by a route that is kept: starting at 3 with two kept routes,
// pupils 3 and 4 are made and nextName ends at 5.
QList<DemoRoute> automationDemoRoutes(const QStringList& builtPlugins, int& nextName) {
    QList<DemoRoute> routes;
    for (const StarterMap& route : automationRoutes()) {
        if (!builtPlugins.contains(PluginFileName(automationRouteScreen(route))))
            continue;
        routes << DemoRoute{route, demoPupil(nextName++)};
    }
    return routes;
}

// The first file that fails ends the run with an exception: files written before it stay, but
// their messages are lost to the caller.
QStringList WriteSeedFiles(const QString& programFolder) {
    QStringList messages;
    for (const automation::AutomationModule* module : automation::automationModules()) {
        if (module->seedFile.isEmpty())
            continue;
        const QString file = programFolder + QLatin1Char('/') + module->seedFile;
        const QStringList lines = automation::SeedFileLines(*module);
        if (!writeWin1252Lines(file, lines))
            throw db::DbError(
                db::DbError::Code::ReadOnly,
                QStringLiteral("Het bestand \"%1\" kan niet geschreven worden.").arg(file));
        messages << QStringLiteral("%1 met %2 sommen geschreven.")
                        .arg(module->seedFile)
                        .arg(lines.size());
    }
    return messages;
}

} // namespace vnt::setup
