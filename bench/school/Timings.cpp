/*
 * Turns lists of measured times in milliseconds into the figures the benchmarks print. Each list
 * comes in by value, so the sorting here leaves the caller's order alone.
 */
#include "bench/school/Timings.h"

#include <QElapsedTimer>

#include <algorithm>

namespace vnt::bench {

double Median(QList<double> milliseconds) {
    if (milliseconds.isEmpty())
        return 0;
    std::sort(milliseconds.begin(), milliseconds.end());
    return milliseconds.at(milliseconds.size() / 2);
}

double MedianOf(int runs, const std::function<void()>& work) {
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        work();
        times << clock.nsecsElapsed() / 1e6;
    }
    return Median(times);
}

// Takes the time at the rank 95% of the count, rounded up: 20 times give (1900 + 99) / 100 - 1 =
// 18, the nineteenth of them, while 9 times give 8, the slowest.
double P95(QList<double> milliseconds) {
    if (milliseconds.isEmpty())
        return 0;
    std::sort(milliseconds.begin(), milliseconds.end());
    return milliseconds[std::min<qsizetype>(milliseconds.size() - 1,
                                            (milliseconds.size() * 95 + 99) / 100 - 1)];
}

QString TimingSummary(QList<double> milliseconds) {
    if (milliseconds.isEmpty())
        return QStringLiteral("no runs");
    std::sort(milliseconds.begin(), milliseconds.end());
    return QStringLiteral("median %1 ms, fastest %2 ms, slowest %3 ms")
        .arg(milliseconds.at(milliseconds.size() / 2), 0, 'f', 1)
        .arg(milliseconds.first(), 0, 'f', 1)
        .arg(milliseconds.last(), 0, 'f', 1);
}

} // namespace vnt::bench
