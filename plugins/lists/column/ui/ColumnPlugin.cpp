/*
 * Hands the shared list runner the column game's form, session and screen description; the item
 * cap is the session's cell count, so a run cannot hold more sums than the form shows.
 */
#include "plugins/lists/column/ui/ColumnPlugin.h"

#include "plugins/lists/column/ui/ColumnForm.h"

namespace vnt::lists {

namespace {
const ListScreen kColumn{.screen = 3,
                         .letterSymbols = QStringLiteral("~()f,><x:+-= _[]?*/,%"),
                         .euroForF = true,
                         .maxItemsCap = ColumnSession::kMaxCells,
                         .timed = false};
} // namespace

void RunColumnPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise3Form, ColumnSession>(kColumn, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
