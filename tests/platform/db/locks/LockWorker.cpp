// A program of the lock tests: works on one database the way the real programs do, so
// that the tests can run many of them at once and kill one in the middle of a post.
//
//   vnt_lock_worker sqlite FOLDER | postgres NAME   ROLE ID COUNT OUT [STOP]
//
// Roles:
//   append  COUNT times: open gp shared, draw a number (GetNextNo), append a results row
//           with it, close gp. Writes "S t0 t1" for every time gp was held and
//           "Q n" for the retry questions it answered.
//   gp      opens and closes gp exclusively until the STOP file exists (and it has held
//           gp at least once), writing "X t0 t1" for every hold. Gives up after a minute.
//   draw    draws COUNT numbers with GetNextNo, with locks that grant everything (as
//           programs whose lock files do not reach each other), writing "N n" for each.
//   hold    holds gp exclusively and the first results row in an edit, says "ready" on
//           its standard output and then appends rows without end, until it is killed.
// The PostgreSQL server comes from the VNT_TEST_PG_* variables. Times are nanoseconds of
// the system's monotonic clock, the same for every process.
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <chrono>
#include <cstdio>

using namespace vnt;
using namespace vnt::db;

namespace {

qint64 now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Says Yes to the counter's retry question, after a short pause so that twenty waiting
// programs do not spin.
class RetryingPrompter final : public Prompter {
public:
    int questions = 0;
    Button message(const MessageRequest&) override {
        ++questions;
        QThread::usleep(500);
        return Button::Yes;
    }
    bool input(const InputRequest&, QString&) override { return false; }
    QString chooseFile(const FileRequest&) override { return {}; }
};

// Opens a table in the mode asked, trying again while another holds it.
void openWhenFree(Table& table) {
    for (;;) {
        try {
            table.open();
            return;
        } catch (const DbError& e) {
            if (e.code() != DbError::Code::TableInUse)
                throw;
            QThread::usleep(200);
        }
    }
}

void appendResult(Database& db, int worker, int seq, int number) {
    Table results(db, QStringLiteral("results"));
    results.open();
    results.append();
    results[QStringLiteral("Worker")].setInteger(worker);
    results[QStringLiteral("Seq")].setInteger(seq);
    results[QStringLiteral("Number")].setInteger(number);
    results[QStringLiteral("Filler")].setString(QString(200, QLatin1Char('x')));
    results.post();
}

int runAppend(Database& db, int id, int count, QTextStream& out) {
    RetryingPrompter prompter;
    setPrompter(&prompter);
    for (int i = 0; i < count; ++i) {
        Table gp(db, QStringLiteral("gp"));
        openWhenFree(gp);
        const qint64 t0 = now();
        appendResult(db, id, i, GetNextNo(db));
        const qint64 t1 = now();
        gp.close();
        out << "S " << t0 << ' ' << t1 << '\n';
    }
    out << "Q " << prompter.questions << '\n';
    setPrompter(nullptr);
    return 0;
}

int runDraw(Session& session, Database& db, int count, QTextStream& out) {
    session.setLockManager(std::make_shared<UncoordinatedLockManager>());
    for (int i = 0; i < count; ++i)
        out << "N " << GetNextNo(db) << '\n';
    return 0;
}

int runGp(Database& db, const QString& stopFile, QTextStream& out) {
    QElapsedTimer elapsed;
    elapsed.start();
    int holds = 0;
    while (holds == 0 || !QFile::exists(stopFile)) {
        if (elapsed.elapsed() > 60000)
            return 3;
        Table gp(db, QStringLiteral("gp"));
        gp.setExclusive(true);
        try {
            gp.open();
        } catch (const DbError& e) {
            if (e.code() != DbError::Code::TableInUse)
                throw;
            QThread::usleep(300);
            continue;
        }
        const qint64 t0 = now();
        QThread::usleep(1000);
        const qint64 t1 = now();
        gp.close();
        out << "X " << t0 << ' ' << t1 << '\n';
        ++holds;
    }
    return 0;
}

int runHold(Database& db) {
    Table gp(db, QStringLiteral("gp"));
    gp.setExclusive(true);
    gp.open();
    Table edited(db, QStringLiteral("results"));
    edited.open();
    edited.edit();
    std::printf("ready\n");
    std::fflush(stdout);
    for (int i = 0;; ++i)
        appendResult(db, 99, i, i);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 7) {
        std::fprintf(stderr,
                     "usage: vnt_lock_worker sqlite|postgres PLACE ROLE ID COUNT OUT [STOP]\n");
        return 2;
    }
    Session session(QStringLiteral("Worker"));
    Database& db = session.database(QStringLiteral("Vennolt"));
    if (args[1] == QLatin1String("postgres")) {
        RemoteSettings server;
        server.host = qEnvironmentVariable("VNT_TEST_PG_HOST");
        server.port = qEnvironmentVariableIntValue("VNT_TEST_PG_PORT");
        server.user = qEnvironmentVariable("VNT_TEST_PG_USER");
        server.password = qEnvironmentVariable("VNT_TEST_PG_PASSWORD");
        session.setRemote(server);
        db.setRemoteName(args[2]);
    } else {
        db.setFolder(args[2]);
    }
    const QString role = args[3];
    QFile file(args[6]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[6]));
        return 2;
    }
    QTextStream out(&file);
    try {
        if (role == QLatin1String("append"))
            return runAppend(db, args[4].toInt(), args[5].toInt(), out);
        if (role == QLatin1String("draw"))
            return runDraw(session, db, args[5].toInt(), out);
        if (role == QLatin1String("gp"))
            return runGp(db, args.value(7), out);
        if (role == QLatin1String("hold"))
            return runHold(db);
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "unknown role %s\n", qPrintable(role));
    return 2;
}
