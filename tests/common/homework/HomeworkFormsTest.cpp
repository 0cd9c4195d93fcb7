// The drive dialogs on folders standing in for sticks, the question through them, and the
// progress window, offscreen.
#include "common/homework/forms/HomeWorkDrive.h"
#include "common/homework/forms/InsertDisk2Form.h"
#include "common/homework/forms/InsertDiskForm.h"
#include "common/homework/forms/WritingHuiswerkdiskForm.h"
#include "platform/os/RemovableDrives.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::homework;

namespace {

// Each test gets a fresh temporary folder with the subfolders STICK and JUF, which a FolderDrives
// then presents as drives.
class HomeworkFormsTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"STICK", "JUF"})
            ASSERT_TRUE(QDir(dir.path()).mkdir(name));
    }
    // The tests register the address of a local FolderDrives, so it has to be taken back before
    // the next test could reach a pointer to an object that is gone.
    void TearDown() override { setRemovableDrives(nullptr); }

    QTemporaryDir dir;
    // Collects the messages the dialogs give, so a test can check both their text and their
    // absence.
    test::ScriptedPrompter prompts;
};

TEST_F(HomeworkFormsTest, TheDialogsListTheSticksAndChooseTheFirst) {
    FolderDrives two({dir.filePath("JUF"), dir.filePath("STICK")});
    setRemovableDrives(&two);
    TInsertDiskForm pupil;
    TInsertDisk2Form teacher;
    EXPECT_EQ(pupil.windowTitle(), "Huiswerk usb-stick");
    EXPECT_EQ(teacher.windowTitle(), "Huiswerk usb-stick");
    EXPECT_EQ(pupil.Label2->text(), "Ik zet je huiswerk op:");
    EXPECT_EQ(teacher.Label2->text(), "Ik zet het huiswerk op station:");
    EXPECT_EQ(pupil.btCancel->text(), "Oeps");
    EXPECT_EQ(teacher.btCancel->text(), "Annuleren");
    EXPECT_EQ(teacher.btOK->text(), "OK");
    // The list and the choice are checked only after the dialog has been shown and the waiting
    // events have been handled.
    teacher.show();
    QApplication::processEvents();
    ASSERT_EQ(teacher.cbDrives->count(), 2);
    // An entry is the folder's name, two blanks and the full path in brackets, while chosenDrive()
    // gives the path alone.
    EXPECT_EQ(teacher.cbDrives->itemText(0), "JUF  (" + dir.filePath("JUF") + ")");
    EXPECT_EQ(teacher.chosenDrive(), dir.filePath("JUF"));
    teacher.cbDrives->setCurrentIndex(1);
    EXPECT_EQ(teacher.chosenDrive(), dir.filePath("STICK"));
    EXPECT_TRUE(teacher.btOK->isEnabled());
    EXPECT_TRUE(prompts.messageTexts().isEmpty());
}

TEST_F(HomeworkFormsTest, NoStickIsSaidAndOkCannotBeChosen) {
    // The folder "weg" is never made, so the one configured drive does not count as present.
    FolderDrives none({dir.filePath("weg")});
    setRemovableDrives(&none);
    TInsertDisk2Form teacher;
    teacher.show();
    QApplication::processEvents();
    EXPECT_EQ(teacher.cbDrives->count(), 0);
    EXPECT_FALSE(teacher.btOK->isEnabled());
    EXPECT_EQ(teacher.chosenDrive(), "");
    EXPECT_EQ(prompts.messageTexts(), QStringList({"Geen geschikt station gevonden."}));
}

TEST_F(HomeworkFormsTest, TheQuestionGivesTheChosenDriveOnOkAndAlsoOnCancel) {
    FolderDrives two({dir.filePath("STICK"), dir.filePath("JUF")});
    setRemovableDrives(&two);
    // Has to be called before AskHomeWorkDrive, which does not return until its dialog is
    // answered. The zero timer fires once the dialog's own event loop runs, and then clicks the
    // button. The inner lambda copies ok, because the outer call has returned by that time.
    auto answer = [](bool ok) {
        QTimer::singleShot(0, [ok] {
            auto* dialog = qobject_cast<TInsertDiskBase*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->Label2->text(), "Kies het station en klik op OK.");
            (ok ? dialog->btOK : dialog->btCancel)->click();
        });
    };
    // A value that is no drive, so the checks below can see that the question has replaced it.
    QString drive = "a";
    answer(true);
    EXPECT_TRUE(AskHomeWorkDrive(drive, true, "Kies het station en klik op OK."));
    EXPECT_EQ(drive, dir.filePath("STICK"));
    drive = "a";
    answer(false);
    EXPECT_FALSE(AskHomeWorkDrive(drive, false, "Kies het station en klik op OK."));
    // Cancel fills in the drive as well, so a caller can tell the two answers apart only by the
    // returned bool.
    EXPECT_EQ(drive, dir.filePath("STICK"));
}

TEST_F(HomeworkFormsTest, TheProgressWindowShowsEachStep) {
    TWritingHuiswerkdiskForm progress;
    EXPECT_EQ(progress.windowTitle(), "Aanmaken huiswerk usb-stick");
    EXPECT_EQ(progress.lbActivity->text(), "Ik schrijf de gegevens.");
    EXPECT_EQ(progress.lbNote->text(),
              "De eerste keer duurt het kopiëren altijd wat langer, omdat dan ook nog het "
              "oefenprogramma gekopieerd moet worden.");
    // The steps are sent through the StickProgress interface, which shows that code knowing
    // nothing of the form can drive the window.
    StickProgress& sink = progress;
    sink.showActivity("Ik schrijf de sommenlijsten");
    sink.showProgress(40);
    EXPECT_EQ(progress.lbActivity->text(), "Ik schrijf de sommenlijsten");
    EXPECT_EQ(progress.pbGauge->value(), 40);
    // With a maximum of 100, the value given to showProgress reads as a percentage.
    EXPECT_EQ(progress.pbGauge->maximum(), 100);
}

} // namespace
