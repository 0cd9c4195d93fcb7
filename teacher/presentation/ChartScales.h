#pragma once

#include <QList>

namespace vnt::teacher {

// The scale of a chart of levels: a round step, the first multiple of it above the
// highest level, and the pixels of one interval. Round rounds half to even and the
// divisions are whole-number divisions, so the same levels always give the same scale.
struct ChartScale {
    int step = 10;
    int top = 10;
    int intervals = 1;
    int pixelsPerInterval = 0;

    // The length of a level along the scale; 0 when the scale has no top.
    int lengthOf(int level) const;
};

// The group histogram: bars along a width, a step of about a tenth of the highest level.
ChartScale HistogramScale(int maxLevel, int areaWidth);
// The line diagram: points up a height, at most seven intervals.
ChartScale LineDiagramScale(int maxLevel, int areaHeight);

// The histogram shows twelve bars, the line diagram nineteen points at a time; the
// scroll bar walks through the rest.
inline constexpr int kHistogramBars = 12;
inline constexpr int kDiagramPoints = 19;
int HistogramScrollMax(int pupils);
int LineDiagramScrollMax(int levels);

// The width of a bar in pixels (one pixel more than its length, so a level 0 shows).
int HistogramBarWidth(const ChartScale& scale, int level);

// The line diagram: the height of a level above the bottom, the top of its 10-pixel
// marker, and where the scale label and line of interval a stand.
inline constexpr int kPointSize = 10;
int PointHeight(const ChartScale& scale, int level);
int PointTop(const ChartScale& scale, int level, int areaHeight);
int ScaleLineY(const ChartScale& scale, int interval, int areaHeight);

} // namespace vnt::teacher
