// turn_end_bench: the end of a drill's turn on a large school (the results row, the settings
// record and the status list kept together), beside the same on the school without results
// (its floor) and beside the bare statements it needs (insert the row, update the record).
// Make the two installations with make_school first (the second with --results 0), local or
// on a PostgreSQL server (--server; PGPASSWORD or ~/.pgpass gives the password), then:
//
//   turn_end_bench FULL_ROOT FLOOR_ROOT [runs]
//
// Each figure is the median of the runs, with the results and settings rows read by one
// turn end. Every turn end is timed in a plug-in call of its own (new connection, statements
// prepared at their first use), its loading not timed; the bare statements run on the last
// call's connection. Every run appends a row to the pupil's results. The goal is under 20 ms.
#include "bench/drills/DrillTurn.h"
#include "bench/school/Timings.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/lists/PList.h"
#include "platform/db/Session.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/DrillDatabase.h"
#include "plugins/automation/core/StatusList.h"
#include "plugins/frame/PluginCall.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <functional>

using namespace vnt;
using namespace vnt::automation;

namespace {

struct Figure {
    double ms = 0;
    qint64 results = 0;  // results rows read by one run
    qint64 settings = 0; // settings rows read by one run
};

// Each run is timed apart from its preparation, which is not timed.
Figure measure(int runs, const std::function<db::Database&()>& prepare,
               const std::function<void()>& work) {
    QList<double> times;
    Figure figure;
    for (int run = 0; run < runs; ++run) {
        db::Database& product = prepare();
        product.resetRowsRead();
        QElapsedTimer clock;
        clock.start();
        work();
        times << clock.nsecsElapsed() / 1e6;
        figure.results = product.rowsRead(tables::results);
        figure.settings = product.rowsRead(tables::psettings);
    }
    figure.ms = bench::Median(times);
    return figure;
}

// The two statements a turn end needs at least, in bare Qt SQL, each committed by itself
// as the turn end's are.
void bareTurnEnd(QSqlDatabase& connection, int pupilNo, int exerciseNo, int turn) {
    QSqlQuery insert(connection);
    insert.prepare(QStringLiteral(
        "INSERT INTO results (\"PupilNo\", \"ExerciseMapNo\", \"ExerciseNo\", "
        "\"ExercisePageNo\", \"ExerciseName\", \"ItemCount\", \"CorrectCount\", "
        "\"PercCorrect\", \"ResultsOK\", \"Status\", \"DenkTijd\", \"Report\") "
        "VALUES (?, 0, ?, 45, 'bare', 20, 18, 90, ?, 'Oefenen', '6', ?) RETURNING \"ResultNo\""));
    insert.addBindValue(pupilNo);
    insert.addBindValue(exerciseNo);
    insert.addBindValue(true);
    insert.addBindValue(bench::PracticeTurn(turn).report);
    if (!insert.exec() || !insert.next())
        qFatal("bare insert: %s", qPrintable(insert.lastError().text()));
    QSqlQuery update(connection);
    update.prepare(QStringLiteral("UPDATE psettings SET \"ShowTimer\" = ? WHERE \"PupilNo\" = ?"));
    update.addBindValue(turn % 2 == 0);
    update.addBindValue(pupilNo);
    if (!update.exec())
        qFatal("bare update: %s", qPrintable(update.lastError().text()));
}

struct SchoolFigures {
    Figure turnEnd;
    Figure again; // a further turn end in the same call: definitions read, statements prepared
    Figure bare;
};

// A pupil in the middle of the school and the drill to a hundred it is admitted to.
QPair<int, int> pupilInTheMiddle(db::Database& product) {
    QSqlQuery q(product.connection());
    if (!q.exec(QStringLiteral("SELECT \"PupilNo\", \"ExerciseNo\" FROM psettings ORDER BY "
                               "\"PupilNo\"")))
        qFatal("pupils: %s", qPrintable(q.lastError().text()));
    QList<QPair<int, int>> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toInt()});
    if (rows.isEmpty())
        qFatal("no pupils");
    return rows.at(rows.size() / 2);
}

SchoolFigures measureSchool(const QString& root, int runs) {
    SetMainDir(QDir(root).absoluteFilePath(QStringLiteral("vntnet3")));
    QPair<int, int> pupil;
    {
        db::Session probe(QStringLiteral("Probe"));
        plugin::BeginPluginCall(probe, bench::kDrillCentralAlias);
        pupil = pupilInTheMiddle(probe.database(kProductAlias));
    }
    SchoolFigures figures;
    int turn = 0;
    std::unique_ptr<bench::DrillCall> call;
    const auto writeTurn = [&] {
        const QString failure = call->data->write(bench::PracticeTurn(++turn), call->statusList);
        if (!failure.isEmpty())
            qFatal("turn end: %s", qPrintable(failure));
    };
    // Every turn end in a call of its own, as a pupil's turn is: the connection new, its
    // statements prepared on first use.
    figures.turnEnd = measure(
        runs,
        [&]() -> db::Database& {
            call.reset();
            call = std::make_unique<bench::DrillCall>(pupil.first, pupil.second);
            return call->product();
        },
        writeTurn);
    figures.again = measure(
        runs, [&]() -> db::Database& { return call->product(); }, writeTurn);
    figures.bare = measure(
        runs, [&]() -> db::Database& { return call->product(); },
        [&] { bareTurnEnd(call->product().connection(), pupil.first, pupil.second, ++turn); });
    call.reset();
    return figures;
}

QString line(const QString& what, const Figure& full, const Figure& floor) {
    return QStringLiteral("%1: %2 ms (floor %3 ms, %4x); rows read: results %5, settings %6\n")
        .arg(what, -22)
        .arg(full.ms, 0, 'f', 2)
        .arg(floor.ms, 0, 'f', 2)
        .arg(floor.ms > 0 ? full.ms / floor.ms : 0, 0, 'f', 2)
        .arg(full.results)
        .arg(full.settings);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 3) {
        QTextStream(stderr) << "usage: turn_end_bench FULL_ROOT FLOOR_ROOT [runs]\n";
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 50;
    const SchoolFigures full = measureSchool(QString::fromLocal8Bit(argv[1]), runs);
    const SchoolFigures floor = measureSchool(QString::fromLocal8Bit(argv[2]), runs);
    out << line(QStringLiteral("turn end"), full.turnEnd, floor.turnEnd);
    out << line(QStringLiteral("again in the same call"), full.again, floor.again);
    out << line(QStringLiteral("bare insert + update"), full.bare, floor.bare);
    out << QStringLiteral("turn end / bare: %1x\n")
               .arg(full.bare.ms > 0 ? full.turnEnd.ms / full.bare.ms : 0, 0, 'f', 2);
    return 0;
}
