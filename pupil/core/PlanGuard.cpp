/*
 * Tells whether a pupil's plan was changed during a turn by something other than the turn itself.
 * For automation screens the moves their plug-in may make are first applied to the starting plan,
 * and the result is compared with the present one.
 */
#include "pupil/core/PlanGuard.h"

#include "pupil/core/LevelRules.h"

namespace vnt {

// Counters and thinking time are left out, so changes to them do not count.
bool SamePlan(const PupilSettingsRow& a, const PupilSettingsRow& b) {
    return a.exerciseMapNo == b.exerciseMapNo && a.exerciseNo == b.exerciseNo &&
           a.endExerciseNo == b.endExerciseNo && a.orgExerciseMapNo == b.orgExerciseMapNo &&
           a.orgExerciseNo == b.orgExerciseNo && a.status == b.status &&
           a.teruggezet == b.teruggezet && a.teruggezetVan == b.teruggezetVan && a.tag == b.tag;
}

namespace {

// The exercise the route reaches after the given one: the next row of the map that is no
// heading; 0 when the map ends first.
int NextExerciseAfter(const QList<ExerciseRow>& exercises, int exerciseNo) {
    qsizetype i = 0;
    while (i < exercises.size() && exercises[i].ExerciseNo != exerciseNo)
        ++i;
    // For an unknown exercise the index is already past the end, giving 0.
    for (++i; i < exercises.size(); ++i)
        if (exercises[i].Tag == 0)
            return exercises[i].ExerciseNo;
    return 0;
}

} // namespace

bool PlanChangedDuringTurn(const PupilSettingsRow& atStart, const PupilSettingsRow& now,
                           const QList<ExerciseRow>& exercises, int screenNo, int exerciseRun) {
    if (!isAutomationScreen(screenNo))
        return !SamePlan(atStart, now);
    PupilSettingsRow own = atStart;
    if (own.status == StatusToetsen && now.status == StatusOefenen)
        own.status = StatusOefenen;
    const int next = NextExerciseAfter(exercises, exerciseRun);
    // If 14 follows, finding 14 is accepted, but 15 counts as a change.
    if (next != 0 && now.exerciseNo == next)
        own.exerciseNo = next;
    if (next == 0 && now.tag == 1)
        own.tag = 1;
    return !SamePlan(own, now);
}

} // namespace vnt
