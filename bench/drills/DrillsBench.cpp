// drills_bench [runs]: makes a school of 1,000 pupils with 750,000 results rows (the
// school maker of bench/school) in a temporary folder, then runs each of the six automation
// modules (the body of MakeForm, offscreen) a number of times for one pupil in practice,
// and prints per module the median, fastest and slowest time from the start of the call to
// the first sum ready for input (window shown, start balloon clicked). The goal is under
// 100 ms.
#include "bench/school/LargeSchool.h"
#include "bench/school/Timings.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/DrillSession.h"
#include "plugins/automation/core/StatusList.h"
#include "plugins/automation/ui/AutomationPlugin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

using namespace vnt;
using namespace vnt::automation;

namespace {

// An exercise of the module on a list of its sums, as the setup program seeds them.
int exerciseOf(db::Session& session, int page) {
    db::Table exercises(session, kProductAlias, QStringLiteral("exer"));
    exercises.open();
    for (exercises.first(); !exercises.eof(); exercises.next())
        if (exercises[QStringLiteral("ExercisePageNo")].asInteger() == page &&
            exercises[QStringLiteral("WordListNo")].asInteger() != 0)
            return exercises[QStringLiteral("ExerciseNo")].asInteger();
    qFatal("no exercise for screen %d", page);
}

// Practice ahead: every sum of the module seen, half of them mastered.
void practiceAhead(const QString& programFolder, const AutomationModule& module, int pupil) {
    TStatusList list(2);
    const QStringList sums = defaultSumSet(module.page);
    for (int i = 0; i < sums.size(); ++i) {
        list.AddRecord();
        list.SetValueByName(QStringLiteral("SumStr"), sums.at(i));
        list.SetValueByName(QStringLiteral("CCorrectInTime"), i % 2 ? 2 : 0);
    }
    list.Save(statusListFileName(programFolder, module, pupil));
}

double firstSumReady(int page, int pupil, int exerciseNo) {
    double ready = -1;
    QElapsedTimer clock;
    clock.start();
    RunAutomationPlugin(page, pupil, exerciseNo, [&](TExercise45Form&, DrillSession& session) {
        // The first event after the window is up: the pupil clicks the start balloon.
        QTimer::singleShot(0, [&] {
            session.balloonClicked();
            ready = clock.nsecsElapsed() / 1e6;
            session.stopClicked(); // nothing done yet: the session ends and is written
        });
    });
    return ready;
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
    out << "school with " << options.pupils << " pupils and "
        << options.pupils * options.resultsPerPupil << " results rows made in " << making.elapsed()
        << " ms\n";
    out.flush();
    SetMainDir(school.programFolder);
    const int pupil = school.pupilNos.at(school.pupilNos.size() / 2);

    QList<QPair<const AutomationModule*, int>> drills;
    {
        db::Session session(QStringLiteral("bench"));
        ApplyDbLocation(session,
                        ReadDbLocation(school.programFolder, DbLocationVariant::Vntpupil()));
        for (const AutomationModule* module : automationModules())
            drills.append({module, exerciseOf(session, module->page)});
    }
    for (const auto& [module, exerciseNo] : drills) {
        practiceAhead(school.programFolder, *module, pupil);
        QList<double> ready;
        for (int i = 0; i < runs; ++i)
            ready << firstSumReady(module->page, pupil, exerciseNo);
        out << "exc_" << module->page << " (" << module->title
            << "), first sum ready: " << bench::TimingSummary(ready) << "\n";
        out.flush();
    }
    return 0;
}
