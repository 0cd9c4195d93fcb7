// The post office's run over every group of the large school (1,000 pupils, 750 results
// rows each), every group due, each report mailed through the real mail library to the
// throw-away SMTP server of the mail tests on 127.0.0.1. Run by hand:
//
//   postoffice_bench [--rows-per-pupil=N]
#include "bench/school/BenchArguments.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/mail/MailSettings.h"
#include "platform/os/MailLibrary.h"
#include "pupil/presentation/ReportMail.h"
#include "teacher/presentation/TeacherSession.h"
#include "tests/platform/mail/SmtpTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace vnt;

// The set-up comes in dependent steps: the school must exist before its folder becomes the main
// folder, and the group records and mail settings must be written before the post office reads
// them. Only the run itself is timed.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rowsPerPupil = bench::RowsPerPupilArgument();
    // Starting the mail server before the school is filled means that a failed start ends the
    // program without the long wait.
    test::SmtpTestServer server;
    if (!server.running()) {
        std::fprintf(stderr, "the SMTP server did not start\n");
        return 1;
    }
    QTemporaryDir dir;
    bench::LargeSchoolOptions options;
    options.root = dir.path();
    options.resultsPerPupil = rowsPerPupil;
    const bench::LargeSchool school = bench::MakeLargeSchoolSaying(options);
    SetMainDir(school.programFolder);
    InitMisc();
    db::Session& session = db::defaultSession();
    teacher::TeacherSession teacherSession(session);
    teacherSession.open({});
    {
        namespace f = fields::pmaps;
        auto maps = db::openTable(session, kCentralAlias, tables::pmaps, db::OpenOptions());
        // Each record is edited and posted before the loop moves on. Clearing the last sending
        // date takes away what could hold a group back, so all groups take part in one run.
        for (maps->first(); !maps->eof(); maps->next()) {
            maps->edit();
            (*maps)[f::EMailAddress].setString(QStringLiteral("groep@school.test"));
            (*maps)[f::Frequency].setInteger(1);
            (*maps)[f::Period].setInteger(1);
            (*maps)[f::LastSentVNT].clear();
            maps->post();
        }
    }
    MailAccount account;
    account.host = QStringLiteral("127.0.0.1");
    // The port comes from the running server and goes into the account as text. The server's own
    // certificate file is given as the CA file for the encrypted connection.
    account.port = QString::number(server.starttlsPort());
    account.userName = test::SmtpTestServer::kUser;
    account.verificatie = true;
    account.password = test::SmtpTestServer::kPassword;
    account.caFile = server.certFile();
    const QString mailIni = dir.filePath(QStringLiteral("mail.ini"));
    writeMailSettings(mailIni, account);
    // The library is loaded before the clock starts, so that loading isn't counted as mailing
    // time.
    MailLibrary library;
    if (!library.load(QStringLiteral(VNT_MAILIT_PATH)))
        return 1;
    QElapsedTimer clock;
    clock.start();
    const pupil::PostOfficeOutcome outcome =
        pupil::RunPostOffice(session, MainDir(), QDateTime::currentDateTime(), library, mailIni);
    const double ms = clock.nsecsElapsed() / 1e6;
    // With no groups the average prints as 0 instead of dividing by zero; 34 groups in 6,800 ms
    // would print 200 ms a group.
    std::printf("post-office run: %d groups, %d reports sent, %d errors, %.0f ms (%.0f ms a "
                "group)\n",
                outcome.groups, outcome.sent, int(outcome.errors.size()), ms,
                outcome.groups ? ms / outcome.groups : 0.0);
    // The figures are printed even when reports failed, so the exit status tells a calling script
    // whether the run can be compared with others.
    return outcome.errors.isEmpty() ? 0 : 1;
}
