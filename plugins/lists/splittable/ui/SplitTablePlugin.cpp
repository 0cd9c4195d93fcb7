/*
 * Hands the splitting-table form and session types to the shared list runner, as screen 30 with
 * the game's own extra letters.
 */
#include "plugins/lists/splittable/ui/SplitTablePlugin.h"

#include "plugins/lists/splittable/ui/SplitTableForm.h"

namespace vnt::lists {

void RunSplitTablePlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    const ListScreen screen{.screen = 30, .letterSymbols = SplitTableLetters()};
    RunListPlugin<TExercise30Form, SplitTableSession>(screen, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
