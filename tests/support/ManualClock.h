#pragma once

#include "platform/core/Clock.h"

#include <QList>
#include <QPointer>

namespace vnt::test {

class ManualTimer;

// A clock that moves only when the test says so, and the timers that run on it.
// Installs itself as the clock and the timer factory for its lifetime.
// advance(ms) fires every due timer in time order, re-arming repeating ones.
class ManualClock final : public Clock, public TimerFactory {
public:
    explicit ManualClock(const QDateTime& start = QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    ~ManualClock() override;

    QDateTime now() const override { return start_.addMSecs(elapsed_); }
    qint64 tickMs() const override { return elapsed_; }
    std::unique_ptr<Timer> createTimer(QObject* parent) override;

    void advance(qint64 ms);
    void setNow(const QDateTime& now);
    // Timers that exist and are running.
    int activeTimerCount() const;

private:
    friend class ManualTimer;
    QDateTime start_;
    qint64 elapsed_ = 0;
    QList<QPointer<ManualTimer>> timers_;
};

class ManualTimer final : public Timer {
    Q_OBJECT
public:
    ManualTimer(ManualClock& clock, QObject* parent);
    void setInterval(int ms) override { interval_ = ms; }
    int interval() const override { return interval_; }
    void setSingleShot(bool singleShot) override { singleShot_ = singleShot; }
    bool isSingleShot() const override { return singleShot_; }
    void start() override;
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

private:
    friend class ManualClock;
    ManualClock& clock_;
    int interval_ = 0;
    bool singleShot_ = false;
    bool active_ = false;
    qint64 due_ = 0;
};

} // namespace vnt::test
