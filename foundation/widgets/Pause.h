#pragma once

namespace vnt {

// Waits ms milliseconds (on the installed clock's timers) while the screen stays alive:
// every event is handled except presses of the left mouse button, so clicks made during
// the pause are lost.
void PauseWithMessages(int ms);

} // namespace vnt
