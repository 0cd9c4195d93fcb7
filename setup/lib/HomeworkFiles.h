#pragma once

#include <QString>

namespace vnt::setup {

// Puts the homework stick's identity file, info.ini, in the program folder, from where the
// stick writers copy it onto every stick; one that is there already stays. Returns the line
// for the setup's report.
QString WriteHomeworkIdentity(const QString& programFolder);

} // namespace vnt::setup
