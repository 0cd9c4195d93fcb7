#pragma once

#include "plugins/lists/ui/RunListPlugin.h"

namespace vnt::lists {

// One turn of the which-sum exercise, the body of its MakeForm.
void RunWhichSumPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown = {});

} // namespace vnt::lists
