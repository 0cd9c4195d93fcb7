#include "plugins/lists/sorting/ui/SortingPlugin.h"

#include "plugins/lists/sorting/ui/SortingForm.h"

namespace vnt::lists {

void RunSortingPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    // The cap of sixteen cards is the game's: the container lines are no cards.
    const ListScreen screen{.screen = 1, .letterSymbols = ListLetters};
    RunListPlugin<TExercise1Form, SortingSession>(screen, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
