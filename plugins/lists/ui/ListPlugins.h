#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vnt::lists {

class ListForm;
class ListSession;

// Runs one list exercise for MakeForm: its own database session by the location rule, the
// run loaded, the screen shown modally until Stop. shown (for tests) is called once the
// window is set up, before it is shown.
using ListFormShown = std::function<void(ListForm& form, ListSession& session)>;
void RunFillInPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown = {});
void RunColumnPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown = {});

using PageFormShown = std::function<void(QWidget& form)>;
void RunWebPagePlugin(int aPupilNo, int aExerciseNo, const PageFormShown& shown = {});

} // namespace vnt::lists
