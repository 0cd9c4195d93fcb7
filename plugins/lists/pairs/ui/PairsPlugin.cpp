#include "plugins/lists/pairs/ui/PairsPlugin.h"

#include "plugins/lists/pairs/ui/PairsForm.h"

namespace vnt::lists {

namespace {
// The first line holds the target, so the list keeps its order; the game shuffles the
// cards itself.
const ListScreen kPairs{
    .screen = 54, .letterSymbols = ListLetters, .readsMaxItems = false, .keepsListOrder = true};
} // namespace

void RunPairsPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise54Form, PairsSession>(kPairs, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
