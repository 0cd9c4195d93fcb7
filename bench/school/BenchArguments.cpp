/*
 * Reads the benchmarks' options straight from the application's argument list, so a
 * QCoreApplication or a class derived from it must exist first. Options that aren't recognised are
 * passed over without a message.
 */
#include "bench/school/BenchArguments.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace vnt::bench {

namespace {

// Cuts at the first = only, so "--user=a=b" gives "a=b".
QString valueOf(const QString& argument) {
    return argument.section(QLatin1Char('='), 1);
}

// The value of the last --name=value argument; empty when there is none.
QString argumentValue(QLatin1String name) {
    QString found;
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        if (arg.startsWith(name))
            found = valueOf(arg);
    return found;
}

} // namespace

int RowsPerPupilArgument(int fallback) {
    const QString value = argumentValue(QLatin1String("--rows-per-pupil="));
    // A 0 is let through: the school is then filled without results.
    return value.isNull() ? fallback : value.toInt();
}

int RunsArgument(int fallback) {
    const QString value = argumentValue(QLatin1String("--runs="));
    // Text that isn't a number reads as 0 and so becomes 1; the median then has at least one time.
    return value.isNull() ? fallback : std::max(1, value.toInt());
}

bool ReadServerArgument(const QString& argument, db::RemoteSettings& server) {
    const QString value = valueOf(argument);
    if (argument.startsWith(QLatin1String("--server="))) {
        // "db1:5433" sets host db1 and port 5433. Without a colon the port already in the settings
        // stays.
        server.host = value.section(QLatin1Char(':'), 0, 0);
        if (value.contains(QLatin1Char(':')))
            server.port = value.section(QLatin1Char(':'), 1).toInt();
        return true;
    }
    if (argument.startsWith(QLatin1String("--user="))) {
        server.user = value;
        return true;
    }
    return false;
}

LargeSchool MakeLargeSchoolSaying(const LargeSchoolOptions& options) {
    std::printf("filling %d pupils x %d results rows%s...\n", options.pupils,
                options.resultsPerPupil, options.server ? " on the server" : "");
    // Output to a pipe or file is buffered, so without the flush the line could appear only after
    // the filling.
    std::fflush(stdout);
    return MakeLargeSchool(options);
}

} // namespace vnt::bench
