#pragma once

#include "plugins/lists/ui/RunListPlugin.h"

namespace vnt::lists {

// One turn of the drag game on its two screens, the bodies of their MakeForm.
void RunDragSumsPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown = {});
void RunDragSumsGreenPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown = {});

} // namespace vnt::lists
