/*
 * Supplies the system clock and Qt timers, each with a slot where a replacement can be installed.
 * An empty slot falls back to the built-in object. The factory is looked up when a timer is made,
 * so timers that already exist keep their kind after a switch.
 */
#include "platform/core/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace vnt {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

qint64 SystemClock::tickMs() const {
    // Started once, on the first call, so ticks count from then and only differences between them
    // mean anything.
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

namespace {
SystemClock systemClock;
Clock* installedClock = nullptr;

class QtTimer final : public Timer {
public:
    explicit QtTimer(QObject* parent) : Timer(parent) {
        connect(&timer_, &QTimer::timeout, this, &Timer::timeout);
    }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }
    void setSingleShot(bool singleShot) override { timer_.setSingleShot(singleShot); }
    bool isSingleShot() const override { return timer_.isSingleShot(); }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

class QtTimerFactory final : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer(QObject* parent) override {
        return std::make_unique<QtTimer>(parent);
    }
};

QtTimerFactory qtTimerFactory;
TimerFactory* installedFactory = nullptr;
} // namespace

Clock& currentClock() {
    return installedClock ? *installedClock : systemClock;
}
void setClock(Clock* c) {
    // Only the pointer is kept: the clock must outlive its use or be uninstalled first.
    installedClock = c;
}

TimerFactory& timerFactory() {
    return installedFactory ? *installedFactory : qtTimerFactory;
}
void setTimerFactory(TimerFactory* factory) {
    installedFactory = factory;
}

// The returned pointer owns the timer even when a parent is given, so release it before the parent
// is destroyed, which would delete it too.
std::unique_ptr<Timer> makeTimer(QObject* parent) {
    return timerFactory().createTimer(parent);
}

} // namespace vnt
