#pragma once

namespace vnt::pupil {

class TMainFormVNTNETPupil;

// Gives the start screen's optional cells their windows: the progress view, and the
// others as they come.
void InstallMenuForms(TMainFormVNTNETPupil& form);

} // namespace vnt::pupil
