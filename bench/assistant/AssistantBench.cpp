// assistant_bench: times the database assistant on a school made by make_school.
//
//   assistant_bench PROGRAMFOLDER [--keep N] [--optimise-only]
//
// First the tables are repaired and optimised alone (nothing is deleted), then, unless
// --optimise-only, the whole run keeping N results per pupil (default 40): the copy of the
// product database, the tables, the personal sums and the trimming, the tables again.
// The whole run deletes, so make the school again before the next one. Besides the times
// it tells the longest stretch in which neither the status nor the bar moved, the pause
// a school sees in the window.
#include "foundation/XDos.h"
#include "platform/db/Session.h"
#include "tools/assistant/presentation/AssistantSession.h"
#include "tools/assistant/presentation/MaintenanceRun.h"
#include "tools/assistant/presentation/ProgressSink.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTextStream>
#include <exception>

using namespace vnt;
using namespace vnt::assistant;

namespace {

// Measures the stretches between the moments the window would change.
class StopwatchSink : public ProgressSink {
public:
    StopwatchSink() { clock_.start(); }
    void status(const QString& text) override {
        moved();
        last_ = text;
    }
    void startProgress(int) override { moved(); }
    void advance() override { moved(); }
    void pump() override {}
    qint64 longestStillMs() const { return longest_; }
    QString longestBefore() const { return longestBefore_; }

private:
    void moved() {
        const qint64 now = clock_.elapsed();
        if (now - lastMove_ > longest_) {
            longest_ = now - lastMove_;
            longestBefore_ = last_;
        }
        lastMove_ = now;
    }
    QElapsedTimer clock_;
    qint64 lastMove_ = 0;
    qint64 longest_ = 0;
    QString last_;
    QString longestBefore_;
};

void report(QTextStream& out, const char* what, qint64 ms, const StopwatchSink& sink) {
    out << what << ": " << ms << " ms; longest stretch without a change in the window "
        << sink.longestStillMs() << " ms (after \"" << sink.longestBefore() << "\")\n";
    out.flush();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--"))) {
        QTextStream(stderr)
            << "usage: assistant_bench PROGRAMFOLDER [--keep N] [--optimise-only]\n";
        return 2;
    }
    const QString programFolder = args.takeFirst();
    int keep = 40;
    const qsizetype keepAt = args.indexOf(QStringLiteral("--keep"));
    if (keepAt >= 0)
        keep = args.value(keepAt + 1).toInt();
    const bool optimiseOnly = args.contains(QStringLiteral("--optimise-only"));
    SetMainDir(programFolder);

    int status = 0;
    {
        db::Session session(QStringLiteral("AssistantBench"));
        AssistantSession assistant(session, programFolder);
        const QString refusal = assistant.open();
        if (!refusal.isEmpty()) {
            QTextStream(stderr) << refusal << '\n';
            return 1;
        }
        out << (session.isRemote() ? "PostgreSQL" : "SQLite") << ", " << programFolder << '\n';
        try {
            QString unused;
            RunOptions options = assistant.prepareRun({true, QString::number(keep)},
                                                      QDateTime::currentDateTime(), unused);
            {
                StopwatchSink sink;
                QElapsedTimer timer;
                timer.start();
                MaintenanceRun(session, options, sink).repairAndOptimise();
                report(out, "repair and optimise alone", timer.elapsed(), sink);
            }
            if (!optimiseOnly) {
                StopwatchSink sink;
                QElapsedTimer timer;
                timer.start();
                MaintenanceRun(session, options, sink).run();
                report(out, qPrintable(QStringLiteral("whole run keeping %1").arg(keep)),
                       timer.elapsed(), sink);
            }
        } catch (const std::exception& error) {
            QTextStream(stderr) << "stopped: " << error.what() << '\n';
            status = 1;
        }
        assistant.close();
        session.closeAll();
    }
    return status;
}
