#pragma once

// A chance the test decides: the draws queued first, then `value` every time (each below
// the bound), so a test says which sum is shown or which card is right.
#include "platform/core/Random.h"

#include <QList>

namespace vnt::test {

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() { setRandomSource(this); }
    ~ScriptedRandom() override { setRandomSource(nullptr); }
    int bounded(int bound) override {
        const int drawn = queued.isEmpty() ? value : queued.takeFirst();
        return bound <= 0 ? 0 : drawn % bound;
    }
    double real() override { return 0.0; }
    int value = 0;
    QList<int> queued;
};

} // namespace vnt::test
