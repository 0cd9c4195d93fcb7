// The two imports that add many rows in one transaction, alone and with a second program
// drawing numbers from the same counter all the while: a 50-exercise exchange file into
// the product database and a 5,000-pupil school-administration group into the central
// database. For each: the import's time alone and beside the other program, and the
// other program's draws (how many, the longest wait).
//
//   import_bench [--server=HOST[:PORT] --user=USER] [--runs=N]
//
// With --server the databases are made on that PostgreSQL server (vnt_importbench_p and
// vnt_importbench_c, replaced when there); the password is the one libpq finds.
#include "bench/school/BenchArguments.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Session.h"
#include "teacher/presentation/ExchangeFile.h"
#include "tools/cdb/core/EdexImport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

using namespace vnt;

namespace {

bool onServer = false;
db::RemoteSettings server;

void bind(db::Session& session, db::Database& database, const QString& place) {
    if (onServer) {
        session.setRemote(server);
        database.setRemoteName(place);
    } else {
        database.setFolder(place);
    }
}

// A second program: its own session on the same database, drawing numbers one after
// another until it is told to stop.
struct Drawer {
    std::atomic<bool> stop{false};
    std::atomic<int> drawn{0};
    std::atomic<qint64> longestMs{0};
    QString failure;
    std::thread thread;

    explicit Drawer(const QString& alias, const QString& place) {
        thread = std::thread([this, alias, place] {
            try {
                db::Session session(QStringLiteral("second"));
                db::Database& database = session.database(alias);
                bind(session, database, place);
                while (!stop) {
                    QElapsedTimer timer;
                    timer.start();
                    GetNextNo(database);
                    // The first draw opens the connection; the waits are those after it.
                    if (drawn > 0)
                        longestMs = std::max(longestMs.load(), timer.elapsed());
                    ++drawn;
                }
            } catch (const db::DbError& e) {
                failure = e.message();
            }
        });
        while (drawn == 0 && failure.isEmpty())
            QThread::msleep(1);
    }
    ~Drawer() {
        stop = true;
        thread.join();
    }
};

struct Figures {
    double aloneMs = 0;
    double besideMs = 0;
    int drawn = 0;
    qint64 longestDrawMs = 0;
    QString failure;
};

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

Figures measure(const QString& alias, const QString& place, int runs,
                const std::function<void()>& import) {
    Figures f;
    QList<double> alone, beside;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        import();
        alone << timer.nsecsElapsed() / 1e6;
    }
    for (int i = 0; i < runs; ++i) {
        Drawer other(alias, place);
        QElapsedTimer timer;
        timer.start();
        import();
        beside << timer.nsecsElapsed() / 1e6;
        const int before = other.drawn;
        while (other.drawn < before + 2 && other.failure.isEmpty())
            QThread::msleep(1);
        f.drawn += other.drawn;
        f.longestDrawMs = std::max(f.longestDrawMs, other.longestMs.load());
        if (!other.failure.isEmpty())
            f.failure = other.failure;
    }
    f.aloneMs = median(alone);
    f.besideMs = median(beside);
    return f;
}

void print(const char* what, const Figures& f) {
    std::printf("%-44s %9.1f ms alone %9.1f ms beside; second program: %6d numbers, longest "
                "draw %5lld ms%s%s\n",
                what, f.aloneMs, f.besideMs, f.drawn, f.longestDrawMs,
                f.failure.isEmpty() ? "" : ", failed: ", qPrintable(f.failure));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = bench::RunsArgument(5);
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        if (bench::ReadServerArgument(arg, server))
            onServer = onServer || arg.startsWith(QLatin1String("--server="));
    QTemporaryDir dir;
    const QString productPlace =
        onServer ? QStringLiteral("vnt_importbench_p") : dir.filePath(QStringLiteral("p"));
    const QString centralPlace =
        onServer ? QStringLiteral("vnt_importbench_c") : dir.filePath(QStringLiteral("c"));
    db::Session session(QStringLiteral("bench"));
    db::Database& product = session.database(kProductAlias);
    db::Database& central = session.database(kCentralAlias);
    bind(session, product, productPlace);
    bind(session, central, centralPlace);
    for (db::Database* database : {&product, &central})
        database->createIfMissing();
    for (const db::TableDef& t : ProductTables())
        product.createTable(t, true);
    for (const db::TableDef& t : CentralTables())
        central.createTable(t, true);
    product.exec(QStringLiteral("INSERT INTO nextno (\"No\") VALUES (1)"));
    central.exec(QStringLiteral("INSERT INTO nextno (\"No\") VALUES (1)"));

    // Fifty exercises, every second with a sum list of its own.
    QStringList lines;
    for (int i = 1; i <= 50; ++i)
        lines << (i % 2 ? QStringLiteral("Som %1|@%1@|4|%1|%1|0|0|@1@|||True|L%1|%1|0|1+1=[2]|")
                        : QStringLiteral("Som %1|@%1@|4|%1|%1|0|0|@%2@||||"))
                     .arg(i)
                     .arg(i - 1);
    QList<cdb::EdexPupil> pupils;
    for (int i = 1; i <= 5000; ++i) {
        cdb::EdexPupil pupil;
        pupil.lastName = QStringLiteral("Jansen %1").arg(i);
        pupil.firstName = QStringLiteral("Kind");
        pupil.birthDate = QStringLiteral("14032016");
        pupil.street = QStringLiteral("Dorpsstraat");
        pupil.houseNo = QString::number(i);
        pupils << pupil;
    }
    std::printf("%s, median of %d runs\n", onServer ? "PostgreSQL" : "SQLite", runs);
    print("exchange file, 50 exercises", measure(kProductAlias, productPlace, runs, [&] {
              teacher::ImportExchangeLines(product, QStringLiteral("Bank"), lines);
          }));
    print("school administration, one group of 5,000",
          measure(kCentralAlias, centralPlace, runs,
                  [&] { cdb::ImportEdexGroup(central, QStringLiteral("Groep 8"), pupils); }));
    return 0;
}
