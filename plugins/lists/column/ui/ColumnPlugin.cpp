#include "plugins/lists/column/ui/ColumnPlugin.h"

#include "plugins/lists/column/ui/ColumnForm.h"

namespace vnt::lists {

namespace {
const ListScreen kColumn{3, QStringLiteral("~()f,><x:+-= _[]?*/,%"), true, ColumnSession::kMaxCells,
                         false};
} // namespace

void RunColumnPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    RunListPlugin<TExercise3Form, ColumnSession>(kColumn, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::lists
