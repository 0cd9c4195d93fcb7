// The teacher program from its start to the dashboard shown, on the large school of the
// benchmarks (1,000 pupils, each with a settings record, and 750,000 results rows),
// beside the same school with an empty results table (the floor). Run by hand:
//
//   teacher_start_bench [--rows-per-pupil=N] [--runs=N]
//
// Each run binds a fresh session by the location rule, reads the settings, opens gp,
// builds the dashboard and shows it until it is painted, as vntadmin does.
#include "bench/school/BenchArguments.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "teacher/forms/MainFormVNTNET.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace vnt;

namespace {

constexpr int kPupils = 1000;

QString makeInstallation(const QTemporaryDir& dir, int rowsPerPupil) {
    bench::LargeSchoolOptions options;
    options.root = dir.path();
    options.pupils = kPupils;
    options.resultsPerPupil = rowsPerPupil;
    return bench::MakeLargeSchool(options).programFolder;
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
    const int rowsPerPupil = bench::RowsPerPupilArgument();
    const int runs = bench::RunsArgument(15);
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
