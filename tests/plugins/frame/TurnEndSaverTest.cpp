// The end of a turn: a failed write tried again for a few seconds on a stepped clock, and
// the steps of a turn kept all or none, in one transaction on each engine.
#include "plugins/frame/TurnEndSaver.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/frame/ResultsRow.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vnt;
using namespace vnt::plugin;

namespace {
// A database of its own for the steps that write nothing.
struct ScratchDatabase {
    // The constructor body runs after both members exist, so the folder is there when the alias is
    // pointed at it.
    ScratchDatabase() { session.database(kProductAlias).setFolder(dir.path()); }
    db::Database& database() { return session.database(kProductAlias); }
    // Declared before the session so that it outlives it: the folder is removed only after the
    // session has gone.
    QTemporaryDir dir;
    db::Session session{"Scratch"};
};
} // namespace

TEST(TurnEndSaver, TriesAgainWhileTheWriteFailsWithinItsPeriod) {
    const struct {
        const char* name;
        // A count above the number of tries, such as 100, means the write never succeeds. The
        // saver then writes once at once and ten times more, eleven in all, and gives up when its
        // period ends.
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
        // A list rather than a single text, so that comparing it with a list of one item also
        // shows that the callback ran exactly once.
        QStringList finished;
        // The write answers with empty text for success and with the reason for failure. With
        // failures at 2, calls one and two return "table in use" and call three returns empty
        // text. The second function receives the final outcome in the same form.
        TurnEndSaver saver(
            [&] { return ++writes <= c.failures ? QStringLiteral("table in use") : QString(); },
            [&](const QString& failure) { finished << failure; });
        // The first write happens inside this call. When it succeeds the saver is already
        // finished, the loop below is skipped and elapsed stays 0.
        saver.save();
        qint64 elapsed = 0;
        // The limit of twice the period ends the loop even if the saver never finishes; the check
        // on elapsed then fails instead of the test hanging.
        while (!saver.isFinished() && elapsed < 2 * TurnEndSaver::RetryPeriod) {
            EXPECT_TRUE(saver.isSaving());
            EXPECT_TRUE(finished.isEmpty());
            // Retries run only when the clock is moved. Steps of 100 ms also set how finely the
            // finishing time is measured, so the expected times have to be multiples of 100.
            clock.advance(100);
            elapsed += 100;
        }
        EXPECT_EQ(elapsed, c.finishedAfter);
        EXPECT_FALSE(saver.isSaving());
        EXPECT_EQ(writes, c.writes);
        EXPECT_EQ(finished, QStringList{c.kept ? QString() : QStringLiteral("table in use")});
        // value(0) gives empty text for an empty list, so a callback that never came shows up as a
        // failed check and not as a read out of range.
        EXPECT_EQ(saver.failure(), finished.value(0));
        saver.save();
        EXPECT_EQ(writes, c.writes) << "a finished turn is not written again";
    }
}

TEST(TurnEndSaver, KeepWholeTurnTakesBackWhatWasKeptWhenAStepFails) {
    const struct {
        // Steps are kept in order and taken back in reverse. When step 2 fails, a and b have been
        // kept, so b is taken back first and then a. The failing step is not taken back itself,
        // and when step 0 fails nothing is logged at all.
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
        // The step's functions run after this lambda has returned, so index and what are captured
        // by value. The log and the case are captured by reference, as both live until the end of
        // the loop round.
        const auto step = [&](int index, const char* name) {
            const QString what = QString::fromLatin1(name);
            return TurnStep{what,
                            [&log, &c, index, what] {
                                // Throws before it logs, so a failing step leaves no "keep" line.
                                // The message returned is the step's name, a colon and the
                                // exception's text: "b: b broke".
                                if (index == c.failing)
                                    throw std::runtime_error(what.toStdString() + " broke");
                                log << "keep " + what;
                            },
                            [&log, what] { log << "take back " + what; }};
        };
        ScratchDatabase scratch;
        const QString failure = KeepWholeTurn(
            scratch.database(), {step(0, "a"), step(1, "b"), step(2, "c")}, QStringLiteral("test"));
        EXPECT_EQ(failure, QString::fromLatin1(c.failure));
        EXPECT_EQ(log, c.log);
    }
}

TEST(TurnEndSaver, AFailedTakeBackDoesNotHideTheFailure) {
    ScratchDatabase scratch;
    // The first step succeeds and its take-back throws; the second step fails and has no take-back
    // of its own. The text returned has to be the failure that ended the turn, not the one met
    // while undoing it.
    const QString failure = KeepWholeTurn(
        scratch.database(),
        {
            {QStringLiteral("results row"), [] {},
             [] { throw std::runtime_error("row is locked"); }},
            {QStringLiteral("settings record"), [] { throw std::runtime_error("disk full"); }},
        },
        QStringLiteral("test"));
    EXPECT_EQ(failure, "settings record: disk full");
}

namespace {

constexpr int kPupil = 701;

// Runs once for each database engine, on a fresh installation whose settings record starts with
// "oud" as personal sums.
class WholeTurnTest : public testing::TestWithParam<test::DbEngine> {
protected:
    void SetUp() override {
        VNT_SKIP_WITHOUT_SERVER(GetParam());
        ASSERT_TRUE(dir.isValid());
        install = test::MakeInstallation(dir.path(), GetParam());
        install->pupil(kPupil, "Lotte").settings(kPupil, {{"PersonalSums", "oud"}});
        ApplyDbLocation(session, ReadDbLocation(install->programFolder(),
                                                DbLocationVariant::Plugin("CDBZAXO")));
    }

    db::Database& product() { return session.database(kProductAlias); }

    // As the last member the session is destroyed first, before the installation and the folder it
    // works on.
    QTemporaryDir dir;
    std::unique_ptr<test::InstallationBuilder> install;
    db::Session session{"Plugin"};
};

} // namespace

// The results row and the settings record of a turn are one transaction: a step that fails
// after both were posted leaves neither, and the file placed after the commit is placed only
// then; a placing that fails leaves the turn kept.
TEST_P(WholeTurnTest, RowAndRecordAreKeptInOneTransaction) {
    const struct {
        const char* what;
        bool lastFails;
        // A failed placing is expected to return empty text, because the turn is already committed
        // by then and must not be reported as lost.
        bool placingFails;
        QString failure;
    } cases[] = {
        {"kept", false, false, {}},
        {"a later step fails", true, false, "check: disk full"},
        {"placing fails", false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run on one installation, so the state is read anew each time. The first case
        // finds 0 rows and stores "beurt 0". The second tries "beurt 1" and must leave 1 row and
        // "beurt 0". The third stores "beurt 1" and ends with 2 rows.
        const int rowsBefore = install->resultCount();
        const QString sumsBefore = install->settingsOf(kPupil)["PersonalSums"].toString();
        QStringList log;
        // Opened and placed on the pupil's record before the turn starts; the step then edits that
        // current record.
        db::Table settings(session, kProductAlias, "psettings");
        settings.open();
        ASSERT_TRUE(settings.locate("PupilNo", {kPupil}));
        const QString failure = KeepWholeTurn(product(),
                                              {
                                                  {"results row",
                                                   [&] {
                                                       ResultsRow row;
                                                       row.pupilNo = kPupil;
                                                       row.exerciseNo = 9;
                                                       // Goes through the same session as the settings
                                                       // table, which puts both writes in the transaction
                                                       // of product().
                                                       AppendResultsRow(session, row);
                                                   }},
                                                  {"settings record",
                                                   [&] {
                                                       settings.edit();
                                                       settings["PersonalSums"].setMemo(
                                                           QString("beurt %1").arg(rowsBefore));
                                                       settings.post();
                                                   }},
                                                  {"check",
                                                   [&] {
                                                       // Comes last so that it throws when the row and the
                                                       // record have both been posted. Its own take-back
                                                       // must not run, and so "staged list removed" is in
                                                       // none of the expected logs.
                                                       if (c.lastFails)
                                                           throw std::runtime_error("disk full");
                                                   },
                                                   [&] { log << "staged list removed"; }},
                                              },
                                              "test", {"status list", [&] {
                                                           // Logged before the throw, so "placed" shows that
                                                           // placing was tried even in the case where it fails.
                                                           log << "placed";
                                                           if (c.placingFails)
                                                               throw std::runtime_error("no room");
                                                       }});
        EXPECT_EQ(failure, c.failure);
        const bool kept = c.failure.isEmpty();
        // The results are read back through the installation and not through the plug-in's table,
        // so they show what the database holds.
        EXPECT_EQ(install->resultCount(), rowsBefore + (kept ? 1 : 0));
        EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(),
                  kept ? QString("beurt %1").arg(rowsBefore) : sumsBefore);
        // An empty log for a failed turn proves two things: the file was not placed, and the
        // failing step was not taken back.
        EXPECT_EQ(log, kept ? QStringList{"placed"} : QStringList{});
    }
}

VNT_ENGINE_SUITE(WholeTurnTest);
