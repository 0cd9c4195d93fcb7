#pragma once

#include "foundation/db/VntDb.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "tests/platform/db/DbTestEnv.h"

#include <QElapsedTimer>
#include <QList>
#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>

namespace vnt::test {

// A second program beside the one under test: on a thread of its own, with a session of
// its own on the same database, it draws numbers with GetNextNo one after another until
// it is stopped, and keeps what it drew and how long each draw took.
class DrawingAlongside {
public:
    DrawingAlongside(ThrowAwayDatabases& place, const db::Database& source)
        : thread_([this, &place, &source] { run(place, source); }) {
        // Begins when it has drawn once, so the work under test meets it drawing.
        while (drawn() == 0 && !finished_)
            QThread::msleep(1);
    }
    ~DrawingAlongside() { stop(); }

    // Runs the work under test while this one draws, counting the draws that overlapped
    // it (on SQLite a draw may wait out the whole work); then lets it draw twice more and
    // stops it. Returns the work's time in ms.
    template <typename Work> qint64 beside(Work&& work) {
        ++windowsOpened_;
        watching_ = true;
        QElapsedTimer timer;
        timer.start();
        work();
        const qint64 ms = timer.elapsed();
        watching_ = false;
        while (drawn() < 2 + whileWatched_ && !finished_)
            QThread::msleep(1);
        stop();
        return ms;
    }

    void stop() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }

    int drawn() const {
        std::lock_guard guard(mutex_);
        return int(numbers_.size());
    }
    // After stop().
    const QList<int>& numbers() const { return numbers_; }
    int drawnWhileWatched() const { return whileWatched_; }
    qint64 longestDrawMs() const { return longestMs_; }
    const QString& failure() const { return failure_; }

private:
    void run(ThrowAwayDatabases& place, const db::Database& source) {
        try {
            db::Session session(QStringLiteral("Alongside"));
            db::Database& database = place.sameAs(session, source);
            while (!stop_) {
                const bool watchedAtStart = watching_;
                const int windowsBefore = windowsOpened_;
                QElapsedTimer timer;
                timer.start();
                const int number = GetNextNo(database);
                longestMs_ = std::max(longestMs_.load(), timer.elapsed());
                if (watchedAtStart || watching_ || windowsOpened_ != windowsBefore)
                    ++whileWatched_;
                std::lock_guard guard(mutex_);
                numbers_ << number;
            }
        } catch (const db::DbError& error) {
            failure_ = error.message() + QLatin1Char(' ') + error.detail();
        }
        finished_ = true;
    }

    mutable std::mutex mutex_;
    QList<int> numbers_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::atomic<bool> watching_{false};
    std::atomic<int> windowsOpened_{0};
    std::atomic<int> whileWatched_{0};
    std::atomic<qint64> longestMs_{0};
    QString failure_;
    std::thread thread_;
};

} // namespace vnt::test
