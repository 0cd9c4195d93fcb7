// "Maak je usb-stick klaar." on a small school, with folders standing in for sticks: the
// refusals, a foreign stick left as it is, a written stick told and logged, and a failed one
// told and not logged.
#include "common/homework/presentation/HuiswerkRec.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "platform/os/RemovableDrives.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/forms/PupilMenuForms.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ScriptedPrompter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// A folder named STICK plays the drive, and a lambda plays the question which drive to use. The
// tests click the homework cell and then compare messages, log and the bytes on the stick.
class PupilStickTest : public ::testing::Test {
protected:
    void SetUp() override {
        school.group(1, "5a").pupil(7, "Anna", {.group = 1});
        school.map(3, "Tafels");
        school.exercise(31, 3, 1, 1, "Tafel van 2", 4, 200).sumList(200, {"2 x 2 = [4]"});
        school.settings(7, {{"ExerciseMapNo", 3}, {"ExerciseNo", 31}, {"CanCreateDisk", true}});
        stick = sticks.filePath("STICK");
        ASSERT_TRUE(QDir().mkpath(stick));
        // Registers a member of this fixture by its address for the whole process, so TearDown has
        // to withdraw it before the member is destroyed.
        setRemovableDrives(&drives);
        model.open(TCFG{});
        start = std::make_unique<TMainFormVNTNETPupil>(model, access);
        // Stands in for the drive question: it counts how often it is asked, offers the folder and
        // returns answer, where false means that the child cancelled. Both are read at the time of
        // the click, so a test can change answer between clicks.
        InstallMenuForms(*start, {[this](QString& drive, QWidget*) {
            ++asked;
            drive = stick;
            return answer;
        }});
        ASSERT_TRUE(model.selectPupil(7));
    }
    void TearDown() override { setRemovableDrives(nullptr); }

    void click() { start->cellHomeWork->OnClick(start->cellHomeWork); }
    // Opens the table anew on each call, so rows that a click has just added are seen.
    QStringList logActions() {
        db::Table log(school.session(), kCentralAlias, "log");
        log.open();
        QStringList actions;
        for (log.first(); !log.eof(); log.next())
            actions << log["Action"].asString();
        return actions;
    }
    // A snapshot of the files on the stick, one "path=hex" entry per file, so that equal lists
    // mean the same files with the same bytes. The file 0.txt holding "oud" gives
    // "/vennolt/0.txt=6f7564".
    QStringList stickFiles() {
        QStringList files;
        QDirIterator it(stick, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            files << path.mid(stick.size()) + "=" + QString::fromLatin1(f.readAll().toHex());
        }
        // QDirIterator promises no order, so two snapshots of the same stick could differ without
        // sorting.
        files.sort();
        return files;
    }

    test::ScriptedPrompter prompts;
    test::InstallationBuilder school;
    QTemporaryDir sticks;
    QString stick;
    // Members are initialised in the order of declaration, so sticks has to stand above this line.
    // The folder itself is not made until SetUp.
    FolderDrives drives{{sticks.filePath("STICK")}};
    StartScreenModel model{school.session()};
    TeacherAccess access{school.programFolder()};
    // Declared after model and access, so the window is destroyed before the two objects it was
    // built on.
    std::unique_ptr<TMainFormVNTNETPupil> start;
    int asked = 0;
    bool answer = true;
};

TEST_F(PupilStickTest, AFinishedMapIsToldBeforeAnyDriveQuestion) {
    // With Tag at 1 the map counts as finished. The refusal then has to come first, so that the
    // child is not asked for a drive in vain.
    school.updateSettings(7, {{"Tag", 1}});
    click();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"Anna is bent klaar met dit programma, ik kan dus geen huiswerk "
                           "usb-stick maken."}));
    EXPECT_TRUE(logActions().isEmpty());
}

TEST_F(PupilStickTest, CancelAndAForeignStickChangeNothing) {
    answer = false;
    click();
    // Shows that the click did reach the drive question, so the silence that follows is the result
    // of the cancel.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(prompts.messageTexts().isEmpty());

    answer = true;
    // Another product's stick, with no folder of ours on it: not even the folder is made.
    QFile info(stick + "/vennolt/info.ini");
    ASSERT_TRUE(QDir(stick).mkdir("vennolt"));
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    info.write("[info]\r\nname=scintor\r\n");
    // Closed before the snapshot, because bytes still in the buffer of the QFile would be missing
    // from it.
    info.close();
    // Homework is written to a file of this same name, so writing over the foreign stick would
    // change these bytes and show in the comparison.
    QFile old(stick + "/vennolt/0.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("oud");
    old.close();
    const QStringList before = stickFiles();
    click();
    EXPECT_EQ(stickFiles(), before);
    // The stick is left alone without a message from this code path: the prompter has heard
    // nothing after both clicks.
    EXPECT_TRUE(prompts.messageTexts().isEmpty());
    EXPECT_TRUE(logActions().isEmpty());
}

TEST_F(PupilStickTest, AStickWithoutIdentityIsWrittenToldAndLogged) {
    click();
    EXPECT_TRUE(QFile::exists(stick + "/vennolt/pupil.dat"));
    EXPECT_TRUE(QFile::exists(stick + "/vennolt/0.txt"));
    // Not a word to the child about the home program's files this computer lacks.
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"De huiswerk usb-stick is klaar. Er staan nu 1 oefeningen op de "
                           "usb-stick."}));
    // The log names the drive by the name of the folder with a colon after it.
    EXPECT_EQ(logActions(), QStringList({"huiswerk usb-stick gemaakt op STICK:"}));
}

// A stick with another pupil's homework, or with results from home, is written over only
// when the child says yes; no leaves every file as it was.
TEST_F(PupilStickTest, AnotherPupilsHomeworkOrResultsAreOnlyWrittenOverOnYes) {
    // pupilNo is the owner of the homework already on the stick and results is what came back from
    // home. Empty results means that no results file is written at all, which drops the part about
    // work made at home from the question.
    const struct {
        int pupilNo;
        QByteArray results;
        QString question;
    } cases[] = {
        {8, "",
         "Op deze usb-stick staat het huiswerk van Bram. Als ik jouw huiswerk erop zet, is dat "
         "weg. Wil je dat?"},
        {8, "{h}Optellen\r\n",
         "Op deze usb-stick staat het huiswerk van Bram, met wat Bram thuis heeft gemaakt. Als "
         "ik jouw huiswerk erop zet, is dat weg. Wil je dat?"},
        {7, "{h}Tafel van 2\r\n",
         "Op deze usb-stick staat wat je thuis hebt gemaakt. Als ik nieuw huiswerk erop zet, is "
         "dat weg. Wil je dat?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question.toStdString());
        // The round before ended with Anna's homework on the stick, so the folder is emptied to
        // give this case its own start.
        QDir(stick + "/vennolt").removeRecursively();
        ASSERT_TRUE(QDir(stick).mkdir("vennolt"));
        homework::THuiswerkRec other;
        other.FirstName = c.pupilNo == 7 ? "Anna" : "Bram";
        other.PupilNo = c.pupilNo;
        other.DoneCount = 2;
        homework::WritePupilDat(stick, other);
        if (!c.results.isEmpty()) {
            // Lives in this block so that its destructor closes the file and the bytes are on disk
            // before the snapshot is taken.
            QFile results(stick + "/vennolt/results.txt");
            ASSERT_TRUE(results.open(QIODevice::WriteOnly));
            results.write(c.results);
        }
        const QStringList before = stickFiles();
        // Forgets the messages of the round before, so that the comparison below sees this click
        // alone.
        prompts.clear();
        prompts.answerMessage(Button::No);
        click();
        EXPECT_EQ(prompts.messageTexts(), QStringList({c.question}));
        EXPECT_EQ(stickFiles(), before);
        prompts.clear();
        prompts.answerMessage(Button::Yes);
        click();
        // The question and then the report that the stick is ready. ASSERT, because the second
        // message is read by index.
        ASSERT_EQ(prompts.messageTexts().size(), 2);
        EXPECT_TRUE(prompts.messageTexts()[1].startsWith("De huiswerk usb-stick is klaar."));
        homework::THuiswerkRec now;
        homework::ReadPupilDat(stick, now);
        EXPECT_EQ(now.PupilNo, 7);
        // The results of the former homework go with it. Left behind, they would make the next
        // click ask its question again.
        EXPECT_FALSE(QFile::exists(stick + "/vennolt/results.txt"));
    }
    // The child's own stick without results is written again without a question.
    prompts.clear();
    click();
    // Just the report that the stick is ready: the last round left Anna's own homework there,
    // without results.
    EXPECT_EQ(prompts.messageTexts().size(), 1);
}

TEST_F(PupilStickTest, AStickThatCannotBeWrittenIsToldAndNotLogged) {
    // A file where the folder should be: nothing is written in it.
    QFile blocker(stick + "/vennolt");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    click();
    // One message and no second one that claims success. ASSERT, because first() needs a list that
    // is not empty.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().first().kind, MessageKind::Error);
    // The start of the text is left open, and the closing sentence has to tell the child that the
    // stick is not ready.
    EXPECT_TRUE(prompts.messageTexts().first().endsWith("De huiswerk usb-stick is niet klaar."));
    EXPECT_TRUE(logActions().isEmpty());
}

} // namespace
