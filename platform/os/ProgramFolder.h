#pragma once

#include <QString>

namespace vnt {

// The folder of the running program file, without a trailing "/". Inside a plug-in this is
// the host program's folder, since host and plug-in share one process.
QString programFolder();

} // namespace vnt
