// Many programs at once on one database, and a program killed in the middle of a post,
// on both engines. Each run stops by itself: the programs do a fixed amount of work.
#include "platform/db/DbError.h"
#include "platform/db/Maintenance.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/platform/db/locks/LockTestTables.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <csignal>

using namespace vnt;
using namespace vnt::db;
using vnt::test::EngineTest;

namespace {

struct Hold {
    qint64 from = 0;
    qint64 to = 0;
};

class ReliabilityTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        test::createLockTestTables(*database, 1);
    }

    // The worker's arguments that name this test's database.
    QStringList placeArguments() const {
        if (GetParam() == test::DbEngine::Postgres)
            return {QStringLiteral("postgres"), database->remoteName()};
        return {QStringLiteral("sqlite"), database->folder()};
    }

    std::unique_ptr<QProcess> start(const QStringList& roleArguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(test::lockWorkerPath(), placeArguments() + roleArguments);
        EXPECT_TRUE(process->waitForStarted(10000)) << process->errorString().toStdString();
        return process;
    }

    static void expectClean(QProcess& process, const char* what) {
        EXPECT_TRUE(process.waitForFinished(90000)) << what << " did not finish";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(process.exitCode(), 0)
            << what << ": " << process.readAllStandardError().toStdString();
    }

    // "S t0 t1" and "X t0 t1" lines by kind; "Q n" added up under 'Q'.
    static void readReport(const QString& path, QList<Hold>& shared, QList<Hold>& exclusive,
                           int& questions) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList parts = in.readLine().split(QLatin1Char(' '));
            if (parts.value(0) == QLatin1String("Q"))
                questions += parts.value(1).toInt();
            else if (parts.size() == 3)
                (parts[0] == QLatin1String("X") ? exclusive : shared)
                    << Hold{parts[1].toLongLong(), parts[2].toLongLong()};
        }
    }
};

TEST_P(ReliabilityTest, TwentyProgramsAppendAndDrawNumbersWhileGpIsTakenExclusively) {
    constexpr int kWorkers = 20;
    constexpr int kRounds = 8;
    const QString stopFile = place->root() + QStringLiteral("/stop");
    const QString gpReport = place->root() + QStringLiteral("/gp.txt");
    auto gp =
        start({QStringLiteral("gp"), QStringLiteral("0"), QStringLiteral("0"), gpReport, stopFile});
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int id = 1; id <= kWorkers; ++id)
        workers.push_back(
            start({QStringLiteral("append"), QString::number(id), QString::number(kRounds),
                   place->root() + QStringLiteral("/w%1.txt").arg(id)}));
    for (auto& worker : workers)
        expectClean(*worker, "an appending program");
    QFile(stopFile).open(QIODevice::WriteOnly);
    expectClean(*gp, "the gp program");

    // No row lost or doubled, every number handed out once and none skipped.
    Table results(*database, QStringLiteral("results"));
    results.open();
    QSet<QPair<int, int>> rows;
    QSet<int> numbers;
    int count = 0;
    for (results.first(); !results.eof(); results.next()) {
        if (results[QStringLiteral("Worker")].asInteger() == 0)
            continue; // the fixture's own row
        ++count;
        rows.insert({results[QStringLiteral("Worker")].asInteger(),
                     results[QStringLiteral("Seq")].asInteger()});
        numbers.insert(results[QStringLiteral("Number")].asInteger());
    }
    EXPECT_EQ(count, kWorkers * kRounds);
    EXPECT_EQ(rows.size(), kWorkers * kRounds);
    EXPECT_EQ(numbers.size(), kWorkers * kRounds);
    for (int n = 1; n <= kWorkers * kRounds; ++n)
        EXPECT_TRUE(numbers.contains(n)) << "number " << n << " was lost";
    Table counter(*database, QStringLiteral("nextno"));
    counter.open();
    EXPECT_EQ(counter[QStringLiteral("No")].asInteger(), kWorkers * kRounds + 1);

    // gp was never held exclusively while any program held it shared.
    QList<Hold> shared, exclusive;
    int questions = 0;
    readReport(gpReport, shared, exclusive, questions);
    for (int id = 1; id <= kWorkers; ++id)
        readReport(place->root() + QStringLiteral("/w%1.txt").arg(id), shared, exclusive,
                   questions);
    EXPECT_EQ(shared.size(), kWorkers * kRounds);
    EXPECT_FALSE(exclusive.isEmpty());
    int overlaps = 0;
    for (const Hold& x : exclusive)
        for (const Hold& s : shared)
            overlaps += x.from < s.to && s.from < x.to;
    EXPECT_EQ(overlaps, 0);
    // Twenty programs drawing at once find the counter taken for a moment only: they wait
    // for each other within the busy time-out, and nobody is asked to try again.
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(checkTable(*database, QStringLiteral("results")).isEmpty());
}

TEST_P(ReliabilityTest, TheDatabaseHandsOutEachNumberOnceEvenWhenTheLocksDoNotMeet) {
    constexpr int kPrograms = 10;
    constexpr int kDraws = 20;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int id = 1; id <= kPrograms; ++id)
        programs.push_back(
            start({QStringLiteral("draw"), QString::number(id), QString::number(kDraws),
                   place->root() + QStringLiteral("/d%1.txt").arg(id)}));
    for (auto& program : programs)
        expectClean(*program, "a drawing program");
    QList<int> numbers;
    for (int id = 1; id <= kPrograms; ++id) {
        QFile file(place->root() + QStringLiteral("/d%1.txt").arg(id));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("N "))
                numbers << line.mid(2).toInt();
    }
    std::sort(numbers.begin(), numbers.end());
    QList<int> expected;
    for (int n = 1; n <= kPrograms * kDraws; ++n)
        expected << n;
    EXPECT_EQ(numbers, expected);
}

TEST_P(ReliabilityTest, AProgramKilledInAPostLeavesSoundDataAndNoLocks) {
    const QString report = place->root() + QStringLiteral("/hold.txt");
    auto holder = start({QStringLiteral("hold"), QStringLiteral("0"), QStringLiteral("0"), report});
    ASSERT_TRUE(holder->waitForReadyRead(30000)) << holder->readAllStandardError().toStdString();
    ASSERT_EQ(holder->readLine().trimmed(), QByteArray("ready"));

    // While it runs: gp is its own and the first row is in its edit.
    Table gp(*database, QStringLiteral("gp"));
    try {
        gp.open();
        FAIL() << "gp is held exclusively by the other program";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), 11013);
    }
    Table results(*database, QStringLiteral("results"));
    results.open();
    EXPECT_TRUE(results.isRecordLocked());
    EXPECT_THROW(results.edit(), DbError);

    // Let it post for a while, then kill it wherever it is.
    for (int tries = 0; tries < 200; ++tries) {
        results.refresh();
        if (results.recordCount() > 30)
            break;
        holder->waitForFinished(10);
    }
    EXPECT_GT(results.recordCount(), 30);
    ::kill(pid_t(holder->processId()), SIGKILL);
    ASSERT_TRUE(holder->waitForFinished(10000));
    EXPECT_EQ(holder->exitStatus(), QProcess::CrashExit);

    EXPECT_TRUE(checkTable(*database, QStringLiteral("results")).isEmpty());
    // The server notices the dropped connection on its own time; a local lock goes at once.
    bool released = false;
    for (int tries = 0; tries < 500 && !released; ++tries) {
        released = !results.isRecordLocked();
        if (!released)
            QThread::msleep(10);
    }
    EXPECT_TRUE(released);
    gp.setExclusive(true);
    EXPECT_NO_THROW(gp.open());
    results.refresh();
    results.first();
    EXPECT_NO_THROW(results.edit());
    results.cancel();
    for (results.first(); !results.eof(); results.next())
        EXPECT_EQ(results[QStringLiteral("Filler")].asString().size(),
                  results[QStringLiteral("Worker")].asInteger() == 0 ? 0 : 200)
            << "a row is whole or not there";
}

VNT_ENGINE_SUITE(ReliabilityTest);

} // namespace
