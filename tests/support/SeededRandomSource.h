#pragma once

#include "platform/core/Random.h"

#include <cstdint>

namespace vnt::test {

// A random source that repeats itself for a given seed, installed for its lifetime as
// ManualClock installs the clock; the system source comes back when it goes.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : seeded_(seed) { setRandomSource(this); }
    ~SeededRandomSource() override { setRandomSource(nullptr); }
    SeededRandomSource(const SeededRandomSource&) = delete;
    SeededRandomSource& operator=(const SeededRandomSource&) = delete;

    int bounded(int bound) override { return seeded_.bounded(bound); }
    double real() override { return seeded_.real(); }

private:
    SeededRandom seeded_;
};

} // namespace vnt::test
