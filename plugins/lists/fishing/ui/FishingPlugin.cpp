/*
 * Runs one turn of the fishing game by handing the shared list runner its form, its session, its
 * screen settings and the reader for its run.
 */
#include "plugins/lists/fishing/ui/FishingPlugin.h"

#include "plugins/lists/fishing/ui/FishingForm.h"

namespace vnt::lists {

namespace {
const ListScreen kFishing{.screen = kFishingScreen, .letterSymbols = ListLetters};
} // namespace

void RunFishingPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise56Form, FishingSession>(kFishing, aPupilNo, aExerciseNo, shown,
                                                   ReadFishingRun);
}

} // namespace vnt::lists
