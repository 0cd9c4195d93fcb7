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
// time between turns. The parent prints the median and p95 of all first sums and all turn
// ends beside the same figures of one program alone, and the first turns apart (all calls
// made at the same instant). Every turn appends a row to its pupil's results.
#include "bench/drills/DrillTurn.h"
#include "bench/school/Timings.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "plugins/automation/core/DrillSession.h"
#include "plugins/template/PluginCall.h"
#include "pupil/core/LevelRules.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TableRunRepository.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>
#include <memory>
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
            // planned exercise. (The plug-in names it "Default" in its own library; here it
            // needs a name apart from the start screen's.)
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
    QList<double> firstSums, turnEnds;
    QList<double> firstOfEach; // each program's first turn
};

// Starts a copy of this program per pupil, all practising from the same instant.
Times runTogether(const QString& root, const QList<Pupil>& pupils, int turns, int thinkMs) {
    const qint64 startAt = QDateTime::currentMSecsSinceEpoch() + 1500 + 40 * pupils.size();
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
    Times times;
    for (const auto& process : started) {
        process->waitForFinished(-1);
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
            qFatal("a program failed (exit %d): %s", process->exitCode(),
                   qPrintable(process->arguments().join(QLatin1Char(' '))));
        for (const QString& line :
             QString::fromLocal8Bit(process->readAllStandardOutput()).split('\n')) {
            QList<double>* into = line.startsWith(QLatin1String("first ")) ? &times.firstSums
                                  : line.startsWith(QLatin1String("end ")) ? &times.turnEnds
                                                                           : nullptr;
            if (!into)
                continue;
            const QStringList values =
                line.section(QLatin1Char(' '), 1).split(',', Qt::SkipEmptyParts);
            for (const QString& value : values)
                *into << value.toDouble();
            if (into == &times.firstSums && !values.isEmpty())
                times.firstOfEach << values.first().toDouble();
        }
    }
    return times;
}

QString figures(const QList<double>& times) {
    return QStringLiteral("median %1 ms, p95 %2 ms")
        .arg(bench::Median(times), 6, 'f', 1)
        .arg(bench::P95(times), 6, 'f', 1);
}

int measure(const QString& root, int programs, int turns, int thinkMs) {
    useInstallation(root);
    const QList<Pupil> pupils = pupilsOfTheirOwn(programs);
    const Times alone = runTogether(root, {pupils.first()}, turns, thinkMs);
    const Times together = runTogether(root, pupils, turns, thinkMs);
    out() << QStringLiteral("first sum, 1 program alone      (%1 turns): %2\n")
                 .arg(alone.firstSums.size(), 4)
                 .arg(figures(alone.firstSums));
    out() << QStringLiteral("first sum, %1 programs at once (%2 turns): %3   goal: p95 under "
                            "150 ms\n")
                 .arg(programs, 2)
                 .arg(together.firstSums.size(), 4)
                 .arg(figures(together.firstSums));
    out() << QStringLiteral("turn end,  1 program alone      (%1 turns): %2\n")
                 .arg(alone.turnEnds.size(), 4)
                 .arg(figures(alone.turnEnds));
    out() << QStringLiteral("turn end,  %1 programs at once (%2 turns): %3   goal: p95 under "
                            "40 ms\n")
                 .arg(programs, 2)
                 .arg(together.turnEnds.size(), 4)
                 .arg(figures(together.turnEnds));
    out() << QStringLiteral("first sum of the first turns, all %1 started at one instant: %2\n")
                 .arg(programs)
                 .arg(figures(together.firstOfEach));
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
