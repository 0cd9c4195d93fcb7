#pragma once

#include <functional>

class QWidget;

namespace vnt::lists {

// One visit of the web-page exercise, the body of its MakeForm: the page of the sum list's
// text shown until Stop, which keeps the visit. shown (for tests) is called once the
// window is set up, before it is shown.
using PageFormShown = std::function<void(QWidget& form)>;
void RunWebPagePlugin(int aPupilNo, int aExerciseNo, const PageFormShown& shown = {});

} // namespace vnt::lists
