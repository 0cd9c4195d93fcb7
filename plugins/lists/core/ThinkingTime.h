#pragma once

#include "engine/core/StopWatch.h"

#include <functional>
#include <memory>

namespace vnt {
class Timer;
}

namespace vnt::lists {

// The thinking time of one item: a stopwatch started with the item and a timer that looks
// at it every interval. Each look reports how far the time has run (in whole seconds, as a
// percentage of the thinking time, never above 100); at 100 the timer stops and the time
// is up. A thinking time of 0 means no limit: the item waits as long as the pupil needs.
class ThinkingTime {
public:
    ThinkingTime(int denkTijd, int intervalMs, std::function<void(int percent)> progress,
                 std::function<void()> timeUp);
    ~ThinkingTime();
    ThinkingTime(const ThinkingTime&) = delete;
    ThinkingTime& operator=(const ThinkingTime&) = delete;

    // A new item: the bar back to 0, the stopwatch and the timer started.
    void start();
    void stop();
    bool running() const;
    // One look of the timer (tests call it on a stepped clock).
    void tick();
    int denkTijd() const { return denkTijd_; }

private:
    int denkTijd_;
    std::function<void(int)> progress_;
    std::function<void()> timeUp_;
    std::unique_ptr<Timer> timer_;
    TStopWatch stopwatch_;
};

} // namespace vnt::lists
