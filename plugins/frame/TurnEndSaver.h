#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

namespace vnt {
class Timer;
namespace db {
class Database;
}
} // namespace vnt

namespace vnt::plugin {

// What the pupil reads when the results of a turn could not be kept.
extern const QString ResultsNotWrittenText;

// Keeps the end of a turn. Another program may hold a table for a moment (the teacher
// program, a backup), so a failed write is tried again for a few seconds before the turn
// gives up; until then the window stays. Written or not, the turn is then over: a pupil is
// never kept in the window.
class TurnEndSaver {
public:
    // write keeps the turn whole or not at all and returns an empty text when it was kept,
    // else what failed (for the log). finished is called once, when the saving is over,
    // with the last failure (empty when kept).
    using Write = std::function<QString()>;
    using Finished = std::function<void(const QString& failure)>;
    TurnEndSaver(Write write, Finished finished);
    ~TurnEndSaver();
    TurnEndSaver(const TurnEndSaver&) = delete;
    TurnEndSaver& operator=(const TurnEndSaver&) = delete;

    // Writes now, and again every RetryInterval while it fails within RetryPeriod.
    void save();
    // A write failed and is tried again shortly.
    bool isSaving() const { return saving_; }
    // The saving is over, kept or not.
    bool isFinished() const { return finished_; }
    // Empty when the turn was kept; the reason otherwise.
    const QString& failure() const { return failure_; }

    static constexpr int RetryPeriod = 5000; // ms
    static constexpr int RetryInterval = 500;

private:
    void tryWrite();

    Write write_;
    Finished onFinished_;
    std::unique_ptr<Timer> retryTimer_;
    QDateTime started_;
    bool saving_ = false;
    bool finished_ = false;
    QString failure_;
};

// One step of keeping a turn whole: what it keeps (for the failure text), how it keeps
// it, and how it is taken back when a later step fails. A step fails by throwing.
struct TurnStep {
    QString what;
    std::function<void()> keep;
    std::function<void()> takeBack = {};
    // After a failure, once the transaction is rolled back: lets go of what the step may
    // still hold (a record left in edit, with its row lock), for the step that failed and
    // every step before it. On a server no statement runs inside a failed transaction, so
    // this is not done within the step.
    std::function<void()> release = {};
};

// Keeps the steps of a turn in order, all or none, in one transaction of the database (the
// product database, where the results row and the settings record live): a program that
// dies before the commit leaves none of their rows, and one that dies after it leaves them
// all. When a step fails, the transaction is rolled back and the steps kept before it are
// taken back, the last first, for what lies outside the database (a file staged beside its
// place). After the commit, placed puts such files in their place; its failure is logged
// and the turn counts as kept, for the next start to finish what it staged. Returns an empty
// text when the turn was kept, else "<what>: <reason>" of the step that failed. Every
// failure, also one of taking back, is written to the log after logPrefix; each step kept,
// the commit and the placing are told in the debug log of the category "vnt.turnend".
QString KeepWholeTurn(db::Database& database, std::initializer_list<TurnStep> steps,
                      const QString& logPrefix, const TurnStep& placed = {});

} // namespace vnt::plugin
