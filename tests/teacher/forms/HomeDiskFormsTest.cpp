// The teacher's homework stick: the stick writer on a small school with folders standing in
// for sticks, and the report of a stick brought back.
#include "common/homework/forms/WorkReportList.h"
#include "common/homework/presentation/HuiswerkRec.h"
#include "common/homework/presentation/StickFiles.h"
#include "foundation/Misc.h"
#include "platform/core/Random.h"
#include "platform/db/Table.h"
#include "teacher/forms/HomeDiskByTeacherForm.h"
#include "teacher/forms/HuiswerkTekstVerslagForm.h"
#include "teacher/forms/HuiswerkVerslagForm.h"
#include "teacher/presentation/HomeDiskByTeacherModel.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Tests making a homework stick and reading it back, with an ordinary folder as the stick. The
// fixture builds a small school and that folder. The writer tests replace askDrive, press the
// button and then read the files on the stick, the messages and what CFG remembers; the report
// test places the files on the stick one by one and sees how far ShowHomeDiskReport gets. A last
// test calls HomeDiskRefusal directly, without a window.
class HomeDiskFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CFG = TCFG{};
        // A fixed seed makes the run repeatable. The source is a pointer kept for the whole
        // process, so TearDown takes it away before the member is destroyed.
        setRandomSource(&random);
        // Each pupil stands for a case. Anna is at exercise 50 and can get a stick, Bram's Tag of
        // 1 marks the map as finished, and Cas has no settings. Exercise 51, the clock, has no sum
        // list and is the one that gets skipped.
        school.group(10, "Groep 5", 1)
            .group(11, "Groep 6", 2)
            .pupil(1, "Anna", {.group = 10})
            .pupil(2, "Bram", {.group = 10})
            .pupil(3, "Cas", {.group = 11})
            .map(5, "Tot 20")
            .exercise(50, 5, 1, 1, "Optellen", 4, 500)
            .exercise(51, 5, 2, 2, "Klok", 60, 0)
            .exercise(52, 5, 3, 3, "Aftrekken", 45, 501)
            .sumList(500, {"1 + 1 = [2]", "2 + 2 = [4]"})
            .sumList(501, {"5 - 1 = [4]"})
            .settings(1, {{"ExerciseMapNo", 5}, {"ExerciseNo", 50}, {"Ex4PercCorrect", 80}})
            .settings(2, {{"ExerciseMapNo", 5}, {"ExerciseNo", 52}, {"Tag", 1}});
        ASSERT_TRUE(QDir(sticks.path()).mkdir("STICK"));
        stick = sticks.filePath("STICK");
    }
    void TearDown() override { setRandomSource(nullptr); }

    test::InstallationBuilder school;
    test::ScriptedPrompter prompts;
    SeededRandom random{9};
    QTemporaryDir sticks;
    QString stick;
};

TEST_F(HomeDiskFormsTest, TheWriterMakesTheStickOfTheChosenPupilAndRemembersHer) {
    CFG.LastPupilMap = 10;
    CFG.LastPupil = 1;
    {
        THomeDiskByTeacherForm form(school.session());
        form.show();
        EXPECT_EQ(form.windowTitle(), "Maken huiswerkdiskette");
        EXPECT_EQ(form.choice().pupilNo(), 1);
        EXPECT_TRUE(form.btMakeDisk->isEnabled());
        EXPECT_EQ(form.btMakeDisk->text(), "Huiswerk");
        EXPECT_EQ(form.lbPupil->text(), "Oefeningenmap: Tot 20");
        QString asked;
        // Takes the place of the drive dialog. The parameter brings in the drive offered and takes
        // back the one chosen; returning true means OK.
        form.askDrive = [&](QString& drive) {
            asked = drive;
            drive = stick;
            return true;
        };
        form.btMakeDiskClick();
        // With a fresh CFG the drive offered is "a". After writing, LastDrive holds the folder
        // chosen here.
        EXPECT_EQ(asked, "a");
        EXPECT_EQ(CFG.LastDrive, stick);
        // The map has three exercises: the clock is skipped, which leaves the two that the message
        // counts and that ListCount confirms below. The remark about the program for home comes
        // because this school has not installed it.
        EXPECT_EQ(prompts.messageTexts(),
                  QStringList({"De huiswerk usb-stick is klaar. Ik heb 1 oefeningen overgeslagen "
                               "die niet als huiswerk op de huiswerk usb-stick. kunnen worden "
                               "gezet. Oefeningen met bijvoorbeeld de klok of geld kunnen niet "
                               "op de huiswerk usb-stick. Er staan nu 2 oefeningen op de "
                               "usb-stick. Let op: het oefenprogramma voor thuis is niet op deze "
                               "computer geïnstalleerd en staat dus niet op de usb-stick."}));
        homework::THuiswerkRec rec;
        homework::ReadPupilDat(stick, rec);
        EXPECT_EQ(rec.FirstName, "Anna");
        // Comes from Ex4PercCorrect in Anna's settings.
        EXPECT_EQ(rec.PercCorrect, 80);
        EXPECT_EQ(rec.ListCount, 2);
        EXPECT_TRUE(form.isVisible()); // on screen all the while

        // Bram has finished the map; the other group is remembered on closing.
        prompts.clear();
        // Moves the choice within the open form, so the refusal follows the pupil selected at the
        // click and not the one the form started with.
        form.choice().tbPupils().locate("FirstName", {"Bram"});
        form.btMakeDiskClick();
        EXPECT_EQ(prompts.messageTexts(),
                  QStringList({"Bram is bent klaar met dit programma, ik kan dus geen huiswerk "
                               "usb-stick maken."}));
        form.choice().locate(11, 3);
        EXPECT_FALSE(form.btMakeDisk->isEnabled()); // Cas has no settings: no pupils listed
        form.btClose->click();
    }
    // Checked after the block, when the form has closed and been destroyed. The group moved to 11,
    // but Cas is not listed there, so the pupil number stays 1 and does not become 3.
    EXPECT_EQ(CFG.LastPupilMap, 11);
    EXPECT_EQ(CFG.LastPupil, 1);
}

TEST_F(HomeDiskFormsTest, AStickOfAnotherProductIsLeftAloneAndCancelWritesNothing) {
    QDir(stick).mkdir("vennolt");
    // An identity file with another name in it is what makes this the stick of another product.
    QFile info(stick + "/vennolt/info.ini");
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    info.write("[info]\r\nname=scintor\r\n");
    info.close();
    CFG.LastPupilMap = 10;
    CFG.LastPupil = 1;
    THomeDiskByTeacherForm form(school.session());
    // Cancel: the drive is filled in all the same, so the test shows that the return value decides
    // and not the name.
    form.askDrive = [&](QString& drive) {
        drive = stick;
        return false;
    };
    form.btMakeDiskClick();
    form.askDrive = [&](QString& drive) {
        drive = stick;
        return true;
    };
    form.btMakeDiskClick();
    EXPECT_TRUE(prompts.messageTexts().isEmpty());
    // Neither the cancelled attempt nor the one with OK has put a file beside info.ini.
    EXPECT_EQ(QDir(stick + "/vennolt").entryList(QDir::Files), QStringList({"info.ini"}));
}

// Bram's stick, with what he made at home, is written over for Anna only on Yes.
TEST_F(HomeDiskFormsTest, AnotherPupilsHomeworkIsOnlyWrittenOverOnYes) {
    // The folder has to be there first: opening a QFile for writing does not create missing
    // folders.
    QDir(stick).mkdir("vennolt");
    homework::THuiswerkRec bram;
    bram.FirstName = "Bram";
    bram.PupilNo = 2;
    homework::WritePupilDat(stick, bram);
    // These results are the work that would be lost. They are what the question below is about.
    QFile results(stick + "/vennolt/results.txt");
    ASSERT_TRUE(results.open(QIODevice::WriteOnly));
    results.write("{h}Optellen\r\n{w}1 + 1 = 3\r\n");
    results.close();
    // Gives each file as its name and its bytes in hexadecimal, so a changed, added or removed
    // file makes the list differ.
    const auto contents = [this] {
        QStringList files;
        for (const QString& name : QDir(stick + "/vennolt").entryList(QDir::Files)) {
            QFile file(stick + "/vennolt/" + name);
            file.open(QIODevice::ReadOnly);
            files << name + "=" + QString::fromLatin1(file.readAll().toHex());
        }
        return files;
    };
    const QStringList before = contents();
    CFG.LastPupilMap = 10;
    CFG.LastPupil = 1;
    THomeDiskByTeacherForm form(school.session());
    form.askDrive = [&](QString& drive) {
        drive = stick;
        return true;
    };
    prompts.answerMessage(Button::No);
    form.btMakeDiskClick();
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"Op deze usb-stick staat het huiswerk van Bram, met wat Bram thuis "
                           "heeft gemaakt. Als ik de usb-stick nu voor Anna klaarmaak, is dat "
                           "weg. Wilt u doorgaan?"}));
    EXPECT_EQ(prompts.messages().value(0).kind, MessageKind::Confirmation);
    // After No the stick must be the same byte for byte, not merely still carry Bram's name.
    EXPECT_EQ(contents(), before);

    prompts.clear();
    prompts.answerMessage(Button::Yes);
    form.btMakeDiskClick();
    // The question comes first and the closing report second; the size is asserted before the
    // second is read.
    ASSERT_EQ(prompts.messageTexts().size(), 2);
    EXPECT_TRUE(prompts.messageTexts()[1].startsWith("De huiswerk usb-stick is klaar."));
    homework::THuiswerkRec now;
    homework::ReadPupilDat(stick, now);
    EXPECT_EQ(now.FirstName, "Anna");
    // Bram's results must go along with his data, or they would be taken for Anna's when the stick
    // comes back.
    EXPECT_FALSE(QFile::exists(stick + "/vennolt/results.txt"));

    // Her own stick, without results, is made again without a question.
    prompts.clear();
    // One message means the closing report alone. No answer is queued, because no question is
    // expected.
    form.btMakeDiskClick();
    EXPECT_EQ(prompts.messageTexts().size(), 1);
}

TEST_F(HomeDiskFormsTest, TheReportOfAStickBroughtBack) {
    // Stands in for the drive dialog and always chooses the test folder.
    auto ask = [&](QString& drive) {
        drive = stick;
        return true;
    };
    QStringList shown;
    // Takes the place of showing the report modally: it notes the title and returns at once, so
    // the test does not block.
    auto look = [&](QDialog& dialog) { shown << dialog.windowTitle(); };

    // The folder exists but has no vennolt folder in it, which counts as a stick that is not
    // available. Asking for a report must not create that folder either.
    ShowHomeDiskReport(nullptr, ask, look);
    EXPECT_EQ(prompts.messageTexts(), QStringList({"De usb-stick is niet beschikbaar."}));
    EXPECT_FALSE(QFileInfo::exists(stick + "/vennolt"));

    QDir(stick).mkdir("vennolt");
    // With the identity file in place the stick is recognised, and the report gets one step
    // further, to the missing pupil data.
    homework::WriteStickFile(stick, "info.ini", homework::OwnIdentityFile());
    prompts.clear();
    ShowHomeDiskReport(nullptr, ask, look);
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"Ik kan de leerlinggegevens niet vinden op de usb-stick"}));

    homework::THuiswerkRec rec;
    rec.FirstName = "Anna";
    rec.ExerciseMapName = "Tot 20";
    rec.DoneCount = 3;
    rec.PercCorrect = 80;
    rec.DenkTijd = 12;
    homework::WritePupilDat(stick, rec);
    prompts.clear();
    ShowHomeDiskReport(nullptr, ask, look);
    EXPECT_TRUE(prompts.messageTexts().isEmpty());
    EXPECT_EQ(shown, QStringList({"Verslag huiswerk usb-stick"}));
    EXPECT_EQ(CFG.LastDrive, stick);

    // The time is passed in, so the date label can be compared as fixed text. The hour has no
    // leading zero: 8:00:00.
    THuiswerkVerslagForm report(stick, rec, QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    EXPECT_EQ(report.lbVooruitgang->text(), "Anna heeft 3 oefeningen gemaakt");
    EXPECT_EQ(report.lbNorm7->text(), "80%");
    EXPECT_EQ(report.lbMaxDenktijd->text(), "12 sec");
    EXPECT_EQ(report.lbDatum->text(), "17-12-2026 8:00:00");
    QStringList results;
    // The lines are copied out while the dialog is open, as it need not exist after the call. The
    // cast holds because the results button shows no other kind of dialog here.
    report.showModal = [&](QDialog& dialog) {
        results = static_cast<THuiswerkTekstVerslagForm&>(dialog).lbResults->lines();
        shown << dialog.windowTitle();
    };
    // There is no results.txt yet, so the button gives a message and showModal is not called:
    // results stays empty.
    report.btResultaten->click();
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"Er is nog niet geoefend met deze huiswerk usb-stick"}));
    QFile file(stick + "/vennolt/results.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{h}Optellen\r\n{w}1 + 1 = 3\r\n");
    file.close();
    // The same report window now finds the file made after it was built, so the results are read
    // at each click and not when the report opens.
    report.btResultaten->click();
    EXPECT_EQ(results, QStringList({"{h}Optellen", "{w}1 + 1 = 3"}));
    EXPECT_EQ(shown.last(), "Resultaten huiswerk usb-stick");
}

} // namespace

namespace {

// Walks one pupil through the states in turn. Without settings the missing level is the reason,
// with settings there is no refusal, and a tag of 1 then refuses because the map is finished. An
// empty result means a stick may be made; value_or turns it into an empty text, so a missing
// refusal fails the comparison.
TEST(HomeDiskRefusalTest, NoLevelOrAFinishedMapGiveNoStick) {
    homework::StickPupil pupil;
    pupil.rec.FirstName = "Anna";
    EXPECT_EQ(HomeDiskRefusal(pupil).value_or(""),
              "Er is nog geen niveau voor de leerling ingesteld.");
    pupil.hasSettings = true;
    EXPECT_FALSE(HomeDiskRefusal(pupil));
    pupil.tag = 1;
    EXPECT_EQ(HomeDiskRefusal(pupil).value_or(""),
              "Anna is bent klaar met dit programma, ik kan dus geen huiswerk usb-stick maken.");
    EXPECT_EQ(kChooseDrivePrompt, "Kies het station en klik op OK.");
}

} // namespace
