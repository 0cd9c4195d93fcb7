#pragma once

#include <QString>
#include <functional>

namespace vnt::automation {

class TExercise45Form;
class DrillSession;

// Called with the window just before it is shown modally (for the screenshot tool and
// the tests that drive a whole session in one process).
using DrillFormShown = std::function<void(TExercise45Form& form, DrillSession& session)>;

// One whole automation session, the body of MakeForm: reads the settings files, binds an
// own database session by the location rule, loads the pupil, shows the window modally
// until the results are written and the pupil closes it, and frees everything again.
// A pupil number without a pupil ends at once without a window and without a row; so does,
// after a window that says so, a module whose seed file is needed and missing.
// Errors while loading reach the caller as exceptions.
void RunAutomationPlugin(int page, int aPupilNo, int aExerciseNo, const DrillFormShown& shown = {});

} // namespace vnt::automation
