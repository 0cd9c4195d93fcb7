// The rules of the results browser, the charts and the personal sums view, on plain
// values.
#include "teacher/presentation/ResultsRules.h"
#include "teacher/presentation/BrPersonalSumsModel.h"
#include "teacher/presentation/ChartLevels.h"
#include "teacher/presentation/ChartScales.h"

#include <gtest/gtest.h>

using namespace vnt::teacher;

namespace {

// Whether a value applies depends on the field and the screen together: the same ItemCount is
// shown for screen 31 and not for 54, while CorrectCount is the other way round.
TEST(ResultsRulesTest, FieldsReadNotApplicableForTheScreensThatKeepNoSuchValue) {
    struct Case {
        const char* field;
        int screen;
        bool notApplicable;
    };
    // BT is tried at 12, 13, 16 and 17, so a limit that shifts by one is noticed. The last row
    // spells its field in small letters: the lookup does not look at capitals.
    const Case cases[] = {
        // The web page keeps nothing but its name and date.
        {"Status", 33, true},
        {"ItemCount", 33, true},
        {"CorrectCount", 33, true},
        {"PercCorrect", 33, true},
        {"WillekeurigeVolgorde", 33, true},
        {"Herkansingen", 33, true},
        {"WorkedTime", 33, true},
        {"BT", 33, true},
        {"DenkTijd", 33, true},
        {"ExerciseName", 33, false},
        {"Date", 33, false},
        {"Status", 31, false},
        {"WorkedTime", 54, false},
        {"ItemCount", 54, true},
        {"ItemCount", 31, false},
        {"CorrectCount", 31, true},
        {"CorrectCount", 54, false},
        {"PercCorrect", 54, true},
        {"Herkansingen", 55, true},
        {"Herkansingen", 1, false},
        {"BT", 13, true},
        {"BT", 16, true},
        {"BT", 12, false},
        {"BT", 17, false},
        // A speed screen stores a speed in DenkTijd; the thinking-time screens do not.
        {"DenkTijd", 32, true},
        {"DenkTijd", 2, false},
        {"DenkTijd", 56, false},
        {"DenkTijd", 1, true},
        {"denktijd", 39, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNotApplicable(c.field, c.screen), c.notApplicable)
            << c.field << " on screen " << c.screen;
    EXPECT_EQ(kNotApplicable, "n.v.t.");
}

TEST(ResultsRulesTest, PassedTurnsReadJaAndAreGreen) {
    EXPECT_EQ(ResultsOKText(true, 1), "Ja");
    EXPECT_EQ(ResultsOKText(false, 33), "Nee");
    // For these three screens the text is empty whether the turn was passed or not. Screen 33 is
    // not among them and reads "Nee" above, although many of its other fields do not apply.
    for (int screen : {31, 54, 55}) {
        EXPECT_EQ(ResultsOKText(true, screen), "");
        EXPECT_EQ(ResultsOKText(false, screen), "");
    }
    EXPECT_EQ(TurnTextColour(true), QColor("#008000"));
    EXPECT_EQ(TurnTextColour(false), QColor(Qt::black));
    // Day and month are written without a leading zero, so 5 March gives 5-3-2024.
    EXPECT_EQ(ResultsPrintTitle("Anna", QDate(2024, 3, 5)),
              "Overzicht resultaten 'Anna', 5-3-2024");
    EXPECT_EQ(ResultsDeleteQuestion("Anna"), "De resultaten van Anna verwijderen?");
}

// In these cases the top is the first multiple of the step above the highest value, and never
// equal to it: 9 gives 10, but 10 gives 20. The number of intervals is the top divided by the
// step, so 200 with a step of 30 gives 210 and 7 intervals.
TEST(ChartScalesTest, StepsTopsAndIntervals) {
    struct Case {
        bool histogram;
        int max, step, top, intervals;
    };
    const Case cases[] = {
        {true, 0, 10, 10, 1},
        {true, 4, 10, 10, 1},
        {true, 9, 10, 10, 1},
        {true, 10, 10, 20, 2},
        {true, 95, 20, 100, 5},
        {true, 150, 20, 160, 8},
        {true, 200, 30, 210, 7},
        {true, 14, 10, 20, 2},
        {false, 0, 10, 10, 1},
        {false, 30, 10, 40, 4},
        {false, 100, 20, 120, 6},
        {false, 35, 10, 40, 4},
        // The line diagram keeps about seven intervals.
        {false, 64, 10, 70, 7},
        {false, 69, 20, 80, 4},
        {false, 400, 60, 420, 7},
    };
    for (const Case& c : cases) {
        // The two kinds of chart choose their step by their own rules, so each row goes through
        // the function its flag names.
        const ChartScale s =
            c.histogram ? HistogramScale(c.max, 540) : LineDiagramScale(c.max, 440);
        EXPECT_EQ(s.step, c.step) << c.max;
        EXPECT_EQ(s.top, c.top) << c.max;
        EXPECT_EQ(s.intervals, c.intervals) << c.max;
    }
}

TEST(ChartScalesTest, LengthsHeightsAndScrolling) {
    // The chart keeps 40 pixels free: 540 leaves 500, divided over five intervals.
    const ChartScale bars = HistogramScale(95, 540); // five intervals of 100 pixels
    EXPECT_EQ(bars.pixelsPerInterval, 100);
    EXPECT_EQ(HistogramBarWidth(bars, 0), 1);
    // Each interval of 20 takes 100 pixels, so 50 gives 250, plus 1. That extra pixel keeps a bar
    // of 0 visible with a width of 1.
    EXPECT_EQ(HistogramBarWidth(bars, 50), 251);
    EXPECT_EQ(HistogramBarWidth(bars, 95), 476);
    // 7 intervals over 500 pixels: 71.43 rounds to 71.
    EXPECT_EQ(HistogramScale(200, 540).pixelsPerInterval, 71);
    // Half pixels round to even: 5 · 50 · 0.25 = 62.5 -> 62.
    const ChartScale halves = HistogramScale(35, 140); // four intervals of 25 pixels
    EXPECT_EQ(halves.intervals, 4);
    EXPECT_EQ(halves.pixelsPerInterval, 25);
    // Five is half of a step of 10, so half of 25 pixels. Ordinary rounding would give 13 here.
    EXPECT_EQ(halves.lengthOf(5), 12); // 12.5 -> 12

    const ChartScale line = LineDiagramScale(30, 440); // four intervals of 100 pixels
    EXPECT_EQ(line.pixelsPerInterval, 100);
    // A point of level 0 lies 20 pixels up. Level 30 is three intervals of 100 pixels, which
    // together with those 20 makes 320.
    EXPECT_EQ(PointHeight(line, 0), 20);
    EXPECT_EQ(PointHeight(line, 30), 320);
    EXPECT_EQ(PointTop(line, 30, 440), 440 - 320 - 5 - 1);
    EXPECT_EQ(ScaleLineY(line, 0, 440), 439);
    EXPECT_EQ(ScaleLineY(line, 4, 440), 39);

    // Twelve pupils fit without scrolling. After that each pupil adds one step, so 30 pupils give
    // 18.
    const std::pair<int, int> histogram[] = {{0, 0}, {12, 0}, {13, 1}, {30, 18}};
    for (auto [pupils, max] : histogram)
        EXPECT_EQ(HistogramScrollMax(pupils), max) << pupils;
    // The line diagram has room for nineteen levels, so 300 levels give 281.
    const std::pair<int, int> diagram[] = {{0, 0}, {19, 0}, {20, 1}, {300, 281}};
    for (auto [levels, max] : diagram)
        EXPECT_EQ(LineDiagramScrollMax(levels), max) << levels;
}

TEST(ChartLevelsTest, AtMostThreeHundredLevelsAndTheNameTexts) {
    LevelList levels;
    // The levels run from 0 to 39 over and over, so 39 is the highest one that is really stored.
    for (int turn = 1; turn <= 300; ++turn)
        levels.add(turn % 40, turn);
    // The list is full at 300, so this level is dropped without a message. The highest level
    // staying 39 shows that the dropped 99 does not count there either.
    levels.add(99); // the current level finds no room
    EXPECT_EQ(levels.count(), 300);
    EXPECT_EQ(levels.points().last().resultNo, 300);
    EXPECT_EQ(levels.maxLevel(), 39);
    levels.clear();
    EXPECT_EQ(levels.count(), 0);

    EXPECT_EQ(BarNameText("Anna", "Tafels", 3, 40), "Anna  Tafels (niveau 3 van 40)");
    EXPECT_EQ(NoModuleNameText("Bram"), "Bram (de oefenmodule bestaat niet)");
    EXPECT_EQ(LineDiagramCaption("Anna"), "Vooruitgang van Anna");
    EXPECT_EQ(kNoTurnsInMapText, "Deze leerling heeft nog nooit met de oefeningenmap gewerkt, "
                                 "die nu voor hem ingesteld is.");
    EXPECT_EQ(kCurrentLevelPointText, "Van deze beurt zijn nog geen resultaten bekend; het is "
                                      "het huidige niveau van de leerling.");
    // The third bar is left as it is made. The 80 on the second one is higher than 12, so the
    // outcome shows that hasLevel decides and not the number.
    QList<HistogramBar> bars(3);
    bars[0].hasLevel = true;
    bars[0].level = 12;
    bars[1].level = 80; // no level found: not counted
    EXPECT_EQ(MaxLevel(bars), 12);
}

// A record in the memo holds the number of mistakes, the sum, the date and the wrong answers. Two
// limits work separately: records older than 28 days are not counted at all, while a sum missed
// once is counted in records but gets no row. With 30 March as today, 2 March is still in and 1
// March is out.
TEST(PersonalSumsViewTest, MostMistakesFirstOnlyRepeatedOnesAndOnlyFourWeeks) {
    const QDate today(2024, 3, 30);
    struct Case {
        const char* name;
        QString memo;
        QStringList sums; // as shown, in order
        int records;
    };
    // In the sorted case "3 + 4" and "9 - 3" both have two mistakes; the one later in the memo
    // comes first. "2 + 2" has one mistake, so four records give three rows.
    const Case cases[] = {
        {"empty", "", {}, 0},
        {"sorted, the later of equals first",
         "2|3 + 4|20-3-2024|8, 9||\r\n5|6 x 7|21-3-2024|40, 41, 48, 43, 44||\r\n"
         "1|2 + 2|22-3-2024|5||\r\n2|9 - 3|23-3-2024|5, 7||\r\n",
         {"6 x 7", "9 - 3", "3 + 4"},
         4},
        {"all once", "1|2 + 2|22-3-2024|5||\r\n1|3 + 3|22-3-2024|7||\r\n", {}, 2},
        {"28 days shown, 29 left out",
         "3|1 + 1|2-3-2024|3||\r\n4|2 + 1|1-3-2024|4||\r\n",
         {"1 + 1"},
         1},
        {"unreadable date stays", "3|5 + 5|gisteren|11||\r\n", {"5 + 5"}, 1},
    };
    for (const Case& c : cases) {
        const PersonalSumsView view = BuildPersonalSumsView(c.memo, today);
        QStringList sums;
        for (const PersonalSumRow& row : view.rows)
            sums << row.sum;
        EXPECT_EQ(sums, c.sums) << c.name;
        EXPECT_EQ(view.records, c.records) << c.name;
    }
    // Built again from the sorted case, because the printed lines below need its rows with their
    // counts and answers.
    const PersonalSumsView view = BuildPersonalSumsView(cases[1].memo, today);
    EXPECT_EQ(view.rows[0].errors, 5);
    EXPECT_EQ(view.rows[0].answers, "40, 41, 48, 43, 44");

    // This pupil has two records but no rows, since each sum was missed once. The buttons are
    // enabled all the same: they depend on the records, so such a list can still be cleared.
    const PersonalSumsView once = BuildPersonalSumsView(cases[2].memo, today);
    EXPECT_TRUE(PersonalSumsButtonsEnabled(once, true));
    EXPECT_FALSE(PersonalSumsButtonsEnabled(once, false));
    EXPECT_FALSE(PersonalSumsButtonsEnabled(PersonalSumsView{}, true));
    EXPECT_EQ(ClearPersonalSumsQuestion("Anna de Vries"),
              "Wilt u de moeilijke sommenlijst van Anna de Vries verwijderen?");
    // The print follows the order of the rows on the screen, with an empty line between the
    // heading and the sums.
    EXPECT_EQ(PersonalSumsPrintLines("Anna de Vries", view),
              QStringList({"{b1}Moeilijke sommen van Anna de Vries{b0}", "",
                           "6 x 7   5 keer fout: 40, 41, 48, 43, 44", "9 - 3   2 keer fout: 5, 7",
                           "3 + 4   2 keer fout: 8, 9"}));
    EXPECT_EQ(kPupilBusyText,
              "Deze leerling wordt op het ogenblik door een andere gebruiker bewerkt.");
}

} // namespace
