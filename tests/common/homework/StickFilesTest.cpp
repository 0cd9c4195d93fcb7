// The stick folder on plain folders that stand in for mounted sticks: the identity, the
// pupil record and the results read back, and what a foreign or broken stick gets.
#include "common/homework/presentation/StickFiles.h"
#include "common/homework/presentation/StickReport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vnt;
using namespace vnt::homework;

namespace {

// A temporary folder plays the mounted stick, and its subfolder "vennolt" is the stick folder the
// code under test works in.
class StickFilesTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString mount() const { return dir.path(); }
    QString folder() const { return dir.filePath("vennolt"); }
    // Writes the bytes directly with QFile, so a test can leave contents that the stick functions
    // themselves would not produce. It makes the stick folder when needed and replaces a file of
    // the same name.
    void put(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(folder());
        QFile file(folder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(StickFilesTest, IdentityIsReadWithoutWritingAnything) {
    EXPECT_EQ(ReadStickIdentity(mount()), "");
    EXPECT_FALSE(QFileInfo::exists(folder())); // reading never makes the folder
    // Section and key are found in either case, and with either kind of line end: "[Info]" and
    // "Name" with CR LF here, "[info]" and "name" with LF below.
    put("info.ini", "[Info]\r\nName=vennolt\r\n");
    EXPECT_EQ(ReadStickIdentity(mount()), "vennolt");
    put("info.ini", "[info]\nname=scintor\n");
    EXPECT_EQ(ReadStickIdentity(mount()), "scintor");
    // 5000 bytes without a section or a key give an empty identity, the same answer as a stick
    // without the file.
    put("info.ini", QByteArray(5000, 'x'));
    EXPECT_EQ(ReadStickIdentity(mount()), "");
}

TEST_F(StickFilesTest, TheReportDecisionFollowsTheIdentityAndThePupilRecord) {
    using Step = StickReportDecision::Step;
    // The cases build on each other: no identity, a strange one, the own one without a pupil
    // record, then damaged records and at last a good one. The order of the put calls therefore
    // matters.
    EXPECT_EQ(DecideStickReport(mount()).step, Step::NotAvailable);
    EXPECT_FALSE(QFileInfo::exists(folder()));
    put("info.ini", "[info]\r\nname=pellon\r\n");
    EXPECT_EQ(DecideStickReport(mount()).step, Step::Foreign);
    put("info.ini", OwnIdentityFile());
    EXPECT_EQ(DecideStickReport(mount()).step, Step::PupilDataMissing);
    // A record is 160 bytes. Byte 0 holds the length of the first name and the characters follow
    // from byte 1, so 4 and "Anna" fill bytes 0 to 4.
    QByteArray record(160, '\0');
    record[0] = 4;
    record.replace(1, 4, "Anna");
    put("pupil.dat", record + "x"); // one byte too many
    EXPECT_EQ(DecideStickReport(mount()).step, Step::PupilDataMissing);
    // Byte 51 is the length of the map name. The field has room for 50 characters, so 51 is the
    // first length that must be refused.
    record[51] = 51; // a map name longer than the record holds
    put("pupil.dat", record);
    EXPECT_EQ(DecideStickReport(mount()).step, Step::PupilDataMissing);
    record[51] = 0;
    put("pupil.dat", record);
    const StickReportDecision decision = DecideStickReport(mount());
    EXPECT_EQ(decision.step, Step::ShowReport);
    EXPECT_EQ(decision.rec.FirstName, "Anna");
    EXPECT_TRUE(decision.written.isValid());

    THuiswerkRec rec;
    // DecideStickReport turns a missing record into a step, while ReadPupilDat throws the text for
    // the user. FAIL() ends the test when nothing is thrown, so the message is compared only in
    // the handler.
    try {
        QFile::remove(folder() + "/pupil.dat");
        ReadPupilDat(mount(), rec);
        FAIL();
    } catch (const StickError& e) {
        EXPECT_EQ(e.message(), "Ik kan de leerlinggegevens niet vinden op de usb-stick");
    }
}

TEST_F(StickFilesTest, AFolderOrFileThatIsNoPlainOneIsRefusedAndNothingOutsideIsTouched) {
    QTemporaryDir outside;
    // This file lies outside the stick and is the target of the links below; its contents are
    // compared at the end to show that nothing reached it.
    const QString target = outside.filePath("geheim.txt");
    QFile secret(target);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("blijft");
    secret.close();

    // "vennolt" as a file, then as a link to a folder elsewhere.
    QFile plain(folder());
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(StickFolderStateOf(mount()), StickFolderState::Refused);
    EXPECT_THROW(MakeStickFolder(mount()), StickError);
    QFile::remove(folder());
    ASSERT_TRUE(QFile::link(outside.path(), folder()));
    EXPECT_EQ(StickFolderStateOf(mount()), StickFolderState::Refused);
    EXPECT_THROW(WriteStickFile(mount(), "0.txt", "x"), StickError);
    // Gives no error, but must not follow the folder link either: a file of this name does exist
    // behind it.
    RemoveStickFile(mount(), "geheim.txt");
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(ReadStickIdentity(mount()), "");
    // Removes only the link, so that a real stick folder can take its place for the second half.
    QFile::remove(folder());

    // Stick files that are links: never written through, read or followed on removal.
    MakeStickFolder(mount());
    ASSERT_TRUE(QFile::link(target, folder() + "/pupil.dat"));
    ASSERT_TRUE(QFile::link(target, folder() + "/0.txt"));
    EXPECT_THROW(WritePupilDat(mount(), THuiswerkRec{}), StickError);
    // A link does not count as a stick file, even though its target exists and could be read.
    EXPECT_FALSE(StickFileExists(mount(), "pupil.dat"));
    EXPECT_FALSE(ReadStickFile(mount(), "pupil.dat", 200));
    RemoveStickFile(mount(), "0.txt");
    // Asks about the entry itself rather than its target, so it tells that the link is gone.
    EXPECT_FALSE(QFileInfo(folder() + "/0.txt").isSymLink());
    ASSERT_TRUE(secret.open(QIODevice::ReadOnly));
    EXPECT_EQ(secret.readAll(), "blijft");
}

TEST_F(StickFilesTest, AFileIsWrittenWholeUnderItsName) {
    MakeStickFolder(mount());
    WriteStickFile(mount(), "1.txt", "oud");
    WriteStickFile(mount(), "1.txt", "nieuw");
    EXPECT_EQ(*ReadStickFile(mount(), "1.txt", 100), "nieuw");
    // The listing shows that the second write replaced the first and left no helper file beside
    // it.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList({"1.txt"}));
}

TEST_F(StickFilesTest, AReadOnlyStickIsToldAndKeepsItsFiles) {
    // The superuser is not held back by folder permissions, so the write below would succeed and
    // the test would say nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "the administrator writes in a read-only folder";
    MakeStickFolder(mount());
    WriteStickFile(mount(), "pupil.dat", "oud");
    // The folder can still be entered and listed but takes no new entries. The permissions of
    // pupil.dat itself are not changed, so the refusal comes from the folder.
    QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_THROW(WriteStickFile(mount(), "pupil.dat", "nieuw"), StickError);
    // The right to write comes back before the last check, also so that the temporary folder can
    // be cleared away afterwards.
    QFile::setPermissions(folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(*ReadStickFile(mount(), "pupil.dat", 100), "oud");
}

TEST_F(StickFilesTest, ResultLinesAreCutToTenThousandAndShowNoControlCharacters) {
    // A missing file gives no value at all, which is something else than a file without lines.
    EXPECT_FALSE(ReadResultLines(mount()));
    put("results.txt",
        QByteArrayLiteral("{h}Optellen\r\n{w}3 + 4 = 8\r\nz\xe9 \x01\x00x\nlaatste"));
    // Byte E9 is read as é, and the bytes 01 and 00 each become a blank; with the blank already
    // there, three stand before the x. The last line counts although it has no line end.
    EXPECT_EQ(*ReadResultLines(mount()),
              QStringList({"{h}Optellen", "{w}3 + 4 = 8", QString::fromUtf8("zé   x"), "laatste"}));
    QByteArray huge;
    // 12000 lines of 10 bytes each make 120000 bytes, so it is the number of lines that is tested
    // here, and the first 10000 remain.
    for (int i = 0; i < 12000; ++i)
        huge += "{i}regel\r\n";
    put("results.txt", huge);
    const QStringList lines = *ReadResultLines(mount());
    EXPECT_EQ(lines.size(), 10000);
    EXPECT_EQ(lines.last(), "{i}regel");
    // Six megabytes without a line end are still one line, not a failed reading.
    put("results.txt", QByteArray(6 * 1024 * 1024, '\xff'));
    EXPECT_EQ(ReadResultLines(mount())->size(), 1);
}

TEST_F(StickFilesTest, AHugeResultLineIsCutAndTheLinesAfterItStay) {
    // A single line of eight megabytes is returned at the greatest length, and its remainder does
    // not come back as further lines.
    put("results.txt", QByteArray(8 * 1024 * 1024, 'x'));
    const QStringList one = *ReadResultLines(mount());
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first(), QString(kMaxResultLineLength, QLatin1Char('x')));
    // The line starts with its mark, so cutting at the end keeps "{w}" in place, and the mark
    // counts towards the greatest length. The short line after it must still arrive whole as the
    // third.
    put("results.txt", "{h}Optellen\r\n{w}" + QByteArray(100000, '7') + "\r\n{i}3 + 4 = 7\r\n");
    const QStringList lines = *ReadResultLines(mount());
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(1).size(), kMaxResultLineLength);
    EXPECT_TRUE(lines.at(1).startsWith("{w}777"));
    EXPECT_EQ(lines.at(2), "{i}3 + 4 = 7");
    // A line larger than a busy stick's whole file does not hide the lines after it.
    put("results.txt", QByteArray(8 * 1024 * 1024, 'x') + "\r\n{i}3 + 4 = 7\r\n");
    EXPECT_EQ(*ReadResultLines(mount()),
              QStringList({QString(kMaxResultLineLength, QLatin1Char('x')), "{i}3 + 4 = 7"}));
}

TEST(StickReportTest, LabelsAndProgressSentence) {
    THuiswerkRec rec;
    rec.FirstName = "Anna";
    rec.ExerciseMapName = "Tot 20";
    rec.PercCorrect = 80;
    rec.DenkTijd = 12;
    rec.SkipWordCount = 2;
    rec.ListCount = 7;
    rec.MaxItems = 25;
    struct Case {
        int done, allDone;
        const char* sentence;
    };
    // With nothing done the first sentence wins, whatever AllDone says. AllDone means finished
    // only when it is 1: the last case has 2 and gets the plain count.
    const Case cases[] = {
        {0, 0, "Anna heeft nog geen oefening afgemaakt"},
        {0, 1, "Anna heeft nog geen oefening afgemaakt"},
        {3, 0, "Anna heeft 3 oefeningen gemaakt"},
        {3, 1, "Anna is klaar met alle oefeningen"},
        {1, 2, "Anna heeft 1 oefeningen gemaakt"},
    };
    for (const Case& c : cases) {
        rec.DoneCount = c.done;
        rec.AllDone = c.allDone;
        EXPECT_EQ(ProgressSentence(rec), c.sentence) << c.done << c.allDone;
    }
    const HuiswerkVerslagLabels labels =
        ReportLabels(rec, QDateTime(QDate(2026, 12, 17), QTime(9, 5, 3)));
    EXPECT_EQ(labels.naam, "Anna");
    // The hour has no leading zero, while minutes and seconds have two digits.
    EXPECT_EQ(labels.datum, "17-12-2026 9:05:03");
    EXPECT_EQ(labels.norm7, "80%");
    EXPECT_EQ(labels.maxDenktijd, "12 sec");
    EXPECT_EQ(labels.herkansing, "2");
    EXPECT_EQ(labels.aantalOef, "7");
    EXPECT_EQ(labels.mapNaam, "Tot 20");
    EXPECT_EQ(labels.aantalSom, "25");
    EXPECT_EQ(kStickNotAvailableText, "De usb-stick is niet beschikbaar.");

    // The home program may leave anything in the record: a number no program could have
    // written is not shown.
    THuiswerkRec odd = rec;
    // Each number lies outside what is shown: below zero, a percentage above 100, or a list count
    // of 11 where a stick holds at most ten. Each such label becomes empty on its own.
    odd.DoneCount = -3;
    odd.AllDone = 0;
    odd.PercCorrect = 250;
    odd.DenkTijd = -1;
    odd.SkipWordCount = 2147483647;
    odd.ListCount = 11;
    odd.MaxItems = -40;
    EXPECT_EQ(ProgressSentence(odd), "");
    // One more than the greatest count that is shown; 999 is accepted further down.
    odd.DoneCount = 1000;
    EXPECT_EQ(ProgressSentence(odd), "");
    const HuiswerkVerslagLabels shown = ReportLabels(odd, QDateTime(QDate(2026, 12, 17), QTime()));
    EXPECT_EQ(shown.vooruitgang, "");
    EXPECT_EQ(shown.norm7, "");
    EXPECT_EQ(shown.maxDenktijd, "");
    EXPECT_EQ(shown.herkansing, "");
    EXPECT_EQ(shown.aantalOef, "");
    EXPECT_EQ(shown.aantalSom, "");
    // Senseless numbers do not take the name away.
    EXPECT_EQ(shown.naam, "Anna");
    // The edges that are sane.
    odd.DoneCount = 999;
    odd.PercCorrect = 100;
    odd.DenkTijd = 0;
    odd.ListCount = 10;
    // AllDone is still 0 here, so the sentence gives the count.
    EXPECT_EQ(ProgressSentence(odd), "Anna heeft 999 oefeningen gemaakt");
    // The labels are made without a valid date as well.
    const HuiswerkVerslagLabels edges = ReportLabels(odd, QDateTime());
    EXPECT_EQ(edges.norm7, "100%");
    EXPECT_EQ(edges.maxDenktijd, "0 sec");
    EXPECT_EQ(edges.aantalOef, "10");
    EXPECT_EQ(kNotPractisedText, "Er is nog niet geoefend met deze huiswerk usb-stick");
}

} // namespace
