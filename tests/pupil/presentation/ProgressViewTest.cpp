/*
 * Checks what a child is told about its own progress: the chart, the sentences and the list of
 * mistakes. Most tests fill a snapshot by hand, change a field or two and compare the exact Dutch
 * text, so they need no database. The last group seeds an installation and checks that reading it
 * yields such a snapshot, with the right turns, names and levels. Together they cover the path
 * from stored rows through the snapshot to text and chart points. Expected texts include their
 * spaces and line ends, so a change in layout fails here too.
 */
#include "pupil/presentation/ProgressView.h"

#include "foundation/MakeRtf.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "tests/support/InstallationBuilder.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// Lets the writer fill a rich text and hands back only its plain text, so tests compare words and
// line ends but no styling. The adapt flag is passed on unchanged.
QString sentences(const ProgressSnapshot& s, bool adapt = false) {
    TMakeRTF out;
    WriteProgressSentences(s, adapt, out);
    return out.PlainText();
}

// A pupil with eight turns in a found map, passed as asked.
ProgressSnapshot eightTurns(int passed) {
    ProgressSnapshot s;
    s.firstName = QStringLiteral("Anna");
    s.hasSettings = true;
    s.mapName = QStringLiteral("Tafels");
    s.status = QStringLiteral("Oefenen");
    // The count and the list are separate fields. Tests below lower the count and leave the eight
    // turns in place, to show that the count decides which text is told.
    s.turnCount = 8;
    for (int i = 0; i < 8; ++i) {
        ProgressTurn t;
        // The first turns are the passed ones. With eight turns each adds 12.5 percent, which is
        // what the pass-rate bands are tested with.
        t.passed = i < passed;
        t.screen = 33; // no thinking time
        s.lastTurns << t;
    }
    return s;
}

TEST(ProgressChart, TitleAxisAndMarkers) {
    EXPECT_EQ(ChartTitle(0), "Je hebt nog niet geoefend.");
    EXPECT_EQ(ChartTitle(1), "Je laatste niveau.");
    EXPECT_EQ(ChartTitle(3), "Je laatste 3 niveaus.");
    // The title counts at most ten levels, however many turns there were.
    EXPECT_EQ(ChartTitle(14), "Je laatste 10 niveaus.");

    // The top is the first multiple of the step above the highest level, so a maximum of 10 gives
    // 20 and 100 with step 20 gives 120. The pixels per step are 227 divided by the steps and
    // rounded: 227 / 4 = 56.75 gives 57, and 227 / 7 = 32.4 gives 32.
    struct {
        int max, step, top, steps, pixels;
    } axes[] = {
        {0, 10, 10, 1, 227}, {10, 10, 20, 2, 114},  {30, 10, 40, 4, 57},
        {70, 20, 80, 4, 57}, {100, 20, 120, 6, 38}, {300, 50, 350, 7, 32},
    };
    for (const auto& a : axes) {
        const ChartAxis axis = ChartAxisFor(a.max);
        EXPECT_EQ(axis.step, a.step) << a.max;
        EXPECT_EQ(axis.top, a.top) << a.max;
        EXPECT_EQ(axis.steps, a.steps) << a.max;
        EXPECT_EQ(axis.pixelsPerStep, a.pixels) << a.max;
    }
    // 57 x 4 x 30 / 40 = 171; 57 x 4 x 5 / 40 = 28.5 goes to the even 28.
    EXPECT_EQ(ChartAxisFor(30).heightOf(30), 171);
    EXPECT_EQ(ChartAxisFor(30).heightOf(5), 28);
}

TEST(ProgressChart, MarkersForThreeTenAndFourteenTurns) {
    // Tag -1 stands for the current level and positive tags number the turns. Ten turns plus the
    // current level would be eleven points; ten markers are shown, so there the last one is turn
    // 10. With fourteen turns nine points come in, which leaves the tenth marker for the current
    // level.
    struct {
        int turns;
        int markers;
        int lastTag;
    } cases[] = {{0, 1, -1}, {1, 2, -1}, {3, 4, -1}, {9, 10, -1}, {10, 10, 10}, {14, 10, -1}};
    for (const auto& c : cases) {
        ProgressSnapshot s;
        s.turnCount = c.turns;
        // Copies the rule of the reader: up to ten turns give a point each, more than ten give
        // only the last nine.
        const int shown = c.turns <= 10 ? c.turns : 9;
        for (int i = 0; i < shown; ++i)
            s.turnPoints << ChartPoint{i + 1, 100 + i, false};
        // The same level as the axis is made for below, although the turn points themselves carry
        // levels 1 to 10.
        s.currentLevel = 40;
        const QList<ChartPoint> points = ChartPoints(s);
        const QList<ChartMarker> markers = ChartMarkers(points, ChartAxisFor(40));
        ASSERT_EQ(markers.size(), c.markers) << c.turns;
        EXPECT_EQ(markers.last().tag, c.lastTag) << c.turns;
        // Only the row with ten turns has a positive last tag. Its tenth point was given result
        // number 100 + 9.
        if (c.lastTag > 0)
            EXPECT_EQ(markers.last().point.resultNo, 109) << "the tenth turn keeps its errors";
        // Without turns the only marker is the current level, which has no turn number.
        EXPECT_EQ(markers.first().tag, c.turns == 0 ? -1 : 1);
    }
}

TEST(ProgressSentences, PassRateBandsForZeroToEightPassed) {
    // The index is the number of passed turns. Halves round to the even number, so 37.5 goes up to
    // 38 while 62.5 goes down to 62.
    const char* bands[] = {
        "Je vindt de sommen heel moeilijk. ", // 0
        "Je vindt de sommen heel moeilijk. ", // 12.5 -> 12
        "Je vindt de sommen moeilijk. ",      // 25
        "Je vindt de sommen moeilijk. ",      // 37.5 -> 38
        "Je vindt de sommen soms moeilijk. ", // 50
        "Je kan de sommen goed maken. ",      // 62.5 -> 62
        "Je kan de sommen goed maken. ",      // 75
        "Je maakt de sommen heel goed. ",     // 87.5 -> 88
        "Het gaat zeer goed. ",               // 100
    };
    // Each passed turn counts as one step forward. One step has wording of its own, so it can't
    // come from the general pattern used from three on.
    const char* progress[] = {"ben je niet vooruit gegaan", "ben je 1 oefening vooruit gegaan",
                              "ben je 2 niveaus vooruit gegaan"};
    for (int passed = 0; passed <= 8; ++passed) {
        const QString text = sentences(eightTurns(passed));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Dag Anna, \n") + bands[passed]))
            << passed << text.toStdString();
        // The array holds only the first three wordings, so the index must stay at 2 or below;
        // higher counts fill in the pattern.
        const QString advance =
            passed <= 2 ? QString::fromUtf8(progress[passed])
                        : QStringLiteral("ben je %1 niveaus vooruit gegaan").arg(passed);
        // The progress sentence ends its line.
        EXPECT_TRUE(text.contains(
            "Je hebt nu 8 keer gewerkt met \"Tafels\". De laatste 8 beurten " + advance + ". \n"))
            << text.toStdString();
    }
}

TEST(ProgressSentences, FewTurnsLockedAndMissingMap) {
    ProgressSnapshot s = eightTurns(4);
    // Below eight turns no judgement is given, and the text ends after this one sentence.
    s.turnCount = 3;
    EXPECT_EQ(sentences(s), "Dag Anna, \nJe hebt nu 3 keer aan je sommen gewerkt, daar kan ik nog "
                            "niks over zeggen.");
    // No turns at all has its own text instead of "0 keer".
    s.turnCount = 0;
    EXPECT_EQ(sentences(s), "Dag Anna, \nAls je 8 keer of meer met Vennolt hebt gewerkt, kan ik je "
                            "meer vertellen. Kijk dus later nog eens.");
    // Starts from a fresh snapshot, because the turn count was lowered above and would hide the
    // case tested next.
    s = eightTurns(4);
    // A pupil who is practising gets this single sentence; the pass rate and the progress are left
    // out.
    s.locked = true;
    EXPECT_EQ(sentences(s), "Dag Anna, \nAnna is op het ogenblik aan het oefenen.");
    s = eightTurns(4);
    // Without a map name the notice takes the place of the whole progress sentence, while the pass
    // rate before it is still told.
    s.mapName.reset();
    s.tag = 1;
    s.status = QStringLiteral("Toetsen");
    EXPECT_EQ(sentences(s), "Dag Anna, \nJe vindt de sommen soms moeilijk. Je bent klaar met deze "
                            "sommen. Ik kan je oefeningenmap niet vinden. \n");
    // With the name back and the same tag and status, the sentence about going faster appears
    // between the map's name and the progress.
    s.mapName = QStringLiteral("Tafels");
    EXPECT_TRUE(sentences(s).contains(
        "\"Tafels\". We gaan nu sneller door de niveaus, want de laatste keren ging het erg "
        "goed. De laatste 8 beurten"));
}

TEST(ProgressSentences, TimeSetBackBrokenOffDiplomasAndHardSums) {
    ProgressSnapshot s = eightTurns(8);
    // Thinking-time screens only: 21 of 100 too late is short; 20 is not.
    s.lastTurns[0].screen = 5;
    // With 100 items the number of late answers is also the percentage.
    s.lastTurns[0].itemCount = 100;
    s.lastTurns[0].bt = 21;
    s.lastTurns[1].bt = 50; // screen 33: not counted
    // On a line of its own, after the progress.
    EXPECT_TRUE(sentences(s).contains(
        "vooruit gegaan. \nJe komt soms tijd te kort voor moeilijke sommen, Anna. "));
    // Twenty percent is the limit and still passes. The 50 late answers on screen 33 are still in
    // the snapshot, so this also shows that they are not counted.
    s.lastTurns[0].bt = 20;
    EXPECT_FALSE(sentences(s).contains("tijd te kort"));
    // The extra thinking time is told only if the adapt flag is on as well; the delta alone is not
    // enough.
    s.deltaThinkingTime = 1;
    const QString more = "Ik geef je meer tijd om te denken. Als het goed gaat gaan we weer wat "
                         "sneller. ";
    EXPECT_FALSE(sentences(s, false).contains(more));
    EXPECT_TRUE(sentences(s, true).contains(more));

    // A first set-back names both levels, so it needs the exercise the pupil came from and the
    // current one.
    s = eightTurns(8);
    s.teruggezet = 1;
    s.setBackFromName = QStringLiteral("Tafel van 7");
    s.currentExerciseName = QStringLiteral("Tafel van 3");
    // After an empty line.
    EXPECT_TRUE(sentences(s).endsWith(
        "vooruit gegaan. \n\nJe vindt niveau \"Tafel van 7\" heel moeilijk. Daarom heb ik je even "
        "teruggezet naar "
        "niveau \"Tafel van 3\". Als dat goed gaat dan probeer ik moeilijke niveau nog eens. "));
    s.setBackFromName.reset();
    EXPECT_FALSE(sentences(s).contains("teruggezet")) << "no empty name is told";
    // From two up to five set-backs only the number is told. The name was cleared above, so this
    // sentence does not depend on it. The values 2 and 5 are the ends of the range.
    for (int n : {2, 5}) {
        s.teruggezet = n;
        EXPECT_TRUE(sentences(s).endsWith(
            QStringLiteral(
                "vooruit gegaan. \n\nIk heb je nu %1 keer naar een makkelijker niveau gezet. ")
                .arg(n)));
    }
    // One above the range: the sentence disappears altogether.
    s.teruggezet = 6;
    EXPECT_FALSE(sentences(s).contains("makkelijker"));

    s = eightTurns(8);
    // Broken-off turns are counted over the whole list, wherever they stand: indexes 2 and 5 make
    // 2.
    s.lastTurns[2].afgebroken = 1;
    s.lastTurns[5].afgebroken = 1;
    EXPECT_TRUE(sentences(s).endsWith("vooruit gegaan. \nBij de laatste 8 beurten, heb je 2 keer "
                                      "de beurt voor het einde gestopt. "));

    s = eightTurns(8);
    // Six flags in the order in which the diplomas are listed, with the tables last. Only earned
    // ones get a line, as the next case shows with the last flag alone.
    s.diplomas = {true, true, true, true, true, true};
    EXPECT_TRUE(sentences(s).endsWith("Je hebt de volgende diploma's gehaald:\n - sommen tot 5\n"
                                      " - sommen tot 10\n- sommen tot 20\n - sommen tot 20 "
                                      "(moeilijk)\n- sommen tot 100\n - de tafels\n"));
    s.diplomas = {false, false, false, false, false, true};
    EXPECT_TRUE(sentences(s).endsWith("gehaald:\n - de tafels\n"));

    s = eightTurns(8);
    // One sum per line, with fields split by bars and the sum itself in the second. The lines that
    // start with 3 and 2 are told in their stored order; the one with 1 is left out.
    s.personalSums = "3|7 x 8 =|1-12-2026|54|3|\r\n1|2 x 2 =|1-12-2026|5|1|\r\n"
                     "2|6 x 7 =|1-12-2026|40|2|";
    EXPECT_TRUE(
        sentences(s).endsWith("\n\nDeze sommen vind je moeilijk.\n  7 x 8 =\n  6 x 7 =\n\n"))
        << sentences(s).toStdString();
    // With no hard sum left the heading must go too. Eight passed turns open with "Het gaat zeer
    // goed", so the searched word can't come from there.
    s.personalSums = "1|2 x 2 =|1-12-2026|5|1|";
    EXPECT_FALSE(sentences(s).contains("moeilijk.\n"));
}

TEST(ProgressErrors, WrongLinesOnlyWithoutSlotsAndMarkers) {
    // Only lines marked {w} count as mistakes. The heading, the right answer and the {i} line are
    // dropped; of a wrong line everything but the mark and the slot is kept, including the remark
    // in brackets.
    const QString report = "{h}Tafel van 7\r\n{w}7 x 8 = [56] 54\r\n3 x 7 = [21] 21\r\n"
                           "{w}6 x 7 = [42] 40, 41 (overgeslagen)\r\n{i}klaar";
    EXPECT_EQ(MistakeLines(report, 0),
              QStringList({"7 x 8 =  54", "6 x 7 =  40, 41 (overgeslagen)"}));
    EXPECT_EQ(MistakeLines("{h}Tafel\r\n3 x 7 = [21] 21", 0),
              QStringList({"Je hebt geen fouten gemaakt."}));
    // A broken-off turn adds its sentence after the mistakes.
    EXPECT_EQ(MistakeLines("{w}7 x 8 = [56] 54", 1),
              QStringList({"7 x 8 =  54", "Je bent voor het einde van de oefening gestopt."}));
    // Broken off with nothing wrong: the child is not told that there were no mistakes. The value
    // 2 counts as broken off just like 1.
    EXPECT_EQ(MistakeLines("", 2),
              QStringList({"Je bent voor het einde van de oefening gestopt."}));
}

// A pupil with fourteen turns in a map of levels 10 to 30, one turn in another map.
class ProgressRead : public ::testing::Test {
protected:
    void SetUp() override {
        school.group(1, "5a").pupil(7, "Anna", {.group = 1});
        school.map(3, "Tafels").map(4, "Anders");
        // The fourth value is the level. Exercise 41 belongs to map 4, and its level 90 must not
        // turn up in the results.
        school.exercise(31, 3, 1, 10, "Tafel van 2", 5, 0)
            .exercise(32, 3, 2, 20, "Tafel van 3", 5, 0)
            .exercise(33, 3, 3, 30, "Tafel van 7", 5, 0)
            .exercise(41, 4, 1, 90, "Elders", 5, 0);
        // The pupil now works at exercise 32 and was set back from 33, so two different names have
        // to be looked up.
        school.settings(7, {{"ExerciseMapNo", 3},
                            {"ExerciseNo", 32},
                            {"Teruggezet", 1},
                            {"Teruggezet1VanExerciseNo", 33},
                            {"TafelsGehaald", true}});
        // The first thirteen turns cycle through exercises 31, 32 and 33. The last is stored under
        // map 3 but names exercise 41 of map 4: it counts as a turn but finds no level within the
        // map.
        for (int i = 0; i < 14; ++i) {
            school.result({.pupilNo = 7,
                           .exerciseNo = i < 13 ? 31 + i % 3 : 41,
                           .mapNo = 3,
                           .passed = i % 2 == 0});
            // The builder hands out the result numbers, so they are kept for the tests to compare
            // with.
            resultNos << school.lastResultNo();
        }
        // Two rows that must stay out: the same pupil in another map, and another pupil in the
        // same map.
        school.result({.pupilNo = 7, .exerciseNo = 41, .mapNo = 4, .passed = true});
        school.result({.pupilNo = 8, .exerciseNo = 31, .mapNo = 3, .passed = true});
    }
    test::InstallationBuilder school;
    QList<int> resultNos;
};

TEST_F(ProgressRead, ReadsTheNewestTurnsOfTheCurrentMap) {
    const ProgressSnapshot s = ReadProgressSnapshot(school.session(), 7);
    EXPECT_EQ(s.firstName, "Anna");
    EXPECT_FALSE(s.locked);
    // Fourteen, so neither of the two extra rows was counted.
    EXPECT_EQ(s.turnCount, 14);
    ASSERT_EQ(s.lastTurns.size(), 8);
    EXPECT_EQ(s.lastTurns.last().resultNo, resultNos.last());
    EXPECT_EQ(s.mapName, "Tafels");
    EXPECT_EQ(s.currentLevel, 20);
    EXPECT_EQ(s.currentExerciseName, "Tafel van 3");
    EXPECT_EQ(s.setBackFromName, "Tafel van 7");
    EXPECT_EQ(s.diplomas, QList<bool>({false, false, false, false, false, true}));
    // The last nine turns; the newest names an exercise of another map and has no point.
    ASSERT_EQ(s.turnPoints.size(), 8);
    // The newest nine of fourteen are indexes 5 to 13. Index 13 has no point, which leaves eight
    // that start at index 5.
    EXPECT_EQ(s.turnPoints.first().resultNo, resultNos.at(5));
    EXPECT_EQ(s.turnPoints.first().level, 30); // exercise 31 + 5 % 3
    const QList<ChartPoint> points = ChartPoints(s);
    // The current level is added behind the turns and is the point marked as current.
    EXPECT_TRUE(points.last().current);

    const std::optional<TurnMistakes> turn = ReadTurnMistakes(school.session(), resultNos.at(3));
    ASSERT_TRUE(turn);
    // An unknown result number gives an empty value, not an error.
    EXPECT_FALSE(ReadTurnMistakes(school.session(), 99999));
}

TEST_F(ProgressRead, APupilWithoutRowsOrSettings) {
    school.pupil(9, "Bram", {.group = 1}).settings(9, {{"ExerciseMapNo", 3}, {"ExerciseNo", 31}});
    ProgressSnapshot s = ReadProgressSnapshot(school.session(), 9);
    EXPECT_EQ(s.turnCount, 0);
    EXPECT_TRUE(s.lastTurns.isEmpty());
    // Without turns only the point of the current level remains.
    EXPECT_EQ(ChartPoints(s).size(), 1);
    // A number without pupil or settings still gives a snapshot, and hasSettings tells the caller
    // that there is nothing in it.
    s = ReadProgressSnapshot(school.session(), 12345);
    EXPECT_FALSE(s.hasSettings);
}

} // namespace
