/*
 * Starts one turn of the exercise: it describes screen 52 as a timed list screen with its own
 * letter symbols, then hands that to RunListPlugin together with the form and session types to
 * use.
 */
#include "plugins/lists/rightwrong/ui/RightWrongPlugin.h"

#include "plugins/lists/rightwrong/core/RightWrongRules.h"
#include "plugins/lists/rightwrong/ui/RightWrongForm.h"

namespace vnt::lists {

void RunRightWrongPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    const ListScreen screen{.screen = 52,
                            .letterSymbols = RightWrongLetters,
                            .euroForF = false,
                            .maxItemsCap = -1,
                            .timed = true};
    RunListPlugin<TExercise52Form, RightWrongSession>(screen, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
