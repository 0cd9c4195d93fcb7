// The teacher's results forms on the large school of the benchmarks (1,000 pupils in
// groups of 30, each with 750 turns: 750,000 results rows). Run by hand:
//
//   teacher_results_bench [--runs=N]
//
// Each figure is the median of the runs, from creating the form to its first paint, with
// the rows of the results table read for it.
#include "bench/school/LargeSchool.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "teacher/forms/BrLogForm.h"
#include "teacher/forms/BrPersonalSumsForm.h"
#include "teacher/forms/HistogramForm.h"
#include "teacher/forms/LineDiagramForm.h"
#include "teacher/forms/ResultsForm.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace vnt;
using namespace vnt::teacher;

namespace {

struct Figure {
    double ms = 0;
    qint64 resultsRows = 0;
};

// Times making, showing and painting the form that open returns. The runs must be at least 1,
// because the median is picked by index from the list of times. The counter is reset before each
// run, so the rows returned are those of the last run alone and not a sum.
Figure measure(int runs, const std::function<std::unique_ptr<QWidget>()>& open) {
    QList<double> times;
    qint64 rows = 0;
    for (int run = 0; run < runs; ++run) {
        db::Database& product = db::defaultSession().database(kProductAlias);
        product.resetRowsRead();
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QWidget> form = open();
        form->show();
        form->repaint();
        QApplication::processEvents();
        times << clock.nsecsElapsed() / 1e6;
        rows = product.rowsRead(QStringLiteral("results"));
        // The form is destroyed after the clock and the row counter have been read, so its
        // teardown is in neither figure.
        form.reset();
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], rows};
}

void report(const char* what, const Figure& figure) {
    std::printf("%-44s %7.1f ms median, %lld results rows read\n", what, figure.ms,
                static_cast<long long>(figure.resultsRows));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings folder is redirected before the application exists, so that settings kept by Qt
    // below XDG_CONFIG_HOME go to a temporary folder and not to the user's own. The folder
    // outlives the application, being declared first.
    QTemporaryDir registry;
    qputenv("XDG_CONFIG_HOME", registry.path().toLocal8Bit());
    QApplication app(argc, argv);
    int runs = 15;
    // Text that is no number converts to 0 and is raised to 1, so "--runs=x" gives one run and
    // measure never gets an empty list.
    for (const QString& arg : QApplication::arguments().mid(1))
        if (arg.startsWith(QLatin1String("--runs=")))
            runs = qMax(1, arg.section(QLatin1Char('='), 1).toInt());

    QTemporaryDir dir;
    bench::LargeSchoolOptions options;
    options.root = dir.path();
    options.pupilsPerGroup = 30;
    std::printf("filling %d pupils x %d results rows...\n", options.pupils,
                options.resultsPerPupil);
    // Filling takes a while, and without the flush the line above could stay in the buffer until
    // it is over.
    std::fflush(stdout);
    const bench::LargeSchool school = bench::MakeLargeSchool(options);
    SetMainDir(school.programFolder);
    InitMisc();
    db::Session& session = db::defaultSession();
    TeacherSession teacherSession(session);
    teacherSession.open({});

    const int pupil = school.pupilNos[school.pupilNos.size() / 2];
    // Set before the first form is made: several forms below get only the session, with no group
    // passed to them.
    CFG.LastPupilMap = school.groupNos.value(school.groupNos.size() / 2);
    // The figure of these two runs is dropped; they only take the one-time costs out of the first
    // real measurement.
    measure(2, [&] { return std::make_unique<ThHistogramForm>(session); }); // fonts, styles

    report("results browser (one pupil, 750 turns)", measure(runs, [&] {
               return std::make_unique<TResultsForm>(session, pupil, QStringLiteral("Leerling"));
           }));
    report("histogram (a group of 30)",
           measure(runs, [&] { return std::make_unique<ThHistogramForm>(session); }));
    // The levels are read inside the measured function, so that reading counts in both the time
    // and the rows.
    report("line diagram (one pupil, levels read)", measure(runs, [&] {
               const PupilLevels levels = ReadPupilLevels(session, pupil);
               return std::make_unique<TLineDiagramForm>(session, pupil, QStringLiteral("Leerling"),
                                                         levels.levels);
           }));
    report("personal sums view",
           measure(runs, [&] { return std::make_unique<TBrPersonalSumsForm>(session); }));
    report("action log view", measure(runs, [&] { return std::make_unique<TBrLogForm>(session); }));
    teacherSession.closeSentinel();
    return 0;
}
