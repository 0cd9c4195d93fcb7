// teacher_screens_bench: the teacher's views and reports on a large school, each figure
// beside the same screen on the same school without results (its floor). Make the two
// installations with make_school first (the second with --results 0), local or on a
// PostgreSQL server (--server; PGPASSWORD or ~/.pgpass gives the password), then:
//
//   teacher_screens_bench FULL_ROOT FLOOR_ROOT [runs]
//
// Each figure is the median of the runs, from creating the form (or calling the reading)
// to its first paint, with the rows read from the results and settings tables for it. The
// goal of every view and report is under 100 ms.
#include "bench/school/Timings.h"
#include "common/report/presentation/ReportData.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "teacher/forms/BrAutomationLevelForm.h"
#include "teacher/forms/BrLogForm.h"
#include "teacher/forms/BrPersonalSumsForm.h"
#include "teacher/forms/HistogramForm.h"
#include "teacher/forms/LineDiagramForm.h"
#include "teacher/forms/ResultsForm.h"
#include "teacher/presentation/ChartLevels.h"
#include "teacher/presentation/PupilBrowseModel.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <map>

using namespace vnt;
using namespace vnt::teacher;

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

struct Figure {
    double ms = 0;
    qint64 results = 0;  // results rows read
    qint64 settings = 0; // settings rows read
};

void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

Figure measure(int runs, const std::function<void()>& work) {
    db::Database& product = db::defaultSession().database(kProductAlias);
    work(); // fonts, styles and the first statements prepared
    QList<double> times;
    Figure figure;
    for (int run = 0; run < runs; ++run) {
        product.resetRowsRead();
        QElapsedTimer clock;
        clock.start();
        work();
        times << clock.nsecsElapsed() / 1e6;
        figure.results = product.rowsRead(tables::results);
        figure.settings = product.rowsRead(tables::psettings);
    }
    figure.ms = bench::Median(times);
    return figure;
}

// A form made, shown and painted once.
template <typename Form>
std::function<void()> showing(const std::function<std::unique_ptr<Form>()>& make) {
    return [make] {
        std::unique_ptr<Form> form = make();
        form->show();
        form->repaint();
        settle();
    };
}

using Figures = std::map<QString, Figure>;

// The screens on the installation below root, in the order they are printed.
Figures measureIn(const QString& root, int runs, QStringList& order) {
    SetMainDir(QDir(root).absoluteFilePath(QStringLiteral("vntnet3")));
    InitMisc();
    db::Session& session = db::defaultSession();
    TeacherSession teacherSession(session);
    teacherSession.open({});
    const QList<report::GroupItem> groups = report::ReadGroups(session);
    if (groups.isEmpty())
        qFatal("the school has no groups");
    const report::GroupItem group = groups[groups.size() / 2];
    const QList<report::PupilItem> pupils = report::ReadGroupPupils(session, group.pupilMapNo);
    if (pupils.isEmpty())
        qFatal("the group has no pupils");
    const report::PupilItem pupil = pupils[pupils.size() / 2];
    CFG.LastPupilMap = group.pupilMapNo;
    CFG.LastPupil = pupil.pupilNo;

    Figures figures;
    auto add = [&](const QString& name, const Figure& figure) {
        if (!order.contains(name))
            order << name;
        figures[name] = figure;
    };
    add(QStringLiteral("text report of a group of %1").arg(pupils.size()), measure(runs, [&] {
            TMakeRTF text;
            report::WriteTextReport(
                report::ReadReportSnapshot(session, MainDir(), group, QDate::currentDate()), text);
        }));
    add(QStringLiteral("group histogram"),
        measure(runs, showing<ThHistogramForm>(
                          [&] { return std::make_unique<ThHistogramForm>(session); })));
    add(QStringLiteral("personal sums view"),
        measure(runs, showing<TBrPersonalSumsForm>(
                          [&] { return std::make_unique<TBrPersonalSumsForm>(session); })));
    add(QStringLiteral("action log view"),
        measure(runs, showing<TBrLogForm>([&] { return std::make_unique<TBrLogForm>(session); })));
    add(QStringLiteral("automation overview"),
        measure(runs, showing<TBrAutomationLevelForm>([&] {
                    return std::make_unique<TBrAutomationLevelForm>(session, nullptr);
                })));
    {
        // Another group chosen in an open browse form, back and forth.
        TBrPersonalSumsForm form(session);
        form.show();
        settle();
        db::Table& groupsTable = form.choice().tbGroups();
        bool forward = true;
        add(QStringLiteral("choose another group"), measure(runs, [&] {
                forward ? groupsTable.next() : groupsTable.prior();
                forward = !forward;
                form.repaint();
                settle();
            }));
    }
    add(QStringLiteral("results browser of a pupil"),
        measure(runs, showing<TResultsForm>([&] {
                    return std::make_unique<TResultsForm>(session, pupil.pupilNo, pupil.firstName);
                })));
    add(QStringLiteral("line diagram of a pupil"),
        measure(runs, showing<TLineDiagramForm>([&] {
                    const PupilLevels levels = ReadPupilLevels(session, pupil.pupilNo);
                    return std::make_unique<TLineDiagramForm>(session, pupil.pupilNo,
                                                              pupil.firstName, levels.levels);
                })));
    teacherSession.closeSentinel();
    session.closeAll();
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir registry;
    qputenv("XDG_CONFIG_HOME", registry.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() < 2) {
        out() << "usage: teacher_screens_bench FULL_ROOT FLOOR_ROOT [runs]\n";
        return 2;
    }
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 9;
    QStringList order;
    const Figures full = measureIn(args[0], runs, order);
    const Figures floor = measureIn(args[1], runs, order);
    for (const QString& name : std::as_const(order)) {
        const Figure f = full.at(name);
        const Figure e = floor.at(name);
        out() << QStringLiteral("%1 %2 ms   (empty results %3 ms)   rows read: results %4, "
                                "settings %5   goal: under 100 ms\n")
                     .arg(name, -32)
                     .arg(f.ms, 7, 'f', 1)
                     .arg(e.ms, 0, 'f', 1)
                     .arg(f.results)
                     .arg(f.settings);
    }
    out().flush();
    return 0;
}
