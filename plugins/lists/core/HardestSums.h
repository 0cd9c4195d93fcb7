#pragma once

#include <QString>
#include <QStringList>

namespace vnt::lists {

// Which of a run's items is the hardest of the pupil's personal sums: the index among the
// first maxCount items of the one with the highest error count, or -1 when none of them
// is a personal sum. personalSums is the text of the pupil's personal list.
int FindTopPSum(const QString& personalSums, const QStringList& sumList, int maxCount);

// What the hardest-sums window says.
extern const QString HardestSumsText;

} // namespace vnt::lists
