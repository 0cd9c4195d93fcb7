#include "plugins/lists/core/Dice.h"

#include "platform/core/Random.h"

#include <algorithm>

namespace vnt::lists {

namespace {
// A range wider than this is never a die; a wrong setting must not allocate gigabytes.
constexpr int kMaxFaces = 65535;
} // namespace

void TDice::SetRange(int aLow, int aHigh) {
    low_ = aLow;
    high_ = aHigh;
    const qint64 faces = qint64(aHigh) - qint64(aLow) + 1;
    count_ = int(std::clamp<qint64>(faces, 0, kMaxFaces));
    marks_ = QList<bool>(count_, false);
}

void TDice::Reset() {
    marks_.fill(false);
}

int TDice::DrawnCount() const {
    return int(std::count(marks_.cbegin(), marks_.cend(), true));
}

int TDice::Throw() {
    if (count_ == 0) {
        lastThrow_ = low_;
        return lastThrow_;
    }
    if (DrawnCount() == count_)
        Reset();
    // One draw among the faces left, so a throw never loops on a nearly full cycle.
    int pick = randomSource().bounded(count_ - DrawnCount());
    int index = 0;
    for (; index < count_; ++index) {
        if (marks_[index])
            continue;
        if (pick-- == 0)
            break;
    }
    marks_[index] = true;
    lastThrow_ = low_ + index;
    return lastThrow_;
}

} // namespace vnt::lists
