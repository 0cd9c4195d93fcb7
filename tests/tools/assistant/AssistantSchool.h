#pragma once

#include "bench/school/LargeSchool.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tools/assistant/presentation/AssistantSession.h"
#include "tools/assistant/presentation/ProgressSink.h"

#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <memory>

namespace vnt::test {

// Records what a run tells.
class RecordingSink : public assistant::ProgressSink {
public:
    void status(const QString& text) override { statuses << text; }
    void startProgress(int maximum) override { bars << maximum; }
    void advance() override { ++advances; }
    void pump() override {}

    QStringList statuses;
    QList<int> bars;
    int advances = 0;
};

// Every row of every table of a database in row-key order, a row as one line of its
// values, so two states compare row by row.
// The values of a row are "field=value", apart by this character, which no value holds.
using DatabaseRows = QMap<QString, QStringList>;
inline constexpr char16_t kValueSeparator = u'\x1f';
DatabaseRows rowsOf(db::Database& database);
// Expects two states to hold the same tables with the same rows, naming the first row
// that differs.
void expectSameRows(const DatabaseRows& actual, const DatabaseRows& expected);
// The row keys of a pupil's results in the table's order.
QList<qint64> resultKeysOf(db::Database& product, int pupilNo);

// A small school on each engine, made by the school maker: three pupils in the central
// database with 45, 45 and 10 results and personal sums, and 50 results of a pupil the
// central database no longer has. The assistant's session is bound by its own variant of
// the location rule, as the program binds it.
class AssistantSchool : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The whole database state, read through a session of its own.
    DatabaseRows productRows();
    DatabaseRows centralRows();
    db::Database& product();
    void addResults(int pupilNo, int count);

    // Copies a built program into the program folder and starts it there with the
    // school's presence registry; the caller owns the process.
    std::unique_ptr<QProcess> startProgram(const QString& built, const QStringList& arguments);
    // Whether some program holds gp (an exclusive open fails).
    bool gpHeld();

    bench::LargeSchool school;
    QList<int> pupils;                    // in the central database, in order
    static constexpr int kOrphan = 99999; // results without a pupil
    std::unique_ptr<db::Session> assistantSession;
    std::unique_ptr<assistant::AssistantSession> assistant;
    RecordingSink sink;

private:
    QByteArray previousRuntime_;
    // The programs a test started and still owns; a test that let its program go (the
    // unique_ptr ended with the test's body) leaves a null here, never a dangling pointer.
    QList<QPointer<QProcess>> started_;
};

// Waits, handling events, until the condition holds; false after timeoutMs.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 30000);

} // namespace vnt::test
