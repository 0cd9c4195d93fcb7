// Writing a whole stick on a folder that stands in for it, from a map given as rows: the
// steps with their progress, the files, the closing message and the failures.
#include "common/homework/presentation/StickWriter.h"
#include "common/homework/presentation/StickFiles.h"
#include "common/homework/presentation/StickOfPupil.h"
#include "platform/core/Random.h"
#include "tests/common/homework/StickTestRoute.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vnt;
using namespace vnt::homework;
using vnt::test::ListRoute;

namespace {

// Texts and positions go into one list, so a comparison also covers their order relative to each
// other. Repeated positions are kept.
class Recorder : public StickProgress {
public:
    void showActivity(const QString& text) override { steps << text; }
    void showProgress(int position) override { steps << QString::number(position); }
    QStringList steps;
};

// Works on two temporary folders, one as the mounted stick and one as the place the home program
// is copied from. GoogleTest makes a new fixture for each test, so both start empty and no steps
// are left over.
class StickWriterTest : public testing::Test {
protected:
    QTemporaryDir stick;
    QTemporaryDir programs;
    Recorder progress;
    SeededRandom random{7};

    // The fixture does not make this folder. It appears when the writer makes it or when a test
    // prepares an older stick.
    QString folder() const { return stick.filePath("vennolt"); }
    // Sorted by name, so the expected lists are alphabetical. A folder that does not exist gives
    // an empty list and no error.
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
    // Puts a file in the source folder. A failed ASSERT returns from this helper only, not from
    // the test that called it.
    void program(const QString& name, const QByteArray& bytes) {
        QFile file(programs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The counters hold leftovers on purpose: MakeHomeworkDisk must replace ListCount 9 by the
    // number of lists it wrote and set DoneCount back to 0.
    THuiswerkRec rec() const {
        THuiswerkRec r;
        r.FirstName = "Anna";
        r.ExerciseMapName = "Tot 20";
        r.PupilNo = 3;
        r.AllDone = 1; // a stick writer always starts the progress afresh
        r.DoneCount = 4;
        r.ListCount = 9;
        return r;
    }
    // Goes through the product's own reader, so the values compared have been written to pupil.dat
    // and decoded again.
    THuiswerkRec readBack() {
        THuiswerkRec r;
        ReadPupilDat(stick.path(), r);
        return r;
    }
};

// Screens 60 and 61 cannot be done at home, so both rows are skipped. The record and identity are
// still written, but hvnt.exe stays off the stick although it is available, as there is no list to
// practise.
TEST_F(StickWriterTest, AMapOfClockAndMoneyOnlyGivesPupilDatAndNoProgram) {
    program("hvnt.exe", "programma");
    program("info.ini", "[info]\r\nname=vennolt\r\n");
    ListRoute route({{0, 60, 1, 1}, {0, 61, 2, 2}});
    const StickWriteResult result =
        MakeHomeworkDisk(stick.path(), programs.path(), rec(), route, progress, random);
    EXPECT_EQ(result.written, 0);
    EXPECT_EQ(result.skipped, 2);
    EXPECT_EQ(files(), QStringList({"info.ini", "pupil.dat"}));
    const THuiswerkRec back = readBack();
    EXPECT_EQ(back.ListCount, 0);
    EXPECT_EQ(back.AllDone, 0);
    EXPECT_EQ(back.DoneCount, 0);
    // Only the beginning is compared, which leaves open whether more text follows the number of
    // exercises.
    EXPECT_TRUE(StickReadyText(result).startsWith(
        "De huiswerk usb-stick is klaar. Ik heb 2 oefeningen overgeslagen die niet als huiswerk "
        "op de huiswerk usb-stick. kunnen worden gezet. Oefeningen met bijvoorbeeld de klok of "
        "geld kunnen niet op de huiswerk usb-stick. Er staan nu 0 oefeningen op de usb-stick."));
}

// The same steps and texts as in the next test, at other positions. There is no 20, the lists
// begin after 25 instead of 30, both positions during the lists are 65 instead of 40 and 60, and
// 75 and 95 replace 70 and 90.
TEST_F(StickWriterTest, ThePupilProgramsStepsStandWhereItsWindowShowsThem) {
    program("hvnt.exe", "programma");
    program("hvnt.hlp", "hulp");
    ListRoute route({{0, 45, 1, 1}, {0, 45, 2, 2}});
    MakeHomeworkDisk(stick.path(), programs.path(), rec(), route, progress, random,
                     PupilStickSteps());
    EXPECT_EQ(progress.steps,
              QStringList({"10", "Ik verwijder de oude sommenlijsten", "25",
                           "Ik schrijf de sommenlijsten", "65", "65", "75",
                           "Ik kopieer het oefenprogramma", "80", "85", "Ik schrijf de informatie",
                           "95", "Ik schrijf het helpbestand", "100"}));
}

// Covers the limit on lists, the leftovers of an older stick, the order of the steps, the checksum
// and a second run on the same stick.
TEST_F(StickWriterTest, AWholeStickWithItsStepsInOrder) {
    program("hvnt.exe", "programma");
    program("hvnt.hlp", "hulp");
    program("info.ini", "[info]\r\nname=vennolt\r\n");
    // What an earlier stick left: lists beyond the new ones and the home program's results.
    ASSERT_TRUE(QDir(stick.path()).mkdir("vennolt"));
    // The old files are empty. Ten new lists use the names 7.txt and 9.txt again, so those two
    // must be overwritten, while results.txt has no successor and must be gone.
    for (const char* old : {"7.txt", "9.txt", "results.txt"}) {
        QFile file(folder() + "/" + old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QList<StickExercise> rows;
    // Twelve rows for ten places: the files run from 0.txt to 9.txt, so rows 11 and 12 find no
    // place.
    for (int i = 1; i <= 12; ++i)
        rows << StickExercise{0, 45, i, i};
    ListRoute route(rows);
    const StickWriteResult result =
        MakeHomeworkDisk(stick.path(), programs.path(), rec(), route, progress, random);
    EXPECT_EQ(result.written, 10);
    EXPECT_FALSE(result.homeProgramMissing);
    EXPECT_EQ(files(),
              QStringList({"0.txt", "1.txt", "2.txt", "3.txt", "4.txt", "5.txt", "6.txt", "7.txt",
                           "8.txt", "9.txt", "hvnt.exe", "hvnt.hlp", "info.ini", "pupil.dat"}));
    // Positions and texts alternate in a fixed way: the old lists go before the new ones are
    // written, and 100 comes after the last file.
    EXPECT_EQ(progress.steps,
              QStringList({"10", "20", "Ik verwijder de oude sommenlijsten", "30",
                           "Ik schrijf de sommenlijsten", "40", "60", "70",
                           "Ik kopieer het oefenprogramma", "80", "85", "Ik schrijf de informatie",
                           "90", "Ik schrijf het helpbestand", "100"}));
    // File names count from 0, so the tenth row is in 9.txt. The route gives its lines with a bare
    // LF, and the file must have CR LF after each line, the closing one included.
    QFile nine(folder() + "/9.txt");
    ASSERT_TRUE(nine.open(QIODevice::ReadOnly));
    const QByteArray bytes = nine.readAll();
    EXPECT_EQ(bytes, "10 = [1]\r\n10 + 0 = [1]\r\n10 + 1 = [2]\r\n"
                     "Oefening nummer 10 uit de map Tot 20\r\n");
    // The same sum as the writer's, taken over the file itself: line ends are left out and the
    // closing line counts. For this file it is 4735, which leaves 127 after division by 256.
    int sum = 0;
    for (char c : bytes)
        if (c != '\r' && c != '\n')
            sum += static_cast<unsigned char>(c);
    const THuiswerkRec back = readBack();
    EXPECT_EQ(back.ListCount, 10);
    EXPECT_EQ(back.ListChecksums[9], sum % 256);
    EXPECT_EQ(back.FirstName, "Anna");
    // Nothing was skipped as unsuitable, so the sentence about skipped exercises is absent. The
    // two rows past the tenth are not mentioned either.
    EXPECT_EQ(StickReadyText(result),
              "De huiswerk usb-stick is klaar. Er staan nu 10 oefeningen op de usb-stick.");

    // A second stick: the home program with the same date is not copied again.
    progress.steps.clear();
    // The first route was used up, so the same rows need a new one.
    ListRoute again(rows);
    MakeHomeworkDisk(stick.path(), programs.path(), rec(), again, progress, random);
    EXPECT_FALSE(progress.steps.contains("Ik kopieer het oefenprogramma"));
}

// The name is 56 characters long and its first 50 end at "tiental", so " erbij" is lost. The
// closing line of the list and the record must cut at the same place.
TEST_F(StickWriterTest, ALongMapNameIsCutToFiftyInTheListsAsInPupilDat) {
    THuiswerkRec long_ = rec();
    long_.ExerciseMapName = QString("Optellen en aftrekken tot twintig, met het tiental erbij");
    // Guards the test itself: with a shorter name nothing would be cut and the checks below would
    // prove nothing.
    ASSERT_GT(long_.ExerciseMapName.size(), 50);
    const QString cut = long_.ExerciseMapName.left(50);
    ListRoute route({{0, 4, 1, 1}});
    MakeHomeworkDisk(stick.path(), programs.path(), long_, route, progress, random);
    QFile list(folder() + "/0.txt");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray bytes = list.readAll();
    EXPECT_TRUE(bytes.endsWith("Oefening nummer 1 uit de map " + cut.toLatin1() + "\r\n"))
        << bytes.toStdString();
    // Taken over the bytes on the stick, so the checksum in the record must belong to the
    // shortened closing line and not to the full name.
    int sum = 0;
    for (char c : bytes)
        if (c != '\r' && c != '\n')
            sum += static_cast<unsigned char>(c);
    const THuiswerkRec back = readBack();
    EXPECT_EQ(back.ExerciseMapName, cut);
    EXPECT_EQ(back.ListChecksums[0], sum % 256);
}

// Goes from no program files to one to both on the same stick. Without them the lists and
// pupil.dat are still written, and the lack is told through the result rather than by an
// exception.
TEST_F(StickWriterTest, AMissingHomeProgramIsNotedAndNotNamedInTheClosingMessage) {
    ListRoute route({{0, 4, 1, 1}});
    const StickWriteResult result =
        MakeHomeworkDisk(stick.path(), programs.path(), rec(), route, progress, random);
    EXPECT_TRUE(result.homeProgramMissing);
    EXPECT_EQ(files(), QStringList({"0.txt", "info.ini", "pupil.dat"}));
    EXPECT_EQ(ReadStickIdentity(stick.path()), "vennolt"); // written without a program copy
    EXPECT_EQ(StickReadyText(result),
              "De huiswerk usb-stick is klaar. Er staan nu 1 oefeningen op de usb-stick.");
    // Only its help file missing: the home program is not installed whole either.
    program("hvnt.exe", "programma");
    // The program without its help file still counts as missing; the flag clears only in the last
    // run, when both are in the source folder.
    ListRoute again({{0, 4, 1, 1}});
    EXPECT_TRUE(MakeHomeworkDisk(stick.path(), programs.path(), rec(), again, progress, random)
                    .homeProgramMissing);
    program("hvnt.hlp", "hulp");
    ListRoute whole({{0, 4, 1, 1}});
    EXPECT_FALSE(MakeHomeworkDisk(stick.path(), programs.path(), rec(), whole, progress, random)
                     .homeProgramMissing);
}

// Three failures in a row: a folder that cannot be made, a mount that is gone and a folder without
// write permission. Each must end in a StickError and not in a result that could be called ready.
TEST_F(StickWriterTest, AStickThatCannotBeWrittenIsToldAndNothingIsCalledReady) {
    // A place where nobody may make a folder, not even the administrator.
    ListRoute first({{0, 4, 1, 1}});
    // A try block instead of EXPECT_THROW, because the message in the exception is needed for the
    // text shown to the user.
    try {
        MakeHomeworkDisk("/proc", programs.path(), rec(), first, progress, random);
        // Reached only when the call above did not throw.
        FAIL() << "written where no folder can be made";
    } catch (const StickError& e) {
        EXPECT_EQ(StickFailedText(e.message()),
                  "Ik kan niet schrijven op de usb-stick. Staat de usb-stick er nog in, en is "
                  "hij niet vol of beveiligd tegen schrijven? De huiswerk usb-stick is niet "
                  "klaar.");
    }
    // Position 100 stands for a finished stick, so a failed one must not report it.
    EXPECT_FALSE(progress.steps.contains("100"));
    // A pulled-out stick: the mount folder is gone.
    QTemporaryDir gone;
    // The path is kept before the folder is removed, so the call below gets a mount that did
    // exist.
    const QString mount = gone.path();
    gone.remove();
    ListRoute again({{0, 4, 1, 1}});
    EXPECT_THROW(MakeHomeworkDisk(mount, programs.path(), rec(), again, progress, random),
                 StickError);
    // Permission bits do not stop root, so the last part would write successfully there. The
    // checks above have run by then.
    if (geteuid() == 0)
        GTEST_SKIP() << "the administrator writes in a read-only folder";
    ASSERT_TRUE(QDir(stick.path()).mkdir("vennolt"));
    // Reading and entering stay allowed and writing does not, so the folder is found and the
    // failure comes when something in it is to be made.
    QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ListRoute route({{0, 4, 1, 1}});
    EXPECT_THROW(MakeHomeworkDisk(stick.path(), programs.path(), rec(), route, progress, random),
                 StickError);
    // Write permission comes back before the temporary folder is cleaned up, so that anything left
    // inside could be removed.
    QFile::setPermissions(folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The failed attempt must leave no half stick behind.
    EXPECT_TRUE(files().isEmpty());
}

// The comparison is exact, capitals included. An empty identity is allowed, because a new stick
// does not have one yet.
TEST(StickWriterRules, OnlyAStickOfThisSystemOrWithoutIdentityIsWritten) {
    EXPECT_TRUE(MayWriteStick(""));
    EXPECT_TRUE(MayWriteStick("vennolt"));
    EXPECT_FALSE(MayWriteStick("Vennolt"));
    EXPECT_FALSE(MayWriteStick("scintor"));
}

} // namespace

namespace {

// What a stick holds that a new stick would remove, and the question that names it.
TEST_F(StickWriterTest, WorkThatWouldGoAndTheQuestionThatNamesIt) {
    // Makes the folder when needed and replaces an existing file, since opening with WriteOnly
    // empties it. A failed ASSERT leaves only the lambda.
    const auto put = [this](const QString& name, const QByteArray& bytes) {
        QDir(stick.path()).mkpath("vennolt");
        QFile file(folder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    EXPECT_FALSE(WorkThatWouldGo(stick.path(), 3)); // an empty stick
    // An unreadable record names no owner, and results of only white space hold no work, so
    // together they are no reason to ask.
    put("pupil.dat", "geen leerling");
    put("results.txt", " \r\n");
    EXPECT_FALSE(WorkThatWouldGo(stick.path(), 3)); // no record, no results
    THuiswerkRec own = rec();
    // The record now belongs to pupil 3, the one the stick is made for, so renewing it loses
    // nothing as long as there are no results.
    WritePupilDat(stick.path(), own);
    EXPECT_FALSE(WorkThatWouldGo(stick.path(), 3)); // the pupil's own stick
    // With real results even the pupil's own stick gives a question, about the work done at home.
    put("results.txt", "{h}Optellen\r\n");
    std::optional<WorkOnStick> work = WorkThatWouldGo(stick.path(), 3);
    ASSERT_TRUE(work);
    EXPECT_FALSE(work->otherPupil);
    EXPECT_TRUE(work->results);
    EXPECT_EQ(OverwriteQuestion(*work, "Anna", StickAudience::Teacher),
              "Op deze usb-stick staat wat Anna thuis heeft gemaakt. Als ik de usb-stick nu voor "
              "Anna klaarmaak, is dat weg. Wilt u doorgaan?");
    // The same stick seen for pupil 4: the owner differs, and the name for the question comes from
    // the record on the stick.
    work = WorkThatWouldGo(stick.path(), 4);
    ASSERT_TRUE(work);
    EXPECT_TRUE(work->otherPupil);
    EXPECT_EQ(work->stickFirstName, "Anna");
    // Without results another pupil's homework is still reason enough to ask, but the question now
    // speaks of homework and not of work done at home.
    RemoveStickFile(stick.path(), kResultsName);
    EXPECT_EQ(OverwriteQuestion(*WorkThatWouldGo(stick.path(), 4), "Bram", StickAudience::Teacher),
              "Op deze usb-stick staat het huiswerk van Anna. Als ik de usb-stick nu voor Bram "
              "klaarmaak, is dat weg. Wilt u doorgaan?");
    // A stick of another product is never asked about: it is never written.
    put("info.ini", "[info]\r\nname=scintor\r\n");
    EXPECT_FALSE(WorkThatWouldGo(stick.path(), 4));
}

} // namespace
