#include "plugins/lists/core/HardestSums.h"

#include "foundation/Misc.h"
#include "foundation/XStr.h"
#include "foundation/lists/PList.h"

#include <algorithm>
#include <exception>

namespace vnt::lists {

const QString HardestSumsText =
    QStringLiteral("Sommige sommen vind je nog erg moeilijk.<br>Let goed op bij deze sommen.");

int FindTopPSum(const QString& personalSums, const QStringList& sumList, int maxCount) {
    TPList practice(PersonalSumsSchema);
    practice.SetText(personalSums);
    // Each item as the personal list keeps a sum, so one whose missing part stood between
    // blanks (3 + [4] = 7) is found as well.
    QStringList stripped;
    const qsizetype count = std::min<qsizetype>(std::max(maxCount, 0), sumList.size());
    for (qsizetype i = 0; i < count; ++i)
        stripped << practice.NormalizeSumStr(sumList.at(i)).trimmed();

    if (practice.RecordCount() == 0)
        return -1;
    try {
        practice.SortList(QStringLiteral("ErrorCount"));
    } catch (const std::exception&) {
        // A count that is no number leaves the list in its stored order.
    }
    // From the highest error count down; the first one in the run wins.
    for (int record = practice.RecordCount() - 1; record >= 0; --record) {
        practice.SetRP(record);
        const QString sum = practice.GetValueAsString(QStringLiteral("SumStr")).trimmed();
        for (qsizetype i = 0; i < stripped.size(); ++i)
            if (stripped.at(i).compare(sum, Qt::CaseInsensitive) == 0)
                return int(i);
    }
    return -1;
}

} // namespace vnt::lists
