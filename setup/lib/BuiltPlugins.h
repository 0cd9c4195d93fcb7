#pragma once

#include <QStringList>

namespace vnt::setup {

// The exercise plug-in files ("exc_45.so", ...) that this build installs beside the
// programs, in the order of their numbers.
const QStringList& BuiltPluginFiles();

} // namespace vnt::setup
