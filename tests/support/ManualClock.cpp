/*
 * Keeps time as a start moment plus elapsed milliseconds, and timers hold their due time on that
 * same scale. advance() jumps from one due time to the next, so handlers see the clock at their
 * own moment.
 */
#include "tests/support/ManualClock.h"

#include <algorithm>

namespace vnt::test {

ManualClock::ManualClock(const QDateTime& start) : start_(start) {
    setClock(this);
    setTimerFactory(this);
}

ManualClock::~ManualClock() {
    setClock(nullptr);
    setTimerFactory(nullptr);
}

std::unique_ptr<Timer> ManualClock::createTimer(QObject* parent) {
    auto timer = std::make_unique<ManualTimer>(*this, parent);
    timers_.append(timer.get());
    return timer;
}

// With a repeating timer of 100 ms, advance(250) fires at 100 and 200 and leaves it due at 300. On
// equal due times the timer created first goes first.
void ManualClock::advance(qint64 ms) {
    const qint64 target = elapsed_ + ms;
    for (;;) {
        timers_.removeAll(nullptr);
        ManualTimer* next = nullptr;
        for (const auto& t : timers_) {
            if (t && t->active_ && t->due_ <= target && (!next || t->due_ < next->due_))
                next = t;
        }
        if (!next)
            break;
        elapsed_ = std::max(elapsed_, next->due_);
        // State is updated before the signal, so a handler may stop or restart its own timer.
        if (next->singleShot_)
            next->active_ = false;
        else
            next->due_ = elapsed_ + std::max(1, next->interval_);
        emit next->timeout();
    }
    elapsed_ = target;
}

void ManualClock::setNow(const QDateTime& now) {
    // Moves the start instead of elapsed_, so running timers keep their remaining time.
    start_ = now.addMSecs(-elapsed_);
}

int ManualClock::activeTimerCount() const {
    return int(std::count_if(timers_.begin(), timers_.end(),
                             [](const QPointer<ManualTimer>& t) { return t && t->active_; }));
}

ManualTimer::ManualTimer(ManualClock& clock, QObject* parent) : Timer(parent), clock_(clock) {
}

void ManualTimer::start() {
    active_ = true;
    due_ = clock_.elapsed_ + std::max(1, interval_);
}

} // namespace vnt::test
