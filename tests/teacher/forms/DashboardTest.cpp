// The dashboard: what each link does, the command lines of the other programs, the
// activation refusals and the restore of the window.
#include "common/report/presentation/PostOfficeLog.h"
#include "common/homework/forms/InsertDisk2Form.h"
#include "common/homework/presentation/HuiswerkRec.h"
#include "foundation/Misc.h"
#include "platform/os/RemovableDrives.h"
#include "platform/presence/Presence.h"
#include "teacher/forms/HomeDiskByTeacherForm.h"
#include "teacher/forms/LinkLabel.h"
#include "teacher/forms/MainFormVNTNET.h"
#include "teacher/presentation/DashboardLinks.h"
#include "teacher/presentation/Launches.h"
#include "teacher/presentation/TeacherNames.h"
#include "teacher/presentation/TeacherSession.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/teacher/support/TeacherInstallation.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Checks the dashboard first through plain functions and then through a real window. The two table
// tests call ActionForAnchor and LaunchCommandFor without a form. The fixture tests open a session
// on a test installation, show TMainFormVNTNET, follow its links and read the outcome from the
// scripted prompter, the window's visibility, the session's sentinel and
// programsToStartAfterClose. The activation tests move a manual clock, while the tests with modal
// windows queue real Qt timers before the blocking call that opens the window. CFG is shared
// global state, so the fixture resets it before a session opens.
TEST(DashboardLinks, EveryAnchorHasItsAction) {
    using C = DashboardControl;
    using A = DashboardAction;
    // The rows also fix what an unknown anchor does. On htmSheet and htmExercises "iets" falls
    // back to SheetByTeacher and BrExerciseMaps, and HTMLabel1, HTMLabel4 and HTMLabel5 give their
    // action whatever the anchor says. On htmResults, HTMLabel2, HTMLabel6 and HTMLabel7 it gives
    // Nothing. The rows "werkbladbijniveaunaarkeuze" and "TEKSTRAPPORT" show that case does not
    // count.
    const struct {
        C control;
        const char* anchor;
        A action;
    } cases[] = {
        {C::HTMLabel1, "", A::BrPupils},
        {C::HTMLabel1, "wat dan ook", A::BrPupils},
        {C::HTMLabel3, "", A::StartPupil},
        {C::htmSheet, "WerkbladBijNiveauNaarkeuze", A::SheetByTeacherOnLevel},
        {C::htmSheet, "werkbladbijniveaunaarkeuze", A::SheetByTeacherOnLevel},
        {C::htmSheet, "WerkbladBijNiveauLeerling", A::SheetByTeacher},
        {C::htmSheet, "iets", A::SheetByTeacher},
        {C::htmDisk, "MaakEenHuiswerkDiskette", A::HomeDiskByTeacher},
        {C::htmDisk, "BekijkResultatenHuiswerkDisk", A::HomeDiskReport},
        {C::htmExercises, "SommenLijsten", A::BrWordListMaps},
        {C::htmExercises, "OefeningenSamenstellen", A::BrExerciseMaps},
        {C::htmExercises, "iets", A::BrExerciseMaps},
        {C::htmResults, "StaafDiagram", A::Histogram},
        {C::htmResults, "TEKSTRAPPORT", A::MakeReport},
        {C::htmResults, "MoeilijkeSommen", A::BrPersonalSums},
        {C::htmResults, "AutomatiseringsOverzicht", A::BrAutomationLevel},
        {C::htmResults, "iets", A::Nothing},
        {C::HTMLabel4, "iets", A::SetUp},
        {C::HTMLabel5, "iets", A::StartCentralTool},
        {C::HTMLabel6, "resultaten", A::StartCareOverview},
        {C::HTMLabel6, "iets", A::Nothing},
        {C::HTMLabel7, "InstructieVideos", A::InstructionVideos},
        {C::HTMLabel7, "iets", A::Nothing},
        {C::HTMLabel2, "Optimaliseer", A::StartAssistant},
        {C::HTMLabel2, "InhoudsOpgave", A::HelpContents},
        {C::HTMLabel2, "Handleiding", A::Manual},
        {C::HTMLabel2, "Gebruikersplein", A::UserForum},
        {C::HTMLabel2, "iets", A::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        EXPECT_EQ(ActionForAnchor(c.control, QString::fromLatin1(c.anchor)), c.action);
    }
}

TEST(DashboardLinks, CommandLinesOfTheOtherProgramsPerInstallation) {
    // Third argument of LaunchCommandFor. It comes back between double quotes as the parameters of
    // the central tool and, outside the demo folder, of the care overview.
    const QString own = "/school/vntnet3/vntadmin";
    // The pupil program and the assistant live in the main folder itself, the other two in a
    // folder beside it. For a demo installation that folder gets the main folder's name in lower
    // case as a prefix: /school/DemoVntnet3 leads to /school/demovntnet3_cdbzaxo/cdbzaxo. In the
    // demo the care overview gets no parameters, though the central tool still does. The assistant
    // alone gets a folder to start in.
    const struct {
        Launch launch;
        QString mainDir;
        QString program, parameters, folder, notInstalled;
    } cases[] = {
        {Launch::Pupil, "/school/vntnet3", "/school/vntnet3/vntpupil", "", "",
         "De leerlingmodule is niet geïnstalleerd op deze computer."},
        {Launch::CentralTool, "/school/vntnet3", "/school/cdbzaxo/cdbzaxo",
         "\"/school/vntnet3/vntadmin\"", "",
         "De Centrale Leerlingendatabase is niet geïnstalleerd op deze computer."},
        {Launch::CentralTool, "/school/DemoVntnet3", "/school/demovntnet3_cdbzaxo/cdbzaxo",
         "\"/school/vntnet3/vntadmin\"", "",
         "De Centrale Leerlingendatabase is niet geïnstalleerd op deze computer."},
        {Launch::CareOverview, "/school/vntnet3", "/school/orvek/orvek",
         "\"/school/vntnet3/vntadmin\"", "", "Orvek is niet geïnstalleerd op deze computer."},
        {Launch::CareOverview, "/school/demovntnet3", "/school/demovntnet3_orvek/orvek", "", "",
         "Orvek is niet geïnstalleerd op deze computer."},
        {Launch::Assistant, "/school/vntnet3", "/school/vntnet3/vntassistent", "",
         "/school/vntnet3", "De database-assistent is niet geïnstalleerd op deze computer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        const LaunchCommand command = LaunchCommandFor(c.launch, c.mainDir, own);
        EXPECT_EQ(command.program, c.program);
        EXPECT_EQ(command.parameters, c.parameters);
        EXPECT_EQ(command.folder, c.folder);
        EXPECT_EQ(command.notInstalledText, c.notInstalled);
        // The /school paths are made up, so the test counts on them not existing on the machine
        // that runs it.
        EXPECT_FALSE(IsInstalled(command));
    }
}

class DashboardTest : public testing::Test {
protected:
    // The arguments must be filled before session.open reads them, so a derived fixture sets them
    // first and then calls this method. The form comes last because it is built on the opened
    // session. Resetting CFG keeps the pupil or drive remembered by one test out of the next.
    void SetUp() override {
        CFG = TCFG{};
        session.open(arguments);
        form = std::make_unique<TMainFormVNTNET>(session);
        form->show();
    }
    // The form goes before the session it was built on is closed. A test may already have dropped
    // the form itself: resetting an empty pointer does nothing.
    void TearDown() override {
        form.reset();
        session.close();
    }

    // Passed to session.open. It is empty here, so closing the dashboard leaves no more than the
    // chosen program to start; RestartedDashboardTest puts a program path in it.
    QStringList arguments;
    test::ManualClock clock;
    test::ScriptedPrompter prompts;
    test::TeacherInstallation install;
    // Built from install, so it must stay declared after it. Members are destroyed in reverse
    // order, which also ends the session before the installation, the prompter and the clock.
    TeacherSession session{install.session()};
    std::unique_ptr<TMainFormVNTNET> form;
};

TEST_F(DashboardTest, ShowsItsSectionsAndHidesTheMarks) {
    EXPECT_EQ(form->windowTitle(), "Vennolt 3");
    QStringList captions;
    for (QLabel* label : form->sectionCaptions)
        captions << label->text();
    // Sorting makes the check independent of the order in which the form keeps its captions. The
    // expected list below must therefore stay in sorted order.
    captions.sort();
    EXPECT_EQ(captions,
              QStringList({"Centrale Leerlingendatabase", "Help", "Huiswerk usb-stick maken",
                           "Instellingen aanpassen", "Instructievideo's", "Leerling laten werken",
                           "Niveau leerling instellen", "Orvek", "Resultaten bekijken",
                           "Werkbladen afdrukken", "Zelf oefeningen samenstellen"}));
    EXPECT_EQ(form->lbCS->text(), "CS");
    // isHidden looks at the label's own state. A check on isVisible would also pass if merely the
    // parent window were not shown.
    EXPECT_TRUE(form->lbCS->isHidden());
    EXPECT_EQ(form->lbDemo->text(), "DEMONSTRATIE");
    EXPECT_TRUE(form->lbDemo->isHidden());
}

TEST_F(DashboardTest, BothWorksheetAnchorsOpenTheirFormAndTheDashboardStays) {
    QStringList opened;
    // Must be called before the click that opens a form, because that click does not return until
    // the modal window is closed. The zero timer fires inside the modal event loop, notes the
    // window's name and closes it. If no modal window is up, nothing is noted and the comparison
    // of names fails.
    const auto closeNextModal = [&opened] {
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened << modal->objectName();
                modal->close();
            }
        });
    };
    closeNextModal();
    form->anchorClicked(DashboardControl::htmSheet, "WerkbladBijNiveauLeerling");
    closeNextModal();
    form->anchorClicked(DashboardControl::htmSheet, "WerkbladBijNiveauNaarkeuze");
    EXPECT_EQ(opened, QStringList({"SheetByTeacherForm", "SheetByTeacherOnLevelForm"}));
    EXPECT_TRUE(prompts.messageTexts().isEmpty()) << prompts.messageTexts().join('|').toStdString();
    EXPECT_TRUE(form->isVisible());
}

// The stick writer runs modally over the dashboard: a whole write through its real windows
// leaves it on screen, and once it is closed the dashboard takes clicks again.
TEST_F(DashboardTest, AfterWritingAStickTheWriterAndThenTheDashboardStillReact) {
    // One pupil with one exercise that has a sum list is enough for a stick. The settings are
    // needed too: a pupil without them is refused because no level has been set.
    install.school()
        .group(10, "Groep 5", 1)
        .pupil(1, "Anna", {.group = 10})
        .map(5, "Tot 20")
        .exercise(50, 5, 1, 1, "Optellen", 4, 500)
        .sumList(500, {"1 + 1 = [2]"})
        .settings(1, {{"ExerciseMapNo", 5}, {"ExerciseNo", 50}});
    // The writer opens on the remembered group and pupil, so the test does not have to choose Anna
    // in its window.
    CFG.LastPupilMap = 10;
    CFG.LastPupil = 1;
    QTemporaryDir sticks;
    ASSERT_TRUE(QDir(sticks.path()).mkdir("STICK"));
    const QString stick = sticks.filePath("STICK");
    // The folder plays the part of the only stick. setRemovableDrives keeps a pointer to this
    // local object for the whole process, so it has to be set back to null before the test
    // returns.
    FolderDrives drives({stick});
    setRemovableDrives(&drives);

    // Log of the windows in the order they were met. A wrong or missing window leaves its own text
    // here, so a failure shows how far the flow came.
    QStringList seen;
    // The drive dialog: OK on the only stick.
    const auto answerDrive = [&seen] {
        QTimer::singleShot(0, [&seen] {
            auto* drive =
                qobject_cast<homework::TInsertDisk2Form*>(QApplication::activeModalWidget());
            seen << (drive ? QStringLiteral("drive dialog") : QStringLiteral("no drive dialog"));
            if (drive)
                drive->btOK->click();
        });
    };
    // The writer: "Huiswerk"; once the stick is written and the click is over, the writer
    // is still there, running, until "Afsluiten".
    bool writerStillRunning = false;
    // Queued before anchorClicked, which blocks until the writer closes. The steps nest: this
    // timer runs in the writer's event loop, and the one from answerDrive in that of the drive
    // dialog.
    QTimer::singleShot(0, [&] {
        auto* writer = qobject_cast<THomeDiskByTeacherForm*>(QApplication::activeModalWidget());
        seen << (writer ? QStringLiteral("writer") : QStringLiteral("no writer"));
        if (!writer)
            return;
        answerDrive();
        writer->btMakeDisk->click();
        // The pause lets the event loop run on after the click, so a writer that closed itself
        // after writing would be gone by now and writerStillRunning would stay false. Closing it
        // here lets anchorClicked return.
        QTimer::singleShot(200, [&writerStillRunning] {
            auto* after = qobject_cast<THomeDiskByTeacherForm*>(QApplication::activeModalWidget());
            writerStillRunning = after && after->isVisible();
            if (after)
                after->btClose->click();
        });
    });
    // Whatever happens, nothing waits for ever.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Ending the open dialogs as rejected breaks their event loops, so a hanging run comes back to
    // the test and fails on the extra "stuck" in seen.
    QObject::connect(&watchdog, &QTimer::timeout, [&seen] {
        seen << QStringLiteral("stuck");
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(QDialog::Rejected);
    });
    watchdog.start(20000);
    form->anchorClicked(DashboardControl::htmDisk, "MaakEenHuiswerkDiskette");
    watchdog.stop();
    // Done before the first check, and with no ASSERT since the drives were set, so an early
    // return cannot leave a dangling pointer behind.
    setRemovableDrives(nullptr);
    EXPECT_EQ(seen, QStringList({"writer", "drive dialog"}))
        << prompts.messageTexts().join('|').toStdString();
    EXPECT_TRUE(writerStillRunning);
    // The single message is the closing report: an empty stick raises no question about work that
    // would be lost.
    EXPECT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_TRUE(prompts.messageTexts().value(0).startsWith("De huiswerk usb-stick is klaar."));
    homework::THuiswerkRec rec;
    // Read back from the folder itself, so the check rests on what was written and not on what the
    // writer says.
    homework::ReadPupilDat(stick, rec);
    EXPECT_EQ(rec.FirstName, "Anna");

    // A real click on the dashboard (through the window system, where a modal window
    // would swallow it) starts the pupil program, which is not installed here: it says so.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Drops the writer's message, so that what follows counts only what the click brings up.
    prompts.clear();
    QWidget* startPupil = nullptr;
    // The link is found by its text, not by its place in the list. The ASSERT below stops the test
    // before a null label would be used.
    for (LinkLabel* label : form->linkLabels)
        if (label->text().contains("Het leerlingprogramma starten"))
            startPupil = label;
    ASSERT_NE(startPupil, nullptr);
    // The click goes to the window, not to the label, so the centre of the label has to be
    // converted to window coordinates.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      startPupil->mapTo(form.get(), startPupil->rect().center()));
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"De leerlingmodule is niet geïnstalleerd op deze computer."}));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(DashboardTest, AProgramThatIsNotInstalledIsSaidAndTheDashboardStays) {
    // HTMLabel3 starts the pupil program whatever the anchor, so an empty one will do. This test
    // installs no scripts, which is why all three links end in a message.
    form->anchorClicked(DashboardControl::HTMLabel3, {});
    form->anchorClicked(DashboardControl::HTMLabel2, "Optimaliseer");
    form->anchorClicked(DashboardControl::HTMLabel2, "Handleiding");
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"De leerlingmodule is niet geïnstalleerd op deze computer.",
                           "De database-assistent is niet geïnstalleerd op deze computer.",
                           "De handleiding is niet geïnstalleerd op deze computer."}));
    EXPECT_TRUE(form->isVisible());
    // A refused start must not have begun the closing: the sentinel is still open, and no command
    // is left waiting that would run when the dashboard closes later.
    EXPECT_TRUE(session.isSentinelOpen());
    EXPECT_TRUE(form->programsToStartAfterClose().isEmpty());
}

// Without a desktop that opens pages and files (none offscreen), a link says so.
TEST_F(DashboardTest, ALinkTheDesktopCannotOpenIsSaid) {
    // Goes straight to the action, without an anchor. The checks pin the start and the end of the
    // sentence and leave the address in between free.
    form->runAction(DashboardAction::UserForum);
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_TRUE(prompts.messageTexts()[0].startsWith("De webpagina http"));
    EXPECT_TRUE(prompts.messageTexts()[0].endsWith(
        " kan niet worden geopend: er is op deze computer geen webbrowser ingesteld."));
    // A file path gets another sentence than a web page: it speaks of a program for this kind of
    // file instead of a browser.
    EXPECT_EQ(CannotOpenText("/school/Handleiding Vennolt 3.pdf"),
              "/school/Handleiding Vennolt 3.pdf kan niet worden geopend: er is op deze computer "
              "geen programma ingesteld dat dit soort bestanden opent.");
    EXPECT_TRUE(form->isVisible());
}

TEST_F(DashboardTest, StartingTheAssistantClosesTheDashboardAndGpFirst) {
    // The form already exists at this point, so the script is found when the link is clicked, not
    // when the dashboard is built. The anchor in lower case shows again that case does not count.
    const QString assistant = install.installScript("vntnet3", "vntassistent");
    form->anchorClicked(DashboardControl::HTMLabel2, "optimaliseer");
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(form->isVisible());
    // The form does not start the assistant itself. It closes, lets go of the sentinel and leaves
    // the command in programsToStartAfterClose for whoever runs it after the form.
    EXPECT_FALSE(session.isSentinelOpen());
    const QList<LaunchCommand> after = form->programsToStartAfterClose();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].program, assistant);
    EXPECT_EQ(after[0].folder, install.mainDir());
}

// The same dashboard, but with a session that was given the path of another program as its
// argument, as when that program started this one.
class RestartedDashboardTest : public DashboardTest {
protected:
    // The script has to exist and its path has to be in arguments before the base SetUp opens the
    // session with them.
    void SetUp() override {
        overview = install.installScript("orvek", "orvek");
        arguments = {overview};
        DashboardTest::SetUp();
    }
    QString overview;
};

TEST_F(RestartedDashboardTest, TheProgramThatStartedTheTeacherProgramComesAfterTheChosenOne) {
    const QString pupil = install.installScript("vntnet3", "vntpupil");
    form->anchorClicked(DashboardControl::HTMLabel3, {});
    EXPECT_FALSE(form->isVisible());
    const QList<LaunchCommand> after = form->programsToStartAfterClose();
    // The chosen program comes first and the one from the arguments second, so two commands wait
    // where the plain fixture has one.
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].program, pupil);
    EXPECT_TRUE(after[0].parameters.isEmpty());
    EXPECT_EQ(after[1].program, overview);
}

TEST_F(DashboardTest, ActivationRefusesWhileMaintenanceOrThePupilProgramRuns) {
    // Each row says which programs are running and which messages must come. With both running
    // there are two messages, maintenance before pupil, and not just the first one found.
    const struct {
        bool maintenance, pupil;
        QStringList texts;
    } cases[] = {
        {false, false, {}},
        {true, false, {"U moet eerst Vennolt onderhoud afsluiten, voordat u dit programma start."}},
        {false, true, {"U moet eerst Vennolt leerling afsluiten, voordat u dit programma start."}},
        {true,
         true,
         {"U moet eerst Vennolt onderhoud afsluiten, voordat u dit programma start.",
          "U moet eerst Vennolt leerling afsluiten, voordat u dit programma start."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.join(" ").toStdString());
        // Local to the round, so an announcement ends with it. Otherwise maintenance from the
        // second row would still be seen in the third, which expects the pupil message alone.
        PresenceAnnouncement maintenance, pupil;
        if (c.maintenance) {
            ASSERT_TRUE(maintenance.announce(kMaintenanceTitle));
        }
        if (c.pupil) {
            ASSERT_TRUE(pupil.announce(kPupilTitle));
        }
        TMainFormVNTNET dashboard(session);
        dashboard.show();
        prompts.clear();
        dashboard.FormActivate();
        // At 399 ms nothing may have been said yet; the next millisecond makes 400 and brings the
        // check. Both sides of the limit are tested, so a change in the pauses shows up here.
        clock.advance(399);
        EXPECT_TRUE(prompts.messages().isEmpty()) << "the check comes after two pauses";
        clock.advance(1);
        EXPECT_EQ(prompts.messageTexts(), c.texts);
        for (const MessageRequest& request : prompts.messages())
            EXPECT_EQ(request.kind, MessageKind::Information);
        // The window stays exactly when there was nothing to say: any refusal takes it off the
        // screen.
        EXPECT_EQ(dashboard.isVisible(), c.texts.isEmpty());
        // No timer may be left running, since it could fire after this round's dashboard has been
        // destroyed.
        EXPECT_EQ(clock.activeTimerCount(), 0);
    }
}

// What the post office could not mail is told at the teacher program's start, once.
TEST_F(DashboardTest, TellsThePostOfficeFailuresOnceAtItsStart) {
    // The fixture's own dashboard is dropped before the failure is recorded, so the first window
    // in the loop is the one to tell it.
    form.reset();
    report::RecordPostOfficeFailure(install.session(), "inloggen geweigerd (Groep 5)");
    // Two dashboards in turn on the same session stand for two starts. The failure is recorded
    // once, before the loop, so the second round stays silent only if telling it also marks it as
    // told.
    for (int start = 0; start < 2; ++start) {
        TMainFormVNTNET dashboard(session);
        dashboard.show();
        prompts.clear();
        dashboard.FormActivate();
        clock.advance(400);
        if (start == 0) {
            ASSERT_EQ(prompts.messages().size(), 1);
            EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Warning);
            EXPECT_TRUE(prompts.messageTexts()[0].startsWith(
                "De postcomputer kon niet alle rapportages per e-mail versturen:\n\n"))
                << prompts.messageTexts()[0].toStdString();
            EXPECT_TRUE(prompts.messageTexts()[0].contains("  inloggen geweigerd (Groep 5)\n"));
        } else {
            EXPECT_TRUE(prompts.messages().isEmpty());
        }
        // A later activation of the same window says nothing again.
        dashboard.FormActivate();
        // The messages are not cleared before this second activation, so the count runs on: in the
        // first round it stays at the one warning already given.
        clock.advance(400);
        EXPECT_TRUE(prompts.messages().size() <= 1);
    }
}

TEST_F(DashboardTest, RestoreShowsAndRaisesAMinimisedWindow) {
    form->showMinimized();
    // Makes sure that minimising really took effect; otherwise restoreWindow would pass without
    // having done anything.
    ASSERT_TRUE(form->isMinimized());
    form->restoreWindow();
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(form->isVisible());
}

} // namespace
