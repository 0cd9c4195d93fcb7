#pragma once

#include "plugins/lists/ui/RunListPlugin.h"

namespace vnt::lists {

// One turn of the splitting table, the body of its MakeForm.
void RunSplitTablePlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown = {});

} // namespace vnt::lists
