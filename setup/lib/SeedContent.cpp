/*
 * Holds the starter content of an installation as plain values: screens, sum lists, exercise maps
 * and demo groups. Exercises point to screens by number and to sum lists by key, so a number or
 * key changed in one table must change in the others too. demoGroups() builds on the rest: for
 * each kind of screen it keeps the screens whose plug-in is built, gathers the exercises that
 * starterMaps() has for them and hands out pupils. screens() returns one shared list; the other
 * lists are built anew at each call.
 */
#include "setup/lib/SeedContent.h"

#include "plugins/automation/core/AutomationModule.h"
#include "plugins/clock/core/ClockSetting.h"
#include "plugins/clock/core/TimePhrases.h"
#include "plugins/money/core/MoneySeeds.h"
#include "pupil/core/PluginFileName.h"
#include "setup/lib/AutomationSeeds.h"
#include "setup/lib/SeedPages.h"

#include <iterator>

namespace vnt::setup {

QString screenTypeName(int type) {
    switch (type) {
    case kAutomation:
        return QStringLiteral("Automatiseren");
    case kSums:
        return QStringLiteral("Sommen oefenen");
    case kGames:
        return QStringLiteral("Rekenspelletjes");
    case kClock:
        return QStringLiteral("Klokkijken");
    case kMoney:
        return QStringLiteral("Rekenen met geld");
    case kWeb:
        return QStringLiteral("Internet");
    }
    // A number outside ScreenType gives a null string, so a new kind needs its own case above;
    // demoGroups() takes both the group's name and the names of its maps from here.
    return {};
}

// The order counts: a demo route follows the order of these rows. The type decides which demo
// group gets a screen, and number 0 must stay unused, since an exercise with screen 0 is a
// heading.
const QList<Screen>& screens() {
    static const QList<Screen> all = {
        {1, "Sommen sorteren in twee bakken", kGames,
         "Sleep elke som naar de bak met de goede uitkomst."},
        {3, "Tien sommen onder elkaar", kSums, "Typ de antwoorden van de sommen een voor een."},
        {4, "Vul het ontbrekende deel in", kSums,
         "Typ het deel dat in de som ontbreekt, binnen de denktijd."},
        {5, "Tafels", kAutomation, "Automatiseren van de tafels van 0 tot en met 10."},
        {13, "Klok lezen", kClock, "Lees de tijd op de wijzerklok."},
        {14, "Klok zetten", kClock, "Zet de wijzers van de klok op de gevraagde tijd."},
        {15, "Digitale klok lezen", kClock, "Lees de tijd op de digitale klok."},
        {16, "Digitale klok zetten", kClock, "Zet de digitale klok (24 uur) op de gevraagde tijd."},
        {17, "Dagdelen", kClock, "Bij welk deel van de dag hoort de tijd?"},
        {18, "Geld herkennen", kMoney,
         "Memory: zoek het plaatje en de tekst van hetzelfde bedrag."},
        {19, "Betalen", kMoney, "Betaal precies het bedrag uit de portemonnee."},
        {20, "Wat ligt hier?", kMoney, "Tel het geld op tafel en typ het bedrag."},
        {21, "Wisselgeld geven", kMoney, "Geef het wisselgeld uit de kassa."},
        {22, "Geld wisselen", kMoney, "Kies de munt of het biljet dat evenveel waard is."},
        {30, "Splitstabel", kGames, "Sleep bij elk deel van het getal het andere deel."},
        {31, "Vallende stapels", kGames, "Stapel de blokken zo dat ze samen het doelgetal zijn."},
        {32, "Haai", kGames, "Typ het antwoord voordat de som bij de haai is."},
        {33, "Internetpagina", kWeb, "Werk op een pagina van internet."},
        {38, "Laser", kGames, "Typ het antwoord voordat de som bij de laserstralen is."},
        {39, "Optellen en aftrekken tot 10", kAutomation,
         "Automatiseren van optellen en aftrekken tot 10."},
        {40, "Optellen en aftrekken tot 20", kAutomation,
         "Automatiseren van optellen en aftrekken tot 20."},
        {41, "Optellen en aftrekken tot 20 over het tiental", kAutomation,
         "Automatiseren van optellen en aftrekken tot 20 over het tiental."},
        {44, "Optellen en aftrekken tot 5", kAutomation,
         "Automatiseren van optellen en aftrekken tot 5."},
        {45, "Optellen en aftrekken tot 100", kAutomation,
         "Automatiseren van optellen en aftrekken tot 100."},
        {50, "Antwoorden slepen (groen)", kSums, "Sleep elk antwoord naar zijn som."},
        {51, "Antwoorden slepen", kSums, "Sleep elk antwoord naar zijn som."},
        {52, "Goed of fout", kSums, "Is het antwoord van de som goed of fout?"},
        {53, "Welke som hoort bij het antwoord?", kSums,
         "Klik op de som die bij het antwoord hoort."},
        {54, "Paren met de splitsmachine", kGames,
         "Klik twee kaarten die samen het doelgetal zijn."},
        {55, "Vijf op een rij", kGames,
         "Klik een som met de gevraagde uitkomst; maak vijf op een rij."},
        {56, "Vissen", kGames, "Tel de getallen van de vissen op."},
    };
    return all;
}

namespace {

// Makes a thinned list, ordered by the first number; the tests on remainders drop about half of
// the sums. With limit 10 both "+" and "-" give 35 lines, and another op gives none.
QStringList sums(int limit, QChar op) {
    QStringList lines;
    for (int a = 0; a <= limit; ++a)
        for (int b = 0; b <= limit; ++b) {
            // Equal remainders of a + b and a mean that b is even: 3+4=[7] is kept, 3+5=[8] is
            // dropped. The test a + b > 0 leaves out 0+0.
            if (op == QLatin1Char('+') && a + b <= limit && a + b > 0 && (a + b) % 2 == a % 2)
                lines << QStringLiteral("%1+%2=[%3]").arg(a).arg(b).arg(a + b);
            // Here the remainders agree when a is even: 8-3=[5] is kept, 7-3=[4] is dropped. No
            // answer is negative, and a > 0 leaves out 0-0.
            if (op == QLatin1Char('-') && a - b >= 0 && a > 0 && (a + b) % 2 == b % 2)
                lines << QStringLiteral("%1-%2=[%3]").arg(a).arg(b).arg(a - b);
        }
    return lines;
}

// The brackets stand around the second number instead of the outcome, so that number is the
// answer. It takes odd values only, which gives 25 lines from 1+[1]=2 to 9+[1]=10.
QStringList missingParts() {
    QStringList lines;
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; a + b <= 10; b += 2)
            lines << QStringLiteral("%1+[%2]=%3").arg(a).arg(b).arg(a + b);
    return lines;
}

// A sorting list: the two container lines, then sums with one of their outcomes.
QStringList sortingSums() {
    QStringList lines = {QStringLiteral("{8}"), QStringLiteral("{10}")};
    // Each turn adds one sum per container: a = 1 gives 1+7=[8] and 2+8=[10]. The outcomes must
    // stay equal to the numbers in the two container lines.
    for (int a = 1; a <= 7; ++a)
        lines << QStringLiteral("%1+%2=[8]").arg(a).arg(8 - a)
              << QStringLiteral("%1+%2=[10]").arg(a + 1).arg(9 - a);
    return lines;
}

// Splitting tables: a number, ":" and the parts to split off it.
QStringList splittingTables() {
    return {QStringLiteral("10: 3 6 8"),     QStringLiteral("8: 1 5 7"),
            QStringLiteral("9: 2 4 6 8"),    QStringLiteral("7: 1 3 5"),
            QStringLiteral("10: 1 4 7 9 2"), QStringLiteral("6: 2 5 1")};
}

// The fishing list: four numbers an item (the braces say so), each number 1 to 5, so the
// four fish of an item add up to at most 20.
QStringList fishingNumbers() {
    QStringList lines{QStringLiteral("{4}")};
    // 7 and 5 share no factor, so the values run 1, 3, 5, 2, 4 and then repeat. Four in a row are
    // thus different numbers that add up to 10 to 14; the first item is 1+3+5+2 = 11. The 40
    // numbers make ten items, so the count must stay a multiple of four.
    for (int i = 0; i < 40; ++i)
        lines << QString::number(i * 7 % 5 + 1);
    return lines;
}

// The table's number stands second: tables({3, 4}) runs from 1x3=[3] to 10x4=[40], one table after
// the other.
QStringList tables(QList<int> of) {
    QStringList lines;
    for (int t : of)
        for (int n = 1; n <= 10; ++n)
            lines << QStringLiteral("%1x%2=[%3]").arg(n).arg(t).arg(n * t);
    return lines;
}

// Times on the five minutes, spread over the hours and the quarters; with afternoon the
// second half of the day.
QStringList clockTimes(int count, bool afternoon) {
    QStringList times;
    for (int i = 0; i < count; ++i) {
        // 5 shares no factor with 12, so twelve turns use each hour from 0 to 11 once. With
        // afternoon only the odd turns move 12 hours on, which mixes both halves of the day: turn
        // 1 becomes hour 17, turn 2 stays at 10.
        const int hour = (i * 5) % 12 + (afternoon && i % 2 ? 12 : 0);
        // Steps of 25 reach each of the twelve five-minute marks once in twelve turns: 0, 25, 50,
        // 15, 40 and so on. A count above 12 would repeat the same times.
        const int minute = (i * 25) % 60;
        times << QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0'));
    }
    return times;
}

// Starts with a blank because clockLines() puts it directly behind the time phrase.
QString dayPartWords(const QString& time) {
    return QStringLiteral(" in de ") + clock::DayPartName(clock::DayPartOfTime(time));
}

// The clock pages' lists: a question, then the time between brackets; only letters,
// digits, blanks and "?" so that each line is one word of the list scanner.
QStringList clockLines(int page) {
    QStringList lines;
    // Pages 13 and 14 keep to the hours 0 to 11; the digital clock and the parts of the day need
    // times after noon as well.
    for (const QString& time : clockTimes(12, page == 15 || page == 16 || page == 17)) {
        switch (page) {
        case 13:
            lines << QStringLiteral("Hoe laat is het? [%1]").arg(time);
            break;
        case 14:
            // Both texts go into one arg() call, which fills the places in a single pass; with
            // chained calls a place mark inside the first text would be filled too.
            lines << QStringLiteral("Zet de klok op %1 [%2]").arg(clock::TimeToPhrase(time), time);
            break;
        case 15:
            lines << QStringLiteral("Hoe laat vertrekt de trein? [%1]").arg(time);
            break;
        case 16:
            lines << QStringLiteral("Zet de klok op %1%2 [%3]")
                         .arg(clock::TimeToPhrase(time), dayPartWords(time), time);
            break;
        default:
            // The page shows no question: the words before the time are its part of the
            // day, the answer a test sheet gives.
            lines << QStringLiteral("%1 [%2]").arg(clock::DayPartName(clock::DayPartOfTime(time)),
                                                   time);
        }
    }
    return lines;
}

} // namespace

namespace {
// The money exercises' lists, one per page.
SumListMap moneySumLists() {
    // The screen number of a seed list is not copied here but used by moneyRoute(), which reads
    // the same lists, so its exercises find their sums under the same keys.
    SumListMap map{QStringLiteral("Rekenen met geld"), {}};
    for (const money::MoneySeedList& list : money::MoneySeedLists())
        map.lists << SumList{list.key, list.name, list.lines};
    return map;
}

StarterMap moneyRoute() {
    StarterMap route{QStringLiteral("Rekenen met geld"),
                     QStringLiteral("Geld herkennen, betalen, tellen, wisselgeld geven en "
                                    "wisselen."),
                     false,
                     0,
                     {}};
    // Raised before use, so the first exercise stands on level 1 and each list gets a level of its
    // own.
    int level = 0;
    for (const money::MoneySeedList& list : money::MoneySeedLists())
        // In the list's order: the amounts go from easy to harder.
        route.exercises << StarterExercise{++level, list.name, list.page, list.key, false};
    return route;
}
} // namespace

QList<SumListMap> starterSumLists() {
    return {
        moneySumLists(),
        {QStringLiteral("Optellen en aftrekken"),
         {{QStringLiteral("plus10"), QStringLiteral("Optellen tot 10"), sums(10, QLatin1Char('+'))},
          {QStringLiteral("min10"), QStringLiteral("Aftrekken tot 10"), sums(10, QLatin1Char('-'))},
          {QStringLiteral("plus20"), QStringLiteral("Optellen tot 20"), sums(20, QLatin1Char('+'))},
          {QStringLiteral("deel10"), QStringLiteral("Ontbrekend deel tot 10"), missingParts()},
          {QStringLiteral("sorteer10"), QStringLiteral("Sorteren: uitkomst 8 of 10"),
           sortingSums()},
          {QStringLiteral("splits10"), QStringLiteral("Splitstabellen tot 10"), splittingTables()},
          {QStringLiteral("vissen"), QStringLiteral("Vissen: vier getallen optellen"),
           fishingNumbers()}}},
        {QStringLiteral("Klokkijken"),
         {{QStringLiteral("klok13"), QStringLiteral("Klok lezen"), clockLines(13)},
          {QStringLiteral("klok14"), QStringLiteral("Klok zetten"), clockLines(14)},
          {QStringLiteral("klok15"), QStringLiteral("Digitale klok lezen"), clockLines(15)},
          {QStringLiteral("klok16"), QStringLiteral("Digitale klok zetten (24 uur)"),
           clockLines(16)},
          {QStringLiteral("klok17"), QStringLiteral("Dagdelen"), clockLines(17)}}},
        {QStringLiteral("Vermenigvuldigen"),
         {{QStringLiteral("tafel2510"), QStringLiteral("Tafels van 2, 5 en 10"),
           tables({2, 5, 10})},
          {QStringLiteral("tafel34"), QStringLiteral("Tafels van 3 en 4"), tables({3, 4})}}},
        {QStringLiteral("Automatiseren"),
         {{QStringLiteral("tot100plus"), QStringLiteral("Optellen tot 100"),
           automation::defaultSumSet(45).mid(0, 50)},
          {QStringLiteral("tot100min"), QStringLiteral("Aftrekken tot 100"),
           automation::defaultSumSet(45).mid(50)},
          {QStringLiteral("tot100"), QStringLiteral("Optellen en aftrekken tot 100"),
           automation::defaultSumSet(45)}}},
        // The number games that read a list of their own: falling stacks (the target, then
        // the block values) and pairs (the target between braces, then one card a line).
        {QStringLiteral("Rekenspelletjes"),
         {{QStringLiteral("stapels10"),
           QStringLiteral("Stapels van 10"),
           {QStringLiteral("10 1 2 3 4 5 6 7 8 9")}},
          {QStringLiteral("paren10"),
           QStringLiteral("Paren van 10"),
           {QStringLiteral("{10}"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
            QStringLiteral("8"), QStringLiteral("9")}}}},
        // The web page exercise: its list holds the address of a page.
        {QStringLiteral("Internet"),
         {{QStringLiteral("webbreuken"),
           QStringLiteral("Pagina: rekenen met breuken"),
           {StarterPageAddress()}}}},
    };
}

// A heading shares the level of the exercise after it, as on level 5 of "Rekenen tot 10". In the
// free-choice map all six exercises stand on level 1 and maxChoices is 3. Each key must name a
// list in the form its screen reads, such as "vissen" for screen 56. The demo groups reuse these
// exercises, so a change here shows there too.
QList<StarterMap> starterMaps() {
    return {
        moneyRoute(),
        {QStringLiteral("Rekenen tot 10"),
         QStringLiteral("Een route langs optellen en aftrekken tot 10."),
         false,
         0,
         {{1, QStringLiteral("Optellen tot 10"), 0, {}},
          {1, QStringLiteral("Tien sommen: optellen"), 3, QStringLiteral("plus10")},
          {2, QStringLiteral("Goed of fout: optellen"), 52, QStringLiteral("plus10")},
          {3, QStringLiteral("Ontbrekend deel"), 4, QStringLiteral("deel10")},
          {4, QStringLiteral("Automatiseren tot 5"), 44, QStringLiteral("tot5")},
          {5, QStringLiteral("Aftrekken tot 10"), 0, {}},
          {5, QStringLiteral("Welke som hoort erbij: aftrekken"), 53, QStringLiteral("min10")},
          {6, QStringLiteral("Antwoorden slepen: aftrekken"), 51, QStringLiteral("min10")},
          {7, QStringLiteral("Automatiseren tot 10"), 39, QStringLiteral("tot10")}}},
        {QStringLiteral("Tafels"),
         QStringLiteral("De tafels oefenen en automatiseren."),
         false,
         0,
         {{1, QStringLiteral("Tafels van 2, 5 en 10"), 3, QStringLiteral("tafel2510")},
          {2, QStringLiteral("Laser: tafels van 2, 5 en 10"), 38, QStringLiteral("tafel2510")},
          {3, QStringLiteral("Tafels van 3 en 4"), 52, QStringLiteral("tafel34")},
          {4, QStringLiteral("Alle tafels"), 5, {}}}},
        {QStringLiteral("Vrije keuze"),
         QStringLiteral("De leerling kiest zelf drie oefeningen."),
         true,
         3,
         {{1, QStringLiteral("Haai: optellen tot 20"), 32, QStringLiteral("plus20")},
          {1, QStringLiteral("Vissen: vier getallen optellen"), 56, QStringLiteral("vissen")},
          {1, QStringLiteral("Sorteren: optellen tot 10"), 1, QStringLiteral("sorteer10")},
          {1, QStringLiteral("Vijf op een rij: aftrekken"), 55, QStringLiteral("min10")},
          {1, QStringLiteral("Vallende stapels van 10"), 31, QStringLiteral("stapels10")},
          {1, QStringLiteral("Paren van 10"), 54, QStringLiteral("paren10")}}},
        {QStringLiteral("Klokkijken"),
         QStringLiteral("Een route langs de wijzerklok, de digitale klok en de dagdelen."),
         false,
         0,
         {{1, QStringLiteral("Klok lezen"), 13, QStringLiteral("klok13")},
          {2, QStringLiteral("Klok zetten"), 14, QStringLiteral("klok14")},
          {3, QStringLiteral("Digitale klok lezen"), 15, QStringLiteral("klok15")},
          {4, QStringLiteral("Digitale klok zetten"), 16, QStringLiteral("klok16")},
          {5, QStringLiteral("Dagdelen"), 17, QStringLiteral("klok17")}}},
        {QStringLiteral("Automatiseren tot 100"),
         QStringLiteral("Optellen en aftrekken tot 100 automatiseren."),
         false,
         0,
         {{1, QStringLiteral("Optellen en aftrekken tot 100"), 0, {}},
          {1, QStringLiteral("Optellen tot 100"), 45, QStringLiteral("tot100plus")},
          {2, QStringLiteral("Aftrekken tot 100"), 45, QStringLiteral("tot100min")},
          {3, QStringLiteral("Alles tot 100"), 45, QStringLiteral("tot100")}}},
        {QStringLiteral("Breuken"),
         QStringLiteral("Ontbrekende delen, tien sommen onder elkaar en een pagina over breuken."),
         false,
         0,
         {{1, QStringLiteral("Ontbrekend deel tot 10"), 4, QStringLiteral("deel10")},
          {2, QStringLiteral("Tien sommen: aftrekken"), 3, QStringLiteral("min10")},
          {3, QStringLiteral("Pagina: rekenen met breuken"), 33, QStringLiteral("webbreuken"),
           false}}},
    };
}

namespace {

// Exercises of a kind that no starter map has get a sum list when the kind works on one;
// the splitting table reads tables, not sums; an automation module drills all its sums.
QString defaultListKey(int kind, int screen) {
    // This test must come first: screen 30 is a game and would otherwise get the plain sums of
    // plus10.
    if (screen == 30)
        return QStringLiteral("splits10");
    if (kind == kAutomation)
        return automationListKey(screen);
    return kind == kSums || kind == kGames ? QStringLiteral("plus10") : QString();
}

// The exercises of the starter maps on the built screens of one kind, in the order of the
// screens; a built screen that no starter map uses gets one exercise of its own.
QList<StarterExercise> builtExercisesOfKind(int kind, const QStringList& builtPlugins) {
    const QList<StarterMap> starters = starterMaps();
    QList<StarterExercise> exercises;
    for (const Screen& screen : screens()) {
        if (screen.type != kind || !builtPlugins.contains(PluginFileName(screen.number)))
            continue;
        // The size tells afterwards whether a map had an exercise for this screen. One screen may
        // yield several: screen 45 gives three, and screen 4 gives two from different maps.
        // Headings never match, as no screen has number 0.
        const qsizetype before = exercises.size();
        for (const StarterMap& map : starters)
            for (const StarterExercise& exercise : map.exercises)
                if (exercise.screen == screen.number)
                    exercises << exercise;
        // Screen 50, for one, is in no starter map and gets an exercise named after the screen, on
        // plus10. Level 0 only holds the place until the numbering below.
        if (exercises.size() == before)
            exercises << StarterExercise{0, QString::fromUtf8(screen.name), screen.number,
                                         defaultListKey(kind, screen.number)};
    }
    // Levels copied from different maps overlap, so they are numbered anew from 1 for both demo
    // maps of the kind.
    for (qsizetype i = 0; i < exercises.size(); ++i)
        exercises[i].page = int(i) + 1;
    return exercises;
}

// The flags stay false here; demoGroups() sets them on its copies. Six groups of three need 18
// pupils, more than these fifteen names, so with all kinds built some names repeat.
constexpr DemoPupil kDemoNames[] = {
    {"Anna", "", "Bakker"},       {"Daan", "de", "Vries"},   {"Sophie", "", "Jansen"},
    {"Lucas", "van der", "Berg"}, {"Emma", "", "Visser"},    {"Noah", "van", "Dijk"},
    {"Fleur", "", "Smit"},        {"Sem", "de", "Jong"},     {"Julia", "", "Mulder"},
    {"Liam", "", "Bos"},          {"Tess", "", "Meijer"},    {"Finn", "de", "Boer"},
    {"Sara", "", "Peters"},       {"Milan", "", "Hendriks"}, {"Lotte", "", "Dekker"},
};
constexpr int kPupilsPerGroup = 3;
// Well above the ten exercises that the sums kind yields with all its screens built, so there the
// free-choice map's own list is the limit.
constexpr int kDemoChoices = 99;

} // namespace

DemoPupil demoPupil(int number) {
    return kDemoNames[number % std::size(kDemoNames)];
}

// The result is empty when no listed screen is built. nextName runs on over the groups, so a
// second group does not start with Anna again.
QList<DemoGroup> demoGroups(const QStringList& builtPlugins) {
    QList<DemoGroup> groups;
    int nextName = 0;
    for (int kind : {kAutomation, kSums, kGames, kClock, kMoney, kWeb}) {
        const QList<StarterExercise> exercises = builtExercisesOfKind(kind, builtPlugins);
        if (exercises.isEmpty())
            continue;
        DemoGroup group;
        group.name = screenTypeName(kind);
        group.route = {QStringLiteral("Demo %1").arg(group.name.toLower()),
                       QStringLiteral("Alle oefeningen van deze soort na elkaar."), false, 0,
                       exercises};
        group.choice = {QStringLiteral("Demo %1, vrije keuze").arg(group.name.toLower()),
                        QStringLiteral("De leerling kiest zelf uit alle oefeningen van deze "
                                       "soort."),
                        true, kDemoChoices, exercises};
        for (int i = 0; i < kPupilsPerGroup; ++i) {
            DemoPupil pupil = kDemoNames[nextName++ % std::size(kDemoNames)];
            pupil.freeChoice = i == kPupilsPerGroup - 1;
            // Goes to one pupil: the first of the first group made, whatever its kind. This works
            // because the group is appended only after this loop.
            pupil.allRights = groups.isEmpty() && i == 0;
            group.pupils << pupil;
        }
        // kAutomation comes first in the loop, so nextName is 3 here and the names 0 to 2 are
        // taken.
        if (kind == kAutomation)
            group.ownRoutes = automationDemoRoutes(builtPlugins, nextName);
        groups << group;
    }
    return groups;
}

} // namespace vnt::setup
