#include "plugins/lists/whichsum/ui/WhichSumPlugin.h"

#include "plugins/lists/whichsum/ui/WhichSumForm.h"

namespace vnt::lists {

void RunWhichSumPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    const ListScreen screen{53, QStringLiteral("%()f,><x:+-= _[]?*/,"), false, -1, true};
    RunListPlugin<TExercise53Form, WhichSumSession>(screen, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
