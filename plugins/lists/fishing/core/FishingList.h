#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vnt::lists {

// A fishing list: numbers one per line, each item the next FishCount of them. A line with
// a whole number between braces ("{4}") sets FishCount and is no number of the game; braces
// around anything else are ignored.
struct FishingList {
    int fishCount = 3;
    QStringList numbers;

    // Whole groups only: lines div FishCount items.
    int groupCount() const;
    // The numbers of item i (from 0): lines i x FishCount to i x FishCount + FishCount - 1.
    QStringList item(int i) const;
};

FishingList ReadFishingList(const QStringList& lines);

// The item's numbers as the report and the personal list name it: "3 + 4 + 5".
QString FishSumText(const QStringList& numbers);
// What a fish's number adds to the total: a whole number, or 0 for anything else.
int FishValue(const QString& number);
// The fish's glide interval in ms per 2-pixel step: the speed x 20, a speed below 1 read
// as 1 (a fish that never moves would leave the item without end).
int FishGlideInterval(int snelheid);

} // namespace vnt::lists
