// A homework stick of ten sum lists for a pupil of the large school of the benchmarks (1,000
// pupils, 750 results rows each), written on a folder that stands in for the stick. Run by
// hand:
//
//   homedisk_bench [--rows-per-pupil=N] [--runs=N]
//
// The pupil's map gets fourteen exercises from the current one on, two of them on screens
// the home program cannot play, so the walk reads twelve rows and ten sum lists. Prints the
// median time of a whole stick and the rows each table gave for one stick.
#include "bench/school/BenchArguments.h"
#include "common/homework/presentation/StickSource.h"
#include "common/homework/presentation/StickWriter.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/core/Random.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "teacher/presentation/TeacherSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace vnt;

namespace {

class NoProgress : public homework::StickProgress {
public:
    void showActivity(const QString&) override {}
    void showProgress(int) override {}
};

void append(db::Session& session, const QString& table, const QVariantMap& fields) {
    db::Table t(session, kProductAlias, table);
    t.open();
    t.append();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        t[it.key()].setValue(it.value());
    t.post();
}

// A map of fourteen exercises, each on a sum list of 40 sums; the pupil is put on its first.
void putPupilOnHomeworkMap(db::Session& session, int pupilNo) {
    constexpr int kMap = 900000, kFirstExercise = 900000, kFirstList = 900000;
    append(session, QStringLiteral("emaps"),
           {{"ExerciseMapNo", kMap}, {"OrderNo", 99}, {"Name", "Huiswerk"}});
    for (int i = 0; i < 14; ++i) {
        QStringList sums;
        for (int s = 0; s < 40; ++s)
            sums << QStringLiteral("%1 + %2 = [%3]").arg(i).arg(s).arg(i + s);
        append(session, QStringLiteral("lists"),
               {{"WordListNo", kFirstList + i}, {"Name", "lijst"}, {"Lines", sums.join("\r\n")}});
        append(session, QStringLiteral("exer"),
               {{"ExerciseNo", kFirstExercise + i},
                {"ExerciseMapNo", kMap},
                {"OrderNo", i + 1},
                {"Page", i + 1},
                {"Name", "oefening"},
                {"ExercisePageNo", i == 3 || i == 7 ? 60 : 45},
                {"WordListNo", kFirstList + i}});
    }
    db::Table settings(session, kProductAlias, QStringLiteral("psettings"));
    settings.open();
    if (!settings.locate(QStringLiteral("PupilNo"), {pupilNo}))
        return;
    settings.edit();
    settings[QStringLiteral("ExerciseMapNo")].setValue(kMap);
    settings[QStringLiteral("ExerciseNo")].setValue(kFirstExercise);
    settings.post();
}

} // namespace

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
    options.resultsPerPupil = rowsPerPupil;
    const bench::LargeSchool school = bench::MakeLargeSchoolSaying(options);
    SetMainDir(school.programFolder);
    InitMisc();
    db::Session& session = db::defaultSession();
    teacher::TeacherSession teacherSession(session);
    teacherSession.open({});
    const int pupilNo = school.pupilNos.value(school.pupilNos.size() / 2);
    putPupilOnHomeworkMap(session, pupilNo);

    SeededRandom random(1);
    NoProgress progress;
    QTemporaryDir stick;
    QList<double> times;
    homework::StickWriteResult result;
    for (int run = 0; run < runs; ++run) {
        session.database(kProductAlias).resetRowsRead();
        session.database(kCentralAlias).resetRowsRead();
        QElapsedTimer clock;
        clock.start();
        const homework::StickPupil pupil = homework::ReadStickPupil(session, pupilNo);
        homework::DbStickRoute route(session, pupil.exerciseMapNo, pupil.exerciseNo);
        result =
            homework::MakeHomeworkDisk(stick.path(), MainDir(), pupil.rec, route, progress, random);
        times << clock.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    std::printf("a stick of %d lists (%d skipped) for pupil %d: %.1f ms median of %d\n",
                result.written, result.skipped, pupilNo, times[times.size() / 2], runs);
    std::printf("rows read for one stick:");
    for (const char* table : {"psettings", "emaps", "exer", "lists", "results"})
        std::printf(" %s %lld", table,
                    static_cast<long long>(
                        session.database(kProductAlias).rowsRead(QString::fromLatin1(table))));
    std::printf(" pupils %lld\n",
                static_cast<long long>(session.database(kCentralAlias).rowsRead("pupils")));
    teacherSession.closeSentinel();
    session.closeAll();
    return 0;
}
