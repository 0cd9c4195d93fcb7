/*
 * Starts one turn of screen 53 by describing its list settings, timed and without a cap of its own
 * on the items, and handing form and session types to the shared list runner.
 */
#include "plugins/lists/whichsum/ui/WhichSumPlugin.h"

#include "plugins/lists/whichsum/ui/WhichSumForm.h"

namespace vnt::lists {

void RunWhichSumPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    const ListScreen screen{.screen = 53,
                            .letterSymbols = QStringLiteral("%()f,><x:+-= _[]?*/,"),
                            .euroForF = false,
                            .maxItemsCap = -1,
                            .timed = true};
    RunListPlugin<TExercise53Form, WhichSumSession>(screen, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
