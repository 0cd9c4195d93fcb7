#pragma once

#include <QString>

namespace vnt::assistant {

// What the window adds while one statement of a run takes long and no news comes, so that
// a school sees it working: after 0.4 s without news the bar turns busy, and once
// a status text has stood a whole second the status line counts the seconds after it.
inline constexpr qint64 kBusyBarAfterMs = 400;
inline constexpr qint64 kCountSecondsAfterMs = 1000;
// How often the window looks, well within a second.
inline constexpr int kWorkingTickMs = 100;

bool ShowsBusyBar(qint64 msWithoutNews);
// The status text as it was told, or with the whole seconds it has stood added.
QString StatusLineWhileWorking(const QString& status, qint64 msShown);

} // namespace vnt::assistant
