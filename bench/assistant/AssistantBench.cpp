// assistant_bench: times the database assistant on a school made by make_school, in its
// window as a school sees it (run it under xvfb-run, or with QT_QPA_PLATFORM=offscreen).
//
//   assistant_bench PROGRAMFOLDER [--keep N] [--optimise-only]
//
// First the tables are repaired and optimised alone (nothing is deleted), then, unless
// --optimise-only, the whole run keeping N results per pupil (default 40): the copy of the
// product database, the tables, the personal sums and the trimming, the tables again.
// The whole run deletes, so make the school again before the next one. Besides the times
// it tells the pauses a school sees: the longest stretch in which the status line and the
// bar were not painted, the longest in which their text or position did not change, and the
// longest in which the window's thread handled no event (it would not repaint then).
#include "foundation/XDos.h"
#include "platform/db/Session.h"
#include "tools/assistant/forms/AssistantForm.h"
#include "tools/assistant/presentation/AssistantSession.h"
#include "tools/assistant/presentation/MaintenanceRun.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTextStream>
#include <QTimer>
#include <exception>

using namespace vnt;
using namespace vnt::assistant;

namespace {

// The longest stretch between two moments.
class Gaps {
public:
    // A moment, and what the window showed then.
    void mark(qint64 now, const QString& shown) {
        if (started_ && now - last_ > longest_) {
            longest_ = now - last_;
            longestFrom_ = lastShown_;
        }
        started_ = true;
        last_ = now;
        lastShown_ = shown;
    }
    qint64 longestMs() const { return longest_; }
    // What the window showed when the longest stretch began.
    QString longestFrom() const { return longestFrom_; }

private:
    bool started_ = false;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    QString lastShown_;
    QString longestFrom_;
};

// Watches the status line and the bar of the window during one run.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(TAssistantForm& form) : form_(form) {
        clock_.start();
        form.lbStatus->installEventFilter(this);
        form.ProgressGauge->installEventFilter(this);
        // Every 50 ms: whether the shown text or bar changed, and that the thread is free.
        connect(&poll_, &QTimer::timeout, this, [this] { look(); });
        poll_.start(50);
        look();
    }
    void report(QTextStream& out, const char* what) {
        look();
        out << what << ": " << clock_.elapsed() << " ms; longest stretch without painting the "
            << "status or the bar " << painted_.longestMs() << " ms (from \""
            << painted_.longestFrom() << "\"), without a change in them " << changed_.longestMs()
            << " ms (from \"" << changed_.longestFrom() << "\"), without handling an event "
            << alive_.longestMs() << " ms\n";
        out.flush();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted_.mark(clock_.elapsed(), shown());
        return QObject::eventFilter(watched, event);
    }

private:
    // The status line and the bar as "text|value/minimum/maximum".
    QString shown() const {
        const QProgressBar& bar = *form_.ProgressGauge;
        return form_.lbStatus->text() +
               QStringLiteral("|%1/%2/%3").arg(bar.value()).arg(bar.minimum()).arg(bar.maximum());
    }
    void look() {
        const qint64 now = clock_.elapsed();
        const QString current = shown();
        alive_.mark(now, current);
        if (current != shown_) {
            changed_.mark(now, current);
            shown_ = current;
        }
    }

    TAssistantForm& form_;
    QElapsedTimer clock_;
    QTimer poll_;
    QString shown_;
    Gaps painted_;
    Gaps changed_;
    Gaps alive_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
        TAssistantForm form(assistant, false);
        form.show();
        QString unused;
        const RunOptions options = assistant.prepareRun({true, QString::number(keep)},
                                                        QDateTime::currentDateTime(), unused);
        const auto stopped = [&] {
            QTextStream(stderr) << "stopped: " << form.lbStatus->text() << '\n';
            status = 1;
        };
        {
            WindowWatch watch(form);
            if (!form.runWork([&](db::Session& runSession, ProgressSink& sink) {
                    MaintenanceRun(runSession, options, sink).repairAndOptimise();
                }))
                stopped();
            watch.report(out, "repair and optimise alone");
        }
        if (!optimiseOnly && status == 0) {
            WindowWatch watch(form);
            if (!form.runWork([&](db::Session& runSession, ProgressSink& sink) {
                    MaintenanceRun(runSession, options, sink).run();
                }))
                stopped();
            watch.report(out, qPrintable(QStringLiteral("whole run keeping %1").arg(keep)));
        }
        form.close();
        assistant.close();
        session.closeAll();
    }
    return status;
}
