// The written report of a group of 30 and the automation overview of a group, on the large
// school of the benchmarks (1,000 pupils, 750 results rows each). Run by hand:
//
//   teacher_report_bench [--rows-per-pupil=N] [--runs=N]
//
// The report: the group's data read from both databases and the report written into the
// builder. The overview: the group's pupils read and, for every pupil, the settings and
// the six status files, as a teacher stepping through the group sees them.
#include "bench/school/BenchArguments.h"
#include "bench/school/Timings.h"
#include "common/report/presentation/ReportData.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/db/Session.h"
#include "teacher/presentation/AutomationOverview.h"
#include "teacher/presentation/TeacherSession.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace vnt;
using namespace vnt::teacher;
using namespace vnt::report;

int main(int argc, char** argv) {
    // The school is laid out as the setup program does, which draws its seed pictures with
    // text: a GUI application's fonts, off-screen without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rowsPerPupil = bench::RowsPerPupilArgument();
    const int runs = bench::RunsArgument(9);
    QTemporaryDir dir;
    bench::LargeSchoolOptions options;
    options.root = dir.path();
    options.pupilsPerGroup = 30;
    options.resultsPerPupil = rowsPerPupil;
    const bench::LargeSchool school = bench::MakeLargeSchoolSaying(options);
    SetMainDir(school.programFolder);
    InitMisc();
    db::Session& session = db::defaultSession();
    TeacherSession teacherSession(session);
    teacherSession.open({});
    const QList<GroupItem> groups = ReadGroups(session);
    if (groups.isEmpty())
        return 1;
    const GroupItem group = groups.first();
    int sections = 0;
    const double report = bench::MedianOf(runs, [&] {
        TMakeRTF out;
        const ReportSnapshot snapshot =
            ReadReportSnapshot(session, MainDir(), group, QDate::currentDate());
        WriteTextReport(snapshot, out);
        sections = int(snapshot.pupils.size());
    });
    int pupils = 0;
    const double overview = bench::MedianOf(runs, [&] {
        const QList<PupilItem> list = ReadGroupPupils(session, group.pupilMapNo);
        pupils = int(list.size());
        for (const PupilItem& p : list) {
            QList<PupilModuleSettings> settings;
            const bool has = ReadOverviewSettings(session, p.pupilNo, settings);
            PupilStandings(MainDir(), p.pupilNo, has, settings);
        }
    });
    std::printf("report of a group of %d pupils: %.1f ms median\n", sections, report);
    std::printf("overview of a group of %d pupils, every pupil shown: %.1f ms median\n", pupils,
                overview);
    teacherSession.closeSentinel();
    session.closeAll();
    return 0;
}
