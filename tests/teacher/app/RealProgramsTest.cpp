// The real programs side by side in one installation: one copy of the teacher program,
// and the hand-over between the teacher program and the pupil program both ways.
#include "common/report/presentation/PostOfficeLog.h"
#include "foundation/Kesu.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "platform/mail/MailSettings.h"
#include "platform/os/Shell.h"
#include "platform/presence/Presence.h"
#include "pupil/presentation/ReportMail.h"
#include "teacher/forms/MainFormVNTNET.h"
#include "teacher/presentation/Launches.h"
#include "teacher/presentation/TeacherNames.h"
#include "teacher/presentation/TeacherPresence.h"
#include "teacher/presentation/TeacherSession.h"
#include "tests/platform/mail/SmtpTestServer.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/teacher/support/TeacherInstallation.h"

#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

class RealProgramsTest : public testing::Test {
protected:
    void SetUp() override {
        CFG = TCFG{};
        teacher = install.installProgram(VNT_TEACHER_PROGRAM);
        pupil = install.installProgram(VNT_PUPIL_PROGRAM);
    }

    // Whether some program holds gp now (an exclusive open fails).
    bool gpHeld() {
        db::Session probe(QStringLiteral("Probe"));
        ApplyDbLocation(probe, ReadDbLocation(install.mainDir(), DbLocationVariant::Vntadmin()));
        db::Table gp(probe, kProductAlias, QStringLiteral("gp"));
        gp.setExclusive(true);
        try {
            gp.open();
            return false;
        } catch (const std::exception&) {
            return true;
        }
    }

    test::ScriptedPrompter prompts;
    test::TeacherInstallation install;
    QString teacher, pupil;
};

TEST_F(RealProgramsTest, ASecondStartRestoresTheRunningCopyAndEnds) {
    TeacherPresence first;
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(Presence::isPresent("Vennolt 3 leraar"));
    TeacherSession session(install.session());
    session.open({});
    TMainFormVNTNET form(session);
    QObject::connect(&first, &TeacherPresence::restoreRequested, &form,
                     &TMainFormVNTNET::restoreWindow);
    form.showMinimized();
    ASSERT_TRUE(form.isMinimized());

    QSignalSpy restored(&first, &TeacherPresence::restoreRequested);
    auto second = install.start(teacher);
    ASSERT_TRUE(restored.wait(30000));
    // The wait above runs the event loop, so the second copy may have ended already.
    ASSERT_TRUE(second->state() == QProcess::NotRunning || second->waitForFinished(30000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_FALSE(form.isMinimized());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(RealProgramsTest, TwoRealCopiesLeaveOneRunning) {
    auto first = install.start(teacher);
    ASSERT_TRUE(test::waitFor([] { return Presence::isPresent(kTeacherTitle); }));
    ASSERT_TRUE(test::waitFor([this] { return gpHeld(); })) << "the dashboard holds gp";
    auto second = install.start(teacher);
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(test::TeacherInstallation::runningCopiesOf(teacher).size(), 1);
}

// Two desktops of one account side by side (two displays, or a terminal server): each runs
// its own pupil program, and the teacher program on a third is not stopped by them; on one
// desktop a second copy still ends.
TEST_F(RealProgramsTest, TwoDesktopsOfOneAccountDoNotBlockEachOther) {
    const QByteArray display = qgetenv("DISPLAY");
    const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const bool hadWayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    const auto on = [](const char* desktop) {
        qputenv("DISPLAY", desktop);
        return QList<QPair<QString, QString>>{{"DISPLAY", desktop}, {"WAYLAND_DISPLAY", {}}};
    };
    const auto presentOn = [&](const char* desktop, const QString& title) {
        on(desktop);
        return Presence::isPresent(title);
    };

    auto first = install.start(pupil, {}, on(":91"));
    EXPECT_TRUE(test::waitFor([&] { return presentOn(":91", kPupilTitle); }));
    auto second = install.start(pupil, {}, on(":92"));
    EXPECT_TRUE(test::waitFor([&] { return presentOn(":92", kPupilTitle); }));
    auto again = install.start(pupil, {}, on(":91"));
    EXPECT_TRUE(again->waitForFinished(30000));
    EXPECT_EQ(again->exitCode(), 0);
    EXPECT_EQ(test::TeacherInstallation::runningCopiesOf(pupil).size(), 2);

    auto dashboard = install.start(teacher, {}, on(":93"));
    EXPECT_TRUE(test::waitFor([&] { return presentOn(":93", kTeacherTitle); }));
    // Past its activation check (pauses of 400 ms) it still runs.
    EXPECT_FALSE(dashboard->waitForFinished(3000));
    EXPECT_TRUE(presentOn(":93", kTeacherTitle));
    EXPECT_FALSE(presentOn(":93", kPupilTitle));
    EXPECT_TRUE(presentOn(":91", kPupilTitle));
    EXPECT_TRUE(presentOn(":92", kPupilTitle));

    if (hadDisplay)
        qputenv("DISPLAY", display);
    else
        qunsetenv("DISPLAY");
    if (hadWayland)
        qputenv("WAYLAND_DISPLAY", wayland);
}

// The pupil link of the dashboard: the teacher program ends and lets go of gp and of its
// title, then the real pupil program starts and finds no teacher program in its way.
TEST_F(RealProgramsTest, TheDashboardHandsOverToTheRealPupilProgram) {
    TeacherPresence presence;
    ASSERT_TRUE(presence.claim());
    QList<LaunchCommand> after;
    {
        TeacherSession session(install.session());
        session.open({});
        TMainFormVNTNET form(session);
        form.show();
        form.anchorClicked(DashboardControl::HTMLabel3, {});
        EXPECT_FALSE(form.isVisible());
        after = form.programsToStartAfterClose();
    }
    presence.release();
    EXPECT_FALSE(gpHeld());
    StartAfterClose(after);
    EXPECT_TRUE(prompts.messages().isEmpty());
    ASSERT_TRUE(test::waitFor([] { return Presence::isPresent(kPupilTitle); }));
    EXPECT_FALSE(Presence::isPresent(kTeacherTitle));
    EXPECT_TRUE(test::waitFor([this] { return gpHeld(); })) << "the pupil program holds gp";
    EXPECT_EQ(test::TeacherInstallation::runningCopiesOf(pupil).size(), 1);
}

// The teacher key of the pupil program: once the pupil program has ended it starts the
// teacher program of its own folder, which comes up with its dashboard and gp.
TEST_F(RealProgramsTest, TheRealTeacherProgramComesUpAfterThePupilProgram) {
    auto running = install.start(pupil);
    ASSERT_TRUE(test::waitFor([] { return Presence::isPresent(kPupilTitle); }));
    running->kill();
    running->waitForFinished(10000);
    ASSERT_TRUE(test::waitFor([] { return !Presence::isPresent(kPupilTitle); }));

    ASSERT_TRUE(startProgram(install.mainDir() + "/vntadmin"));
    ASSERT_TRUE(test::waitFor([] { return Presence::isPresent(kTeacherTitle); }));
    EXPECT_TRUE(test::waitFor([this] { return gpHeld(); }));
    EXPECT_EQ(test::TeacherInstallation::runningCopiesOf(teacher).size(), 1);
}

// The post office's round goes on in a process of its own after the pupil program has gone:
// it mails the due group's report and marks it sent; what it cannot send is kept for the
// teacher program's next start.
TEST_F(RealProgramsTest, ThePostOfficeRoundOutlivesThePupilProgram) {
    test::SmtpTestServer server;
    ASSERT_TRUE(server.running());
    install.installProgram(VNT_MAILIT_PATH);
    install.school().group(10, "Groep 5").pupil(1, "Anna", {.group = 10}).settings(1);
    {
        namespace f = fields::pmaps;
        auto maps =
            db::openTable(install.session(), kCentralAlias, tables::pmaps, db::OpenOptions());
        maps->first();
        maps->edit();
        (*maps)[f::EMailAddress].setString("juf5@school.test");
        (*maps)[f::Frequency].setInteger(1);
        (*maps)[f::Period].setInteger(1);
        maps->post();
    }
    const auto lastSent = [&] {
        auto maps = db::openTable(install.session(), kCentralAlias, tables::pmaps,
                                  db::OpenOptions().forReading());
        maps->first();
        return (*maps)[fields::pmaps::LastSentVNT].asDate();
    };
    ASSERT_TRUE(
        WriteToIni(install.mainDir() + "/vnt.ini", "UseAsPostOffice", GetComputerNameStr(), "1"));
    MailAccount account;
    account.host = "127.0.0.1";
    account.port = QString::number(server.starttlsPort());
    account.userName = test::SmtpTestServer::kUser;
    account.verificatie = true;
    account.password = "verkeerd";
    account.caFile = server.certFile();
    const QString mailIni = CentralToolFile(install.mainDir(), "mail.ini");
    ASSERT_TRUE(writeMailSettings(mailIni, account));

    ASSERT_TRUE(pupil::HandOverPostOfficeRound(install.mainDir(), GetComputerNameStr()));
    QStringList failures;
    ASSERT_TRUE(test::waitFor([&] {
        failures << report::TakePostOfficeFailures(install.session());
        return !failures.isEmpty();
    }));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].endsWith("  inloggen geweigerd (Groep 5)"))
        << failures[0].toStdString();
    EXPECT_FALSE(lastSent().isValid());

    account.password = test::SmtpTestServer::kPassword;
    ASSERT_TRUE(writeMailSettings(mailIni, account));
    ASSERT_TRUE(pupil::HandOverPostOfficeRound(install.mainDir(), GetComputerNameStr()));
    ASSERT_TRUE(test::waitFor([&] { return lastSent().isValid(); }));
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_TRUE(server.received()[0].contains("Subject: Rapportage Vennolt - groep Groep 5"));
    EXPECT_TRUE(report::TakePostOfficeFailures(install.session()).isEmpty());
}

} // namespace
