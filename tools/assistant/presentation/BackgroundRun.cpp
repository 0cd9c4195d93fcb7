#include "tools/assistant/presentation/BackgroundRun.h"

#include "platform/db/Session.h"
#include "tools/assistant/presentation/AssistantSession.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <memory>

namespace vnt::assistant {

QueuedSink::QueuedSink(ProgressSink& target) {
    ProgressSink* to = &target;
    connect(
        this, &QueuedSink::statusTold, this, [to](const QString& text) { to->status(text); },
        Qt::QueuedConnection);
    connect(
        this, &QueuedSink::progressStarted, this, [to](int maximum) { to->startProgress(maximum); },
        Qt::QueuedConnection);
    connect(
        this, &QueuedSink::advanced, this, [to] { to->advance(); }, Qt::QueuedConnection);
}

std::exception_ptr RunInBackground(const AssistantSession& assistant, ProgressSink& sink,
                                   const RunWork& work) {
    QueuedSink queued(sink);
    std::exception_ptr error;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            // Made, used and closed on this thread only.
            db::Session session(QStringLiteral("AssistantRun"));
            assistant.bindRunSession(session);
            work(session, queued);
        } catch (...) {
            error = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    thread->start();
    loop.exec();
    thread->wait();
    // Whatever the run told before it ended and has not arrived yet.
    QCoreApplication::sendPostedEvents(&queued);
    return error;
}

} // namespace vnt::assistant
