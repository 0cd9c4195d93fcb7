#include "plugins/lists/fiveinarow/ui/FiveInARowPlugin.h"

#include "plugins/lists/fiveinarow/ui/FiveInARowForm.h"

namespace vnt::lists {

namespace {
// The board is filled in the list's order; the numbers are shuffled by the game.
const ListScreen kFiveInARow{
    .screen = 55, .letterSymbols = ListLetters, .readsMaxItems = false, .keepsListOrder = true};
} // namespace

void RunFiveInARowPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise55Form, FiveInARowSession>(kFiveInARow, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
