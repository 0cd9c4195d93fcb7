// The pupil settings form on the large school of the benchmarks (1,000 pupils in one
// group, each with a settings record, and their results rows): the time from creating the
// form to its first paint, and each step from one pupil to the next with the status text,
// the enabling and the paint. Run by hand:
//
//   pupilsettings_bench [--rows-per-pupil=N] [--runs=N]
#include "bench/school/BenchArguments.h"
#include "bench/school/Timings.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "teacher/forms/BrPupilsForm.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace vnt;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir registry;
    qputenv("XDG_CONFIG_HOME", registry.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int rowsPerPupil = bench::RowsPerPupilArgument();
    const int runs = bench::RunsArgument(15);
    QTemporaryDir dir;
    bench::LargeSchoolOptions options;
    options.root = dir.path();
    options.pupils = 1000;
    options.pupilsPerGroup = 1000;
    options.resultsPerPupil = rowsPerPupil;
    const bench::LargeSchool school = bench::MakeLargeSchoolSaying(options);
    SetMainDir(school.programFolder);
    InitMisc();
    db::Session session(QStringLiteral("Bench"));
    teacher::TeacherSession teacherSession(session);
    teacherSession.open({});

    QList<double> opens, steps;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        teacher::TBrPupilsForm form(session, nullptr);
        form.show();
        form.repaint();
        QApplication::processEvents();
        if (run > 0) // the first run loads fonts and styles, as every program start does
            opens << clock.nsecsElapsed() / 1e6;
        if (run == runs) {
            db::Table& pupils = form.model().Pupils();
            pupils.first();
            for (int i = 1; i < pupils.recordCount(); ++i) {
                clock.restart();
                pupils.next();
                form.repaint();
                QApplication::processEvents();
                steps << clock.nsecsElapsed() / 1e6;
            }
        }
        form.hide();
    }
    std::printf("form shown: %.1f ms median of %d; next pupil: %.2f ms median, %.2f ms at most "
                "over %lld steps\n",
                bench::Median(opens), int(opens.size()), bench::Median(steps),
                *std::max_element(steps.begin(), steps.end()), qsizetype(steps.size()));
    teacherSession.closeSentinel();
    return 0;
}
