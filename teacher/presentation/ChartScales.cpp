/*
 * Turns levels into pixels for the histogram and the line diagram. scaleFor picks the step, top
 * and interval size from the highest level and the room available; the resulting scale is then
 * passed to the functions that place bars, points and scale lines, so all the parts of one chart
 * must use the same scale.
 */
#include "teacher/presentation/ChartScales.h"

#include <algorithm>
#include <cmath>

namespace vnt::teacher {

namespace {

// nearbyint follows the current rounding mode, which by default sends halves to the even number:
// 14.5 becomes 14 and 19.5 becomes 20.
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Highest level 47 with divisor 10 and room 340: 14.7 rounds to 15, so the step is 10, the top 50,
// and 5 intervals of 60 pixels remain after taking off 40. Clamping the level at 0 keeps the step
// at 10 or more, so no division here is by zero.
ChartScale scaleFor(int maxLevel, int divisor, int maxIntervals, int room) {
    ChartScale s;
    maxLevel = std::max(0, maxLevel);
    s.step = (roundHalfEven(maxLevel / double(divisor) + 10) / 10) * 10;
    s.top = s.step * ((maxLevel + s.step) / s.step);
    s.intervals = std::min(maxIntervals, s.top / s.step);
    s.pixelsPerInterval = roundHalfEven(double(room - 40) / s.intervals);
    return s;
}

} // namespace

int ChartScale::lengthOf(int level) const {
    if (top == 0)
        return 0;
    // Uses the rounded interval size, not the room, so that levels line up with the scale lines:
    // 47 on that scale of 5 times 60 pixels is 282.
    return roundHalfEven(double(pixelsPerInterval) * intervals * (double(level) / top));
}

ChartScale HistogramScale(int maxLevel, int areaWidth) {
    return scaleFor(maxLevel, 10, 1 << 30, areaWidth);
}

ChartScale LineDiagramScale(int maxLevel, int areaHeight) {
    return scaleFor(maxLevel, 7, 7, areaHeight);
}

// With 30 pupils the last scroll position is 18, which brings the final twelve bars into view.
int HistogramScrollMax(int pupils) {
    return pupils <= kHistogramBars ? 0 : pupils - kHistogramBars;
}

int LineDiagramScrollMax(int levels) {
    return levels <= kDiagramPoints ? 0 : levels - kDiagramPoints;
}

int HistogramBarWidth(const ChartScale& scale, int level) {
    return scale.lengthOf(level) + 1;
}

int PointHeight(const ChartScale& scale, int level) {
    return scale.lengthOf(level) + 20;
}

// Centres the marker on the level: height 120 in an area of 300 puts its top at 300 - 120 - 5 - 1
// = 174.
int PointTop(const ChartScale& scale, int level, int areaHeight) {
    return areaHeight - PointHeight(scale, level) - kPointSize / 2 - 1;
}

int ScaleLineY(const ChartScale& scale, int interval, int areaHeight) {
    return areaHeight - interval * scale.pixelsPerInterval - 1;
}

} // namespace vnt::teacher
