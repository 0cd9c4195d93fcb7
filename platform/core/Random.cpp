/*
 * Supplies chance from a replaceable source: randomSource() gives the installed one, or the system
 * generator while none is set.
 */
#include "platform/core/Random.h"

#include <QRandomGenerator>

namespace vnt {

int SystemRandom::bounded(int bound) {
    return bound <= 0 ? 0 : static_cast<int>(QRandomGenerator::global()->bounded(bound));
}

double SystemRandom::real() {
    return QRandomGenerator::global()->generateDouble();
}

int SeededRandom::bounded(int bound) {
    if (bound <= 0)
        return 0;
    // Both ends are inclusive, hence bound - 1: a bound of 6 gives 0 to 5.
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

double SeededRandom::real() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

namespace {
SystemRandom systemRandom;
RandomSource* installed = nullptr;
} // namespace

RandomSource& randomSource() {
    return installed ? *installed : systemRandom;
}
void setRandomSource(RandomSource* source) {
    installed = source;
}

} // namespace vnt
