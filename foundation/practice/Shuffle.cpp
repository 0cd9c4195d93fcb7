#include "foundation/practice/Shuffle.h"

#include "platform/core/Random.h"

namespace vnt {

void MixList(QStringList& list) {
    // Fisher-Yates: line i is swapped with a line drawn from i onwards. Swapping with a
    // line drawn from the whole list instead would favour some orders over others.
    const qsizetype count = list.size();
    for (qsizetype i = 0; i + 1 < count; ++i) {
        const qsizetype j = i + randomSource().bounded(static_cast<int>(count - i));
        if (j != i)
            list.swapItemsAt(i, j);
    }
}

} // namespace vnt
