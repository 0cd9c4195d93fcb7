#pragma once

#include "plugins/lists/ui/RunListPlugin.h"

namespace vnt::lists {

// One turn of the sorting exercise, the body of its MakeForm.
void RunSortingPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown = {});

} // namespace vnt::lists
