// practice_load_bench: many pupil programs practising at once against one installation (a
// school board's server is the case it is made for), their logic without windows. Make the
// installation with make_school (--server for PostgreSQL; PGPASSWORD or ~/.pgpass gives the
// password), then:
//
//   practice_load_bench ROOT [programs] [turns] [think-ms]
//
// The parent starts that many copies of itself (30 by default) at the same instant, each
// with a pupil of its own in a group of its own. Each copy practises turns (10 by default)
// as the pupil program's run loop and the drill do, every turn a plug-in call of its own
// between the run loop's reads (the newest turns before and after the call, the start
// screen's rows again after it; not timed, but on the server as in the program):
//   first sum - the call's session opened, the pupil found, the drill's data loaded and
//               its first sum chosen;
//   turn end  - the results row, the settings record and the status list kept.
// A pause (200 ms by default, not timed) stands for the sums between the two and for the
// time between turns. The parent prints the median and p95 of the first sums and turn ends
// beside the same figures of one program alone: the programs' first turns (all calls made at
// the same instant) apart from the turns after them; on a server also the connections made,
// the statements run (with pg_stat_statements loaded) and the most connections open at a
// time. Every turn appends a row to its pupil's results.
#include "bench/drills/DrillTurn.h"
#include "bench/school/Timings.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "plugins/automation/core/DrillSession.h"
#include "plugins/frame/PluginCall.h"
#include "pupil/core/LevelRules.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TableRunRepository.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

using namespace vnt;

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

void useInstallation(const QString& root) {
    SetMainDir(QDir(root).absoluteFilePath(QStringLiteral("vntnet3")));
}

// The drill's screen is not there: the session's calls to it go nowhere.
class NoView final : public automation::DrillView {};

void waitUntil(qint64 msecsSinceEpoch) {
    const qint64 left = msecsSinceEpoch - QDateTime::currentMSecsSinceEpoch();
    if (left > 0)
        QThread::msleep(static_cast<unsigned long>(left));
}

QString joined(const QList<double>& values) {
    QStringList texts;
    for (double value : values)
        texts << QString::number(value, 'f', 2);
    return texts.join(QLatin1Char(','));
}

// The pupil program's start screen on the pupil's group, as the run loop reads it around
// each plug-in call.
struct RunLoopReads {
    pupil::StartScreenModel model{db::defaultSession()};
    pupil::TableRunRepository repository{model};

    RunLoopReads(int groupNo, int pupilNo) {
        BindDatabases(DbLocationVariant::Vntpupil());
        TCFG cfg;
        cfg.LastPupilMapWorked = groupNo;
        cfg.LastPupilWorked = pupilNo;
        model.open(cfg);
        if (model.currentPupilNo() != pupilNo)
            qFatal("pupil %d is not in the start screen's list", pupilNo);
    }
    void beforeCall() { repository.newestResults(kEarlierTurnsCounted + 1); }
    void afterCall() {
        repository.reread();
        repository.newestResults(kEarlierTurnsCounted + 1);
    }
};

// One program's turns, timed; prints "first" and "end" with every turn's time.
int practise(int groupNo, int pupilNo, int turns, int thinkMs, qint64 startAt) {
    QList<double> firstSums, turnEnds;
    auto runLoop = std::make_unique<RunLoopReads>(groupNo, pupilNo);
    waitUntil(startAt);
    for (int turn = 1; turn <= turns; ++turn) {
        runLoop->beforeCall();
        QElapsedTimer clock;
        clock.start();
        {
            // The run loop gives the plug-in a session of its own for every call, for the
            // planned exercise, named "Default" as the plug-in names it.
            bench::DrillCall call(pupilNo, -1);
            NoView view;
            automation::DrillSession drill(call.settings, call.statusList, call.personalSums, view,
                                           *call.data);
            drill.start();
            drill.balloonClicked();
            firstSums << clock.nsecsElapsed() / 1e6;
            if (drill.currentItem().isEmpty())
                qFatal("pupil %d: no first sum", pupilNo);
            QThread::msleep(static_cast<unsigned long>(thinkMs));
            clock.restart();
            const QString failure = call.data->write(bench::PracticeTurn(turn), call.statusList);
            turnEnds << clock.nsecsElapsed() / 1e6;
            if (!failure.isEmpty())
                qFatal("pupil %d: turn end: %s", pupilNo, qPrintable(failure));
        }
        runLoop->afterCall();
        QThread::msleep(static_cast<unsigned long>(thinkMs));
    }
    // The connections close while Qt's SQL drivers are still there.
    runLoop.reset();
    db::defaultSession().closeAll();
    out() << "first " << joined(firstSums) << "\n"
          << "end " << joined(turnEnds) << "\n";
    out().flush();
    return 0;
}

struct Pupil {
    int groupNo = 0;
    int pupilNo = 0;
};

// One pupil with a settings record from each group, the groups spread over the school;
// as many as asked (a group gives a second pupil only when there are fewer groups).
QList<Pupil> pupilsOfTheirOwn(int wanted) {
    db::Session probe(QStringLiteral("Probe"));
    plugin::BeginPluginCall(probe, bench::kDrillCentralAlias);
    QSqlQuery settings(probe.database(kProductAlias).connection());
    if (!settings.exec(QStringLiteral("SELECT \"PupilNo\" FROM psettings")))
        qFatal("pupils: %s", qPrintable(settings.lastError().text()));
    QSet<int> withSettings;
    while (settings.next())
        withSettings.insert(settings.value(0).toInt());
    QSqlQuery pupils(probe.database(bench::kDrillCentralAlias).connection());
    if (!pupils.exec(QStringLiteral(
            "SELECT \"PupilMapNo\", \"PupilNo\" FROM pupils ORDER BY \"PupilMapNo\", \"PupilNo\"")))
        qFatal("groups: %s", qPrintable(pupils.lastError().text()));
    QMap<int, QList<Pupil>> groups;
    while (pupils.next()) {
        const int groupNo = pupils.value(0).toInt(), pupilNo = pupils.value(1).toInt();
        if (withSettings.contains(pupilNo))
            groups[groupNo].append({groupNo, pupilNo});
    }
    const QList<QList<Pupil>> byGroup = groups.values();
    if (byGroup.isEmpty())
        qFatal("the school has no pupils with a settings record");
    QList<Pupil> chosen;
    const int groupCount = static_cast<int>(byGroup.size());
    for (int i = 0; i < wanted; ++i) {
        // Spread over the groups while there are enough; then round them again.
        const int g = wanted <= groupCount ? static_cast<int>(qint64(i) * groupCount / wanted)
                                           : i % groupCount;
        const QList<Pupil>& group = byGroup.at(g);
        chosen << group.at((group.size() / 2 + i / groupCount) % group.size());
    }
    return chosen;
}

struct Times {
    // Each program's first turn, all started at one instant, apart from the turns after it.
    QList<double> firstTurnSums, firstTurnEnds;
    QList<double> firstSums, turnEnds; // the turns after each program's first
};

// What the server did for the programs' databases: connections made and statements run
// (these when pg_stat_statements is loaded), and the most connections open at one time.
class ServerCounts {
public:
    ServerCounts() : session_(QStringLiteral("Counts")) {
        plugin::BeginPluginCall(session_, bench::kDrillCentralAlias);
        if (!session_.isRemote())
            return;
        for (const QString& alias : {kProductAlias, bench::kDrillCentralAlias})
            names_ << session_.database(alias).remoteName();
        db_ = &session_.database(kProductAlias).connection();
        QSqlQuery(*db_).exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_stat_statements"));
        QSqlQuery probe(*db_);
        statements_ = probe.exec(QStringLiteral("SELECT 1 FROM pg_stat_statements LIMIT 1"));
        // This program's own connections are not counted among the programs'.
        for (const QString& alias : {kProductAlias, bench::kDrillCentralAlias}) {
            QSqlQuery pid(session_.database(alias).connection());
            if (pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next())
                ownPids_ << pid.value(0).toString();
        }
    }
    ~ServerCounts() { session_.closeAll(); }

    bool onServer() const { return db_ != nullptr; }
    bool countsStatements() const { return statements_; }

    struct Snapshot {
        qint64 connections = 0, statements = 0;
    };
    Snapshot now() {
        Snapshot snapshot;
        QSqlQuery query(*db_);
        query.prepare(QStringLiteral("SELECT coalesce(sum(sessions), 0) FROM pg_stat_database "
                                     "WHERE datname = ? OR datname = ?"));
        query.addBindValue(names_.value(0));
        query.addBindValue(names_.value(1));
        if (query.exec() && query.next())
            snapshot.connections = query.value(0).toLongLong();
        if (statements_) {
            // The counting connection's own statements are left out.
            query.prepare(QStringLiteral(
                "SELECT coalesce(sum(s.calls), 0) FROM pg_stat_statements s JOIN pg_database d "
                "ON d.oid = s.dbid WHERE (d.datname = ? OR d.datname = ?) AND s.query NOT "
                "LIKE '%pg_stat_%'"));
            query.addBindValue(names_.value(0));
            query.addBindValue(names_.value(1));
            if (query.exec() && query.next())
                snapshot.statements = query.value(0).toLongLong();
        }
        return snapshot;
    }
    // The connections open now on the programs' databases, this one's left out.
    int openNow() {
        QSqlQuery query(*db_);
        query.prepare(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE (datname = ? OR "
                                     "datname = ?) AND pid <> ? AND pid <> ?"));
        query.addBindValue(names_.value(0));
        query.addBindValue(names_.value(1));
        query.addBindValue(ownPids_.value(0, QStringLiteral("0")).toInt());
        query.addBindValue(ownPids_.value(1, QStringLiteral("0")).toInt());
        return query.exec() && query.next() ? query.value(0).toInt() : 0;
    }

private:
    db::Session session_;
    QSqlDatabase* db_ = nullptr;
    QStringList names_;
    QStringList ownPids_;
    bool statements_ = false;
};

struct Run {
    Times times;
    ServerCounts::Snapshot used; // over the whole run
    int mostOpen = 0;
};

// Starts a copy of this program per pupil, all practising from the same instant.
Run runTogether(const QString& root, const QList<Pupil>& pupils, int turns, int thinkMs,
                ServerCounts& server) {
    const qint64 startAt = QDateTime::currentMSecsSinceEpoch() + 1500 + 40 * pupils.size();
    Run run;
    const ServerCounts::Snapshot before =
        server.onServer() ? server.now() : ServerCounts::Snapshot{};
    std::vector<std::unique_ptr<QProcess>> started;
    for (const Pupil& pupil : pupils) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--practise"), root, QString::number(pupil.groupNo),
                        QString::number(pupil.pupilNo), QString::number(turns),
                        QString::number(thinkMs), QString::number(startAt)});
        started.push_back(std::move(process));
    }
    Times& times = run.times;
    for (const auto& process : started) {
        while (!process->waitForFinished(server.onServer() ? 25 : -1))
            run.mostOpen = std::max(run.mostOpen, server.openNow());
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
            qFatal("a program failed (exit %d): %s", process->exitCode(),
                   qPrintable(process->arguments().join(QLatin1Char(' '))));
        for (const QString& line :
             QString::fromLocal8Bit(process->readAllStandardOutput()).split('\n')) {
            const bool first = line.startsWith(QLatin1String("first "));
            if (!first && !line.startsWith(QLatin1String("end ")))
                continue;
            const QStringList values =
                line.section(QLatin1Char(' '), 1).split(',', Qt::SkipEmptyParts);
            for (int i = 0; i < values.size(); ++i) {
                const double value = values[i].toDouble();
                if (i == 0)
                    (first ? times.firstTurnSums : times.firstTurnEnds) << value;
                else
                    (first ? times.firstSums : times.turnEnds) << value;
            }
        }
    }
    if (server.onServer()) {
        const ServerCounts::Snapshot after = server.now();
        run.used = {after.connections - before.connections, after.statements - before.statements};
    }
    return run;
}

QString figures(const QList<double>& times) {
    return QStringLiteral("median %1 ms, p95 %2 ms")
        .arg(bench::Median(times), 6, 'f', 1)
        .arg(bench::P95(times), 6, 'f', 1);
}

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

int measure(const QString& root, int programs, int turns, int thinkMs) {
    useInstallation(root);
    const QList<Pupil> pupils = pupilsOfTheirOwn(programs);
    // The probe's connections are not the programs'.
    db::closeKeptConnections();
    ServerCounts server;
    const Run alone = runTogether(root, {pupils.first()}, turns, thinkMs, server);
    const QString loadAlone = loadAverage();
    const Run together = runTogether(root, pupils, turns, thinkMs, server);
    const QString loadTogether = loadAverage();
    // The goals: between turns of 3 s, first sum p95 under 150 ms and turn end p95 under
    // 40 ms; of 200 ms, first sum p95 under 300 ms; a class starting at once, median first
    // sum under 400 ms.
    const QString sumGoal = thinkMs >= 3000  ? QStringLiteral("   goal: p95 under 150 ms")
                            : thinkMs <= 200 ? QStringLiteral("   goal: p95 under 300 ms")
                                             : QString();
    const QString endGoal =
        thinkMs >= 3000 ? QStringLiteral("   goal: p95 under 40 ms") : QString();
    const auto line = [&](const QString& what, const QList<double>& times, const QString& goal) {
        out() << QStringLiteral("%1 (%2): %3%4\n")
                     .arg(what, -46)
                     .arg(times.size(), 4)
                     .arg(figures(times), goal);
    };
    out() << QStringLiteral("%1 ms between turns; the turns after each program's first\n")
                 .arg(thinkMs);
    line(QStringLiteral("first sum, 1 program alone"), alone.times.firstSums, {});
    line(QStringLiteral("first sum, %1 programs at once").arg(programs), together.times.firstSums,
         sumGoal);
    line(QStringLiteral("turn end,  1 program alone"), alone.times.turnEnds, {});
    line(QStringLiteral("turn end,  %1 programs at once").arg(programs), together.times.turnEnds,
         endGoal);
    out() << QStringLiteral("the first turns, all started at one instant\n");
    line(QStringLiteral("first sum, 1 program alone"), alone.times.firstTurnSums, {});
    line(QStringLiteral("first sum, %1 programs at once").arg(programs),
         together.times.firstTurnSums, QStringLiteral("   goal: median under 400 ms"));
    line(QStringLiteral("turn end,  1 program alone"), alone.times.firstTurnEnds, {});
    line(QStringLiteral("turn end,  %1 programs at once").arg(programs),
         together.times.firstTurnEnds, {});
    out() << QStringLiteral("load average: %1 after the program alone, %2 after all at once\n")
                 .arg(loadAlone, loadTogether);
    if (server.onServer()) {
        const auto perTurn = [](qint64 count, int turnsRun) {
            return QString::number(double(count) / std::max(1, turnsRun), 'f', 1);
        };
        for (const auto& [what, run, count] :
             {std::tuple{QStringLiteral("1 program alone"), &alone, 1},
              std::tuple{QStringLiteral("%1 programs at once").arg(programs), &together,
                         programs}}) {
            const int turnsRun = count * turns;
            out() << QStringLiteral("server, %1: %2 connections made, %3 per turn; %4 statements, "
                                    "%5 per turn; at most %6 connections open at a time\n")
                         .arg(what)
                         .arg(run->used.connections)
                         .arg(perTurn(run->used.connections, turnsRun))
                         .arg(server.countsStatements() ? QString::number(run->used.statements)
                                                        : QStringLiteral("?"))
                         .arg(server.countsStatements()
                                  ? perTurn(run->used.statements, turnsRun)
                                  : QStringLiteral("? (load pg_stat_statements to count)"))
                         .arg(run->mostOpen);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 7 && args[0] == QLatin1String("--practise")) {
        useInstallation(args[1]);
        return practise(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt(),
                        args[6].toLongLong());
    }
    if (args.isEmpty() || args[0].startsWith(QLatin1String("--"))) {
        QTextStream(stderr) << "usage: practice_load_bench ROOT [programs] [turns] [think-ms]\n";
        return 2;
    }
    return measure(args[0], args.size() > 1 ? std::max(1, args[1].toInt()) : 30,
                   args.size() > 2 ? std::max(1, args[2].toInt()) : 10,
                   args.size() > 3 ? std::max(0, args[3].toInt()) : 200);
}
