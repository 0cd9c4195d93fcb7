/*
 * Starts the drag game on either of its two screens. Both entry points give RunListPlugin the same
 * session type and counting step, and differ in form class and screen.
 */
#include "plugins/lists/dragsums/ui/DragSumsPlugin.h"

#include "plugins/lists/dragsums/ui/DragSumsForm.h"

namespace vnt::lists {

namespace {
const ListScreen kDrag{.screen = kDragSumsScreen, .letterSymbols = ListLetters};
const ListScreen kDragGreen{.screen = kDragSumsGreenScreen, .letterSymbols = ListLetters};
// Adapts CountDragSums to the callback's two parameters; the count needs the settings alone.
void countSums(ListDatabase&, ListSettings& settings) {
    CountDragSums(settings);
}
} // namespace

void RunDragSumsPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise51Form, DragSumsSession>(kDrag, aPupilNo, aExerciseNo, shown, countSums);
}

void RunDragSumsGreenPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise50Form, DragSumsSession>(kDragGreen, aPupilNo, aExerciseNo, shown,
                                                    countSums);
}

} // namespace vnt::lists
