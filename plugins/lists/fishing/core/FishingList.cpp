/*
 * Turns the lines of a fishing list into groups of numbers, and gives the text, value and speed
 * that the game takes from them.
 */
#include "plugins/lists/fishing/core/FishingList.h"

#include "foundation/XStr.h"

#include <algorithm>

namespace vnt::lists {

// Ten numbers with a fishCount of 3 make 10 / 3 = 3 groups; the tenth is left out. The test also
// keeps a count of zero from being divided by.
int FishingList::groupCount() const {
    return fishCount > 0 ? int(numbers.size()) / fishCount : 0;
}

QStringList FishingList::item(int i) const {
    if (i < 0 || i >= groupCount())
        return {};
    return numbers.mid(qsizetype(i) * fishCount, fishCount);
}

FishingList ReadFishingList(const QStringList& lines) {
    FishingList list;
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        if (text.contains(QLatin1Char('{'))) {
            bool whole = false;
            const int count = GetTextBetween(text, QStringLiteral("{"), QStringLiteral("}"))
                                  .trimmed()
                                  .toInt(&whole);
            // The count holds for the whole list wherever its line stands, and the last valid one
            // wins.
            if (whole && count > 0)
                list.fishCount = count;
            continue;
        }
        if (!text.isEmpty())
            list.numbers << text;
    }
    return list;
}

QString FishSumText(const QStringList& numbers) {
    return numbers.join(QStringLiteral(" + "));
}

int FishValue(const QString& number) {
    bool whole = false;
    const int value = number.trimmed().toInt(&whole);
    return whole ? value : 0;
}

// A speed of 3 gives 60 ms; 0 and below give 20 ms.
int FishGlideInterval(int snelheid) {
    constexpr int kMsPerSpeedStep = 20;
    return std::max(snelheid, 1) * kMsPerSpeedStep;
}

} // namespace vnt::lists
