/*
 * Starts a turn of either glide game by giving the shared list runner the form, the session and
 * the screen's settings. Both calls hand over ReadGlideThinkingTime, so the two games find their
 * thinking time by the same rule.
 */
#include "plugins/lists/glide/ui/GlidePlugin.h"

#include "plugins/lists/glide/ui/LaserForm.h"
#include "plugins/lists/glide/ui/SharkForm.h"

namespace vnt::lists {

namespace {
const ListScreen kLaser{.screen = kLaserScreen, .letterSymbols = ListLetters};
const ListScreen kShark{.screen = kSharkScreen, .letterSymbols = ListLetters};
} // namespace

void RunLaserPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise38Form, GlideSession>(kLaser, aPupilNo, aExerciseNo, shown,
                                                 ReadGlideThinkingTime);
}

void RunSharkPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise32Form, GlideSession>(kShark, aPupilNo, aExerciseNo, shown,
                                                 ReadGlideThinkingTime);
}

} // namespace vnt::lists
