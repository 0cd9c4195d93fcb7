#pragma once

#include "plugins/lists/ui/RunListPlugin.h"

namespace vnt::lists {

// One turn of the falling-stacks game, the body of its MakeForm.
void RunStacksPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown = {});

} // namespace vnt::lists
