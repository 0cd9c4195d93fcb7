#pragma once

#include "plugins/lists/ui/RunListPlugin.h"

namespace vnt::lists {

// One turn of the laser game and of the shark game, the bodies of their MakeForm.
void RunLaserPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown = {});
void RunSharkPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown = {});

} // namespace vnt::lists
