#pragma once

#include <QString>

namespace vnt::lists {

// What the window shows instead of a page it may not open.
QString PageRefusedText(const QString& address);

} // namespace vnt::lists
