// teacher_screens_bench: the teacher's views and reports on a large school, each figure
// beside the same screen on the same school without results (its floor). Make the two
// installations with make_school first (the second with --results 0), local or on a
// PostgreSQL server (--server; PGPASSWORD or ~/.pgpass gives the password), then:
//
//   teacher_screens_bench FULL_ROOT FLOOR_ROOT [runs]
//
// Each figure is the median of the runs, from creating the form (or calling the reading)
// to its first paint, with the rows read from the results and settings tables for it. The
// goal of every view and report is under 100 ms. Beside each stands its bare statements: the
// same rows and fields the screen reads, written by hand with Qt's SQL classes on the same
// connections, and how many times slower the screen is.
#include "bench/school/BareStatements.h"
#include "bench/school/Timings.h"
#include "common/report/presentation/ReportData.h"
#include "common/report/presentation/TextReport.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/automation/ModuleFacts.h"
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
#include "teacher/presentation/AutomationOverview.h"
#include "teacher/presentation/ChartLevels.h"
#include "teacher/presentation/PupilBrowseModel.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <map>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// One buffered stream shared by the usage text and the figures, made at the first call; main
// flushes it after the last line.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// The time and the row counts come from measure; bareMs stays 0 until add in measureIn fills it.
// The counts are those of one run.
struct Figure {
    double ms = 0;
    qint64 results = 0;  // results rows read
    qint64 settings = 0; // settings rows read
    double bareMs = 0;   // the screen's statements by hand
};

// Handling one event can post others, such as a repaint after a layout change, so the queue is
// worked through three times before a screen counts as painted.
void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Runs the work once unmeasured and then the given number of times. The row counters are reset
// inside the loop, so the figure holds the rows of the last run, while its time is the median of
// them all. The work must leave the product database open, since the reference to it is taken once
// and used in every run.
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

// ---------------------------------------------------------------------------------------
// The bare statements: each screen's rows and fields read by hand, every value fetched.

struct Bare {
    // The references belong to the session, so the statements can run only until measureIn closes
    // it. Groups, pupils and the action log are read from central; settings, maps, exercises and
    // results from product.
    db::Database& central;
    db::Database& product;

    // The group's pupils by first name.
    bench::BareRows groupPupils(int pupilMapNo) {
        namespace pu = fields::pupils;
        // The pupil's number must stay the first field, because the callers take column 0 as the
        // list of pupils. It is also the second sort key, which gives pupils with the same first
        // name a fixed order.
        return bench::BareRowsOf(
            central,
            bench::SelectSql(
                tables::pupils,
                {pu::PupilNo, pu::PupilMapNo, pu::FirstName, pu::InBetween, pu::LastName},
                bench::Equals(pu::PupilMapNo),
                {QStringLiteral("\"FirstName\""), QStringLiteral("\"PupilNo\"")}),
            {pupilMapNo});
    }
    // Which of these pupils have a settings record.
    bench::BareRows withSettings(const QVariantList& pupilNos) {
        namespace ps = fields::psettings;
        // One statement covers the whole group. The count given to OneOf has to match the number
        // of values bound: a group of 30 passes 30 and binds 30 numbers.
        return bench::BareRowsOf(product,
                                 bench::SelectSql(tables::psettings, {ps::PupilNo},
                                                  bench::OneOf(ps::PupilNo, pupilNos.size())),
                                 pupilNos);
    }
    bench::BareRows groups() {
        namespace pm = fields::pmaps;
        return bench::BareRowsOf(central,
                                 bench::SelectSql(tables::pmaps, {pm::PupilMapNo, pm::Name}, {},
                                                  {bench::Quoted(pm::OrderNo)}));
    }
    // A browse form's opening: the groups, the group's pupils and which have settings.
    void browseChoice(int pupilMapNo) {
        // The rows of the groups are fetched and dropped; only the cost of reading them matters
        // here. The pupils' numbers, on the other hand, feed the next statement.
        groups();
        withSettings(bench::ColumnOf(groupPupils(pupilMapNo), 0));
    }
    // A map's name and its exercises with the given fields, in their order.
    void mapOf(int mapNo, const QStringList& exerciseFields) {
        // The callers pass the exercise fields because the screens need different ones: the text
        // report reads six, the histogram and the line diagram three.
        bench::BareRowsOf(product,
                          bench::SelectSql(tables::emaps, {fields::emaps::Name},
                                           bench::Equals(fields::emaps::ExerciseMapNo)),
                          {mapNo});
        bench::BareRowsOf(product,
                          bench::SelectSql(tables::exer, exerciseFields,
                                           bench::Equals(fields::exer::ExerciseMapNo),
                                           {bench::Quoted(fields::exer::OrderNo)}),
                          {mapNo});
    }

    // Reads pupils and settings with one statement each, every map once, and then the results
    // pupil by pupil. For 30 pupils with settings and results on one map that makes 1 + 1 + 2 + 30
    // + 30 = 64 statements; without results the last 30 fall away.
    void textReport(int pupilMapNo) {
        namespace ps = fields::psettings;
        namespace rs = fields::results;
        namespace ex = fields::exer;
        const QVariantList pupilNos = bench::ColumnOf(groupPupils(pupilMapNo), 0);
        // The loop below reads the pupil's number at position 0 and the map at position 1, so
        // these two must stay in front. The fields of the modules are added at the end and shift
        // nothing.
        QStringList wanted{
            ps::PupilNo,    ps::ExerciseMapNo,  ps::ExerciseNo,    ps::Tag,
            ps::Status,     ps::TestLevelCount, ps::OrgExerciseNo, ps::DeltaThinkingTime,
            ps::Teruggezet, ps::PersonalSums};
        for (const automation::ModuleFacts& m : automation::AllModuleFacts())
            wanted << m.passedField;
        const bench::BareRows settings = bench::BareRowsOf(
            product,
            bench::SelectSql(tables::psettings, wanted, bench::OneOf(ps::PupilNo, pupilNos.size()),
                             {QStringLiteral("\"PupilNo\"")}),
            pupilNos);
        // The two statements per pupil are prepared once for the group.
        const QString inMap =
            bench::Equals(rs::PupilNo) + QStringLiteral(" AND ") + bench::Equals(rs::ExerciseMapNo);
        // Both statements share the condition inMap and therefore take the same two values in the
        // same order, first the pupil and then the map.
        bench::BareQuery count(product,
                               QStringLiteral("SELECT COUNT(*) FROM results WHERE ") + inMap);
        // Descending numbers with a limit give the newest turns without reading the pupil's older
        // ones.
        bench::BareQuery newest(
            product,
            bench::SelectSql(tables::results,
                             {rs::Status, rs::ResultsOK, rs::ExercisePageNo, rs::ItemCount, rs::BT,
                              rs::Afgebroken, rs::ExerciseName, rs::Date},
                             inMap, {QStringLiteral("\"ResultNo\" DESC")}, report::kReportTurns));
        // Remembers the maps already read, so that pupils on the same map don't cause the same two
        // statements again.
        QSet<int> maps;
        for (const QVariantList& st : settings) {
            const int mapNo = st.at(1).toInt();
            if (!maps.contains(mapNo)) {
                maps.insert(mapNo);
                mapOf(mapNo, {ex::ExerciseNo, ex::OrderNo, ex::Tag, ex::Page, ex::ExercisePageNo,
                              ex::Name});
            }
            // The second statement runs only for a pupil with turns on the map. A missing row or
            // value converts to 0 and so counts as no turns.
            if (count.rows({st.at(0), mapNo}).value(0).value(0).toInt() > 0)
                newest.rows({st.at(0), mapNo});
        }
    }

    // Reads no results rows at all: the pupils' places come from the settings and the exercises of
    // their maps. As in the text report, each distinct map is read once, and the map's number must
    // stay at position 1 of the settings fields.
    void histogram(int pupilMapNo) {
        namespace ps = fields::psettings;
        groups();
        const QVariantList pupilNos = bench::ColumnOf(groupPupils(pupilMapNo), 0);
        const bench::BareRows settings = bench::BareRowsOf(
            product,
            bench::SelectSql(tables::psettings, {ps::PupilNo, ps::ExerciseMapNo, ps::ExerciseNo},
                             bench::OneOf(ps::PupilNo, pupilNos.size())),
            pupilNos);
        QSet<int> maps;
        for (const QVariantList& st : settings)
            if (!maps.contains(st.at(1).toInt())) {
                maps.insert(st.at(1).toInt());
                mapOf(st.at(1).toInt(),
                      {fields::exer::ExerciseNo, fields::exer::Page, fields::exer::Tag});
            }
    }

    // The opening of a browse form followed by a single field of one settings record; the limit of
    // 1 ends the reading at the first match.
    void personalSums(int pupilMapNo, int pupilNo) {
        browseChoice(pupilMapNo);
        bench::BareRowsOf(product,
                          bench::SelectSql(tables::psettings, {fields::psettings::PersonalSums},
                                           bench::Equals(fields::psettings::PupilNo), {}, 1),
                          {pupilNo});
    }

    // Only the pupil's number is bound; the program's name stands in the statement itself as a
    // fixed condition.
    void actionLog(int pupilMapNo, int pupilNo) {
        namespace lg = fields::log;
        browseChoice(pupilMapNo);
        bench::BareRowsOf(central,
                          bench::SelectSql(tables::log, {lg::Datum, lg::Action, lg::AppName},
                                           bench::Equals(lg::PupilNo) +
                                               QStringLiteral(" AND \"AppName\" = 'Vennolt'")),
                          {pupilNo});
    }

    // Each module adds two fields to the one settings record that is read, so more modules make
    // the row wider but add no statements.
    void automationOverview(int pupilMapNo, int pupilNo) {
        browseChoice(pupilMapNo);
        QStringList wanted;
        for (const OverviewModule& m : OverviewModules())
            wanted << m.sumCorrectNormField << m.percCorrectField;
        bench::BareRowsOf(product,
                          bench::SelectSql(tables::psettings, wanted,
                                           bench::Equals(fields::psettings::PupilNo), {}, 1),
                          {pupilNo});
    }

    // The group's pupils, which have settings, and the first one's personal sums shown.
    void chooseGroup(int pupilMapNo) {
        // The list of groups is not read here, since the browse form is already open when another
        // group is chosen. An empty group ends after the settings statement, as there is no first
        // pupil to show.
        const QVariantList pupilNos = bench::ColumnOf(groupPupils(pupilMapNo), 0);
        withSettings(pupilNos);
        if (!pupilNos.isEmpty())
            bench::BareRowsOf(product,
                              bench::SelectSql(tables::psettings, {fields::psettings::PersonalSums},
                                               bench::Equals(fields::psettings::PupilNo), {}, 1),
                              {pupilNos.first()});
    }

    // Goes from the pupil's current map to the turns on that map and then to the report of one
    // turn. The long report field is read for that turn only, not for the whole list.
    void resultsBrowser(int pupilNo) {
        namespace rs = fields::results;
        const bench::BareRows map = bench::BareRowsOf(
            product,
            bench::SelectSql(tables::psettings, {fields::psettings::ExerciseMapNo},
                             bench::Equals(fields::psettings::PupilNo), {}, 1),
            {pupilNo});
        // A pupil without a settings record is asked for with map 0. The result number must be the
        // first field, because turns[0][0] is bound below to fetch the report of the turn with the
        // lowest number.
        const bench::BareRows turns = bench::BareRowsOf(
            product,
            bench::SelectSql(tables::results,
                             {rs::ResultNo, rs::ExerciseName, rs::ExercisePageNo, rs::Status,
                              rs::ItemCount, rs::CorrectCount, rs::PercCorrect, rs::ResultsOK,
                              rs::TerugGezet, rs::WorkedTime, rs::Date, rs::WillekeurigeVolgorde,
                              rs::Herkansingen, rs::DenkTijd, rs::BT},
                             bench::Equals(rs::PupilNo) + QStringLiteral(" AND ") +
                                 bench::Equals(rs::ExerciseMapNo),
                             {QStringLiteral("\"ResultNo\"")}),
            {pupilNo, map.isEmpty() ? 0 : map[0][0].toInt()});
        // The chosen turn's report, by the pupil's key on the results.
        if (!turns.isEmpty())
            bench::BareRowsOf(product,
                              bench::SelectSql(tables::results, {rs::Report},
                                               bench::Equals(rs::PupilNo) +
                                                   QStringLiteral(" AND ") +
                                                   bench::Equals(rs::ResultNo)),
                              {pupilNo, turns[0][0]});
    }

    void lineDiagram(int pupilNo) {
        namespace ps = fields::psettings;
        namespace rs = fields::results;
        const bench::BareRows current = bench::BareRowsOf(
            product,
            bench::SelectSql(tables::psettings, {ps::PupilNo, ps::ExerciseMapNo, ps::ExerciseNo},
                             bench::Equals(ps::PupilNo), {}, 1),
            {pupilNo});
        // Without a settings record there is no current map, so neither results nor exercises are
        // read.
        if (current.isEmpty())
            return;
        const int mapNo = current[0][1].toInt();
        // Every turn of the pupil on the map is read, but only two fields of each, in the order of
        // the result numbers.
        bench::BareRowsOf(product,
                          bench::SelectSql(tables::results, {rs::ExerciseNo, rs::ResultNo},
                                           bench::Equals(rs::PupilNo) + QStringLiteral(" AND ") +
                                               bench::Equals(rs::ExerciseMapNo),
                                           {QStringLiteral("\"ResultNo\"")}),
                          {pupilNo, mapNo});
        mapOf(mapNo, {fields::exer::ExerciseNo, fields::exer::Page, fields::exer::Tag});
    }
};

// A form made, shown and painted once.
template <typename Form>
std::function<void()> showing(const std::function<std::unique_ptr<Form>()>& make) {
    // The maker is captured by value, so the returned function stays usable after the argument is
    // gone. Each call makes a new form and destroys it before returning, which puts the
    // destruction inside the time that measure takes.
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
    // The folder is set before anything is opened, because main calls this function once for each
    // root within one process and both calls use the same default session.
    SetMainDir(QDir(root).absoluteFilePath(QStringLiteral("vntnet3")));
    InitMisc();
    db::Session& session = db::defaultSession();
    TeacherSession teacherSession(session);
    teacherSession.open({});
    const QList<report::GroupItem> groups = report::ReadGroups(session);
    // qFatal ends the program, so from here on there is a group, and after the next check a pupil,
    // to index.
    if (groups.isEmpty())
        qFatal("the school has no groups");
    // The middle one is taken: of 36 groups that is index 18, the nineteenth.
    const report::GroupItem group = groups[groups.size() / 2];
    const QList<report::PupilItem> pupils = report::ReadGroupPupils(session, group.pupilMapNo);
    if (pupils.isEmpty())
        qFatal("the group has no pupils");
    const report::PupilItem pupil = pupils[pupils.size() / 2];
    // Most forms below are given only the session. The group and pupil are put in the
    // configuration before any of them is made, and the bare statements get the same two numbers,
    // so that both sides read for the same choice.
    CFG.LastPupilMap = group.pupilMapNo;
    CFG.LastPupil = pupil.pupilNo;

    Figures figures;
    Bare bare{session.database(kCentralAlias), session.database(kProductAlias)};
    // The screen has already been measured when add is entered, since its figure is an argument;
    // the bare statements are timed after it, over the same number of runs. A name joins the order
    // only once, so the second installation adds to the figures without printing a screen twice.
    auto add = [&](const QString& name, Figure figure, const std::function<void()>& bareWork) {
        if (!order.contains(name))
            order << name;
        figure.bareMs = bench::BareMedian(runs, bareWork);
        figures[name] = figure;
    };
    // The size of the group is part of the name, and main looks up each name in the figures of
    // both installations. The two schools must therefore have equally large middle groups.
    add(QStringLiteral("text report of a group of %1").arg(pupils.size()),
        measure(runs,
                [&] {
                    // A new builder for each run, so that no report is written after the text of
                    // an earlier one.
                    TMakeRTF text;
                    report::WriteTextReport(
                        report::ReadReportSnapshot(session, MainDir(), group, QDate::currentDate()),
                        text);
                }),
        [&] { bare.textReport(group.pupilMapNo); });
    add(QStringLiteral("group histogram"),
        measure(runs, showing<ThHistogramForm>(
                          [&] { return std::make_unique<ThHistogramForm>(session); })),
        [&] { bare.histogram(group.pupilMapNo); });
    add(QStringLiteral("personal sums view"),
        measure(runs, showing<TBrPersonalSumsForm>(
                          [&] { return std::make_unique<TBrPersonalSumsForm>(session); })),
        [&] { bare.personalSums(group.pupilMapNo, pupil.pupilNo); });
    add(QStringLiteral("action log view"),
        measure(runs, showing<TBrLogForm>([&] { return std::make_unique<TBrLogForm>(session); })),
        [&] { bare.actionLog(group.pupilMapNo, pupil.pupilNo); });
    add(QStringLiteral("automation overview"),
        measure(runs, showing<TBrAutomationLevelForm>([&] {
                    return std::make_unique<TBrAutomationLevelForm>(session, nullptr);
                })),
        [&] { bare.automationOverview(group.pupilMapNo, pupil.pupilNo); });
    {
        // Another group chosen in an open browse form, back and forth.
        TBrPersonalSumsForm form(session);
        // Opening the form stays outside the measured work, which covers only the change of group
        // and the repaint. The enclosing block destroys the form before the next screen is
        // measured.
        form.show();
        settle();
        db::Table& groupsTable = form.choice().tbGroups();
        bool forward = true;
        add(QStringLiteral("choose another group"),
            measure(runs,
                    [&] {
                        // The direction turns with every call, the unmeasured first one included,
                        // so the form goes between two neighbouring groups and does not run on
                        // towards the end of the table.
                        forward ? groupsTable.next() : groupsTable.prior();
                        forward = !forward;
                        form.repaint();
                        settle();
                    }),
            [&] { bare.chooseGroup(group.pupilMapNo); });
    }
    add(QStringLiteral("results browser of a pupil"),
        measure(runs, showing<TResultsForm>([&] {
                    return std::make_unique<TResultsForm>(session, pupil.pupilNo, pupil.firstName);
                })),
        [&] { bare.resultsBrowser(pupil.pupilNo); });
    add(QStringLiteral("line diagram of a pupil"),
        measure(runs, showing<TLineDiagramForm>([&] {
                    // The levels are read inside the maker, so their statements and rows count
                    // towards the diagram and are repeated in every run.
                    const PupilLevels levels = ReadPupilLevels(session, pupil.pupilNo);
                    return std::make_unique<TLineDiagramForm>(session, pupil.pupilNo,
                                                              pupil.firstName, levels.levels);
                })),
        [&] { bare.lineDiagram(pupil.pupilNo); });
    teacherSession.closeSentinel();
    // Closes the shared session so that the next call can open the databases of its own root. The
    // bare statements may not be used after this.
    session.closeAll();
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir registry;
    // Must come before the application is made, so that settings Qt keeps below this folder are
    // read from and written to the temporary one, not the user's own.
    qputenv("XDG_CONFIG_HOME", registry.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() < 2) {
        out() << "usage: teacher_screens_bench FULL_ROOT FLOOR_ROOT [runs]\n";
        return 2;
    }
    // Nine runs when no number is given. Text that is no number converts to 0 and is raised to 1,
    // so there is always a measured run.
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 9;
    QStringList order;
    // The full school goes first and so fixes the order of the lines; the floor gets the same list
    // and finds its names already there.
    const Figures full = measureIn(args[0], runs, order);
    const Figures floor = measureIn(args[1], runs, order);
    for (const QString& name : std::as_const(order)) {
        // at throws when a name is missing, so each screen in the order must have been measured on
        // both installations.
        const Figure f = full.at(name);
        const Figure e = floor.at(name);
        // The negative width pads the name on the right to 32 characters, which lines up the times
        // behind it. The last value is the screen's time divided by the bare time, so 12.0 ms
        // against 0.50 ms prints 24.0x; a bare time of 0 prints 0.0x instead of dividing by it.
        out() << QStringLiteral("%1 %2 ms   (empty results %3 ms)   rows read: results %4, "
                                "settings %5   bare %6 ms (%7x bare)   goal: under 100 ms\n")
                     .arg(name, -32)
                     .arg(f.ms, 7, 'f', 1)
                     .arg(e.ms, 0, 'f', 1)
                     .arg(f.results)
                     .arg(f.settings)
                     .arg(f.bareMs, 0, 'f', 2)
                     .arg(f.bareMs > 0 ? f.ms / f.bareMs : 0, 0, 'f', 1);
    }
    out().flush();
    return 0;
}
