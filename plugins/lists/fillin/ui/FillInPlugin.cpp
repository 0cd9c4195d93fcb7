#include "plugins/lists/fillin/ui/FillInPlugin.h"

#include "plugins/lists/fillin/ui/FillInForm.h"

namespace vnt::lists {

namespace {
const ListScreen kFillIn{4, QStringLiteral("~%()f,><x:+-= _[]?*/,"), false, -1, true};
} // namespace

void RunFillInPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise4Form, FillInSession>(kFillIn, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
