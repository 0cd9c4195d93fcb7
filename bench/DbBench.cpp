// The dataset layer against bare statements on a product database with 750,000 results
// rows (1,000 pupils x 750 turns). Each layer benchmark has a bare twin doing the same
// work with QSqlQuery, so the cost of the layer reads as the ratio of the two.
//
//   db_bench [--rows-per-pupil=N] [--server=HOST[:PORT] --user=USER [--database=NAME]]
//            [benchmark options]
//
// With --server the database is made on that PostgreSQL server (replaced when there); the
// password is the one libpq finds (PGPASSWORD or ~/.pgpass).
#include "bench/school/BenchArguments.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace vnt;
using namespace vnt::db;

namespace {

constexpr int kPupils = 1000;
int rowsPerPupil = 750;
bool onServer = false;
RemoteSettings server;
QString serverDatabase = QStringLiteral("vnt_dbbench");

struct Fixture {
    QTemporaryDir dir;
    Session session{QStringLiteral("bench")};
    Database* product = nullptr;
    int pupil = 0;

    Fixture() {
        product = &session.database(QStringLiteral("Vennolt"));
        if (onServer) {
            session.setRemote(server);
            product->setRemoteName(serverDatabase);
            product->createIfMissing();
        } else {
            product->setFolder(dir.path());
        }
        for (const TableDef& t : ProductTables())
            if (t.name == QLatin1String("results") || t.name == QLatin1String("psettings") ||
                t.name == QLatin1String("NEXTNO"))
                product->createTable(t, true);
        QSqlDatabase& db = product->connection();
        db.transaction();
        product->exec(QStringLiteral("INSERT INTO nextno (\"No\") VALUES (1)"));
        // The rows are made by the engine itself: one statement, the same on both engines.
        const QString numbers = QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 0 UNION ALL "
                                               "SELECT n + 1 FROM s WHERE n < %1) ");
        product->exec(numbers.arg(kPupils - 1) +
                      QStringLiteral("INSERT INTO psettings (\"PupilNo\") SELECT n + 1 FROM s"));
        // Turns interleave over the pupils, as they do in a school.
        product->exec(
            numbers.arg(kPupils * rowsPerPupil - 1) +
            QStringLiteral("INSERT INTO results (\"ResultNo\", \"PupilNo\", \"ExerciseMapNo\", "
                           "\"ExerciseNo\", \"ExercisePageNo\", \"ExerciseName\", \"Date\", "
                           "\"WorkedTime\", \"ItemCount\", \"CorrectCount\", \"PercCorrect\", "
                           "\"ResultsOK\", \"Status\", \"Report\") SELECT n + 1, n %% %1 + 1, 7, "
                           "100 + (n / %1) %% 40, 4, ((n / %1) %% 12) || '. Optellen tot 10', "
                           "%3, %4, 20, 17, 85, %2, 'Oefenen', '{h}Oefenen' || chr(13) || chr(10) "
                           "|| '3+4=7' || chr(13) || chr(10) || '{w}5+2=8' FROM s")
                .replace(QStringLiteral("%%"), QStringLiteral("%"))
                .arg(kPupils)
                .arg(onServer ? QStringLiteral("true") : QStringLiteral("1"))
                .arg(onServer ? QStringLiteral("CAST('2024-03-01' AS date)")
                              : QStringLiteral("'2024-03-01'"))
                .arg(onServer ? QStringLiteral("CAST('00:04:10.000' AS time)")
                              : QStringLiteral("'00:04:10.000'"))
                .replace(QStringLiteral("chr("),
                         onServer ? QStringLiteral("chr(") : QStringLiteral("char(")));
        db.commit();
        QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
    }

    int nextPupil() { return pupil = pupil % kPupils + 1; }
};

Fixture* fixture = nullptr;

// ---- drawing a number

void LayerGetNextNo(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(GetNextNo(*fixture->product));
}

void BareGetNextNo(benchmark::State& state) {
    QSqlQuery read(fixture->product->connection());
    read.prepare(QStringLiteral("SELECT \"_rowid\", \"No\" FROM nextno"));
    QSqlQuery write(fixture->product->connection());
    write.prepare(QStringLiteral("UPDATE nextno SET \"No\" = ? WHERE \"_rowid\" = ?"));
    for (auto _ : state) {
        read.exec();
        read.next();
        const qint64 key = read.value(0).toLongLong();
        const int no = read.value(1).toInt();
        read.finish();
        write.addBindValue(no + 1);
        write.addBindValue(key);
        write.exec();
        benchmark::DoNotOptimize(no);
    }
}

// ---- appending one results row (each post commits)

void fillResult(Table& t, int pupil) {
    t.append();
    t[QStringLiteral("PupilNo")].setInteger(pupil);
    t[QStringLiteral("ExerciseMapNo")].setInteger(7);
    t[QStringLiteral("ExerciseNo")].setInteger(120);
    t[QStringLiteral("ExercisePageNo")].setInteger(4);
    t[QStringLiteral("ExerciseName")].setString(QStringLiteral("3. Optellen tot 10"));
    t[QStringLiteral("Date")].setDate(QDate(2024, 3, 1));
    t[QStringLiteral("WorkedTime")].setTime(QTime(0, 4, 10));
    t[QStringLiteral("ItemCount")].setInteger(20);
    t[QStringLiteral("CorrectCount")].setInteger(17);
    t[QStringLiteral("PercCorrect")].setInteger(85);
    t[QStringLiteral("ResultsOK")].setBoolean(true);
    t[QStringLiteral("Status")].setString(QStringLiteral("Oefenen"));
    t[QStringLiteral("Report")].setMemo(QStringLiteral("{h}Oefenen\r\n3+4=7\r\n{w}5+2=8"));
    t.post();
}

// A plug-in's results table: the pupil's rows in the order of the newest result.
void LayerAppendResult(benchmark::State& state) {
    Table t(*fixture->product, QStringLiteral("results"));
    t.setIndexName(indexes::results::ByPupilNo_ResultNo);
    const int pupil = fixture->nextPupil();
    t.setRange({pupil}, {pupil});
    t.open();
    for (auto _ : state)
        fillResult(t, pupil);
}

void BareAppendResult(benchmark::State& state) {
    QSqlQuery q(fixture->product->connection());
    // The result's number as each engine gives it: the server's own counter, the next above
    // the highest locally (as the layer numbers it there).
    q.prepare(QStringLiteral(
                  "INSERT INTO results (%1\"PupilNo\", \"ExerciseMapNo\", \"ExerciseNo\", "
                  "\"ExercisePageNo\", \"ExerciseName\", \"Date\", \"WorkedTime\", "
                  "\"ItemCount\", \"CorrectCount\", \"PercCorrect\", \"ResultsOK\", \"Status\", "
                  "\"Report\") VALUES (%2?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING "
                  "\"_rowid\", \"ResultNo\"")
                  .arg(onServer ? QString() : QStringLiteral("\"ResultNo\", "),
                       onServer ? QString()
                                : QStringLiteral("(SELECT coalesce(max(\"ResultNo\"), 0) + 1 "
                                                 "FROM results), ")));
    const int pupil = fixture->nextPupil();
    for (auto _ : state) {
        for (const QVariant& v : QVariantList{
                 pupil, 7, 120, 4, QStringLiteral("3. Optellen tot 10"),
                 QStringLiteral("2024-03-01"), QStringLiteral("00:04:10.000"), 20, 17, 85, true,
                 QStringLiteral("Oefenen"), QStringLiteral("{h}Oefenen\r\n3+4=7\r\n{w}5+2=8")})
            q.addBindValue(v);
        // A bare figure counts only for rows that were really written.
        if (!q.exec() || !q.next()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        benchmark::DoNotOptimize(q.value(1).toInt());
        q.finish();
    }
}

// ---- opening one pupil's results in PupilNo;ResultNo order and walking them

void LayerWalkPupilResults(benchmark::State& state) {
    qint64 sum = 0;
    for (auto _ : state) {
        const int pupil = fixture->nextPupil();
        Table t(*fixture->product, QStringLiteral("results"));
        t.setIndexFieldNames(QStringLiteral("PupilNo;ResultNo"));
        t.setRange({pupil}, {pupil});
        t.open();
        for (; !t.eof(); t.next())
            sum += t[QStringLiteral("PercCorrect")].asInteger() +
                   t[QStringLiteral("ExerciseName")].asString().size();
    }
    benchmark::DoNotOptimize(sum);
}

// The open alone: what reading the view costs apart from walking it.
void LayerOpenPupilResults(benchmark::State& state) {
    for (auto _ : state) {
        const int pupil = fixture->nextPupil();
        Table t(*fixture->product, QStringLiteral("results"));
        t.setIndexFieldNames(QStringLiteral("PupilNo;ResultNo"));
        t.setRange({pupil}, {pupil});
        t.open();
        benchmark::DoNotOptimize(t.recordCount());
    }
}

void BareWalkPupilResults(benchmark::State& state) {
    qint64 sum = 0;
    QSqlQuery q(fixture->product->connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM results WHERE \"PupilNo\" = ? ORDER BY \"PupilNo\", "
                             "\"ResultNo\", \"_rowid\""));
    for (auto _ : state) {
        q.addBindValue(fixture->nextPupil());
        q.exec();
        while (q.next())
            sum += q.value(11).toInt() + q.value(6).toString().size();
        q.finish();
    }
    benchmark::DoNotOptimize(sum);
}

// The bare statement keeping each row's values, as a cursor with a current record must.
void BareWalkPupilResultsKeepingRows(benchmark::State& state) {
    qint64 sum = 0;
    QSqlQuery q(fixture->product->connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT \"_rowid\", * FROM results WHERE \"PupilNo\" = ? ORDER BY "
                             "\"PupilNo\", \"ResultNo\", \"_rowid\""));
    const int columns = fixture->product->tableDef(QStringLiteral("results"))->fields.size() + 1;
    for (auto _ : state) {
        q.addBindValue(fixture->nextPupil());
        q.exec();
        QList<QList<QVariant>> rows;
        while (q.next()) {
            QList<QVariant> row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row << q.value(i);
            rows << row;
        }
        q.finish();
        for (const QList<QVariant>& row : rows)
            sum += row[12].toInt() + row[7].toString().size();
    }
    benchmark::DoNotOptimize(sum);
}

// ---- locating a pupil's settings record

void LayerLocateSettings(benchmark::State& state) {
    Table t(*fixture->product, QStringLiteral("psettings"));
    t.open();
    for (auto _ : state) {
        t.locate(QStringLiteral("PupilNo"), {fixture->nextPupil()});
        benchmark::DoNotOptimize(t[QStringLiteral("Ex4MaxItems")].asInteger());
    }
}

// The same with the table opened for each look-up, as a form that opens it does.
void LayerOpenAndLocateSettings(benchmark::State& state) {
    for (auto _ : state) {
        Table t(*fixture->product, QStringLiteral("psettings"));
        t.setIndexName(indexes::psettings::ByPupilNo);
        t.open();
        t.findKey({fixture->nextPupil()});
        benchmark::DoNotOptimize(t[QStringLiteral("Ex4MaxItems")].asInteger());
    }
}

// A form that reads one pupil's settings by a range on the pupil: the wide table's keys
// and row in one statement.
void LayerOpenSettingsRange(benchmark::State& state) {
    for (auto _ : state) {
        const int pupil = fixture->nextPupil();
        Table t(*fixture->product, QStringLiteral("psettings"));
        t.setIndexName(indexes::psettings::ByPupilNo);
        t.setRange({pupil}, {pupil});
        t.open();
        benchmark::DoNotOptimize(t[QStringLiteral("Ex4MaxItems")].asInteger());
    }
}

void BareLocateSettings(benchmark::State& state) {
    QSqlQuery q(fixture->product->connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM psettings WHERE \"PupilNo\" = ? ORDER BY \"_rowid\" "
                             "LIMIT 1"));
    for (auto _ : state) {
        q.addBindValue(fixture->nextPupil());
        q.exec();
        q.next();
        benchmark::DoNotOptimize(q.value(QStringLiteral("Ex4MaxItems")).toInt());
        q.finish();
    }
}

} // namespace

BENCHMARK(LayerGetNextNo);
BENCHMARK(BareGetNextNo);
BENCHMARK(LayerAppendResult);
BENCHMARK(BareAppendResult);
BENCHMARK(LayerWalkPupilResults);
BENCHMARK(LayerOpenPupilResults);
BENCHMARK(BareWalkPupilResults);
BENCHMARK(BareWalkPupilResultsKeepingRows);
BENCHMARK(LayerLocateSettings);
BENCHMARK(LayerOpenAndLocateSettings);
BENCHMARK(LayerOpenSettingsRange);
BENCHMARK(BareLocateSettings);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = arg.section(QLatin1Char('='), 1);
        if (arg.startsWith(QLatin1String("--rows-per-pupil="))) {
            rowsPerPupil = value.toInt();
        } else if (bench::ReadServerArgument(arg, server)) {
            onServer = onServer || arg.startsWith(QLatin1String("--server="));
        } else if (arg.startsWith(QLatin1String("--database="))) {
            serverDatabase = value;
        } else {
            rest.push_back(argv[i]);
        }
    }
    std::fprintf(stderr, "building %d results rows on %s...\n", kPupils * rowsPerPupil,
                 onServer ? "PostgreSQL" : "SQLite");
    Fixture f;
    fixture = &f;
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    // Inside the event loop, as a program's screens run: a table's hold on the server
    // then outlasts its close until the program is idle, as it does in the programs.
    QTimer::singleShot(0, &app, [&app] {
        benchmark::RunSpecifiedBenchmarks();
        app.quit();
    });
    app.exec();
    benchmark::Shutdown();
    fixture = nullptr;
    return 0;
}
