/*
 * Runs a clock page by giving the shared list runner the clock's own form and session types.
 */
#include "plugins/clock/ui/ClockPlugin.h"

#include "plugins/clock/ui/ClockForm.h"

namespace vnt::clock {

void RunClockPlugin(int aPupilNo, int aExerciseNo, const lists::ListFormShown& shown) {
    lists::RunListPlugin<TExercise13Form, ClockSession>(ClockScreen, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::clock
