// The teacher program from its start to the dashboard shown, on an installation with
// 1,000 pupils (each with a settings record) and 750,000 results rows, beside the same
// on an installation whose results table is empty (the floor). Run by hand:
//
//   teacher_start_bench [--rows-per-pupil=N] [--runs=N]
//
// Each run binds a fresh session by the location rule, reads the settings, opens gp,
// builds the dashboard and shows it until it is painted, as vntadmin does.
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "setup/lib/Installation.h"
#include "teacher/forms/MainFormVNTNET.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace vnt;

namespace {

constexpr int kPupils = 1000;

QString makeInstallation(const QTemporaryDir& dir, int rowsPerPupil) {
    setup::InstallOptions options;
    options.root = dir.path();
    {
        db::Session session(QStringLiteral("setup"));
        setup::CreateInstallation(options, session);
    }
    const QString mainDir = setup::ProgramFolder(options);
    db::Session session(QStringLiteral("fill"));
    ApplyDbLocation(session, ReadDbLocation(mainDir, DbLocationVariant::Vntadmin()));
    QSqlDatabase& central = session.database(kCentralAlias).connection();
    central.transaction();
    QSqlQuery pupils(central);
    pupils.prepare(QStringLiteral("INSERT INTO pupils (\"PupilNo\", \"PupilMapNo\", "
                                  "\"FirstName\", \"LastName\") VALUES (?, ?, ?, ?)"));
    for (int p = 1; p <= kPupils; ++p) {
        pupils.addBindValue(p);
        pupils.addBindValue(1 + (p - 1) / 28);
        pupils.addBindValue(QStringLiteral("Kind%1").arg(p));
        pupils.addBindValue(QStringLiteral("Achternaam"));
        pupils.exec();
    }
    central.commit();

    QSqlDatabase& product = session.database(kProductAlias).connection();
    product.transaction();
    QSqlQuery settings(product);
    settings.prepare(QStringLiteral("INSERT INTO psettings (\"PupilNo\") VALUES (?)"));
    for (int p = 1; p <= kPupils; ++p) {
        settings.addBindValue(p);
        settings.exec();
    }
    QSqlQuery results(product);
    results.prepare(QStringLiteral(
        "INSERT INTO results (\"ResultNo\", \"PupilNo\", \"ExerciseMapNo\", \"ExerciseNo\", "
        "\"ExercisePageNo\", \"ExerciseName\", \"Date\", \"WorkedTime\", \"ItemCount\", "
        "\"CorrectCount\", \"PercCorrect\", \"ResultsOK\", \"Status\", \"Report\") "
        "VALUES (?, ?, 7, ?, 4, ?, '2024-03-01', '00:04:10.000', 20, 17, 85, 1, 'Oefenen', ?)"));
    int no = 0;
    for (int turn = 0; turn < rowsPerPupil; ++turn)
        for (int p = 1; p <= kPupils; ++p) {
            results.addBindValue(++no);
            results.addBindValue(p);
            results.addBindValue(100 + turn % 40);
            results.addBindValue(QStringLiteral("%1. Optellen tot 10").arg(turn % 12));
            results.addBindValue(
                QStringLiteral("{h}Oefenen\r\n3+4=7\r\n5+2=7\r\n{w}6+2=9\r\n{b}8+1=9\r\n"));
            results.exec();
        }
    product.commit();
    return mainDir;
}

// Milliseconds from the start to the dashboard painted, median of the runs.
double measure(const QString& mainDir, int runs) {
    SetMainDir(mainDir);
    InitMisc();
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        db::Session session(QStringLiteral("Run%1").arg(run));
        {
            teacher::TeacherSession teacherSession(session);
            teacherSession.open({});
            teacher::TMainFormVNTNET dashboard(teacherSession);
            dashboard.show();
            dashboard.repaint();
            QApplication::processEvents();
            times << clock.nsecsElapsed() / 1e6;
            teacherSession.closeSentinel();
        }
        session.closeAll();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir registry;
    qputenv("XDG_CONFIG_HOME", registry.path().toLocal8Bit());
    QApplication app(argc, argv);
    int rowsPerPupil = 750;
    int runs = 15;
    for (const QString& arg : QApplication::arguments().mid(1)) {
        if (arg.startsWith(QLatin1String("--rows-per-pupil=")))
            rowsPerPupil = arg.section(QLatin1Char('='), 1).toInt();
        else if (arg.startsWith(QLatin1String("--runs=")))
            runs = qMax(1, arg.section(QLatin1Char('='), 1).toInt());
    }
    QTemporaryDir large, empty;
    std::printf("filling %d pupils x %d results rows...\n", kPupils, rowsPerPupil);
    std::fflush(stdout);
    const QString largeDir = makeInstallation(large, rowsPerPupil);
    const QString emptyDir = makeInstallation(empty, 0);
    measure(emptyDir, 2); // fonts and styles loaded once, as in every program start
    const double floor = measure(emptyDir, runs);
    const double full = measure(largeDir, runs);
    std::printf("dashboard shown: %.1f ms median with %d results rows; floor (no results) "
                "%.1f ms; ratio %.2f\n",
                full, kPupils * rowsPerPupil, floor, full / floor);
    return 0;
}
