// Which changes of the settings record during a turn are the teacher's new plan.
#include "pupil/core/PlanGuard.h"

#include <gtest/gtest.h>

using namespace vnt;

// Each case compares the record at the start of a turn with the one found now. A difference is no
// new plan only if the turn itself can have caused it, which depends on the screen and the
// exercise run.
TEST(PlanGuard, WhatCountsAsANewPlan) {
    PupilSettingsRow start;
    start.exerciseMapNo = 77;
    start.exerciseNo = 9002;
    start.status = StatusToetsen;
    // Map 77: 9001, 9002, a heading, 9003; map end after 9003.
    const QList<ExerciseRow> map = {{9001, 77, 1, 1, 0, 0},
                                    {9002, 77, 2, 2, 0, 0},
                                    {9050, 77, 3, 3, 1, 0},
                                    {9003, 77, 4, 3, 0, 0}};
    // Starts from the same record each time, so a case differs only in the fields it names.
    const auto with = [&](auto change) {
        PupilSettingsRow r = start;
        change(r);
        return r;
    };
    const struct {
        const char* what;
        PupilSettingsRow now;
        int screen;
        int run;
        bool changed;
    } cases[] = {
        {"nothing", start, 4, 9002, false},
        {"thinking time and counts are no plan", with([](auto& r) {
             // Playing changes these fields itself, so they don't point to the teacher, whatever
             // the screen.
             r.deltaThinkingTime = 2;
             r.levelsCorrectCount = 3;
         }),
         4, 9002, false},
        {"another map", with([](auto& r) { r.exerciseMapNo = 88; }), 4, 9002, true},
        {"another exercise", with([](auto& r) { r.exerciseNo = 9001; }), 4, 9002, true},
        {"repeat mode", with([](auto& r) { r.endExerciseNo = 9003; }), 4, 9002, true},
        {"a list game does not move on", with([](auto& r) { r.exerciseNo = 9003; }), 4, 9002, true},
        {"a drill moves on past the heading", with([](auto& r) {
             // Heading 9050 lies between 9002 and 9003, so 9003 is the next exercise after the one
             // run. The same step on screen 4 counts as a new plan.
             r.exerciseNo = 9003;
             r.status = StatusOefenen;
         }),
         45, 9002, false},
        {"a drill finishes the map after the last", with([](auto& r) { r.tag = 1; }), 45, 9003,
         false},
        {"a drill does not finish the map before the last", with([](auto& r) { r.tag = 1; }), 45,
         9002, true},
        {"a drill does not jump back", with([](auto& r) { r.exerciseNo = 9001; }), 45, 9002, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The exercise run matters as well: a finished map is accepted after 9003, the last one,
        // but not after 9002.
        EXPECT_EQ(PlanChangedDuringTurn(start, c.now, map, c.screen, c.run), c.changed);
    }
}
