/*
 * Steps a hand-driven clock past a repeating and a single-shot timer and checks when and in what
 * order they fire.
 */
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using namespace vnt;

TEST(ManualClock, FiresDueTimersInTimeOrderAndRearmsRepeatingOnes) {
    test::ManualClock manual;
    auto repeating = makeTimer();
    auto once = makeTimer();
    QStringList fired;
    QObject::connect(repeating.get(), &Timer::timeout,
                     [&] { fired << QString("r%1").arg(currentClock().tickMs()); });
    QObject::connect(once.get(), &Timer::timeout,
                     [&] { fired << QString("o%1").arg(currentClock().tickMs()); });
    repeating->start(100);
    once->setSingleShot(true);
    once->start(250);
    // Time stops at each due moment on the way, so the handlers read 100, 200, 250 and 300 rather
    // than 350.
    manual.advance(350);
    EXPECT_EQ(fired, QStringList({"r100", "r200", "o250", "r300"}));
    EXPECT_EQ(currentClock().tickMs(), 350);
    EXPECT_FALSE(once->isActive());
    EXPECT_TRUE(repeating->isActive());
}
