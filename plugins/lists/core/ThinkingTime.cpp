/*
 * Measures an item's thinking time with a stopwatch that a repeating timer reads. start() resets
 * the progress and starts the stopwatch, and the timer too when there is a limit; tick() reports
 * progress until 100 percent, then stops both and calls timeUp_.
 */
#include "plugins/lists/core/ThinkingTime.h"

#include "platform/core/Clock.h"
#include "plugins/lists/core/ListRules.h"

#include <algorithm>

namespace vnt::lists {

ThinkingTime::ThinkingTime(int denkTijd, int intervalMs, std::function<void(int)> progress,
                           std::function<void()> timeUp)
    : denkTijd_(denkTijd), progress_(std::move(progress)), timeUp_(std::move(timeUp)) {
    timer_ = makeTimer();
    timer_->setInterval(intervalMs);
    QObject::connect(timer_.get(), &Timer::timeout, timer_.get(), [this] { tick(); });
}

ThinkingTime::~ThinkingTime() = default;

void ThinkingTime::start() {
    progress_(0);
    stopwatch_.Start();
    if (!IsUntimed(denkTijd_))
        timer_->start();
}

void ThinkingTime::stop() {
    timer_->stop();
    stopwatch_.Stop();
}

bool ThinkingTime::running() const {
    return stopwatch_.Running();
}

void ThinkingTime::tick() {
    if (!stopwatch_.Running() || IsUntimed(denkTijd_))
        return;
    const int percent = ThinkingTimePercent(stopwatch_.GetElapsedTime(), denkTijd_);
    if (percent <= 0)
        return;
    progress_(std::min(percent, 100));
    if (percent < 100)
        return;
    // Stopped before timeUp_, so that a callback which calls start() for a next item does not have
    // its new run stopped here.
    stop();
    timeUp_();
}

} // namespace vnt::lists
