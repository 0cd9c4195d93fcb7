// The hands of a drawn clock: where each ends for a time.
#include "engine/core/ClockGeometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace vnt;

// The hour hand moves on with the minutes: at 6:15 it stands 6.25 * 30 = 187.5 degrees clockwise
// from 12, so a length of 77 ends 10 left of and 76 below the centre, with y growing downwards.
TEST(ClockGeometry, HandsEndWhereTheTimePointsThem) {
    const QSize box(558, 535);
    const QPoint c(279, 267);
    const struct {
        int h, m;
        QPoint minuteEnd, hourEnd;
    } cases[] = {
        {12, 0, c + QPoint(0, -117), c + QPoint(0, -77)},
        {0, 0, c + QPoint(0, -117), c + QPoint(0, -77)},
        {3, 0, c + QPoint(0, -117), c + QPoint(77, 0)},
        {6, 15, c + QPoint(117, 0), c + QPoint(-10, 76)}, // a quarter past six: a little past 6
        {9, 45, c + QPoint(-117, 0), c + QPoint(-71, -29)},
        {15, 30, c + QPoint(0, 117), c + QPoint(74, 20)}, // the afternoon on the same face
    };
    for (const auto& t : cases) {
        const ClockHandEnds ends = ClockHands(t.h, t.m, box);
        EXPECT_EQ(ends.centre, c);
        EXPECT_EQ(ends.minuteEnd, t.minuteEnd) << t.h << ":" << t.m;
        EXPECT_EQ(ends.hourEnd, t.hourEnd) << t.h << ":" << t.m;
    }
}

TEST(ClockGeometry, HalfPastThreePutsTheHourHandHalfwayBetweenThreeAndFour) {
    // The hour hand is 77 pixels here as in the 558 x 535 box: its length does not follow the box.
    const ClockHandEnds ends = ClockHands(3, 30, QSize(200, 200));
    // Cosine and sine count from 3 o'clock, hence the 9 added hours: 12.5 twelfths of a turn is
    // 375 degrees, the same as 15.
    const double angle = (3 + 9 + 0.5) * 2 * std::numbers::pi / 12;
    EXPECT_EQ(ends.hourEnd, QPoint(100 + int(std::lround(77 * std::cos(angle))),
                                   100 + int(std::lround(77 * std::sin(angle)))));
    EXPECT_EQ(ends.hourEnd, QPoint(174, 120));
}

TEST(ClockGeometry, SheetClocksHaveShorterHandsOnTheirFace) {
    const QSize face(345, 345);
    const struct {
        int h, m;
        QPoint minuteEnd, hourEnd;
    } cases[] = {
        {3, 15, {262, 172}, {224, 179}}, {12, 0, {172, 82}, {172, 120}},
        {6, 30, {172, 262}, {159, 222}}, {9, 45, {82, 172}, {124, 152}},
        {2, 10, {250, 127}, {219, 150}},
    };
    // Half of 345 is cut to 172. At 2:10 the hour hand, 52 long, stands at 65 degrees and ends 47
    // right and 22 up.
    for (const auto& t : cases) {
        const ClockHandEnds ends =
            ClockHands(t.h, t.m, face, SheetMinuteHandLength, SheetHourHandLength);
        EXPECT_EQ(ends.centre, QPoint(172, 172));
        EXPECT_EQ(ends.minuteEnd, t.minuteEnd) << t.h << ":" << t.m;
        EXPECT_EQ(ends.hourEnd, t.hourEnd) << t.h << ":" << t.m;
    }
}

TEST(ClockGeometry, SheetDigitalTimeEndsTwentyFivePixelsFromTheRight) {
    // The text's width comes off too: 253 - 25 - 100 = 128.
    EXPECT_EQ(SheetDigitalTextPlace(253, 100), QPoint(128, 14));
    EXPECT_EQ(SheetDigitalTextPlace(253, 0), QPoint(228, 14));
}
