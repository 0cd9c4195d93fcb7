#pragma once

#include "plugins/lists/ui/RunListPlugin.h"

namespace vnt::clock {

// How the clock pages read their run: the settings of the exercise's page, a test taking
// only its norm, and lines of a question with a time.
extern const lists::ListScreen ClockScreen;

// One turn of a clock page, the body of MakeForm.
void RunClockPlugin(int aPupilNo, int aExerciseNo, const lists::ListFormShown& shown = {});

} // namespace vnt::clock
