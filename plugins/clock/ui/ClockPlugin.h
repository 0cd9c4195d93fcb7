#pragma once

#include "plugins/lists/ui/RunListPlugin.h"

namespace vnt::clock {

// One turn of a clock page, the body of MakeForm.
void RunClockPlugin(int aPupilNo, int aExerciseNo, const lists::ListFormShown& shown = {});

} // namespace vnt::clock
