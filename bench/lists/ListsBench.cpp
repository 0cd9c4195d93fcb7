// lists_bench [runs]: builds a school of 1,000 pupils with 750,000 results rows (the school
// maker of bench/school) in a temporary folder, adds a fill-in and a column exercise, then
// runs each plug-in's body (MakeForm without the library, offscreen) a number of times for
// one pupil and prints, per measure, the median, the fastest and the slowest run:
//   ready - from the start of the call to the first item ready for input (window shown,
//           the balloon clicked);
//   end   - Stop at once: the results row and the settings record written.
#include "bench/school/LargeSchool.h"
#include "bench/school/Timings.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/lists/column/ui/ColumnPlugin.h"
#include "plugins/lists/core/ListSession.h"
#include "plugins/lists/fillin/ui/FillInPlugin.h"
#include "plugins/lists/ui/ListForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

using namespace vnt;

namespace {

constexpr int kFillInExercise = 99401;
constexpr int kColumnExercise = 99403;
constexpr int kList = 99501;

void addExercises(const bench::LargeSchool& school) {
    db::Session session("bench-lists");
    ApplyDbLocation(session, ReadDbLocation(school.programFolder, DbLocationVariant::Vntadmin()));
    QStringList lines;
    for (int a = 1; a <= 40; ++a)
        lines << QString("%1 + [%2] = %3").arg(a).arg(a % 9 + 1).arg(a + a % 9 + 1);
    db::Table lists(session, kProductAlias, "lists");
    lists.open();
    lists.append();
    lists["WordListNo"].setInteger(kList);
    lists["Lines"].setMemo(lines.join("\r\n"));
    lists.post();
    db::Table exer(session, kProductAlias, "exer");
    exer.open();
    for (const auto& [number, screen] : {std::pair{kFillInExercise, 4}, {kColumnExercise, 3}}) {
        exer.append();
        exer["ExerciseNo"].setInteger(number);
        exer["ExerciseMapNo"].setInteger(school.routeMapNo);
        exer["OrderNo"].setInteger(number);
        exer["Page"].setInteger(2);
        exer["Name"].setString("Lijst");
        exer["ExercisePageNo"].setInteger(screen);
        exer["WordListNo"].setInteger(kList);
        exer["WillekeurigeVolgorde"].setBoolean(true);
        exer.post();
    }
    session.closeAll();
}

struct Times {
    QList<double> ready;
    QList<double> end;
};

void runOnce(bool fillIn, int pupilNo, Times& times) {
    QElapsedTimer clock;
    clock.start();
    const lists::ListFormShown shown = [&](lists::ListForm&, lists::ListSession& run) {
        // The first event after the window is up: the pupil clicks the start balloon.
        QTimer::singleShot(0, [&] {
            run.balloonClicked();
            times.ready << clock.nsecsElapsed() / 1e6;
            QElapsedTimer end;
            end.start();
            run.stopClicked(); // nothing done yet: the run ends and is written
            times.end << end.nsecsElapsed() / 1e6;
        });
    };
    if (fillIn)
        lists::RunFillInPlugin(pupilNo, kFillInExercise, shown);
    else
        lists::RunColumnPlugin(pupilNo, kColumnExercise, shown);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTextStream out(stdout);

    QTemporaryDir dir;
    bench::LargeSchoolOptions options;
    options.root = dir.path();
    QElapsedTimer making;
    making.start();
    const bench::LargeSchool school = bench::MakeLargeSchool(options);
    addExercises(school);
    out << "school with " << options.pupils << " pupils and "
        << options.pupils * options.resultsPerPupil << " results rows made in " << making.elapsed()
        << " ms\n";
    out.flush();
    SetMainDir(school.programFolder);

    const int pupilNo = school.pupilNos.at(school.pupilNos.size() / 2);
    for (const bool fillIn : {true, false}) {
        Times times;
        for (int i = 0; i < runs; ++i)
            runOnce(fillIn, pupilNo, times);
        const QString name = fillIn ? "exc_4" : "exc_3";
        out << name << " first item ready: " << bench::TimingSummary(times.ready) << "\n";
        out << name
            << " results row and settings record written: " << bench::TimingSummary(times.end)
            << "\n";
        out.flush();
    }
    return 0;
}
