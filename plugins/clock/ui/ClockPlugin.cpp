#include "plugins/clock/ui/ClockPlugin.h"

#include "plugins/clock/ui/ClockForm.h"

namespace vnt::clock {

const lists::ListScreen ClockScreen{FirstClockPage,
                                    QStringLiteral("1234567890%()f,><x:+-= _{}[]?*/,# "),
                                    false,
                                    -1,
                                    false,
                                    true,
                                    true};

void RunClockPlugin(int aPupilNo, int aExerciseNo, const lists::ListFormShown& shown) {
    lists::RunListPlugin<TExercise13Form, ClockSession>(ClockScreen, aPupilNo, aExerciseNo, shown);
}

} // namespace vnt::clock
