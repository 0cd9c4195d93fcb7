/*
 * Starts the list exercise of screen 31 by handing its form, its session and its settings to the
 * shared RunListPlugin template.
 */
#include "plugins/lists/stacks/ui/StacksPlugin.h"

#include "plugins/lists/stacks/ui/StacksForm.h"

namespace vnt::lists {

namespace {
const ListScreen kStacks{.screen = 31, .letterSymbols = ListLetters};
} // namespace

void RunStacksPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise31Form, StacksSession>(kStacks, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
