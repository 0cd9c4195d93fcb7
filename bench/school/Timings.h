#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace vnt::bench {

// The middle of the measured times (the upper one of an even count); 0 without times.
double Median(QList<double> milliseconds);

// The median of the work's times over that many runs, in milliseconds.
double MedianOf(int runs, const std::function<void()>& work);

// The value below which 95 of 100 of the times lie; 0 without times.
double P95(QList<double> milliseconds);

// "median M ms, fastest F ms, slowest S ms", one decimal each.
QString TimingSummary(QList<double> milliseconds);

} // namespace vnt::bench
