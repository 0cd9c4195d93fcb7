#pragma once

#include <QStringList>

namespace vnt {

// Shuffles the lines in place. Every order is equally likely; chance comes from
// randomSource(), so a test that installs a seeded source gets the same order each run.
void MixList(QStringList& list);

} // namespace vnt
