// exc45_bench [runs]: makes a school of 1,000 pupils and 750,000 results rows (make_school
// does the same) in a temporary folder, then runs the drill to a hundred (the body of MakeForm,
// offscreen) a number of times for one pupil in practice and prints, per measure, the median, the
// fastest and the slowest run in milliseconds:
//   ready  - from the start of the call to the first sum ready for input (window shown,
//            start balloon clicked);
//   write  - the end of the session: results row, settings record and status list.
// Then it gives the planned exercise a sum list of 1,000, 10,000 and 30,000 distinct sums and
// times the opening of the drill on it: a first test of the whole list (no status list yet),
// and a practice over a status list that holds every sum of the list.
#include "bench/school/LargeSchool.h"
#include "bench/school/Timings.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/DrillSession.h"
#include "plugins/automation/core/StatusList.h"
#include "plugins/automation/ui/AutomationPlugin.h"
#include "setup/lib/Installation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

using namespace vnt;
using namespace vnt::automation;

namespace {

struct Times {
    QList<double> ready;
    QList<double> write;
};

void runOnce(int pupilNo, Times& times) {
    QElapsedTimer clock;
    clock.start();
    RunAutomationPlugin(45, pupilNo, -1, [&](TExercise45Form&, DrillSession& session) {
        // The first event after the window is up: the pupil clicks the start balloon.
        QTimer::singleShot(0, [&] {
            session.balloonClicked();
            times.ready << clock.nsecsElapsed() / 1e6;
            QElapsedTimer write;
            write.start();
            session.stopClicked(); // nothing done yet: the session ends and is written
            times.write << write.nsecsElapsed() / 1e6;
        });
    });
}

// The distinct sums of a list of the given length.
QStringList distinctSums(int sums) {
    QStringList lines;
    lines.reserve(sums);
    for (int i = 0; i < sums; ++i)
        lines << QStringLiteral("%1 + %2 = [%3]").arg(i / 100).arg(i % 100).arg(i / 100 + i % 100);
    return lines;
}

// Gives the exercise's sum list these lines.
void setListLines(const QString& programFolder, int exerciseNo, const QStringList& lines) {
    db::Session session(QStringLiteral("listlength"));
    ApplyDbLocation(session, ReadDbLocation(programFolder, DbLocationVariant::Plugin("CDZAXO")));
    auto exercise = db::openTable(session, kProductAlias, tables::exer,
                                  db::OpenOptions()
                                      .forReading()
                                      .byIndex(indexes::exer::ind_ExerciseNo)
                                      .inRange({exerciseNo}, {exerciseNo}));
    exercise->first();
    const int listNo = exercise->fieldByName(fields::exer::WordListNo).asInteger();
    auto list = db::openTable(
        session, kProductAlias, tables::lists,
        db::OpenOptions().byIndex(indexes::lists::ind_WordListNo).inRange({listNo}, {listNo}));
    list->first();
    list->edit();
    list->fieldByName(fields::lists::Lines).setMemo(lines.join(QStringLiteral("\r\n")));
    list->post();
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
    QElapsedTimer filling;
    filling.start();
    const bench::LargeSchool school = bench::MakeLargeSchool(options);
    out << "installation with " << options.pupils << " pupils and "
        << options.pupils * options.resultsPerPupil << " results rows made in " << filling.elapsed()
        << " ms\n";
    out.flush();
    SetMainDir(school.programFolder);
    const int pupilNo = school.pupilNos.at(school.pupilNos.size() / 2);

    Times times;
    for (int i = 0; i < runs; ++i)
        runOnce(pupilNo, times);
    out << "first sum ready: " << bench::TimingSummary(times.ready) << "\n";
    out << "results, settings and status list written: " << bench::TimingSummary(times.write)
        << "\n";

    const QString statusFile =
        statusListFileName(school.programFolder, *findAutomationModule(45), pupilNo);
    for (const int sums : {1000, 10000, 30000}) {
        const QStringList lines = distinctSums(sums);
        setListLines(school.programFolder, school.exerciseNo, lines);
        // Every sum seen, none mastered yet.
        TStatusList seen;
        for (const QString& sum : lines) {
            seen.AddRecord();
            seen.SetValueByName(QStringLiteral("SumStr"), sum);
        }
        Times test, practice;
        for (int i = 0; i < std::max(1, runs / 5); ++i) {
            QFile::remove(statusFile); // a first meeting: a test of the whole list
            runOnce(pupilNo, test);
            seen.Save(statusFile); // below the norm: a practice of every sum
            runOnce(pupilNo, practice);
        }
        out << sums << " sums, test of the whole list ready: " << bench::TimingSummary(test.ready)
            << "\n";
        out << sums << " sums, practice of all ready: " << bench::TimingSummary(practice.ready)
            << "\n";
        out.flush();
    }
    return 0;
}
