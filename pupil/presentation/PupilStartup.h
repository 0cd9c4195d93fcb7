#pragma once

namespace vnt::pupil {

class StartScreenModel;

// Binds the databases by the location rule, makes sure the settings table has its newer
// fields, reads the user's record and opens the start screen's tables. Errors are shown
// in an error box; false when the tables could not be opened.
bool OpenStartScreenData(StartScreenModel& model);

} // namespace vnt::pupil
