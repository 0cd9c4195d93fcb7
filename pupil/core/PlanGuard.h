#pragma once

#include "pupil/core/RouteRecords.h"

#include <QList>

// A teacher may plan a pupil anew while the pupil works. The run loop moves a pupil on only
// from the plan its pass started on; once the plan changed, the teacher's plan stands.
namespace vnt {

// The fields of the route a teacher plans: map and exercise, status and the repeat run's
// stretch, the set-back and the finished mark.
bool SamePlan(const PupilSettingsRow& a, const PupilSettingsRow& b);

// Whether the plan changed while the plug-in ran, from the record as the pass started it
// (atStart) to the record after the call (now). An automation plug-in moves the pupil on
// itself: to the exercise of the map after the one it ran (exerciseRun), or to the map's
// end, and turns a test into practice; those moves are its own and no change of plan.
bool PlanChangedDuringTurn(const PupilSettingsRow& atStart, const PupilSettingsRow& now,
                           const QList<ExerciseRow>& exercises, int screenNo, int exerciseRun);

} // namespace vnt
