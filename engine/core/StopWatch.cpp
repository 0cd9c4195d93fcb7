/*
 * Folds each running stretch into the total by tick difference; Update restarts it through Resume,
 * so readings and Stop count every tick once. Stop zeroes the start only after that Update.
 */
#include "engine/core/StopWatch.h"

#include "platform/core/Clock.h"

namespace vnt {

void TStopWatch::Reset() {
    startTime_ = 0;
    elapsedTime_ = 0;
    running_ = false;
}

void TStopWatch::Start() {
    Reset();
    Resume();
}

void TStopWatch::Resume() {
    startTime_ = currentClock().tickMs();
    running_ = true;
}

void TStopWatch::Update() {
    if (!running_)
        return;
    elapsedTime_ += currentClock().tickMs() - startTime_;
    Resume();
}

qint64 TStopWatch::GetElapsedTime() {
    Update();
    return elapsedTime_;
}

void TStopWatch::Stop() {
    Update();
    startTime_ = 0;
    running_ = false;
}

} // namespace vnt
