#pragma once

#include <QString>

namespace vnt::setup {

// The texts of the arithmetic diplomas in the program folder's vnt.ini: the school's name,
// the signature captions and the texts of the six diplomas, each only where vnt.ini does
// not hold it yet, so a school's own texts stay. Returns the line for the setup's report,
// empty when nothing had to be written; throws DbError when vnt.ini cannot be written.
QString WriteDiplomaDefaults(const QString& programFolder);

} // namespace vnt::setup
