// The end of a turn: a failed write tried again for a few seconds on a stepped clock, and
// the steps of a turn kept all or none.
#include "plugins/template/TurnEndSaver.h"
#include "tests/support/ManualClock.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vnt;
using namespace vnt::plugin;

// Each case fails a set number of writes and checks how many are made and when the saver finishes.
// The first write happens inside save(). With two failures the third write succeeds after two
// intervals. With endless failures there are eleven writes, that first one and ten retries, before
// the saver gives up at RetryPeriod.
TEST(TurnEndSaver, TriesAgainWhileTheWriteFailsWithinItsPeriod) {
    const struct {
        const char* name;
        int failures; // writes that fail before one succeeds
        int writes;   // writes in all
        bool kept;
        qint64 finishedAfter; // ms
    } cases[] = {
        {"kept at once", 0, 1, true, 0},
        {"kept on the third try", 2, 3, true, 2 * TurnEndSaver::RetryInterval},
        {"never kept", 100, 11, false, TurnEndSaver::RetryPeriod},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ManualClock clock;
        int writes = 0;
        QStringList finished;
        // The write reports its outcome as text: an empty string means kept, anything else is the
        // failure that is passed on.
        TurnEndSaver saver(
            [&] { return ++writes <= c.failures ? QStringLiteral("table in use") : QString(); },
            [&](const QString& failure) { finished << failure; });
        saver.save();
        qint64 elapsed = 0;
        // The bound of twice the period makes a saver that never finishes fail the test instead of
        // hanging it.
        while (!saver.isFinished() && elapsed < 2 * TurnEndSaver::RetryPeriod) {
            EXPECT_TRUE(saver.isSaving());
            EXPECT_TRUE(finished.isEmpty());
            clock.advance(100);
            elapsed += 100;
        }
        EXPECT_EQ(elapsed, c.finishedAfter);
        EXPECT_FALSE(saver.isSaving());
        EXPECT_EQ(writes, c.writes);
        // Comparing the whole list also proves that the finish callback ran exactly once, with an
        // empty text when the turn was kept.
        EXPECT_EQ(finished, QStringList{c.kept ? QString() : QStringLiteral("table in use")});
        EXPECT_EQ(saver.failure(), finished.value(0));
        saver.save();
        EXPECT_EQ(writes, c.writes) << "a finished turn is not written again";
    }
}

// Steps are kept in order and undone in reverse: when c fails, b is taken back before a.
TEST(TurnEndSaver, KeepWholeTurnTakesBackWhatWasKeptWhenAStepFails) {
    const struct {
        int failing; // the step that throws; -1: none
        const char* failure;
        QStringList log;
    } cases[] = {
        {-1, "", {"keep a", "keep b", "keep c"}},
        {0, "a: a broke", {}},
        {1, "b: b broke", {"keep a", "take back a"}},
        {2, "c: c broke", {"keep a", "keep b", "take back b", "take back a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        QStringList log;
        const auto step = [&](int index, const char* name) {
            const QString what = QString::fromLatin1(name);
            return TurnStep{what,
                            [&log, &c, index, what] {
                                // Throwing before the log entry leaves the failing step without a
                                // "keep" line; the expected logs show that such a step is not
                                // taken back either.
                                if (index == c.failing)
                                    throw std::runtime_error(what.toStdString() + " broke");
                                log << "keep " + what;
                            },
                            [&log, what] { log << "take back " + what; }};
        };
        const QString failure =
            KeepWholeTurn({step(0, "a"), step(1, "b"), step(2, "c")}, QStringLiteral("test"));
        EXPECT_EQ(failure, QString::fromLatin1(c.failure));
        EXPECT_EQ(log, c.log);
    }
}

// The second step fails, and undoing the first then throws as well. The result must still name the
// step that broke the turn, not the failed undo.
TEST(TurnEndSaver, AFailedTakeBackDoesNotHideTheFailure) {
    const QString failure = KeepWholeTurn(
        {
            {QStringLiteral("results row"), [] {},
             [] { throw std::runtime_error("row is locked"); }},
            {QStringLiteral("settings record"), [] { throw std::runtime_error("disk full"); }},
        },
        QStringLiteral("test"));
    EXPECT_EQ(failure, "settings record: disk full");
}
