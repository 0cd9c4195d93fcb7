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

// The groups of screens in the pickers.
enum ScreenType {
    kAutomation = 1,
    kSums = 2,
    kGames = 3,
    kClock = 4,
    kMoney = 5,
    kWeb = 6,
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

// Demo groups with their pupils (first name, in-between, last name).
struct DemoPupil {
    const char* first;
    const char* between;
    const char* last;
};
struct DemoGroup {
    const char* name;
    QList<DemoPupil> pupils;
};
QList<DemoGroup> demoGroups();

} // namespace vnt::setup
