#pragma once

#include "plugins/lists/core/ListDatabase.h"
#include "plugins/money/core/MoneySession.h"

namespace vnt::money {

// A money run as it was loaded: the frame's settings with the items the page plays, and
// the page's game.
struct MoneyRun {
    lists::ListSettings settings;
    MoneySession::Setup setup;
};

// Loads the run of exc_14 for the page of the exercise (18 to 22): the mode's settings (the
// test settings in a test), the header lines taken off, the items that can be played,
// shuffled when the exercise asks for it (the count game keeps its groups in order), and
// the item count of the mode. An exercise of another page has nothing to practise.
MoneyRun LoadMoneyRun(lists::ListDatabase& data, int aPupilNo, int aExerciseNo,
                      TPList& personalSums);

} // namespace vnt::money
