#pragma once

#include "setup/lib/SeedContent.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vnt::setup {

// The seed content of the automation modules to 5, 10, 20, over the ten and of the tables:
// their sum lists, one route each, and the tables' seed file.

// A map of sum lists per module: the additions, the subtractions (or some tables) and all
// sums of the module. Keys: "tot5plus", "tot5min", "tot5", and so on for "tot10", "tot20",
// "over10"; "tafels12510", "tafels346", "tafels789", "tafels".
QList<SumListMap> automationSumLists();

// A route per module: "Automatiseren tot 5", "Automatiseren tot 10", "Automatiseren tot
// 20", "Automatiseren tot 20 over het tiental" and "Automatiseren tafels".
QList<StarterMap> automationRoutes();

// The list of all sums of an addition module's screen ("tot20" for 40); empty for another
// screen (the tables fill their status list from their seed file).
QString automationListKey(int screen);

// The screen whose module a route drills.
int automationRouteScreen(const StarterMap& route);

// The demo school's pupils of these routes: one on each route whose plug-in is built.
// Their first names come from the demo names from nextName on (nextName moves on).
QList<DemoRoute> automationDemoRoutes(const QStringList& builtPlugins, int& nextName);

// Writes the seed files of the modules into the program folder (tables.txt); returns
// what was written, one line each. Throws db::DbError (ReadOnly) when a file cannot be
// written.
QStringList WriteSeedFiles(const QString& programFolder);

} // namespace vnt::setup
