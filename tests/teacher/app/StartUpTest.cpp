// What the teacher program holds while it runs: the kept argument, gp, the settings.
#include "foundation/Kesu.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/presence/Presence.h"
#include "teacher/forms/MainFormVNTNET.h"
#include "teacher/presentation/TeacherNames.h"
#include "teacher/presentation/TeacherSession.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/teacher/support/TeacherInstallation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Checks a teacher session against rival users of the table gp, which the session keeps open
// shared as a sentinel. Rivals are either a second session in this process or a separate holder
// process, and the modes in which they open gp decide what the session may still do.
class TeacherStartUpTest : public testing::Test {
protected:
    // CFG is global, so values left by an earlier test would otherwise carry over.
    void SetUp() override { CFG = TCFG{}; }

    // Whether another program could open gp exclusively now.
    bool othersCouldTakeGpAlone() {
        db::Session other(QStringLiteral("Other"));
        ApplyDbLocation(other, ReadDbLocation(install.mainDir(), DbLocationVariant::Vntadmin()));
        db::Table gp(other, kProductAlias, QStringLiteral("gp"));
        // An exclusive open fails while anybody has gp open, even shared, so success means that
        // nobody holds it. The probe's table and session are locals, so its own hold does not
        // outlast the call.
        gp.setExclusive(true);
        try {
            gp.open();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // Returns once the helper has reported "ready", so the caller can rely on gp being held in the
    // given mode. The helper stays until the caller closes its input with closeWriteChannel().
    std::unique_ptr<QProcess> holdGp(const char* mode) {
        auto holder = install.start(VNT_GP_HOLDER, {install.mainDir() + "/data", mode});
        holder->waitForReadyRead(10000);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(holder->readAll().trimmed(), "ready");
        return holder;
    }

    test::ScriptedPrompter prompts;
    test::TeacherInstallation install;
};

TEST_F(TeacherStartUpTest, KeepsTheFirstArgumentAndHoldsGpSharedUntilTheEnd) {
    const struct {
        QStringList arguments;
        // With two arguments just the first is kept: "/a/cdbzaxo" stays and "tweede" is dropped.
        QString kept;
    } cases[] = {{{}, ""}, {{"/a/orvek"}, "/a/orvek"}, {{"/a/cdbzaxo", "tweede"}, "/a/cdbzaxo"}};
    for (const auto& c : cases) {
        TeacherSession session(install.session());
        session.open(c.arguments);
        EXPECT_EQ(session.keptArgument(), c.kept);
        EXPECT_TRUE(session.isSentinelOpen());
        EXPECT_FALSE(othersCouldTakeGpAlone());
        // Closed explicitly, because the checks below need the session to exist but gp to be free.
        session.close();
        EXPECT_FALSE(session.isSentinelOpen());
        EXPECT_TRUE(othersCouldTakeGpAlone());
    }
}

TEST_F(TeacherStartUpTest, SettingsAreWrittenOnEveryWayOutAlsoWithGpClosedFirst) {
    {
        TeacherSession session(install.session());
        session.open({});
        CFG.LastExercisePage = 45;
        session.closeSentinel(); // as before the database assistant starts
        session.close();
    }
    // With the settings in memory wiped, the 45 can come back only from what close() wrote.
    CFG = TCFG{};
    ReadCFG();
    EXPECT_EQ(CFG.LastExercisePage, 45);
}

TEST_F(TeacherStartUpTest, CheckSingleUserSeesAnotherProgramHoldingGp) {
    TeacherSession session(install.session());
    session.open({});
    // Alone, the check succeeds and must leave the session with its shared hold, not without gp or
    // with it exclusive.
    EXPECT_TRUE(session.CheckSingleUser());
    EXPECT_TRUE(session.isSentinelOpen());
    EXPECT_FALSE(othersCouldTakeGpAlone()) << "gp is shared again after the test";

    // A shared holder is enough to make the check fail. The session still gets its own shared hold
    // back, since two shared opens go together, so the sentinel does not count as lost.
    auto holder = holdGp("shared");
    EXPECT_FALSE(session.CheckSingleUser());
    EXPECT_TRUE(session.isSentinelOpen());
    EXPECT_FALSE(session.sentinelLost());
    holder->closeWriteChannel();
    // Wait for the process to end, since gp is sure to be free only then.
    ASSERT_TRUE(holder->waitForFinished(10000));
    EXPECT_TRUE(session.CheckSingleUser());
}

// Another teacher program holds gp alone for a moment while it checks that nobody else
// works: a start in that moment waits for it; a program that keeps gp refuses the start.
TEST_F(TeacherStartUpTest, AStartWaitsBrieflyForAProgramHoldingGpAlone) {
    // Started directly because holdGp passes no third argument. Nothing here closes this helper's
    // input, so open() can succeed only if the helper lets go by itself while the session waits.
    auto moment = install.start(VNT_GP_HOLDER, {install.mainDir() + "/data", "exclusive", "300"});
    ASSERT_TRUE(moment->waitForReadyRead(10000));
    EXPECT_EQ(moment->readAll().trimmed(), "ready");
    {
        // The inner block ends this session before the keeper asks for gp alone, which it could
        // not get while the session had it open.
        TeacherSession session(install.session());
        EXPECT_NO_THROW(session.open({}));
        EXPECT_TRUE(session.isSentinelOpen());
    }
    moment->waitForFinished(10000);

    auto keeper = holdGp("exclusive");
    TeacherSession refused(install.session());
    EXPECT_THROW(refused.open({}), db::DbError);
    // The keeper holds gp until its input is closed, so the refused start above had no chance of
    // outwaiting it.
    keeper->closeWriteChannel();
    keeper->waitForFinished(10000);
}

TEST_F(TeacherStartUpTest, LosingGpAtTheReopenClosesTheDashboardWithAMessage) {
    TeacherSession session(install.session());
    session.open({});
    TMainFormVNTNET form(session);
    form.show();
    // The session must let go first, or the holder could not open gp exclusively. The form's check
    // then cannot get gp back, unlike with a shared holder, where the sentinel survives.
    session.closeSentinel();
    auto holder = holdGp("exclusive");
    EXPECT_FALSE(form.CheckSingleUser());
    EXPECT_TRUE(session.sentinelLost());
    EXPECT_FALSE(session.isSentinelOpen());
    // Comparing the whole list also proves that the message appears once and that no other comes
    // with it.
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"Ik kan de tabel gp niet meer openen. Vennolt 3 wordt afgesloten."}));
    EXPECT_FALSE(form.isVisible());
    holder->closeWriteChannel();
    holder->waitForFinished(10000);
}

TEST_F(TeacherStartUpTest, OnlyAProgramOfTheInstallationIsStartedAgain) {
    const QString pupil = install.installScript("vntnet3", "vntpupil");
    const QString central = install.installScript("cdbzaxo", "cdbzaxo");
    const QString overview = install.installScript("orvek", "orvek");
    const QString demoCentral = install.installScript("demovntnet3_cdbzaxo", "cdbzaxo");
    // Has the same file name as the accepted overview program but lies in another folder, so the
    // folder must decide and not the name alone.
    const QString stranger = install.installScript("elders", "orvek");
    QFile plain(install.mainDir() + "/vnt.ini");
    plain.open(QIODevice::WriteOnly);
    plain.close();
    const struct {
        QString argument;
        bool restarted;
    } cases[] = {
        {pupil, true},
        {central, true},
        {overview, true},
        {demoCentral, true},
        {install.mainDir() + "/../orvek/orvek", true},
        {stranger, false},
        {"/bin/sh", false},
        {install.mainDir() + "/vnt.ini", false},      // not a program
        {install.mainDir() + "/vntassistent", false}, // not there
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        // A new session for each case, so the argument kept from one case cannot affect the next.
        TeacherSession session(install.session());
        session.open({c.argument});
        EXPECT_EQ(!session.programToRestart().isEmpty(), c.restarted);
        if (c.restarted) {
            // Compared as resolved paths, because one case reaches its program by a detour:
            // vntnet3/../orvek/orvek is the same file as orvek/orvek under the root.
            EXPECT_EQ(QFileInfo(session.programToRestart()).canonicalFilePath(),
                      QFileInfo(c.argument).canonicalFilePath());
        }
    }
}

TEST_F(TeacherStartUpTest, TheServerMarkShowsOnlyForRemoteExactly) {
    const struct {
        const char* value;
        // A null value stands for no ini file at all, while "Remote" shows that case matters.
        bool shown;
    } cases[] = {{"remote", true}, {"Remote", false}, {"local", false}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(none)");
        const QString ini = install.root() + "/dbsrvr/dbsrvr.ini";
        // Removed in each round, or the "local" of the third case would still be there for the
        // fourth, which needs the file absent.
        QFile::remove(ini);
        if (c.value) {
            // The folder lies beside the main folder, not in it, although the function under test
            // is given just the main folder.
            QDir().mkpath(install.root() + "/dbsrvr");
            WriteToIni(ini, "setup", "database", c.value);
        }
        EXPECT_EQ(UsesDatabaseServer(install.mainDir()), c.shown);
    }
}

} // namespace
