/*
 * Checks how the mail account is kept in mail.ini: the scrambled password, the keys, and the
 * rights on the file. A save goes through writeMailSettings and is then judged from three sides:
 * the raw bytes, the mode from stat, and what readMailSettings gives back. The later tests set up
 * a file, link or folder first, because a save treats a file that is already there differently
 * from a new one.
 */
#include "platform/mail/MailSettings.h"
#include "tests/support/OtherAccount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vnt;

namespace {
// An unreadable or missing file comes back as empty bytes, so a comparison with expected text
// still fails.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The struct starts at zero, so a failed stat gives mode 0. The mask keeps the permission bits
// with setuid, setgid and sticky, and drops the file type.
mode_t modeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}
} // namespace

// Each escape makes the stored text one character longer: "ge heim" has 7 characters and is stored
// in 8. A "{" in the plain text is itself escaped, so "a{b" stores two of them, the mark and the
// character; hence the count below adds the plain ones to the escapes.
TEST(ScramblePassword, RoundTripsAndEscapesWhatItCannotShift) {
    struct {
        QString plain;
        int escapes; // characters written as "{" + the character
    } cases[] = {
        {"", 0},
        {"geheim", 0},
        {"ge heim", 1},
        {"a{b", 1},
        {"{", 1},
        {"caf\u00e9", 1},
        {"ABCDEFGHIJKLMNOPQRST", 0},
        {"wacht woord!", 2},
        {"eind ", 1},
        {" begin", 1},
        {"0z0z0z0z0z0z0z0z0z0z", 0},
    };
    for (const auto& c : cases) {
        const QString stored = ScramblePassword(c.plain, true);
        EXPECT_EQ(stored.size(), c.plain.size() + c.escapes) << c.plain.toStdString();
        EXPECT_EQ(ScramblePassword(stored, false), c.plain) << c.plain.toStdString();
        // Only escapes introduce "{"; no blank or control character is ever written.
        EXPECT_EQ(stored.count(QLatin1Char('{')), c.escapes + c.plain.count(QLatin1Char('{')))
            << c.plain.toStdString();
        // Steps over an escape as a pair, since the character after "{" stands unchanged and may
        // be a blank. All others must lie from 0x21 up to 0x7A, just below "{".
        for (qsizetype i = 0; i < stored.size(); ++i) {
            if (stored.at(i) == QLatin1Char('{')) {
                ++i;
                continue;
            }
            EXPECT_GE(stored.at(i).unicode(), 0x21) << c.plain.toStdString();
            EXPECT_LT(stored.at(i).unicode(), 0x7B) << c.plain.toStdString();
        }
    }
}

TEST(ScramblePassword, EscapedCharacterStandsInItsPlaceAndLatePositionsShareAnOffset) {
    // The "a" takes index 0, so the pair for the blank sits at 1 and 2.
    EXPECT_EQ(ScramblePassword("a b", true).mid(1, 2), "{ ");
    EXPECT_EQ(ScramblePassword("x\u00e9", true).mid(1), "{\u00e9");
    // From position 15 on every position uses the same offset: the same plain character
    // gives the same scrambled one at positions 15 to 20, not before.
    const QString stored = ScramblePassword(QString(20, QLatin1Char('m')), true);
    // Positions count from 1 and indexes from 0: position 15 is index 14, the one all later
    // positions are compared with.
    for (int p = 15; p <= 20; ++p)
        EXPECT_EQ(stored.at(p - 1), stored.at(14)) << p;
    // One differing character among the first 14 is enough; some of them may happen to match.
    EXPECT_NE(stored.left(14).count(stored.at(14)), 14);
}

TEST(MailSettings, WritesTheKeysAndReadsThemBackWithATrailingBlankKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mail.ini");
    MailAccount account;
    account.host = "smtp.school.nl";
    account.port = "587";
    account.userName = "juf@school.nl";
    account.verificatie = true;
    // Holds an accented letter, a "{" and blanks, which are all escaped. The stored form ends in
    // "{ ", so a reader that trims the end of the value would lose the last character.
    account.password = "g\u00e9h {eim ";
    ASSERT_TRUE(writeMailSettings(path, account));

    const QByteArray bytes = readBytes(path);
    EXPECT_TRUE(bytes.startsWith("[SetUp]\r\nHost=smtp.school.nl\r\nPort=587\r\n"
                                 "UserName=juf@school.nl\r\nVerificatie=1\r\nPassWord="))
        << bytes.constData();
    EXPECT_FALSE(bytes.contains("h {eim")) << "the password is not in clear";
    // A new file is open to its owner only.
    EXPECT_EQ(modeOf(path), 0600u);

    const MailAccount back = readMailSettings(path);
    EXPECT_EQ(back.host, "smtp.school.nl");
    EXPECT_EQ(back.portNumber(), 587);
    EXPECT_EQ(back.userName, "juf@school.nl");
    EXPECT_TRUE(back.verificatie);
    EXPECT_EQ(back.password, "g\u00e9h {eim ");
}

TEST(MailSettings, ReadsTheFileAsTheTeacherOrAnotherToolLeftIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mail.ini");
    {
        // Typed as by hand: the section in another spelling, blanks around "=", and a port that is
        // no number.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[Setup]\r\nhost = mail.x.nl\r\nport=abc\r\nCAFile=/etc/ca.pem\r\n"
                           "[Other]\r\nKeep=1\r\n"));
    }
    MailAccount account = readMailSettings(path);
    EXPECT_EQ(account.host, "mail.x.nl");
    // "abc" falls back to port 25, and so does a file that does not exist.
    EXPECT_EQ(account.portNumber(), 25);
    EXPECT_FALSE(account.verificatie);
    EXPECT_EQ(account.password, "");
    EXPECT_EQ(account.caFile, "/etc/ca.pem");
    EXPECT_EQ(readMailSettings(dir.filePath("none.ini")).portNumber(), 25);

    // Writing keeps the other keys and sections; an empty password leaves no key.
    account.password.clear();
    // The account read above is written back, so CAFile survives as a field of it, while [Other]
    // survives because the save keeps sections it does not know.
    ASSERT_TRUE(writeMailSettings(path, account));
    const QByteArray bytes = readBytes(path);
    EXPECT_TRUE(bytes.contains("CAFile=/etc/ca.pem")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("[Other]\r\nKeep=1")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("PassWord")) << bytes.constData();
}

TEST(MailSettings, FileIsNeverReadableByEveryone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mail.ini");
    {
        QFile f(path); // left by an older write with a loose mode
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SetUp]\r\n");
    }
    ::chmod(QFile::encodeName(path).constData(), 0666);
    MailAccount account;
    account.password = "x";
    // From 0666 the save takes away only the rights of others; owner and group keep theirs, which
    // gives 0660.
    ASSERT_TRUE(writeMailSettings(path, account));
    EXPECT_EQ(modeOf(path), 0660u) << "the other accounts lose their rights";

    // A folder shared with the installation's group, whose members are the pupils: a new
    // file is still its owner's alone. Set-up gives the file to the accounts that send.
    ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
    const QString shared = dir.filePath("shared");
    ::chmod(QFile::encodeName(shared).constData(), 02770);
    // The setgid bit in 02770 hands the folder's group to new files, so the mode 0600 is what
    // keeps the group's members out.
    ASSERT_TRUE(writeMailSettings(shared + "/mail.ini", account));
    EXPECT_EQ(modeOf(shared + "/mail.ini"), 0600u);
    EXPECT_EQ(QDir(shared).entryList(QDir::Files), QStringList{"mail.ini"}) << "no temp left";

    QString error;
    // The folder is missing and is not created: the save returns false and fills in the error.
    EXPECT_FALSE(writeMailSettings(dir.filePath("missing/mail.ini"), account, &error));
    EXPECT_FALSE(error.isEmpty());
}

// Set-up gives the file to the accounts that send; their saves keep it theirs.
TEST(MailSettings, AFileThatIsThereIsWrittenInPlaceAndKeepsItsOwnerGroupAndRights) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mail.ini");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The old password makes this text longer than the new one, so leftover bytes would show
        // at the end if the file were not cut to its new length.
        f.write("[SetUp]\r\nHost=oud.school.nl\r\nUserName=juf@school.nl\r\nPort=25\r\n"
                "Verificatie=1\r\nPassWord=een-lang-oud-wachtwoord-dat-verdwijnt\r\n");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    // Taken before the save, to compare inode, mode and group with afterwards.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    MailAccount account;
    account.host = "smtp.school.nl";
    account.userName = "juf@school.nl";
    ASSERT_TRUE(writeMailSettings(path, account));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    // Writing a new file and renaming it over the old one would give another inode, and with it
    // the writer's own group and rights.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // The keys stay in the order they had. The empty password removes its key, and the flag that
    // was 1 is written as 0.
    EXPECT_EQ(readBytes(path),
              "[SetUp]\r\nHost=smtp.school.nl\r\nUserName=juf@school.nl\r\nPort=25\r\n"
              "Verificatie=0\r\n\r\n");

    // A link in the place of the file is never written through.
    QFile::remove(path);
    const QString target = dir.filePath("elders.txt");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("blijft");
    }
    ASSERT_TRUE(QFile::link(target, path));
    QString error;
    // The save must fail on the link itself; the target keeps its text, which the last check reads
    // directly.
    EXPECT_FALSE(writeMailSettings(path, account, &error));
    EXPECT_EQ(error, "\"" + path + "\" is een koppeling");
    EXPECT_EQ(readBytes(target), "blijft");
}

TEST(MailSettings, AFileThisAccountMayNotReadIsToldAndNotWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mail.ini");
    MailAccount account;
    account.host = "smtp.school.nl";
    account.password = "geheim";
    ASSERT_TRUE(writeMailSettings(path, account));
    // QTemporaryDir opens its folder to the owner only. Other accounts must be able to get in, so
    // that the refusal comes from the file and not from the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // Tries a read and then a save, and joins both errors, the outcome and the host into one
    // string. The save has to refuse too: without reading the file it can't keep the keys that are
    // already there.
    const auto attempt = [path]() -> std::string {
        QString readError, writeError;
        const MailAccount read = readMailSettings(path, &readError);
        MailAccount other;
        other.host = "smtp.leerling.nl";
        const bool written = writeMailSettings(path, other, &writeError);
        return readError.toStdString() + " / " + writeError.toStdString() + " / " +
               (written ? "written" : "not written") + " / " + read.host.toStdString();
    };
    // Nothing follows the last slash, because the host stays empty when the read is refused.
    const std::string expected = "deze gebruiker mag de e-mailinstellingen \"" +
                                 path.toStdString() + "\" niet lezen / deze gebruiker mag de " +
                                 "e-mailinstellingen \"" + path.toStdString() +
                                 "\" niet lezen / not written / ";
    if (test::canActAsOtherAccount()) {
        EXPECT_EQ(test::asOtherAccount(attempt), expected);
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
        EXPECT_EQ(attempt(), expected);
        // The rights go back on, or the read below would be refused as well.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    }
    // The first host is still there, so the refused save changed nothing.
    EXPECT_EQ(readMailSettings(path).host, "smtp.school.nl");
    // Starts filled, so the check proves that the read clears an old error text.
    QString none = "x";
    readMailSettings(dir.filePath("none.ini"), &none);
    EXPECT_EQ(none, "") << "a missing file is no failure";
}
