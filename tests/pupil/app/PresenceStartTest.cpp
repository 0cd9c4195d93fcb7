// One copy per user and the programs that must not run beside the pupil program.
#include "foundation/Misc.h"
#include "platform/presence/Presence.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/presentation/PupilProgram.h"
#include "pupil/presentation/SingleInstance.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// Supplies a start screen together with a stepped clock and a prompter that records messages.
// Claims and announcements are left to the tests, so each one decides which programs seem to be
// running.
class PresenceStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CFG and DoHideDesktop are globals, so they are put back before the screen is built;
        // otherwise values left by another test would steer this one.
        CFG = TCFG{};
        DoHideDesktop = false;
        model.open(CFG);
        form = std::make_unique<TMainFormVNTNETPupil>(model, access);
    }

    test::ManualClock clock;
    test::ScriptedPrompter prompts;
    test::InstallationBuilder install;
    StartScreenModel model{install.session()};
    TeacherAccess access{install.programFolder()};
    std::unique_ptr<TMainFormVNTNETPupil> form;
};

TEST_F(PresenceStartTest, SecondStartRestoresTheRunningCopyAndEnds) {
    SingleInstance first;
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(Presence::isPresent(kPupilTitle));
    // SingleInstance only signals the request; without this connection nothing would bring the
    // window back.
    QObject::connect(&first, &SingleInstance::restoreRequested, form.get(),
                     &TMainFormVNTNETPupil::restoreWindow);
    form->showMinimized();
    ASSERT_TRUE(form->isMinimized());

    // Connected after restoreWindow and before the second claim: the signal cannot be missed, and
    // once the spy has seen it the window has already been restored.
    QSignalSpy restored(&first, &SingleInstance::restoreRequested);
    SingleInstance second;
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.isOwner());
    // Waits in the real event loop for at most five seconds; the stepped clock plays no part in
    // this message.
    ASSERT_TRUE(restored.wait(5000));
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(prompts.messages().isEmpty()) << "a second start never shows an error";

    // Once the first copy has gone, the next start runs.
    first.release();
    EXPECT_FALSE(Presence::isPresent(kPupilTitle));
    // The first object is still in scope, so this claim can only succeed because release() gave up
    // the claim.
    SingleInstance third;
    EXPECT_TRUE(third.claim());
}

TEST_F(PresenceStartTest, ASecondStartDuringAnExerciseRaisesTheExerciseNotTheStartScreen) {
    // The run loop hides the start screen while a free-choice exercise runs; a plug-in's
    // window or the picker is then the modal window the child works in.
    for (const bool startScreenShown : {false, true}) {
        SCOPED_TRACE(startScreenShown);
        form->show();
        form->setVisible(startScreenShown);
        QDialog exercise;
        bool raised = false;
        bool startScreenStayed = false;
        // exec() blocks, so the request is queued beforehand and runs inside the dialog's own
        // event loop. The outcome is stored in flags and checked after exec() returns.
        QTimer::singleShot(0, [&] {
            form->restoreWindow();
            // Lets pending window events be handled before the active window is read.
            QApplication::processEvents();
            raised = exercise.isVisible() && QApplication::activeWindow() == &exercise;
            startScreenStayed = form->isVisible() == startScreenShown;
            // Without this the dialog would stay open and exec() would not return.
            exercise.accept();
        });
        exercise.exec();
        EXPECT_TRUE(raised);
        EXPECT_TRUE(startScreenStayed);
    }
}

TEST_F(PresenceStartTest, ProgressMessageAdvancesTheProgressBar) {
    SingleInstance running;
    ASSERT_TRUE(running.claim());
    QObject::connect(&running, &SingleInstance::progressRequested, form.get(),
                     &TMainFormVNTNETPupil::advanceProgress);
    QSignalSpy progressed(&running, &SingleInstance::progressRequested);
    // The message is addressed by window title, so the claim above has to come first.
    ASSERT_TRUE(Presence::send(kPupilTitle, kAdvanceProgressMessage));
    ASSERT_TRUE(progressed.wait(5000));
    EXPECT_EQ(form->pb->value(), 1);
}

// The activation check waits before it looks: nothing is said after 100 ms, and the message is
// there at 200 ms. The window then closes.
TEST_F(PresenceStartTest, MaintenanceProgramStopsThePupilProgram) {
    PresenceAnnouncement maintenance;
    ASSERT_TRUE(maintenance.announce(kMaintenanceTitle));
    // Shown first, so that the window being gone at the end is a result of the check.
    form->show();
    form->FormActivate();
    clock.advance(100);
    EXPECT_TRUE(prompts.messages().isEmpty()) << "the check comes after the pauses";
    clock.advance(100);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text,
              "U moet eerst Vennolt onderhoud afsluiten, voordat u dit programma start.");
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    EXPECT_FALSE(form->isVisible());
}

// A teacher program that is still closing gets time. Three retries pass with it present and no
// message; after it withdraws, the rest of the period must stay silent and leave no timer running.
TEST_F(PresenceStartTest, TeacherProgramOnItsWayOutDoesNotStopThePupilProgram) {
    PresenceAnnouncement teacher;
    ASSERT_TRUE(teacher.announce(kTeacherTitle));
    form->show();
    form->FormActivate();
    clock.advance(200 + 3 * ActivationCheck::kRetryMs);
    EXPECT_TRUE(prompts.messages().isEmpty());
    teacher.withdraw();
    clock.advance(ActivationCheck::kTeacherLeavingMs);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(clock.activeTimerCount(), 0) << "the check has ended";
}

TEST_F(PresenceStartTest, TeacherProgramThatStaysStopsThePupilProgram) {
    PresenceAnnouncement teacher;
    ASSERT_TRUE(teacher.announce(kTeacherTitle));
    form->show();
    form->FormActivate();
    // The two pauses, the whole leaving period and one retry more, so that a look after the period
    // has ended is included.
    clock.advance(200 + ActivationCheck::kTeacherLeavingMs + ActivationCheck::kRetryMs);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text,
              "U moet eerst Vennolt 3 leraar afsluiten, voordat u dit programma start.");
    EXPECT_FALSE(form->isVisible());
}

// One second is well past the 200 ms at which a running maintenance program is reported.
TEST_F(PresenceStartTest, NoOtherProgramLetsThePupilWork) {
    form->show();
    form->FormActivate();
    clock.advance(1000);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(form->isVisible());
}

} // namespace
