/*
 * Checks the file and system helpers: the private temporary folder, copying and appending files,
 * checksums and dates, searching folders, the mail library and starting programs. Most tests work
 * on real files in a folder that is deleted afterwards. Some change state of the whole process,
 * namely the TMPDIR variable, the main folder and the loaded mail library, and put it back before
 * they end. Where a helper reports an error to the user, a ScriptedPrompter catches the message
 * and must be in place before the call.
 */
#include "foundation/XDos.h"
#include "tests/foundation/FileBytes.h"

#include "tests/support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vnt;
using test::readBytes;
using test::writeBytes;

namespace {

// Gives the permission bits without the file type, or -1 when the path does not exist. lstat looks
// at a link itself and not at its target, so a link can't pass for the folder it points to.
int modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Points the system's temporary folder at a throw-away folder for one test.
class TempBase {
public:
    // The members are initialised before the body runs, so dir_ is still made in the usual
    // temporary folder and old_ holds the earlier value when TMPDIR changes.
    TempBase() : old_(qgetenv("TMPDIR")) { qputenv("TMPDIR", dir_.path().toLocal8Bit()); }
    // Runs before dir_ is destroyed, so TMPDIR no longer points at the folder when that is
    // removed.
    ~TempBase() { qputenv("TMPDIR", old_); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

} // namespace

TEST(XDosTemp, PrivateFolderIs0700AndItsFiles0600) {
    TempBase base;
    const QString temp = GetTempDir();
    EXPECT_TRUE(temp.startsWith(base.path() + "/vennolt-"));
    EXPECT_FALSE(temp.endsWith('/'));
    EXPECT_EQ(modeOf(temp), 0700);

    ASSERT_TRUE(WriteStrToFile("1", temp + "/sheet.txt", 0));
    EXPECT_EQ(modeOf(temp + "/sheet.txt"), 0600);
    const QString source = base.path() + "/open.txt";
    writeBytes(source, "x");
    // The source can be read by others; the copy in the private folder must not take over that
    // right.
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    ASSERT_TRUE(CopyFileTo(source, temp + "/copy.txt"));
    EXPECT_EQ(modeOf(temp + "/copy.txt"), 0600);

    // Wider rights on our own folder are narrowed again.
    ::chmod(QFile::encodeName(temp).constData(), 0755);
    // Asking again gives the same folder and also repairs its rights, from 0755 back to 0700.
    EXPECT_EQ(GetTempDir(), temp);
    EXPECT_EQ(modeOf(temp), 0700);
}

TEST(XDosTemp, AFolderNameThatIsALinkIsNotUsed) {
    TempBase base;
    QDir(base.path()).mkdir("elsewhere");
    // This is the name GetTempDir would normally take: for user id 1000 it is vennolt-1000. The
    // link has to be there before the first call.
    const QString named = base.path() + QStringLiteral("/vennolt-%1").arg(::geteuid());
    ASSERT_TRUE(QFile::link(base.path() + "/elsewhere", named));
    const QString temp = GetTempDir();
    // The link is neither followed nor replaced; another folder with the same narrow rights is
    // used.
    EXPECT_NE(temp, named);
    EXPECT_FALSE(temp.isEmpty());
    EXPECT_EQ(modeOf(temp), 0700);
    EXPECT_EQ(GetTempDir(), temp); // the same folder for the rest of the run
}

TEST(XDosFiles, CopyFileToKeepsDateAndReportsFailure) {
    QTemporaryDir dir;
    const QString source = dir.filePath("lijst.txt");
    QByteArray content;
    // 3000 lines of 13 bytes make 39000 bytes.
    for (int i = 0; i < 3000; ++i)
        content += "3 + 4 = [7]\r\n"; // several blocks
    writeBytes(source, content);
    const QDateTime stamp(QDate(2024, 5, 6), QTime(7, 8, 9));
    {
        // The date is set after the content, since writing would change it again, and the inner
        // block closes the file before it is copied.
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    const QString target = dir.filePath("stick/lijst.txt");
    QDir(dir.path()).mkdir("stick");
    ASSERT_TRUE(CopyFileTo(source, target));
    EXPECT_EQ(readBytes(target), content);
    EXPECT_EQ(GetFileDate(target), stamp);

    EXPECT_FALSE(CopyFileTo(dir.filePath("missing.txt"), dir.filePath("out.txt")));
    // The target must not appear when the source can't be read.
    EXPECT_FALSE(QFile::exists(dir.filePath("out.txt")));
    EXPECT_FALSE(CopyFileTo(source, dir.filePath("no/such/folder/out.txt")));
    EXPECT_TRUE(QDir(dir.filePath("stick")).entryList(QDir::Files) ==
                QStringList({"lijst.txt"})); // nothing half-written left behind
    // Copying a file onto itself must not empty it.
    EXPECT_FALSE(CopyFileTo(source, source));
    EXPECT_EQ(readBytes(source), content);
}

TEST(XDosFiles, WriteStrToFileModesAndAppendFile) {
    QTemporaryDir dir;
    struct {
        int mode;
        const char* expected;
    } cases[] = {{0, "tekst"}, {1, "\r\ntekst"}, {2, "tekst\r\n"}, {3, "\r\ntekst\r\n"}};
    // The mode works as two flags: 1 puts a line break before the text, 2 puts one after it, and 3
    // does both.
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("m%1.txt").arg(c.mode));
        ASSERT_TRUE(WriteStrToFile("tekst", path, c.mode));
        EXPECT_EQ(readBytes(path), QByteArray(c.expected)) << c.mode;
    }
    const QString path = dir.filePath("m0.txt");
    ASSERT_TRUE(WriteStrToFile("\u00e9\u20ac\u4e2d", path, 0)); // appended, Windows-1252
    // The new text follows the "tekst" already there. The e with accent becomes byte E9 and the
    // euro sign 80; the Chinese character has no place in Windows-1252 and becomes a question
    // mark.
    EXPECT_EQ(readBytes(path), QByteArray("tekst\xe9\x80?"));
    EXPECT_FALSE(WriteStrToFile("x", dir.filePath("no/such/x.txt"), 0));

    test::ScriptedPrompter prompter;
    // The target comes first and the source second. The first call creates all.txt, the second
    // adds to it.
    ASSERT_TRUE(AppendFile(dir.filePath("all.txt"), dir.filePath("m1.txt")));
    ASSERT_TRUE(AppendFile(dir.filePath("all.txt"), dir.filePath("m2.txt")));
    EXPECT_EQ(readBytes(dir.filePath("all.txt")), QByteArray("\r\ntekst"
                                                             "tekst\r\n"));
    // A missing source just returns false without a message, while a target that can't be written
    // also shows "Diskfout".
    EXPECT_FALSE(AppendFile(dir.filePath("all.txt"), dir.filePath("missing.txt")));
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_FALSE(AppendFile(dir.filePath("no/such/all.txt"), dir.filePath("m1.txt")));
    EXPECT_EQ(prompter.messageTexts(), QStringList({"Diskfout"}));
}

TEST(XDos, ChecksumDatesAndCentury) {
    EXPECT_EQ(GetListChecksum({}), 0);
    EXPECT_EQ(GetListChecksum({"A"}), 65);
    // The checksum adds the character codes of all the strings and keeps the remainder of 256: 255
    // + 255 + 66 = 576, which leaves 64.
    EXPECT_EQ(GetListChecksum({"\u00ff\u00ff", "B"}), (255 + 255 + 66) % 256);
    // The euro sign counts with its Windows-1252 byte and not with its Unicode number.
    EXPECT_EQ(GetListChecksum({"\u20ac"}), 0x80);

    struct {
        QDate in;
        QDate out;
    } cases[] = {
        {QDate(2065, 4, 3), QDate(1965, 4, 3)}, {QDate(2003, 4, 3), QDate(2003, 4, 3)},
        {QDate(2050, 1, 1), QDate(1950, 1, 1)}, {QDate(2049, 1, 1), QDate(2049, 1, 1)},
        {QDate(64, 2, 29), QDate(1964, 2, 29)}, {QDate(1987, 6, 5), QDate(1987, 6, 5)},
    };
    // Years from 2050 on move back a century, so 2050 becomes 1950 while 2049 stays. A year of two
    // digits lands in the 1900s: 64 becomes 1964.
    for (const auto& c : cases)
        EXPECT_EQ(CorrectCentury(c.in), c.out) << c.in.toString().toStdString();
    EXPECT_EQ(ExtractDay(QDate(2026, 3, 2)), 2);
    EXPECT_EQ(ExtractMonth(QDate(2026, 3, 2)), 3);
    EXPECT_EQ(ExtractYear(QDate(2026, 3, 2)), 2026);
}

TEST(XDos, TheCentralToolsFilesLieBesideTheProgramFolder) {
    // The folder beside the program is cdbzaxo for vntnet3, but for demovntnet3 it gets that name
    // in front, so the two don't share files. The ".." stays in the path unresolved.
    EXPECT_EQ(CentralToolFile("/school/vntnet3", "options.ini"),
              "/school/vntnet3/../cdbzaxo/options.ini");
    EXPECT_EQ(CentralToolFile("/home/juf/Demo/demovntnet3", "options.ini"),
              "/home/juf/Demo/demovntnet3/../demovntnet3_cdbzaxo/options.ini");
}

TEST(XDos, SearchFiles) {
    QTemporaryDir dir;
    QDir root(dir.path());
    root.mkpath("data/sub");
    writeBytes(dir.filePath("data/GP.DAT"), "");
    writeBytes(dir.filePath("data/pupils.dat"), "");
    writeBytes(dir.filePath("data/notes.txt"), "");
    writeBytes(dir.filePath("data/sub/deep.dat"), "");
    const QString data = dir.filePath("data");

    QStringList all;
    SearchFiles(data, all, false);
    // Without recursion the folder sub is listed as an entry itself and deep.dat inside it is not.
    EXPECT_EQ(all, QStringList({data + "/GP.DAT", data + "/notes.txt", data + "/pupils.dat",
                                data + "/sub"}));

    // Entries of kind 0 pass whatever their name; the others need the suffix dat in any case, so
    // GP.DAT passes and notes.txt does not.
    auto datFiles = [](const QFileInfo& entry, int kind, bool&) {
        return kind == 0 || entry.suffix().compare("dat", Qt::CaseInsensitive) == 0;
    };
    QStringList found;
    SearchFiles(data, found, true, datFiles);
    // In a recursive search sub is entered but not listed itself.
    EXPECT_EQ(found, QStringList({data + "/GP.DAT", data + "/pupils.dat", data + "/sub/deep.dat"}));

    QStringList first;
    // Setting stop ends the search, yet the entry at hand is still added because the filter
    // returned true.
    SearchFiles(data, first, true, [](const QFileInfo&, int, bool& stop) {
        stop = true;
        return true;
    });
    EXPECT_EQ(first.size(), 1);

    QStringList none;
    try {
        SearchFiles(dir.filePath("missing"), none, true);
        // Reached only if SearchFiles returns without raising an error.
        FAIL() << "no error raised";
    } catch (const XDosError& e) {
        EXPECT_EQ(e.message(), "Ik kan de startdirectory niet vinden");
    }
}

TEST(XDosMail, LibraryLoadedCalledAndFreed) {
    QTemporaryDir dir;
    // LoadMailDLL looks for mailit.so in the main folder, so the stub is copied there under that
    // name and SetMainDir must come before the load.
    ASSERT_TRUE(QFile::copy(VNT_MAILSTUB_PATH, dir.filePath("mailit.so")));
    SetMainDir(dir.path());
    test::ScriptedPrompter prompter;
    const QString mailIni = dir.filePath("mail.ini");

    MailThis("vooraf", "x", "a@b", "a@b", 0, mailIni); // not bound yet: nothing happens
    EXPECT_FALSE(QFile::exists(mailIni + ".sent"));

    ASSERT_TRUE(LoadMailDLL());
    EXPECT_TRUE(MailDLLBound());
    MailThis("Rapport groep 5", "<html>\u00e9</html>", "juf@school.nl", "juf@school.nl", 0,
             mailIni);
    // The stub writes its arguments one per line to a file named after the ini path, which shows
    // that their order and the accented letter survive the call.
    EXPECT_EQ(QString::fromUtf8(readBytes(mailIni + ".sent")),
              "Rapport groep 5\n<html>\u00e9</html>\njuf@school.nl\njuf@school.nl\n0\n" + mailIni +
                  "\n");
    FreeMailDLL();
    EXPECT_FALSE(MailDLLBound());
    EXPECT_TRUE(prompter.messages().isEmpty());
    SetMainDir({});
}

TEST(XDosMail, MissingLibrarySaysSoAndMailThisDoesNothing) {
    QTemporaryDir dir;
    SetMainDir(dir.path());
    test::ScriptedPrompter prompter;
    EXPECT_FALSE(LoadMailDLL());
    EXPECT_FALSE(MailDLLBound());
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    // The number in brackets tells the causes apart: 2 here for a file that does not exist, 8
    // below for one that is there but can't be loaded.
    EXPECT_EQ(prompter.messageTexts().first(), "DLL fout: " + dir.path() + "/mailit.so (2)");
    MailThis("s", "b", "r", "r", 0, dir.filePath("mail.ini"));
    EXPECT_FALSE(QFile::exists(dir.filePath("mail.ini.sent")));

    // A file that is no library gives a code too, not the loader's own words.
    QFile notALibrary(dir.filePath("mailit.so"));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("geen bibliotheek\n");
    // Closing writes the buffered text to disk before the loader opens the file.
    notALibrary.close();
    EXPECT_FALSE(LoadMailDLL());
    ASSERT_EQ(prompter.messageTexts().size(), 2);
    EXPECT_EQ(prompter.messageTexts().last(), "DLL fout: " + dir.path() + "/mailit.so (8)");
    SetMainDir({});
}

TEST(XDosShell, ExecuteFileStartsAProgramWithQuotedParametersInItsFolder) {
    QTemporaryDir dir;
    const QString script = dir.filePath("vntpupil");
    // The script collects its folder and arguments in args.tmp and renames that at the end, so
    // args.txt is complete from the moment it exists and the wait below can't read half a file.
    writeBytes(script,
               "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > \"$(dirname \"$0\")/args.tmp\"\n"
               "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(dir.path()).mkdir("werk");
    // The quotes keep the path with spaces together as one argument and are not passed on
    // themselves.
    ASSERT_TRUE(ExecuteFile(script, "\"/pad met spatie/vntadmin\" tweede", dir.filePath("werk")));
    // A started program runs on its own; its output is awaited, not a clock.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dir.filePath("args.txt")); }, 10000));
    EXPECT_EQ(readBytes(dir.filePath("args.txt")),
              (QDir(dir.filePath("werk")).canonicalPath() + "\n/pad met spatie/vntadmin\ntweede\n")
                  .toUtf8());
}
