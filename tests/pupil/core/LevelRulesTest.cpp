/*
 * Checks how applyLevelRules turns a pupil's record, the exercise map, the newest and earlier
 * results and the exercise just run into a new record, a set-back mark, a message and an
 * end-of-click flag. A table of cases gives the record before and a function with the expected
 * changes; the whole records are then compared, so an unwanted change shows up too. Other tests
 * feed the returned record into the next turn to follow the thinking time and the steps back and
 * forth. Small helpers build the rows from one shared map.
 */
#include "pupil/core/LevelRules.h"
#include "foundation/Misc.h"
#include "platform/core/Random.h"
#include "tests/support/SeededRandomSource.h"

#include <gtest/gtest.h>
#include <ostream>

// Readable failure output.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace vnt {
// GoogleTest finds PrintTo through the namespace of the argument's type, which is why this
// overload stands in vnt and the one for QString in the global namespace.
inline void PrintTo(const PupilSettingsRow& s, std::ostream* os) {
    *os << "{Status " << s.status.toStdString() << ", map " << s.exerciseMapNo << ", exercise "
        << s.exerciseNo << ", end " << s.endExerciseNo << ", org " << s.orgExerciseMapNo << "/"
        << s.orgExerciseNo << ", Teruggezet " << s.teruggezet << " [";
    // Depth counts from 1 and the array from 0, so depth n lies in slot n - 1. All slots are
    // printed, also those above the current depth, to make a value left behind visible.
    for (int n = 1; n <= MaxSetBackDepth; ++n)
        *os << (n > 1 ? " " : "") << s.teruggezetVan[n - 1];
    *os << "], LevelsCorrectCount " << s.levelsCorrectCount << ", TestLevelCount "
        << s.testLevelCount << ", DeltaThinkingTime " << s.deltaThinkingTime << ", Tag " << s.tag
        << "}";
}
} // namespace vnt

namespace {

using namespace vnt;

constexpr int MapNo = 100;

// A tag other than 0 makes the row a heading; back is the exercise to fall back to, with 0 for
// none. The page is the level named in messages: exercise 1002 has order 3 but page 2, and is
// called "niveau 2".
ExerciseRow exercise(int no, int order, int page, int tag = 0, int back = 0, int map = MapNo) {
    ExerciseRow row;
    row.ExerciseNo = no;
    row.ExerciseMapNo = map;
    row.OrderNo = order;
    row.Page = page;
    row.Tag = tag;
    row.TerugZettenNaarNo = back;
    return row;
}

// A map in route order: headings, exercises with and without a target to fall back to.
const QList<ExerciseRow> Map = {
    exercise(1000, 1, 0, 2),       // heading
    exercise(1001, 2, 1),          // no set-back target
    exercise(1002, 3, 2, 0, 1001), // back to level 1
    exercise(1003, 4, 3, 0, 1000), // target is a heading
    exercise(1009, 5, 0, 1),       // subheading
    exercise(1004, 6, 4, 0, 1002), // back to level 2
    exercise(1005, 7, 5, 0, 9999), // target not in the map
    exercise(1006, 8, 6, 0, 1005), // last exercise
};

// Only headings follow 1006 here, so a search for the next exercise runs to the end of the list
// without finding one.
QList<ExerciseRow> mapEndingInHeadings() {
    QList<ExerciseRow> rows = Map;
    rows << exercise(1010, 9, 0, 2) << exercise(1011, 10, 0, 1);
    return rows;
}

// The added row is an ordinary exercise, but of map 200. A search that looks at the tag alone
// would wrongly move the pupil on to 2001.
QList<ExerciseRow> mapFollowedByAnother() {
    QList<ExerciseRow> rows = Map;
    rows << exercise(2001, 1, 1, 0, 0, 200);
    return rows;
}

// Fields not set here keep their defaults, so a case lists only what differs from a pupil who was
// never set back and has no counts.
PupilSettingsRow at(int exerciseNo, const QString& status = StatusOefenen) {
    PupilSettingsRow s;
    s.status = status;
    s.exerciseMapNo = MapNo;
    s.exerciseNo = exerciseNo;
    return s;
}

ResultRow result(int exerciseNo, bool passed, const QString& status = StatusOefenen) {
    // Gives each result a number of its own, starting at 501. The counter runs on across tests, so
    // no check should expect a particular number.
    static int resultNo = 500;
    ResultRow r;
    r.ResultNo = ++resultNo;
    r.ExerciseNo = exerciseNo;
    r.ResultsOK = passed;
    r.Status = status;
    return r;
}
ResultRow passed(int exerciseNo, const QString& status = StatusOefenen) {
    return result(exerciseNo, true, status);
}
ResultRow failed(int exerciseNo, const QString& status = StatusOefenen) {
    return result(exerciseNo, false, status);
}

// Finds the order number by exercise: ran(1002, 3) gives order 3, map 100, screen 3. An exercise
// missing from the rows gets order -1. Pass the same rows as the case uses, or the order may not
// fit them.
ExerciseRun ran(int exerciseNo, int screen, const QList<ExerciseRow>& rows = Map) {
    for (const ExerciseRow& row : rows)
        if (row.ExerciseNo == exerciseNo)
            return {row.OrderNo, row.ExerciseMapNo, screen};
    return {-1, MapNo, screen};
}

// Filled by position, so the order of the members matters. A case that needs its own exercises
// must also write out the two members before it, even when they keep their defaults.
struct Case {
    const char* name;
    PupilSettingsRow before;
    ResultRow newest;
    QList<ResultRow> earlier;
    ExerciseRun run;
    // Works on a copy of the record before, so a case names just the fields that should differ.
    std::function<void(PupilSettingsRow&)> change; // expected changes to the record
    // The mark expected for the newest result: "Ja" for a step back, "Nee" for a refused step back
    // or a return from one, and empty otherwise.
    QString terugGezet;
    QString message;
    bool endsClick = false;
    // The number of passed practice exercises that starts a test; at 0 passes are not counted at
    // all.
    int minSpeedCorrect = 0;
    QList<ExerciseRow> exercises = Map;
};

// Takes the record by value, so the change touches the copy and the caller's record stays as it
// was.
PupilSettingsRow with(PupilSettingsRow s, const std::function<void(PupilSettingsRow&)>& change) {
    change(s);
    return s;
}

const auto NoChange = [](PupilSettingsRow&) {};

// The texts that recur in the table below.
const QString NotYetEnough =
    "Dat was nog niet voldoende. Volgende keer doen we dit niveau nog eens.";
// Goes with a third failure where no step back is possible; the first two failures get the milder
// text above.
const QString HardSums =
    "Deze sommen vind je moeilijk, volgende keer proberen we dit niveau nog eens.";
const QString MapFinished = "Je bent klaar met dit programma.";

QList<Case> cases() {
    QList<Case> c;
    c.append(
        {"three failed practice results set the pupil back to a plain exercise",
         at(1002),
         failed(1002),
         {failed(1002), failed(1002)},
         ran(1002, 3),
         [](PupilSettingsRow& s) {
             // The newest result and two earlier ones make three failures. The exercise left
             // behind, 1002, goes into the first slot, and its target 1001 becomes the current
             // one.
             s.teruggezet = 1;
             s.teruggezetVan[0] = 1002;
             s.exerciseNo = 1001;
         },
         "Ja",
         "Dat ging niet zo goed, volgende keer gaan we eerst een stapje terug naar niveau 1."});
    // Earlier failures weigh only when the newest result is a failure too. After a pass the pupil
    // moves on to the next exercise, here 1003 on page 3.
    c.append({"a pass after two failures advances as usual",
              at(1002),
              passed(1002),
              {failed(1002), failed(1002)},
              ran(1002, 3),
              [](PupilSettingsRow& s) { s.exerciseNo = 1003; },
              "",
              "Top! Volgende keer doen we niveau 3."});
    // The test result is skipped in the count: the newest failure plus one earlier practice
    // failure make 2, one short of a step back.
    c.append({"a failed test result between two practice failures keeps the count at 2",
              at(1002),
              failed(1002),
              {failed(1002), failed(1002, StatusToetsen)},
              ran(1002, 3),
              NoChange,
              "",
              NotYetEnough});
    // Same sum by exercise: the failure at 1004 is left out, so 1002 has 2 failures.
    c.append({"a failure at another exercise does not count",
              at(1002),
              failed(1002),
              {failed(1002), failed(1004)},
              ran(1002, 3),
              NoChange,
              "",
              NotYetEnough});
    c.append({"the first failure of a pupil with no earlier rows",
              at(1001),
              failed(1001),
              {},
              ran(1001, 3),
              NoChange,
              "",
              NotYetEnough});
    // The pass at 1006 is newer in the list but belongs to another exercise; the count for 1001 is
    // 2.
    c.append({"a second failure",
              at(1001),
              failed(1001),
              {passed(1006), failed(1001)},
              ran(1001, 3),
              NoChange,
              "",
              NotYetEnough});
    // Exercise 1001 has 0 as its target. The three failures are recognised, as the mark "Nee" and
    // the other text show, but the record stays the same.
    c.append({"a third failure without a set-back target keeps the pupil",
              at(1001),
              failed(1001),
              {failed(1001), failed(1001)},
              ran(1001, 3),
              NoChange,
              "Nee",
              HardSums});
    // The target 1000 is in the map but has tag 2; a heading can't be practised, so it is refused
    // like a missing target.
    c.append({"a set-back target that is a heading keeps the pupil",
              at(1003),
              failed(1003),
              {failed(1003), failed(1003)},
              ran(1003, 3),
              NoChange,
              "Nee",
              HardSums});
    // Target 9999 has no row in the map. Following it would leave the pupil at an exercise that
    // can't be found.
    c.append({"a set-back target outside the map keeps the pupil",
              at(1005),
              failed(1005),
              {failed(1005), failed(1005)},
              ran(1005, 3),
              NoChange,
              "Nee",
              HardSums});
    // A refusal must not touch what is already stored: depth 1 and origin 1002 stay, so a later
    // pass can still return there.
    c.append({"a pupil already set back whose step back is refused is not marked again",
              with(at(1001),
                   [](PupilSettingsRow& s) {
                       s.teruggezet = 1;
                       s.teruggezetVan[0] = 1002;
                   }),
              failed(1001),
              {failed(1001), failed(1001)},
              ran(1001, 3),
              NoChange,
              "Nee",
              HardSums});
    c.append(
        {"at depth 5 a further step back stays at 5 and takes the last slot",
         with(at(1004),
              [](PupilSettingsRow& s) {
                  s.teruggezet = 5;
                  s.teruggezetVan[0] = 1006;
                  s.teruggezetVan[1] = 1005;
                  s.teruggezetVan[2] = 1003;
                  s.teruggezetVan[3] = 1002;
                  s.teruggezetVan[4] = 1001;
              }),
         failed(1004),
         {failed(1004), failed(1004)},
         ran(1004, 3),
         [](PupilSettingsRow& s) {
             // The slots are full, so the last one is overwritten: origin 1001 is lost, 1004 takes
             // its place and the depth stays 5. Writing to a sixth slot would go past the array.
             s.teruggezetVan[4] = 1004;
             s.exerciseNo = 1002;
         },
         "Ja",
         "Dat ging niet zo goed, volgende keer gaan we eerst een stapje terug naar niveau 2."});
    c.append(
        {"a second step back uses the second slot",
         with(at(1004),
              [](PupilSettingsRow& s) {
                  s.teruggezet = 1;
                  s.teruggezetVan[0] = 1006;
              }),
         failed(1004),
         {failed(1004), failed(1004)},
         ran(1004, 3),
         [](PupilSettingsRow& s) {
             // The depth goes from 1 to 2 and the origin lands in slot 1; 1006 in slot 0 remains
             // for the return after that.
             s.teruggezet = 2;
             s.teruggezetVan[1] = 1004;
             s.exerciseNo = 1002;
         },
         "Ja",
         "Dat ging niet zo goed, volgende keer gaan we eerst een stapje terug naar niveau 2."});
    c.append({"a pass while set back returns one step",
              with(at(1002),
                   [](PupilSettingsRow& s) {
                       s.teruggezet = 2;
                       s.teruggezetVan[0] = 1006;
                       s.teruggezetVan[1] = 1004;
                   }),
              passed(1002),
              {},
              ran(1002, 3),
              [](PupilSettingsRow& s) {
                  // The last origin is taken off: slot 1 held 1004, so that becomes the exercise
                  // instead of 1003, which is next in the map. The emptied slot must be 0 again,
                  // and 1006 still waits in slot 0.
                  s.teruggezet = 1;
                  s.teruggezetVan[1] = 0;
                  s.exerciseNo = 1004;
              },
              "Nee",
              "Dat was prima, volgende keer proberen we weer niveau 4."});
    // After 1003 with order 4 comes subheading 1009 with order 5; the tag shows it is no exercise,
    // so the pupil goes to 1004 with order 6.
    c.append({"passing skips the subheading to the next exercise",
              at(1003),
              passed(1003),
              {},
              ran(1003, 3),
              [](PupilSettingsRow& s) { s.exerciseNo = 1004; },
              "",
              "Top! Volgende keer doen we niveau 4."});
    // Finishing sets the tag to 1 and leaves the exercise number at 1006, as there is no next one
    // to point to.
    c.append({"passing the last exercise finishes the map",
              at(1006),
              passed(1006),
              {},
              ran(1006, 3),
              [](PupilSettingsRow& s) { s.tag = 1; },
              "",
              MapFinished});
    c.append({"passing the last exercise before closing headings finishes the map",
              at(1006),
              passed(1006),
              {},
              ran(1006, 3, mapEndingInHeadings()),
              [](PupilSettingsRow& s) { s.tag = 1; },
              "",
              MapFinished,
              false,
              0,
              mapEndingInHeadings()});
    // Order numbers start again in each map, so the map number has to be compared before a
    // following row counts as the next exercise.
    c.append({"the next row of another map finishes the map",
              at(1006),
              passed(1006),
              {},
              ran(1006, 3),
              [](PupilSettingsRow& s) { s.tag = 1; },
              "",
              MapFinished,
              false,
              0,
              mapFollowedByAnother()});
    // No row has order 99, so there is no place to move on from. Even with a pass the record, mark
    // and message stay empty of any decision.
    c.append({"the exercise run is no longer in the map: nothing changes",
              at(1002),
              passed(1002),
              {},
              {99, MapNo, 3},
              NoChange,
              "",
              ""});
    // The record points to -1, which isn't in the map. Although three failures at 1002 are on
    // hand, they lead to no step back and the text is that of a first failure.
    c.append({"the planned exercise is gone: a failure counts as the first",
              at(-1),
              failed(1002),
              {failed(1002), failed(1002)},
              ran(1002, 3),
              NoChange,
              "",
              NotYetEnough});
    c.append({"the third passed practice exercise starts a test",
              with(at(1001), [](PupilSettingsRow& s) { s.levelsCorrectCount = 2; }),
              passed(1001),
              {},
              ran(1001, 3),
              [](PupilSettingsRow& s) {
                  // The count of 2 plus this pass reaches the limit of 3. The pupil still advances
                  // to 1002, the practice count starts over at 0, the test begins with level count
                  // 1, and the click ends.
                  s.exerciseNo = 1002;
                  s.levelsCorrectCount = 0;
                  s.testLevelCount = 1;
                  s.status = StatusToetsen;
              },
              "",
              "Top! We gaan sneller door de oefeningen vanaf niveau 2.",
              true,
              3});
    c.append({"a passed practice exercise before that is counted",
              with(at(1001), [](PupilSettingsRow& s) { s.levelsCorrectCount = 1; }),
              passed(1001),
              {},
              ran(1001, 3),
              [](PupilSettingsRow& s) {
                  // 1 plus this pass is 2, still under the limit of 3, so practice goes on and the
                  // count is kept for the next turn.
                  s.exerciseNo = 1002;
                  s.levelsCorrectCount = 2;
              },
              "",
              "Top! Volgende keer doen we niveau 2.",
              false,
              3});
    // The passes need not follow one another: after this failure the count is still 2, and one
    // more pass would start the test.
    c.append({"a failure does not lower the count towards a test",
              with(at(1001), [](PupilSettingsRow& s) { s.levelsCorrectCount = 2; }),
              failed(1001),
              {},
              ran(1001, 3),
              NoChange,
              "",
              NotYetEnough,
              false,
              3});
    c.append({"without minspeedcorrect passes are not counted",
              at(1001),
              passed(1001),
              {},
              ran(1001, 3),
              [](PupilSettingsRow& s) { s.exerciseNo = 1002; },
              "",
              "Top! Volgende keer doen we niveau 2."});
    c.append({"a pass in a running test counts the level and praises alone",
              with(at(1002, StatusToetsen), [](PupilSettingsRow& s) { s.testLevelCount = 2; }),
              passed(1002, StatusToetsen),
              {},
              ran(1002, 3),
              [](PupilSettingsRow& s) {
                  // In a test a pass raises testLevelCount, from 2 to 3, and not
                  // levelsCorrectCount. With a limit of 3 no new test is started.
                  s.exerciseNo = 1003;
                  s.testLevelCount = 3;
              },
              "",
              "Top!",
              false,
              3});
    c.append({"a failed test result ends the test and the click",
              with(at(1002, StatusToetsen),
                   [](PupilSettingsRow& s) {
                       s.testLevelCount = 2;
                       s.levelsCorrectCount = 1;
                       s.deltaThinkingTime = 1;
                   }),
              failed(1002, StatusToetsen),
              {failed(1002), failed(1002)},
              ran(1002, 4),
              [](PupilSettingsRow& s) {
                  // The test is over, so both counts go to 0 and the status returns to practice.
                  // The pupil stays at 1002 with no step back despite two earlier failures, and
                  // the thinking time of 1 is kept although screen 4 has one.
                  s.testLevelCount = 0;
                  s.levelsCorrectCount = 0;
                  s.status = StatusOefenen;
              },
              "",
              "Je bent klaar met toetsen. De volgende keer gaan we weer verder met oefenen.",
              true});
    c.append({"passing the last exercise of a repeat run returns to the planned route",
              with(at(1004, StatusHerhalen),
                   [](PupilSettingsRow& s) {
                       s.endExerciseNo = 1004;
                       s.orgExerciseMapNo = 300;
                       s.orgExerciseNo = 3005;
                       s.teruggezet = 1;
                       s.teruggezetVan[0] = 1005;
                   }),
              passed(1004),
              {},
              ran(1004, 3),
              [](PupilSettingsRow& s) {
                  // The end of the repeat run goes before a return from a set-back: the pupil goes
                  // to 3005 in map 300, not to 1005 from slot 0. The depth and slot are cleared,
                  // since they belong to the route being left. The end and org fields keep their
                  // values.
                  s.status = StatusOefenen;
                  s.exerciseMapNo = 300;
                  s.exerciseNo = 3005;
                  s.teruggezet = 0;
                  s.teruggezetVan[0] = 0;
              },
              "",
              "Je bent klaar met herhalen. De volgende keer gaan we door met oefenen.",
              true});
    // With a limit of 1 a single pass in practice would already start a test; in a repeat run it
    // only moves the pupil on to 1003.
    c.append({"a repeat run before its end moves on without counting towards a test",
              with(at(1002, StatusHerhalen), [](PupilSettingsRow& s) { s.endExerciseNo = 1004; }),
              passed(1002),
              {},
              ran(1002, 3),
              [](PupilSettingsRow& s) { s.exerciseNo = 1003; },
              "",
              "Top! Volgende keer doen we niveau 3.",
              false,
              1});
    // Screen 41 has its own path: even a third failure gives no step back, mark or message. Only
    // the thinking time grows, from 0 to 1, and the click ends.
    c.append({"a failure on an automation screen changes only the thinking time",
              at(1002),
              failed(1002),
              {failed(1002), failed(1002)},
              ran(1002, 41),
              [](PupilSettingsRow& s) { s.deltaThinkingTime = 1; },
              "",
              "",
              true});
    // The mirror case: a pass shortens the time to -1, but the pupil doesn't advance to 1003.
    c.append({"a pass on an automation screen changes only the thinking time",
              at(1002),
              passed(1002),
              {},
              ran(1002, 45),
              [](PupilSettingsRow& s) { s.deltaThinkingTime = -1; },
              "",
              "",
              true});
    // The status of the result decides here, not that of the record, which is still practice.
    c.append({"a test result on an automation screen leaves the thinking time",
              at(1002),
              passed(1002, StatusToetsen),
              {},
              ran(1002, 41),
              NoChange,
              "",
              "",
              true});
    return c;
}

TEST(LevelRules, DecideTheRouteFromTheNewestResult) {
    LevelRuleOptions options;
    // Fixed praise makes the messages predictable; the program's own picks one at random.
    options.praise = [] { return QStringLiteral("Top!"); };
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because the options object is shared by the whole loop.
        options.minSpeedCorrect = c.minSpeedCorrect;
        const LevelRuleOutcome out =
            applyLevelRules({c.before, c.exercises, c.newest, c.earlier, c.run}, options);
        // Built from the record before, not from the outcome, so a field changed by mistake
        // differs from the expectation.
        const PupilSettingsRow expected = with(c.before, c.change);
        EXPECT_EQ(out.settings, expected);
        EXPECT_EQ(out.newestTerugGezet, c.terugGezet);
        EXPECT_EQ(out.message, c.message);
        EXPECT_EQ(out.endsClick, c.endsClick);
    }
}

// Follows a pupil's thinking time over a row of turns on one screen.
QList<int> thinkingTimes(const QList<bool>& turns, int screen, const QString& resultStatus,
                         int maxCorrectThinkingTime = 2) {
    LevelRuleOptions options;
    options.maxCorrectThinkingTime = maxCorrectThinkingTime;
    PupilSettingsRow s = at(1004);
    QList<int> deltas;
    for (bool ok : turns) {
        // A pass moves the pupil on and a failed test result changes the status, so these fields
        // are put back. Only the thinking time carries over from turn to turn. There are no
        // earlier results, so no row of failures can lead to a step back.
        s.exerciseNo = 1004;
        s.status = StatusOefenen;
        s.tag = 0;
        s = applyLevelRules({s, Map, result(1004, ok, resultStatus), {}, ran(1004, screen)},
                            options)
                .settings;
        deltas << s.deltaThinkingTime;
    }
    return deltas;
}

TEST(LevelRules, ThinkingTimeStepsWithinItsLimitsAndOneFailureUndoesAnyShortening) {
    const QList<bool> turns = {true, true, true, true, false, false, false, false, true};
    // Passes go down by 1 and stop at -2. The first failure jumps from -2 straight to 0, further
    // ones go up by 1 to 2, and a pass from there gives 1.
    EXPECT_EQ(thinkingTimes(turns, 4, StatusOefenen), QList<int>({-1, -2, -2, -2, 0, 1, 2, 2, 1}));
    // An automation screen leaves by another path in the rules but must step the time in the same
    // way.
    EXPECT_EQ(thinkingTimes(turns, 41, StatusOefenen), QList<int>({-1, -2, -2, -2, 0, 1, 2, 2, 1}));
    // The limit holds on both sides: with 1 the time stays between -1 and 1.
    EXPECT_EQ(thinkingTimes(turns, 4, StatusOefenen, 1),
              QList<int>({-1, -1, -1, -1, 0, 1, 1, 1, 0}));
    // Screens without a thinking time, and test turns, leave it alone.
    EXPECT_EQ(thinkingTimes(turns, 3, StatusOefenen), QList<int>(turns.size(), 0));
    EXPECT_EQ(thinkingTimes(turns, 64, StatusOefenen), QList<int>(turns.size(), 0));
    // Screen 4 does have a thinking time, so here it is the test status alone that keeps it at 0.
    EXPECT_EQ(thinkingTimes(turns, 4, StatusToetsen), QList<int>(turns.size(), 0));
}

TEST(LevelRules, TheScreenSets) {
    for (int screen : {2, 4, 5, 39, 40, 41, 44, 45, 52, 53, 56})
        EXPECT_TRUE(isThinkingTimeScreen(screen)) << screen;
    for (int screen : {-5, 0, 1, 3, 13, 33, 64, 66, 68, 100})
        EXPECT_FALSE(isThinkingTimeScreen(screen)) << screen;
    // These also stand in the first list: an automation screen is a thinking-time screen as well.
    for (int screen : {5, 39, 40, 41, 44, 45})
        EXPECT_TRUE(isAutomationScreen(screen)) << screen;
    // These have a thinking time but follow the ordinary rules for steps and messages.
    for (int screen : {2, 4, 52, 53, 56})
        EXPECT_FALSE(isAutomationScreen(screen)) << screen;
}

TEST(LevelRules, ThePraiseComesFromTheGivenSource) {
    LevelRuleOptions options;
    // The rules add a space and the sentence about the next level, so the praise brings its own
    // full stop.
    options.praise = [] { return QStringLiteral("Klassewerk."); };
    const LevelRuleOutcome out =
        applyLevelRules({at(1001), Map, passed(1001), {}, ran(1001, 3)}, options);
    EXPECT_EQ(out.message, "Klassewerk. Volgende keer doen we niveau 2.");
}

TEST(LevelRules, TheProgramOptionsComeFromTheSettingsAndTheRealPraise) {
    // These settings are global, so they are saved and put back as soon as the options are made.
    // The checks come after that and thus also show that the options hold their own copies.
    const int savedMin = MinSpeedCorrect, savedMax = MaxCorrectThinkingTime;
    MinSpeedCorrect = 3;
    MaxCorrectThinkingTime = 4;
    const LevelRuleOptions options = programLevelRuleOptions();
    MinSpeedCorrect = savedMin;
    MaxCorrectThinkingTime = savedMax;
    EXPECT_EQ(options.minSpeedCorrect, 3);
    EXPECT_EQ(options.maxCorrectThinkingTime, 4);
    QString praise;
    {
        // The praise is picked when the function is called, not when the options are made, so the
        // source has to exist around this call.
        test::SeededRandomSource seeded(7);
        praise = options.praise();
    }
    // Accepts any of the texts, so that the test does not depend on which one a seed happens to
    // give.
    EXPECT_TRUE(QStringList({"Top!", "Dat is goed.", "Geweldig.", "Klassewerk.", "Mooi werk.",
                             "Prima gedaan."})
                    .contains(praise))
        << praise.toStdString();
}

// A pupil who keeps failing sinks one level at a time and climbs back the same way.
TEST(LevelRules, SetBackAndReturnRetraceTheRoute) {
    // Exercises 2 to 4 fall back to the one before; 1 and 5 have no target.
    const QList<ExerciseRow> chain = {exercise(1, 1, 1), exercise(2, 2, 2, 0, 1),
                                      exercise(3, 3, 3, 0, 2), exercise(4, 4, 4, 0, 3),
                                      exercise(5, 5, 5)};
    LevelRuleOptions options;
    PupilSettingsRow s = at(4);
    // Captures the record by reference, so each turn goes on from the last one's outcome.
    auto turn = [&](bool ok) {
        const int no = s.exerciseNo;
        // Two earlier failures at the current exercise turn a failed turn into the third, so each
        // one means a step back.
        const QList<ResultRow> earlier =
            ok ? QList<ResultRow>{} : QList<ResultRow>{failed(no), failed(no)};
        s = applyLevelRules({s, chain, result(no, ok), earlier, ran(no, 3, chain)}, options)
                .settings;
        return s.exerciseNo;
    };
    EXPECT_EQ(turn(false), 3);
    EXPECT_EQ(turn(false), 2);
    EXPECT_EQ(turn(false), 1);
    // The slots now hold 4, 3 and 2, the exercises left behind on the way down to 1.
    EXPECT_EQ(s.teruggezet, 3);
    // Returns take the last origin first: 2, then 3, then 4.
    EXPECT_EQ(turn(true), 2);
    EXPECT_EQ(turn(true), 3);
    EXPECT_EQ(turn(true), 4);
    EXPECT_EQ(s.teruggezet, 0);
    // With depth 0 there is nothing to return to, so the pass follows the map order from 4 to 5.
    EXPECT_EQ(turn(true), 5); // back on the route, moving on
    // The whole record must equal a fresh one at 5; an origin left in a slot would fail here even
    // with the depth at 0.
    EXPECT_EQ(s, with(at(5), NoChange));
}

} // namespace
