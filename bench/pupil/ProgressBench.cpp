// "Hoe ver ben je al?" for a pupil of the large school of the benchmarks (1,000 pupils, 750
// results rows each): from the click to the window on the screen with its sentences and
// chart, nine times. Run by hand:
//
//   progress_bench [--rows-per-pupil=N] [--runs=N]
//
// Prints the median time and the rows each table gave for one opening.
#include "bench/school/BenchArguments.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "pupil/forms/PupilProgressForm.h"
#include "pupil/presentation/PupilStartup.h"
#include "pupil/presentation/StartScreenModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace vnt;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rowsPerPupil = bench::RowsPerPupilArgument();
    const int runs = bench::RunsArgument(9);
    QTemporaryDir dir;
    bench::LargeSchoolOptions options;
    options.root = dir.path();
    options.resultsPerPupil = rowsPerPupil;
    const bench::LargeSchool school = bench::MakeLargeSchoolSaying(options);
    SetMainDir(school.programFolder);
    InitMisc();
    db::Session& session = db::defaultSession();
    pupil::StartScreenModel model(session);
    if (!pupil::OpenStartScreenData(model))
        return 1;
    const int pupilNo = school.pupilNos.value(school.pupilNos.size() / 2);

    QList<double> times;
    int turns = 0;
    for (int run = 0; run < runs; ++run) {
        session.database(kProductAlias).resetRowsRead();
        session.database(kCentralAlias).resetRowsRead();
        QElapsedTimer clock;
        clock.start();
        pupil::TPupilProgressForm form(session);
        form.setPupilNo(pupilNo);
        form.show();
        QApplication::processEvents();
        times << clock.nsecsElapsed() / 1e6;
        turns = form.snapshot().turnCount;
        form.hide();
    }
    std::sort(times.begin(), times.end());
    std::printf("the progress view of pupil %d with %d turns: %.1f ms median of %d\n", pupilNo,
                turns, times[times.size() / 2], runs);
    std::printf("rows read for one opening:");
    for (const char* table : {"psettings", "emaps", "exer", "results"})
        std::printf(" %s %lld", table,
                    static_cast<long long>(
                        session.database(kProductAlias).rowsRead(QString::fromLatin1(table))));
    std::printf(" pupils %lld\n",
                static_cast<long long>(session.database(kCentralAlias).rowsRead("pupils")));
    model.close();
    session.closeAll();
    return 0;
}
