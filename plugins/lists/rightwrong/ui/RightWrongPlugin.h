#pragma once

#include "plugins/lists/ui/RunListPlugin.h"

namespace vnt::lists {

// One turn of the right-or-wrong exercise, the body of its MakeForm.
void RunRightWrongPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown = {});

} // namespace vnt::lists
