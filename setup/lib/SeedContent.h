#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vnt::setup {

// The screens of the system: every screen number a plug-in implements.
struct Screen {
    int number;
    const char* name;
    int type; // ScreenType
    const char* remark;
};

// The groups of screens in the pickers; stored as EXERPAGE.ExerciseType, whose hundreds
// are the screen picker's groups (200 handig rekenen, 400 standaard, 500 klok, 600 geld,
// 700 internet, 800 automatiseren).
enum ScreenType {
    kAutomation = 800,
    kSums = 400,
    kGames = 200,
    kClock = 500,
    kMoney = 600,
    kWeb = 700,
};
QString screenTypeName(int type);

const QList<Screen>& screens();

// A sum list of the starter set: the items, one a line, the answer between "[" and "]".
struct SumList {
    QString key; // how exercises refer to it
    QString name;
    QStringList lines;
};
struct SumListMap {
    QString name;
    QList<SumList> lists;
};
QList<SumListMap> starterSumLists();

// An exercise of a starter map; a heading when screen is 0.
struct StarterExercise {
    int page; // the level shown
    QString name;
    int screen;
    QString listKey;
    bool randomOrder = true;
};
struct StarterMap {
    QString name;
    QString memo;
    bool userChoice = false;
    int maxChoices = 0;
    QList<StarterExercise> exercises;
};
QList<StarterMap> starterMaps();

// The demo school: one group per kind of exercise (ScreenType) of which a plug-in is
// built, so every pupil stands on exercises that run and every built exercise can be
// practised. Each group has a planned route through the built exercises of its kind and
// a free-choice map of the same exercises; most pupils follow the route, one chooses.
struct DemoPupil {
    const char* first;
    const char* between;
    const char* last;
    bool freeChoice = false;
    // May use every menu cell of the start screen (stick, worksheet, progress, diplomas)
    // and has earned the tables diploma, so the child's own views can be tried.
    bool allRights = false;
};
// A route of its own with the one pupil who follows it.
struct DemoRoute {
    StarterMap map;
    DemoPupil pupil;
};
struct DemoGroup {
    QString name;
    StarterMap route;
    StarterMap choice;
    QList<DemoPupil> pupils;
    // Pupils who each follow a route of their own (a module of the kind from its start).
    QList<DemoRoute> ownRoutes;
};
// The demo pupil of a number, the names taken in turn.
DemoPupil demoPupil(int number);
// builtPlugins: the plug-in file names that are there, as BuiltPluginFiles() gives them.
QList<DemoGroup> demoGroups(const QStringList& builtPlugins);

} // namespace vnt::setup
