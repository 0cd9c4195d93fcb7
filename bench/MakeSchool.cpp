// make_school: lays out an installation as vntsetup does and fills it as a large school's
// would be after a year.
//
//   make_school ROOT [--pupils N] [--results R] [--group G]
//               [--server HOST[:PORT] --user USER --central NAME --product NAME]
//
// Defaults: 1,000 pupils, 750 results rows each, groups of 28, local folders below ROOT.
// With --server the databases are made on that PostgreSQL server under the two names
// (replaced when there); the password is the one libpq finds (PGPASSWORD or ~/.pgpass),
// and ROOT holds the program folder with dbsrvr.ini and database.ini.
#include "bench/school/LargeSchool.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace vnt;

int main(int argc, char** argv) {
    // The school is laid out as the setup program does, which draws its seed pictures with
    // text: a GUI application's fonts, off-screen without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--"))) {
        err << "usage: make_school ROOT [--pupils N] [--results R] [--group G] [--server "
               "HOST[:PORT] --user USER --central NAME --product NAME]\n";
        return 2;
    }
    bench::LargeSchoolOptions options;
    options.root = args.takeFirst();
    while (args.size() >= 2) {
        const QString key = args.takeFirst();
        const QString value = args.takeFirst();
        if (key == QLatin1String("--pupils"))
            options.pupils = value.toInt();
        else if (key == QLatin1String("--results"))
            options.resultsPerPupil = value.toInt();
        else if (key == QLatin1String("--group"))
            options.pupilsPerGroup = std::max(1, value.toInt());
        else if (key == QLatin1String("--server")) {
            options.server = true;
            options.serverSettings.host = value.section(QLatin1Char(':'), 0, 0);
            if (value.contains(QLatin1Char(':')))
                options.serverSettings.port = value.section(QLatin1Char(':'), 1).toInt();
        } else if (key == QLatin1String("--user"))
            options.serverSettings.user = value;
        else if (key == QLatin1String("--central"))
            options.centralName = value;
        else if (key == QLatin1String("--product"))
            options.productName = value;
        else {
            err << "unknown option " << key << "\n";
            return 2;
        }
    }
    if (options.server && (options.centralName.isEmpty() || options.productName.isEmpty())) {
        err << "--server needs --central and --product\n";
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    try {
        const bench::LargeSchool school = bench::MakeLargeSchool(options);
        out << "made " << school.programFolder << ": " << options.pupils << " pupils in "
            << school.groupNos.size() << " groups, "
            << qint64(options.pupils) * options.resultsPerPupil << " results rows, in "
            << clock.elapsed() << " ms\n";
    } catch (const db::DbError& e) {
        err << e.message() << "\n" << e.detail() << "\n";
        return 1;
    }
    return 0;
}
