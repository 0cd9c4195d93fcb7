#pragma once

#include <QList>

namespace vnt::lists {

// Whole numbers of a range in random order, each once per cycle: after every number of
// the range came up, the next throw begins a new cycle. An empty range (High < Low)
// throws Low every time.
class TDice {
public:
    void SetRange(int aLow, int aHigh);
    void Reset();
    int DrawnCount() const;
    int Throw();

    int Low() const { return low_; }
    int High() const { return high_; }
    int Count() const { return count_; }
    int LastThrow() const { return lastThrow_; }

private:
    int low_ = 0;
    int high_ = -1;
    int count_ = 0;
    QList<bool> marks_;
    int lastThrow_ = 0;
};

} // namespace vnt::lists
