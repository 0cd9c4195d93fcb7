// The care overview of each of the 30 pupils of a group on the large school of the
// benchmarks (1,000 pupils, 750 results rows each), as a teacher stepping through the
// group sees them. Run by hand:
//
//   overview_bench [--rows-per-pupil=N] [--runs=N] [--server=HOST[:PORT] --user=USER]
//
// With --server the school's databases are made on that PostgreSQL server (the password
// is the one libpq finds) and the overview reads them in server mode.
#include "bench/school/BenchArguments.h"
#include "bench/school/Timings.h"
#include "foundation/Kesu.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "tools/overview/presentation/OverviewSession.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace vnt;
using namespace vnt::overview;

int main(int argc, char** argv) {
    // The school is laid out as the setup program does, which draws its seed pictures with
    // text: a GUI application's fonts, off-screen without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::LargeSchoolOptions options;
    options.pupilsPerGroup = 30;
    options.resultsPerPupil = bench::RowsPerPupilArgument();
    const int runs = bench::RunsArgument(5);
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        if (bench::ReadServerArgument(arg, options.serverSettings))
            options.server = options.server || arg.startsWith(QLatin1String("--server="));
    if (options.server) {
        options.centralName = QStringLiteral("overview bench central");
        options.productName = QStringLiteral("overview bench product");
    }
    QTemporaryDir dir;
    options.root = dir.path();
    const bench::LargeSchool school = bench::MakeLargeSchoolSaying(options);

    // The overview's folder beside the product's, and the product's teacher program.
    const QString mainDir = school.programFolder + QStringLiteral("/../orvek");
    QDir().mkpath(mainDir);
    QFile program(school.programFolder + QStringLiteral("/vntadmin"));
    if (!program.exists() && program.open(QIODevice::WriteOnly))
        program.close();
    if (options.server && QDir().mkpath(mainDir + QStringLiteral("/../cdbzaxo")))
        WriteToIni(mainDir + QStringLiteral("/../cdbzaxo/database.ini"),
                   QStringLiteral("remotedatabase"), QStringLiteral("cdbzaxo"),
                   options.centralName);
    SetMainDir(mainDir);
    db::Session& session = db::defaultSession();
    ApplyDbLocation(session, ReadDbLocation(mainDir, DbLocationVariant::Orvek()));

    OverviewSession overview(session, mainDir);
    const QList<report::GroupItem> groups = overview.groups();
    if (groups.isEmpty())
        return 1;
    QList<double> times;
    int pupils = 0;
    qint64 results = 0;
    for (int run = 0; run < runs; ++run) {
        session.database(kProductAlias).resetRowsRead();
        QElapsedTimer clock;
        clock.start();
        const QList<OverviewPupil> list = overview.pupils(groups.first());
        for (const OverviewPupil& pupil : list) {
            TMakeRTF out;
            overview.buildReport(&pupil, QDate::currentDate(), out);
        }
        times << clock.nsecsElapsed() / 1e6;
        pupils = int(list.size());
        results = session.database(kProductAlias).rowsRead(QStringLiteral("results"));
    }
    std::printf("overview of each of the %d pupils of a group: %s\n", pupils,
                qPrintable(bench::TimingSummary(times)));
    std::printf("results rows read for the group: %lld\n", static_cast<long long>(results));
    session.closeAll();
    return 0;
}
