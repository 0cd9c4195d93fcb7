/*
 * Checks the settings windows of the teacher's program without showing them, by calling the
 * functions behind them and comparing ini files, global settings and returned texts. Saving goes
 * to the file first and to memory after that, so a failed write must leave the running settings as
 * they were. The fixture gives each test an empty folder tree and a fresh CFG, but the other
 * globals keep their values between tests, so a test sets or saves them before relying on them.
 * The mail test talks to an SMTP server started by the test itself.
 */
#include "teacher/presentation/SetUpModels.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/mail/MailSettings.h"
#include "platform/os/PrivateTemp.h"
#include "tests/platform/mail/SmtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Opened without the Text flag, so CRLF can be compared literally. A file that cannot be opened
// gives the same empty result as an empty one; where the difference matters the tests ask
// QFile::exists.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary directory, removed with the fixture. The two folders exist but
// the ini files do not, so the functions under test have to create them.
class SetUpModels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkdir("vntnet3");
        QDir(dir_.path()).mkdir("cdbzaxo");
        // CFG is global, and SaveMailForm changes it; without the reset one test would start with
        // what another left.
        CFG = TCFG{};
    }
    QString vntIni() const { return dir_.filePath("vntnet3/vnt.ini"); }
    QString mailIni() const { return dir_.filePath("cdbzaxo/mail.ini"); }
    QTemporaryDir dir_;
};

} // namespace

// The minimum speed is kept between 0 and 99 in memory: 150 becomes 99 and -4 becomes 0. For those
// two cases the file is not compared.
TEST_F(SetUpModels, ReportOptionsAreWrittenAsTextAndThenTakenIntoMemory) {
    struct {
        // The order is work reports, sums, thinking time and minimum speed, so the first two stand
        // the other way round from their lines in the file.
        ReportSettingsValues values;
        const char* file;
        int minimumInMemory;
    } cases[] = {
        {{false, true, true, 5},
         "[reports]\r\nsavepsums=true\r\nsaveworkreport=false\r\n\r\n[options]\r\n"
         "adaptthinkingtime=true\r\nminspeedcorrect=5\r\n\r\n",
         5},
        {{true, false, false, 0},
         "[reports]\r\nsavepsums=false\r\nsaveworkreport=true\r\n\r\n[options]\r\n"
         "adaptthinkingtime=false\r\nminspeedcorrect=0\r\n\r\n",
         0},
        {{true, true, false, 150}, nullptr, 99},
        {{true, true, false, -4}, nullptr, 0},
    };
    for (const auto& c : cases) {
        // Starting without a file makes the whole contents comparable, with nothing left from the
        // round before.
        QFile::remove(vntIni());
        ASSERT_TRUE(SaveReportSettings(vntIni(), c.values));
        if (c.file) {
            EXPECT_EQ(readBytes(vntIni()).toStdString(), c.file);
        }
        EXPECT_EQ(DoSaveWorkReports, c.values.workReports);
        EXPECT_EQ(DoSavePSums, c.values.pSums);
        EXPECT_EQ(DoAdaptThinkingTime, c.values.adaptThinkingTime);
        EXPECT_EQ(MinSpeedCorrect, c.minimumInMemory);
        EXPECT_EQ(CurrentReportSettings().minSpeedCorrect, c.minimumInMemory);
    }
    // A file that cannot be written leaves memory as it was.
    EXPECT_FALSE(SaveReportSettings(dir_.filePath("missing/vnt.ini"), {false, false, true, 7}));
    EXPECT_EQ(MinSpeedCorrect, 0);
}

// The teacher's own picture goes first, then diploma.bmp in the main folder, then nothing. The
// files are created one at a time to pass through all three.
TEST_F(SetUpModels, DiplomaPictureIsTakenOnlyWhenTheFileExists) {
    const QString mainDir = dir_.filePath("vntnet3");
    const QString own = dir_.filePath("eigen.png");
    EXPECT_EQ(InitialDiplomaPicture(mainDir, own), "");
    // Opening for writing creates an empty file, which the temporary closes again. Existence is
    // all that is looked at, not whether it holds a picture.
    QFile(mainDir + "/diploma.bmp").open(QIODevice::WriteOnly);
    EXPECT_EQ(InitialDiplomaPicture(mainDir, own), mainDir + "/diploma.bmp");
    QFile(own).open(QIODevice::WriteOnly);
    EXPECT_EQ(InitialDiplomaPicture(mainDir, own), own);

    DiplomaPicture = "oud.bmp";
    const QString missing = dir_.filePath("weg.bmp");
    EXPECT_EQ(ApplyDiplomaPicture(vntIni(), missing),
              "Ik kan het plaatje \"" + missing + "\" niet vinden.");
    EXPECT_EQ(DiplomaPicture, "oud.bmp");
    // The picture is checked before anything is written, so a refusal does not even create
    // vnt.ini.
    EXPECT_FALSE(QFile::exists(vntIni()));

    // A vnt.ini that cannot be written is said, and the choice is not taken.
    const QString unwritable = dir_.filePath("weg/vnt.ini");
    EXPECT_EQ(ApplyDiplomaPicture(unwritable, own), "Ik kan " + unwritable + " niet bewaren.");
    EXPECT_EQ(DiplomaPicture, "oud.bmp");

    // An empty text means the choice was stored; any other result is the message to show.
    EXPECT_EQ(ApplyDiplomaPicture(vntIni(), own), "");
    EXPECT_EQ(DiplomaPicture, own);
    EXPECT_EQ(readBytes(vntIni()).toStdString(),
              ("[options]\r\nDiplomaPicture=" + own + "\r\n\r\n").toStdString());
}

// The setting has one key per computer, all in one shared vnt.ini. Saving for one computer must
// change its own key and leave the others standing.
TEST_F(SetUpModels, MailFormReadsAndWritesThisComputersPostOfficeKey) {
    QFile f(vntIni());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[UseAsPostOffice]\r\nlokaal-3=0\r\npostkamer=1\r\n\r\n");
    f.close();
    EXPECT_TRUE(LoadMailForm(mailIni(), vntIni(), "postkamer").useAsPostOffice);
    EXPECT_FALSE(LoadMailForm(mailIni(), vntIni(), "lokaal-3").useAsPostOffice);
    // A computer without a key is no post office.
    EXPECT_FALSE(LoadMailForm(mailIni(), vntIni(), "onbekend").useAsPostOffice);

    MailFormState state;
    state.account.host = "smtp.school.nl";
    state.account.port = "587";
    state.account.userName = "juf@school.nl";
    state.account.verificatie = true;
    state.account.password = "geheim";
    state.useAsPostOffice = true;
    ASSERT_TRUE(SaveMailForm(mailIni(), vntIni(), "lokaal-3", state));
    // The running program follows the saved choice at once.
    EXPECT_TRUE(CFG.UseAsPostOffice);
    EXPECT_EQ(readBytes(vntIni()).toStdString(),
              "[UseAsPostOffice]\r\nlokaal-3=1\r\npostkamer=1\r\n\r\n");
    const MailFormState back = LoadMailForm(mailIni(), vntIni(), "lokaal-3");
    EXPECT_TRUE(back.useAsPostOffice);
    EXPECT_EQ(back.account.host, "smtp.school.nl");
    EXPECT_EQ(back.account.password, "geheim");
    // The password comes back from LoadMailForm but must not stand readable in mail.ini.
    EXPECT_FALSE(readBytes(mailIni()).contains("geheim"));

    state.useAsPostOffice = false;
    ASSERT_TRUE(SaveMailForm(mailIni(), vntIni(), "postkamer", state));
    EXPECT_FALSE(CFG.UseAsPostOffice);
    EXPECT_EQ(readBytes(vntIni()).toStdString(),
              "[UseAsPostOffice]\r\nlokaal-3=1\r\npostkamer=0\r\n\r\n");
}

// The edit shows a mask in place of the stored password, so its text alone cannot tell what is
// meant. The edited flag decides: empty and edited clears the password, empty and untouched keeps
// it.
TEST(SetUpPassword, TheEditNeverHoldsThePasswordAndOnlyAnEditChangesIt) {
    struct {
        const char* edit;
        bool edited;
        const char* result;
    } cases[] = {
        {kKeptPasswordMask, false, "opgeslagen"},
        {"", true, ""},
        {"nieuw", true, "nieuw"},
        {"", false, "opgeslagen"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasswordFromEdit("opgeslagen", c.edit, c.edited), c.result) << c.edit;
}

TEST_F(SetUpModels, TestMailIsSentFromAPrivateCopyAndSaysWhatHappened) {
    test::SmtpTestServer server;
    ASSERT_TRUE(server.running());
    MailAccount account;
    account.host = "127.0.0.1";
    // The connection is upgraded to TLS, for which the server's own certificate is given as
    // caFile; no public authority vouches for it.
    account.port = QString::number(server.starttlsPort());
    account.userName = test::SmtpTestServer::kUser;
    account.verificatie = true;
    account.password = test::SmtpTestServer::kPassword;
    account.caFile = server.certFile();

    const MailOutcome sent = SendTestMail(VNT_MAILIT_PATH, account, "ouder@thuis.test");
    EXPECT_TRUE(sent.sent);
    EXPECT_EQ(sent.message, "Ik heb het bericht verstuurd.");
    const QList<QByteArray> received = server.received();
    ASSERT_EQ(received.size(), 1);
    // The server records the recipient in front of the message, so address, subject and body can
    // be checked in one piece.
    EXPECT_TRUE(received[0].startsWith("RCPT ouder@thuis.test\r\n"));
    EXPECT_TRUE(received[0].contains("\r\nSubject: Test Rapportage Vennolt\r\n"));
    EXPECT_TRUE(received[0].contains("\r\n\r\nDit is een test.\r\n"));

    // The right password is still part of the wrong one, so the check on the message below would
    // catch either of them being shown.
    account.password = "fout-" + account.password;
    const MailOutcome wrong = SendTestMail(VNT_MAILIT_PATH, account, "ouder@thuis.test");
    EXPECT_FALSE(wrong.sent);
    EXPECT_TRUE(wrong.message.startsWith("Fout bij het verzenden van de e-mail. ("))
        << wrong.message.toStdString();
    EXPECT_FALSE(wrong.message.contains(test::SmtpTestServer::kPassword));

    // Nothing stands at this path, so loading fails before any mail is tried, and the message
    // names the file.
    const MailOutcome noLibrary =
        SendTestMail(dir_.filePath("vntnet3/mailit.so"), account, "ouder@thuis.test");
    EXPECT_FALSE(noLibrary.sent);
    EXPECT_EQ(noLibrary.message, "DLL fout: " + dir_.filePath("vntnet3/mailit.so") + " (2)");

    // mail.ini itself is written only by OK; the private copies are gone.
    EXPECT_FALSE(QFile::exists(mailIni()));
    // Looks for files and folders alike, after one success and two failures: cleaning up must not
    // depend on how the sending ended.
    EXPECT_TRUE(QDir(privateTempFolder()).entryList({"mailtest-*"}, QDir::AllEntries).isEmpty());
}
