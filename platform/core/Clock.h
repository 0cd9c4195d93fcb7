#pragma once

#include <QDateTime>
#include <QObject>
#include <memory>

namespace vnt {

// Time of day and tick counts. Programs use the system clock; tests install a clock
// they step by hand, so nothing waits for real time.
class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time.
    virtual QDateTime now() const = 0;
    // Milliseconds from an arbitrary start that never runs backwards.
    virtual qint64 tickMs() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 tickMs() const override;
};

// The clock every routine reads. Never null; the system clock until one is installed.
Clock& currentClock();
// Installs a clock (not owned); nullptr restores the system clock.
void setClock(Clock* clock);

// A single-shot or repeating timer that runs on the GUI thread. Cells, thinking time
// and animations take their timers from the installed factory so tests can step them.
class Timer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    virtual bool isSingleShot() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // Starts with a new interval.
    void start(int ms) {
        setInterval(ms);
        start();
    }
    // A switch: enabled means running.
    void setEnabled(bool on) {
        if (on)
            start();
        else
            stop();
    }

signals:
    void timeout();
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer(QObject* parent = nullptr) = 0;
};

// The factory every timer comes from: QTimer-backed until tests install their own.
TimerFactory& timerFactory();
void setTimerFactory(TimerFactory* factory);

// Convenience: a new timer from the installed factory.
std::unique_ptr<Timer> makeTimer(QObject* parent = nullptr);

} // namespace vnt
