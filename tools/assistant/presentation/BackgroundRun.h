#pragma once

#include "tools/assistant/presentation/ProgressSink.h"

#include <QObject>
#include <exception>
#include <functional>

namespace vnt::db {
class Session;
}

namespace vnt::assistant {

class AssistantSession;

// A sink for a run on another thread: every call becomes a signal that reaches the target
// queued, on the thread this object lives on, in the order the run made them.
class QueuedSink final : public QObject, public ProgressSink {
    Q_OBJECT
public:
    explicit QueuedSink(ProgressSink& target);

    void status(const QString& text) override { emit statusTold(text); }
    void startProgress(int maximum) override { emit progressStarted(maximum); }
    void advance() override { emit advanced(); }
    // The target's thread keeps handling its own events while the run works.
    void pump() override {}

signals:
    void statusTold(const QString& text);
    void progressStarted(int maximum);
    void advanced();
};

// The work of a run, given the session it may use and where to tell its progress.
using RunWork = std::function<void(db::Session& session, ProgressSink& sink)>;

// Runs the work on a thread of its own with a session of its own, bound as the assistant's
// was at the start-up (a connection belongs to the thread that opens it, so the
// assistant's own session stays idle meanwhile and keeps holding gp). The calling thread
// keeps handling its events, so a window repaints and its timers run; the sink's calls
// arrive on it queued. Returns once the work has ended and every call has arrived: empty,
// or the error that stopped the work, to be told on the calling thread.
std::exception_ptr RunInBackground(const AssistantSession& assistant, ProgressSink& sink,
                                   const RunWork& work);

} // namespace vnt::assistant
