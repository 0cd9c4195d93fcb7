#pragma once

#include <QtGlobal>

namespace vnt {

// Measures how long a pupil takes over the current item, in milliseconds, on the
// installed clock's tick counter. Time of finished stretches accumulates until Reset.
//
// Whether the watch runs is kept as its own flag rather than read from StartTime: a
// tick counter may legitimately read 0 (at program start, or on a stepped test clock),
// and a stretch begun at that moment must still count.
class TStopWatch {
public:
    // Stopped at zero.
    void Reset();
    // Reset, then start timing from now.
    void Start();
    // Start a new stretch from now; the time already gathered stays.
    void Resume();
    // Adds the running stretch to ElapsedTime and begins a new stretch from now.
    void Update();
    // Update, then the milliseconds gathered so far. Reading does not stop the watch.
    qint64 GetElapsedTime();
    bool Running() const { return running_; }
    // Update, then stop; the time is kept.
    void Stop();

    // Tick count at which the running stretch began (0 when stopped).
    qint64 StartTime() const { return startTime_; }
    // Milliseconds gathered by finished stretches.
    qint64 ElapsedTime() const { return elapsedTime_; }

private:
    qint64 startTime_ = 0;
    qint64 elapsedTime_ = 0;
    bool running_ = false;
};

} // namespace vnt
