/*
 * Drives a TStopWatch with a hand-moved clock, so elapsed times are exact and no test waits. The
 * clock is made before the watch and stands still until advance is called.
 */
#include "engine/core/StopWatch.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using namespace vnt;

TEST(StopWatch, NeverStartedReadsZeroAndIsNotRunning) {
    test::ManualClock clock;
    clock.advance(1000);
    TStopWatch watch;
    EXPECT_EQ(watch.GetElapsedTime(), 0);
    EXPECT_FALSE(watch.Running());
}

TEST(StopWatch, GathersRunningStretchesOnly) {
    test::ManualClock clock;
    TStopWatch watch;
    // Started at tick 0: a stretch that begins at tick 0 still runs and counts.
    watch.Start();
    EXPECT_TRUE(watch.Running());
    clock.advance(300);
    watch.Stop();
    EXPECT_FALSE(watch.Running());
    clock.advance(500);
    watch.Resume();
    clock.advance(200);
    EXPECT_EQ(watch.GetElapsedTime(), 500);
    // Reading does not stop it, nor count a stretch twice.
    EXPECT_TRUE(watch.Running());
    clock.advance(100);
    EXPECT_EQ(watch.GetElapsedTime(), 600);
}

TEST(StopWatch, StopOnStoppedWatchChangesNothingAndStartResets) {
    test::ManualClock clock;
    clock.advance(50);
    TStopWatch watch;
    watch.Start();
    clock.advance(120);
    watch.Stop();
    clock.advance(400);
    // The 400 ticks since the first Stop must not be added by the second.
    watch.Stop();
    EXPECT_EQ(watch.GetElapsedTime(), 120);
    // A stopped watch gives start time 0, yet one started at tick 0 runs, so Running() tells them
    // apart.
    EXPECT_EQ(watch.StartTime(), 0);

    watch.Start();
    clock.advance(30);
    EXPECT_EQ(watch.GetElapsedTime(), 30);
    // Reset also stops the watch: the next 30 ticks are not counted.
    watch.Reset();
    clock.advance(30);
    EXPECT_FALSE(watch.Running());
    EXPECT_EQ(watch.GetElapsedTime(), 0);
}
