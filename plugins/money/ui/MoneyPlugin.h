#pragma once

#include <functional>

namespace vnt::money {

class TExercise14Form;
class MoneySession;

// Called once the window is set up, before it is shown (for tests and screenshots).
using MoneyFormShown = std::function<void(TExercise14Form& form, MoneySession& session)>;

// Runs exc_14 for MakeForm: the plug-in's own database session, the run of the exercise's
// page, the window shown modally until the run ends or Stop.
void RunMoneyPlugin(int aPupilNo, int aExerciseNo, const MoneyFormShown& shown = {});

} // namespace vnt::money
