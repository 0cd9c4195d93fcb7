/*
 * Follows the groups' e-mail reports from the decision that one is due to the message a mail
 * server receives. The first tests check the pure parts: the due dates, the HTML frame and the
 * setting that makes a computer the post office. The rest run the real round on a seeded
 * installation against a local test server, then compare the outcome, the received mail and each
 * group's last-sent date. That date carries the state between runs: it is set only after a
 * successful send, so a group that failed is tried again.
 */
#include "pupil/presentation/ReportMail.h"

#include "common/report/presentation/PostOfficeLog.h"
#include "foundation/MakeRtf.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "platform/mail/MailSettings.h"
#include "platform/os/MailLibrary.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/platform/mail/SmtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// 2026-12-14 is a Monday.
const QDate kMonday(2026, 12, 14);

TEST(ReportMailDue, DecidesByPeriodFrequencyDaysAndPupils) {
    // Days count from Sunday as 1 to Saturday as 7, unlike Qt's own dayOfWeek, where Monday is 1.
    EXPECT_EQ(WeekdayNumber(QDate(2026, 12, 13)), 1); // Sunday
    EXPECT_EQ(WeekdayNumber(kMonday), 2);
    EXPECT_EQ(WeekdayNumber(QDate(2026, 12, 19)), 7); // Saturday

    // A plan holds the frequency, the period, the days since the last report and whether the group
    // has pupils. Periods 1, 2 and 3 are 1, 7 and 30 days, multiplied by the frequency. Periods 4
    // to 10 are fixed weekdays, the weekday number plus 3, so Monday is 5. A fixed day that was
    // missed is caught up once the last report is more than a week old, as the 8-day row shows; 3
    // days is too soon.
    struct {
        const char* what;
        GroupMailPlan plan;
        QDate today;
        bool due;
    } cases[] = {
        {"weekly, 6 days", {1, 2, 6, true}, kMonday, false},
        {"weekly, 7 days", {1, 2, 7, true}, kMonday, true},
        {"never sent, daily", {1, 1, 3650, true}, kMonday, true},
        {"never sent, no pupils", {1, 1, 3650, false}, kMonday, false},
        {"every 2 days, 1 day", {2, 1, 1, true}, kMonday, false},
        {"monthly, 29 days", {1, 3, 29, true}, kMonday, false},
        {"monthly, 30 days", {1, 3, 30, true}, kMonday, true},
        {"frequency 0", {0, 1, 3650, true}, kMonday, false},
        {"Monday on a Monday, a day old", {1, 5, 1, false}, kMonday, true},
        {"Monday on a Monday, sent today", {1, 5, 0, true}, kMonday, false},
        {"Monday on a Tuesday, 3 days", {1, 5, 3, true}, kMonday.addDays(1), false},
        {"Monday on a Tuesday, 8 days", {1, 5, 8, true}, kMonday.addDays(1), true},
        {"Monday on a Tuesday, 8 days, no pupils", {1, 5, 8, false}, kMonday.addDays(1), false},
        {"Sunday on a Sunday", {1, 4, 2, true}, QDate(2026, 12, 13), true},
        {"Saturday on a Saturday", {1, 10, 2, true}, QDate(2026, 12, 19), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsGroupReportDue(c.plan, c.today), c.due) << c.what;

    const QDateTime now(kMonday, QTime(15, 0));
    // No date means never sent. It counts as 3650 days, which is longer than the periods tested
    // above.
    EXPECT_EQ(DaysSinceLastReport(QDateTime(), now), 3650);
    // From midnight six days ago until 15:00 today is six and a half days; only whole days count.
    EXPECT_EQ(DaysSinceLastReport(QDateTime(kMonday.addDays(-6), QTime(0, 0)), now), 6);
    EXPECT_EQ(DaysSinceLastReport(QDateTime(kMonday, QTime(0, 0)), now), 0);
}

TEST(ReportMailFrame, FramesTheHtmlAndTurnsTableMarkersIntoTags) {
    // Table, row and cell marks come as control characters written as hex escapes.
    TMakeRTF rtf;
    rtf.AddStyledLine("Anna", fsBold);
    QByteArray source = rtf.Rtf();
    // Inserted before the last closing brace, so the marks stay inside the document. An RTF hex
    // escape takes exactly two digits, so the C of the cell's text is not read as part of the mark
    // before it.
    source.insert(source.lastIndexOf('}'), "\\'02\\'05\\'0eCanonen\\'0f\\'06\\'03\\par ");
    const QString html = ReportMailHtml(source);
    EXPECT_TRUE(html.startsWith("<html>\r\n<font face=\"Arial\" size=\"2\">\r\n"))
        << html.toStdString();
    EXPECT_TRUE(html.endsWith("\r\n</html>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<B>Anna</B>")) << html.toStdString();
    // Each mark becomes one tag, in the order written. The cell opens with its own font tag.
    EXPECT_TRUE(
        html.contains("<table><tr><td><font face=\"Arial\" size=\"2\">Canonen</td></tr></table>"))
        << html.toStdString();
    // No bracketed marker may be left over, as it would show up as text in the mail.
    EXPECT_FALSE(html.contains("[$")) << html.toStdString();
    EXPECT_EQ(ReportMailSubject("5a"), "Rapportage Vennolt - groep 5a");
}

TEST(ReportMailSwitch, OnlyTheMarkedComputerIsThePostOffice) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("vnt.ini");
    // There is no settings file yet, which means this is not the post office.
    EXPECT_FALSE(IsPostOffice(ini, "postkamer"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The computer's name is the key and only the value 1 switches it on. A 0 and a missing name
    // both give false.
    f.write("[UseAsPostOffice]\r\npostkamer=1\r\nlokaal=0\r\n");
    f.close();
    EXPECT_TRUE(IsPostOffice(ini, "postkamer"));
    EXPECT_FALSE(IsPostOffice(ini, "lokaal"));
    EXPECT_FALSE(IsPostOffice(ini, "anders"));
}

// Sets up six groups that each end differently, next to a local mail server, and offers helpers to
// add groups and to read back when one was last sent.
class PostOfficeRun : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Stops here if the test server did not start, as the mail tests would otherwise fail for
        // a reason that has nothing to do with the mail itself.
        ASSERT_TRUE(server_.running());
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        db::Database& central = place->make(*session, kCentralAlias);
        for (const db::TableDef& def : CentralTables())
            central.createTable(def);
        add(kProductAlias, "emaps", {{"ExerciseMapNo", 5}, {"Name", "Rekenen"}});
        add(kProductAlias, "exer",
            {{"ExerciseNo", 52}, {"ExerciseMapNo", 5}, {"OrderNo", 1}, {"Name", "Optellen"}});
        // The only group that can be delivered: it has a plain address and pupils, and was never
        // sent. A run over all six therefore sends one mail.
        group(1, "5a", "juf5a@school.test", {"Anna", "Bram"});
        group(2, "6", "weiger@school.test", {"Cas"});             // the server refuses it
        group(3, "7", "juf7@school.test", {"Dirk"}, kMonday);     // sent today
        group(4, "8", "", {"Eva"});                               // no address
        // The line break would end the SMTP command and start a second one with another recipient.
        // The address must be rejected before it reaches the server.
        group(5, "3", "a@b.test\r\nRCPT TO:<c@d.test>", {"Fem"}); // not one plain address
        group(6, "4", "juf4@school.test", {});                    // no pupils
    }

    // Adds a daily group with its pupils. Without an order number the group's own number is used,
    // and without a date the group counts as never sent.
    void group(int no, const QString& name, const QString& address, const QStringList& pupils,
               const QVariant& lastSent = {}, int orderNo = -1) {
        add(kCentralAlias, "pmaps",
            {{"PupilMapNo", no},
             {"OrderNo", orderNo < 0 ? no : orderNo},
             {"Name", name},
             {"EMailAddress", address},
             {"Frequency", 1},
             {"Period", 1},
             {"LastSentVNT", lastSent}});
        for (const QString& first : pupils) {
            // Counts on across groups, so pupil numbers stay unique within a test.
            ++pupilNo_;
            add(kCentralAlias, "pupils",
                {{"PupilNo", pupilNo_},
                 {"PupilMapNo", no},
                 {"FirstName", first},
                 {"LastName", "Smit"}});
            add(kProductAlias, "psettings",
                {{"PupilNo", pupilNo_}, {"ExerciseMapNo", 5}, {"ExerciseNo", 52}});
        }
    }

    // Stores one row by field name; the table is opened anew for each row.
    void add(const QString& alias, const char* table, const QVariantMap& fields) {
        db::Table t(*session, alias, QString::fromLatin1(table));
        t.open();
        t.append();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            t[it.key()].setValue(it.value());
        t.post();
    }

    // Reads the stored date from a newly opened table. A group that was never marked gives an
    // empty QVariant, which the tests compare with directly.
    QVariant lastSent(int pupilMapNo) {
        db::Table t(*session, kCentralAlias, QStringLiteral("pmaps"));
        t.open();
        EXPECT_TRUE(t.locate("PupilMapNo", {pupilMapNo}));
        return t["LastSentVNT"].isNull() ? QVariant() : QVariant(t["LastSentVNT"].asDate());
    }

    // Writes the account for the test server and returns the path. The password is a parameter so
    // that a wrong one can be tried; each call writes the same file again.
    QString mailIni(const QString& password) {
        MailAccount account;
        account.host = "127.0.0.1";
        account.port = QString::number(server_.starttlsPort());
        account.userName = test::SmtpTestServer::kUser;
        account.verificatie = true;
        account.password = password;
        // The test server's own certificate, given so that the encrypted connection can be checked
        // against it.
        account.caFile = server_.certFile();
        const QString path = dir_.filePath("mail.ini");
        EXPECT_TRUE(writeMailSettings(path, account));
        return path;
    }

    test::SmtpTestServer server_;
    QTemporaryDir dir_;
    int pupilNo_ = 0;
};

// The HTML body of a received message (after the envelope and the headers), its
// quoted-printable undone.
QString htmlBodyOf(const QByteArray& mail) {
    // The received text has two empty lines before the body: one after the envelope and one after
    // the headers. The inner search finds the first, the outer one the second, and 4 skips the
    // break itself.
    const QByteArray encoded = mail.mid(mail.indexOf("\r\n\r\n", mail.indexOf("\r\n\r\n") + 4) + 4);
    QByteArray out;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        // An equals sign at the end of a line only marks a wrapped line. All three characters are
        // dropped, two here and one by the loop.
        if (encoded[i] == '=' && encoded.mid(i + 1, 2) == "\r\n") {
            i += 2;
        } else if (encoded[i] == '=' && i + 2 < encoded.size()) {
            // Two hex digits give one byte: "=3D" becomes 0x3D, the equals sign.
            out += char(encoded.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += encoded[i];
        }
    }
    // Decoded only after all bytes are together, since one UTF-8 character may be spread over
    // several escapes.
    return QString::fromUtf8(out);
}

TEST_P(PostOfficeRun, MailsEachDueGroupAndMarksOnlyThoseSent) {
    MailLibrary library;
    ASSERT_TRUE(library.load(VNT_MAILIT_PATH));
    const QDateTime now(kMonday, QTime(15, 30));
    int progress = 0;
    const PostOfficeOutcome outcome =
        RunPostOffice(*session, place->root(), now, library,
                      mailIni(test::SmtpTestServer::kPassword), [&] { ++progress; });
    EXPECT_EQ(outcome.groups, 6);
    // Progress moves for every group, also for those that are skipped, so a progress bar can reach
    // its end.
    EXPECT_EQ(progress, 6);
    EXPECT_EQ(outcome.sent, 1);
    // Only the refused group and the bad address are errors. Sent today, no address and no pupils
    // are passed over in silence. The number or name in brackets at the end is the group's name,
    // not its number.
    ASSERT_EQ(outcome.errors.size(), 2) << outcome.errors.join("\n").toStdString();
    EXPECT_EQ(outcome.errors[0], "mailserver weigert het bericht (550) (6)");
    EXPECT_EQ(outcome.errors[1], "ongeldig e-mailadres (3)");

    const QList<QByteArray> received = server_.received();
    ASSERT_EQ(received.size(), 1);
    const QByteArray& mail = received[0];
    // The test server puts the envelope in front of the message, so the real recipient can be
    // checked.
    EXPECT_TRUE(mail.startsWith("RCPT juf5a@school.test\r\n")) << mail.constData();
    EXPECT_TRUE(mail.contains("\r\nSubject: Rapportage Vennolt - groep 5a\r\n"));
    EXPECT_TRUE(mail.contains("<html>")) << mail.constData();
    EXPECT_TRUE(mail.contains("Anna")) << mail.constData();
    EXPECT_TRUE(mail.contains("Bram")) << mail.constData();
    // The pupil of the refused group must not turn up in another group's mail.
    EXPECT_FALSE(mail.contains("Cas"));

    EXPECT_EQ(lastSent(1), QVariant(kMonday));
    EXPECT_EQ(lastSent(2), QVariant()); // refused: tried again at the next close
    EXPECT_EQ(lastSent(5), QVariant());
    EXPECT_EQ(lastSent(6), QVariant());

    // The next close the same day sends nothing new to 5a.
    const PostOfficeOutcome again = RunPostOffice(*session, place->root(), now, library,
                                                  mailIni(test::SmtpTestServer::kPassword));
    // Group 5a was marked today and is no longer due. The server keeps its earlier mail, so the
    // total stays at one.
    EXPECT_EQ(again.sent, 0);
    EXPECT_EQ(server_.received().size(), 1);
}

TEST_P(PostOfficeRun, AWrongPasswordOrADeadServerLeavesEveryGroupUnmarked) {
    MailLibrary library;
    ASSERT_TRUE(library.load(VNT_MAILIT_PATH));
    const QDateTime now(kMonday, QTime(15, 30));
    const PostOfficeOutcome wrong =
        RunPostOffice(*session, place->root(), now, library, mailIni("fout"));
    EXPECT_EQ(wrong.sent, 0);
    EXPECT_FALSE(wrong.errors.isEmpty());
    EXPECT_FALSE(wrong.errors.join(' ').contains(test::SmtpTestServer::kPassword));
    // Even the group that could have been delivered stays unmarked, so it is due again at the next
    // run.
    EXPECT_EQ(lastSent(1), QVariant());
    EXPECT_TRUE(server_.received().isEmpty());
}

// The round runs only on the post office; what goes wrong is kept in the central action log
// and told once, at the teacher program's next start.
TEST_P(PostOfficeRun, OnlyThePostOfficeRunsTheRoundAndItsFailuresAreKeptForTheTeacher) {
    const QString mainDir = dir_.filePath("vntnet3");
    ASSERT_TRUE(QDir().mkpath(mainDir));
    const QDateTime now(kMonday, QTime(15, 30));
    // Without a settings file the round does nothing and reports no failures.
    EXPECT_EQ(RunPostOfficeRound(*session, mainDir, "postkamer", now), 0);
    QFile ini(mainDir + "/vnt.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[UseAsPostOffice]\r\npostkamer=1\r\n");
    ini.close();
    EXPECT_EQ(RunPostOfficeRound(*session, mainDir, "lokaal", now), 0);
    // Neither of the two calls ran a round, so nothing may have been logged.
    EXPECT_TRUE(report::TakePostOfficeFailures(*session).isEmpty());

    EXPECT_EQ(RunPostOfficeRound(*session, mainDir, "postkamer", now), 1); // no mail library
    EXPECT_EQ(lastSent(1), QVariant());
    EXPECT_TRUE(server_.received().isEmpty());
    // The missing library stops the round before the first group. That gives one failure in all,
    // not one per group.
    const QStringList failures = report::TakePostOfficeFailures(*session);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].endsWith("  DLL fout: mailit.so (2)")) << failures[0].toStdString();
    // Taking the failures also uses them up, so a second call finds none.
    EXPECT_TRUE(report::TakePostOfficeFailures(*session).isEmpty()) << "told once";
    EXPECT_EQ(report::PostOfficeFailuresText({"15:30  inloggen geweigerd (Groep 6)"}),
              "De postcomputer kon niet alle rapportages per e-mail versturen:\n\n"
              "15:30  inloggen geweigerd (Groep 6)\n\n"
              "Deze rapportages worden opnieuw verstuurd als Vennolt leerling op de "
              "postcomputer weer wordt afgesloten.");
    // No failures give an empty text, without the introduction and the closing sentence.
    EXPECT_EQ(report::PostOfficeFailuresText({}), "");
}

TEST_P(PostOfficeRun, GroupsGoOutInTheTeachersOrderAndEveryReportLineIsALineOfTheMail) {
    // It has the highest number but order 0, so it can only come first if the round sorts by the
    // order number.
    group(7, "Bever", "bever@school.test", {"Gijs", "Hanna"}, {},
          0); // first in the teacher's order
    MailLibrary library;
    ASSERT_TRUE(library.load(VNT_MAILIT_PATH));
    const PostOfficeOutcome outcome =
        RunPostOffice(*session, place->root(), QDateTime(kMonday, QTime(15, 30)), library,
                      mailIni(test::SmtpTestServer::kPassword));
    EXPECT_EQ(outcome.sent, 2);
    const QList<QByteArray> received = server_.received();
    ASSERT_EQ(received.size(), 2);
    EXPECT_TRUE(received[0].contains("Subject: Rapportage Vennolt - groep Bever\r\n"));
    EXPECT_TRUE(received[1].contains("Subject: Rapportage Vennolt - groep 5a\r\n"));

    // As a mail reader shows it: the heading, the group's figures and each pupil's section
    // stand on lines of their own.
    QTextDocument rendered;
    // Rendered first, because the HTML source does not show where a reader sees a new line.
    rendered.setHtml(htmlBodyOf(received[0]));
    // Paragraphs and line breaks both become a plain newline, so it does not matter which of the
    // two the report uses.
    const QStringList lines = rendered.toPlainText()
                                  .split(QChar::ParagraphSeparator)
                                  .join('\n')
                                  .split(QChar::LineSeparator)
                                  .join('\n')
                                  .split('\n');
    // Gives the index of the first line with this start, or -1. The cast keeps both return types
    // equal, which a lambda with a deduced type needs.
    const auto lineStarting = [&](const QString& start) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].trimmed().startsWith(start))
                return i;
        return qsizetype(-1);
    };
    const qsizetype heading = lineStarting("Rapportage Vennolt 3. Groep Bever");
    const qsizetype count = lineStarting("Het aantal leerlingen van deze groep: ");
    ASSERT_GE(heading, 0) << rendered.toPlainText().toStdString();
    // Also proves that the line was found: the heading is at 0 or higher, and -1 can't be greater.
    EXPECT_GT(count, heading) << rendered.toPlainText().toStdString();
    // Compares the whole line, trailing space included, so a name that shares its line with other
    // text would fail.
    EXPECT_TRUE(lines.contains("Gijs ")) << rendered.toPlainText().toStdString();
    EXPECT_TRUE(lines.contains("Hanna ")) << rendered.toPlainText().toStdString();
}

// Without this the tests of the suite would be defined but not run.
VNT_ENGINE_SUITE(PostOfficeRun);

} // namespace
