#pragma once

#include <cstdint>
#include <random>

namespace vnt {

// Every use of chance (shuffling, dice, choosing sums) draws from the installed source,
// so tests can seed it and get the same order every run.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number in [0, bound); 0 when bound <= 0.
    virtual int bounded(int bound) = 0;
    // A real number in [0, 1).
    virtual double real() = 0;
};

// Non-deterministic: seeded from the system at start.
class SystemRandom final : public RandomSource {
public:
    int bounded(int bound) override;
    double real() override;
};

// Deterministic for a given seed.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    int bounded(int bound) override;
    double real() override;

private:
    std::mt19937 engine_;
};

RandomSource& randomSource();
// Installs a source (not owned); nullptr restores the system source.
void setRandomSource(RandomSource* source);

} // namespace vnt
