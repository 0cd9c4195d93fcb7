// The run on a thread of its own: its progress reaches a sink on this thread while this
// thread keeps handling events, with a session of its own; and what the window adds while
// one statement takes long.
#include "platform/db/Session.h"
#include "tests/tools/assistant/AssistantSchool.h"
#include "tools/assistant/presentation/AssistantTexts.h"
#include "tools/assistant/presentation/BackgroundRun.h"
#include "tools/assistant/presentation/MaintenanceRun.h"
#include "tools/assistant/presentation/WorkingStatus.h"

#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::assistant;
using vnt::test::AssistantSchool;
using vnt::test::DbEngine;

namespace {

// Records what a run tells, and whether it arrived on the thread the sink was made on.
class ThisThreadSink : public test::RecordingSink {
public:
    void status(const QString& text) override {
        elsewhere += QThread::currentThread() != home;
        RecordingSink::status(text);
    }
    void startProgress(int maximum) override {
        elsewhere += QThread::currentThread() != home;
        RecordingSink::startProgress(maximum);
    }
    void advance() override {
        elsewhere += QThread::currentThread() != home;
        RecordingSink::advance();
    }
    QThread* home = QThread::currentThread();
    int elsewhere = 0;
};

class AssistantBackground : public AssistantSchool {
protected:
    int resultsOf(int pupilNo) { return int(test::resultKeysOf(product(), pupilNo).size()); }
};

TEST_P(AssistantBackground, TheRunTellsThisThreadWhileItKeepsHandlingEvents) {
    ASSERT_EQ(assistant->open(), QString());
    QString refusal;
    const RunOptions options =
        assistant->prepareRun({true, "40"}, QDateTime::currentDateTime(), refusal);
    ASSERT_EQ(refusal, QString());

    ThisThreadSink told;
    // This thread's events: a tick counted once the run's first text has arrived, while
    // the run still waits in its slow first step.
    QSemaphore fiveTicks;
    int ticksAfterNews = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!told.statuses.isEmpty() && ++ticksAfterNews == 5)
            fiveTicks.release();
    });
    ticker.start(0);

    bool ownThread = false;
    bool ownSession = false;
    bool waitEnded = false;
    const std::exception_ptr error =
        RunInBackground(*assistant, told, [&](db::Session& session, ProgressSink& sink) {
            ownThread = QThread::currentThread() != told.home;
            ownSession = &session != assistantSession.get();
            sink.status("Vooraf");
            // The deliberately slow step: it ends only when the text above has reached
            // the other thread and that thread has handled five more events. Bounded, so
            // a broken hand-over fails instead of hanging.
            waitEnded = fiveTicks.tryAcquire(1, 30000);
            MaintenanceRun(session, options, sink).run();
        });
    ticker.stop();

    EXPECT_FALSE(error);
    EXPECT_TRUE(waitEnded) << "this thread handled no events while the run worked";
    EXPECT_TRUE(ownThread);
    EXPECT_TRUE(ownSession);
    EXPECT_EQ(told.elsewhere, 0) << "every call arrives on the sink's own thread";
    ASSERT_FALSE(told.statuses.isEmpty());
    EXPECT_EQ(told.statuses.first(), "Vooraf");
    EXPECT_EQ(told.statuses.value(1), kBackingUp);
    EXPECT_EQ(told.statuses.last(), kReady) << "every call arrived before the return";
    EXPECT_GT(told.advances, 0);
    EXPECT_EQ(resultsOf(pupils[0]), 40);
    EXPECT_EQ(resultsOf(kOrphan), 50);
    EXPECT_TRUE(gpHeld()) << "the assistant kept gp for itself throughout";
}

TEST_P(AssistantBackground, AnErrorOnTheRunsThreadComesBackToBeToldHere) {
    ASSERT_EQ(assistant->open(), QString());
    test::RecordingSink told;
    const std::exception_ptr error =
        RunInBackground(*assistant, told, [](db::Session&, ProgressSink& sink) {
            sink.status(kLookingAtResults);
            throw std::runtime_error("stuk");
        });
    ASSERT_TRUE(error);
    try {
        std::rethrow_exception(error);
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "stuk");
    }
    EXPECT_EQ(told.statuses, QStringList{kLookingAtResults});
}

VNT_ENGINE_SUITE(AssistantBackground);

TEST(AssistantWorking, AStatusThatStandsLongCountsItsSecondsAndTheBarTurnsBusy) {
    const QString status = kOptimisingTable + "\"results\"";
    const struct {
        qint64 ms;
        QString line;
        bool busy;
    } cases[] = {
        {0, status, false},
        {399, status, false},
        {400, status, true},
        {999, status, true},
        {1000, status + " (al 1 s bezig)", true},
        {12999, status + " (al 12 s bezig)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(StatusLineWhileWorking(status, c.ms), c.line);
        EXPECT_EQ(ShowsBusyBar(c.ms), c.busy);
    }
}

} // namespace
