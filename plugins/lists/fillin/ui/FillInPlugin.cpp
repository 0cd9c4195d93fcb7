/*
 * Starts the fill-in exercise by giving RunListPlugin its form, its session and the description of
 * screen 4, which is marked as timed and switches euroForF off.
 */
#include "plugins/lists/fillin/ui/FillInPlugin.h"

#include "plugins/lists/fillin/ui/FillInForm.h"

namespace vnt::lists {

namespace {
const ListScreen kFillIn{.screen = 4,
                         .letterSymbols = QStringLiteral("~%()f,><x:+-= _[]?*/,"),
                         .euroForF = false,
                         .maxItemsCap = -1,
                         .timed = true};
} // namespace

void RunFillInPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise4Form, FillInSession>(kFillIn, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
