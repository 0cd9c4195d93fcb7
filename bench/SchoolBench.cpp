// school_bench: the pupil program's screens on a large school, each figure printed beside
// its floor measured in the same run. Make the two installations with make_school first
// (the same school, the second with an empty results table), then:
//
//   school_bench FULL_ROOT FLOOR_ROOT [runs]
//
// For server mode give roots made with make_school --server; PGPASSWORD (or ~/.pgpass)
// gives the password. Offscreen unless QT_QPA_PLATFORM says otherwise. Prints medians in
// milliseconds:
//   start-up   - from opening the data to the start screen shown and idle (the program's
//                main without making the application object), on FULL and on FLOOR;
//   pupil      - choosing another pupil in the list;
//   group      - choosing another group through the group picker (dialog included);
//   practise   - "Oefenen." to the drill's first sum ready (window up, start balloon
//                answered); the program's fixed 300 ms wait before a run is shown apart;
//   back       - the drill's Stop to the start screen ready again.
//
//   school_bench --load ROOT [programs] [runs]
//
// Beside start-up, choosing a group and Stop stands the time of their bare statements: what
// the start screen reads for them, written by hand with Qt's SQL classes on its connections.
//
// starts that many pupil programs at once on one installation (30 by default; a server
// installation is the case it is made for) and prints the median and p95 of all their
// first sums and of all their Stops back to the start screen.
#include "bench/school/BareStatements.h"
#include "bench/school/Timings.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/dbwidgets/DbGrid.h"
#include "pupil/core/LevelRules.h"
#include "pupil/forms/FormRunScreen.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/forms/PickPupilMapForm.h"
#include "pupil/presentation/PupilStartup.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QItemSelectionModel>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace vnt;
using namespace vnt::pupil;

namespace {

constexpr double kFixedWaitMs = 300; // the wait before a run, as the program makes it

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// Answers every box with its first button and counts them.
class CountingPrompter final : public Prompter {
public:
    int messages = 0;
    QString last;
    Button message(const MessageRequest& request) override {
        ++messages;
        last = request.text;
        return Button::Ok;
    }
    bool input(const InputRequest&, QString&) override { return false; }
    QString chooseFile(const FileRequest&) override { return {}; }
};

double ms(const QElapsedTimer& clock) {
    return clock.nsecsElapsed() / 1e6;
}

// Until the event loop has nothing more to do for the screen.
void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The pupil program's screen on one installation, as its main opens it.
struct Screen {
    std::unique_ptr<StartScreenModel> model;
    std::unique_ptr<TeacherAccess> access;
    std::unique_ptr<TMainFormVNTNETPupil> form;

    explicit Screen(const QString& programFolder) {
        SetMainDir(programFolder);
        InitMisc();
        access = std::make_unique<TeacherAccess>(MainDir());
        model = std::make_unique<StartScreenModel>(db::defaultSession());
        if (!OpenStartScreenData(*model))
            qFatal("the start screen's data could not be opened");
        form = std::make_unique<TMainFormVNTNETPupil>(*model, *access);
        InstallRunLoop(*form);
        form->show();
        settle();
    }
    ~Screen() {
        form.reset();
        model.reset();
        // The next start opens its connections anew, as a new process would.
        db::defaultSession().closeAll();
    }

    void chooseRow(int row) {
        form->DBGrid1->selectionModel()->setCurrentIndex(form->DBGrid1->model()->index(row, 0),
                                                         QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        settle();
    }
};

double startUp(const QString& programFolder) {
    QElapsedTimer clock;
    clock.start();
    Screen screen(programFolder);
    return ms(clock);
}

QList<double> startUps(const QString& programFolder, int runs) {
    startUp(programFolder); // warms the file cache and Qt's one-time work
    QList<double> times;
    for (int i = 0; i < runs; ++i)
        times << startUp(programFolder);
    return times;
}

// bare < 0: the screen has no bare figure.
void report(const char* what, double value, const char* floorName, double floor,
            const QString& goal, double bare = -1) {
    const QString bareText = bare < 0 ? QString()
                                      : QStringLiteral("   bare %1 ms (%2x bare)")
                                            .arg(bare, 0, 'f', 2)
                                            .arg(bare > 0 ? value / bare : 0, 0, 'f', 1);
    out() << QStringLiteral("%1 %2 ms   (%3 %4 ms, ratio %5)%6   goal: %7\n")
                 .arg(QString::fromLatin1(what), -28)
                 .arg(value, 8, 'f', 1)
                 .arg(QString::fromLatin1(floorName))
                 .arg(floor, 0, 'f', 1)
                 .arg(floor > 0 ? value / floor : 0, 0, 'f', 2)
                 .arg(bareText, goal);
    out().flush();
}

// What the start screen reads, by hand: the same rows, every value fetched.
struct StartScreenBare {
    db::Database& central;
    db::Database& product;

    explicit StartScreenBare(db::Session& session)
        : central(session.database(kCentralAlias)), product(session.database(kProductAlias)) {}

    // The group's pupils by first name (the whole school's without a group) and which of
    // the group's have a settings record.
    void pupils(int groupNo) {
        namespace pu = fields::pupils;
        const QStringList wanted{pu::PupilNo, pu::PupilMapNo, pu::FirstName, pu::InBetween,
                                 pu::LastName};
        const QStringList order{bench::Quoted(pu::FirstName)};
        if (groupNo <= 0) {
            bench::BareRowsOf(central, bench::SelectSql(tables::pupils, wanted, {}, order));
            return;
        }
        const QVariantList pupilNos = bench::ColumnOf(
            bench::BareRowsOf(
                central,
                bench::SelectSql(tables::pupils, wanted, bench::Equals(pu::PupilMapNo), order),
                {groupNo}),
            0);
        bench::BareRowsOf(
            product,
            bench::SelectSql(tables::psettings, {fields::psettings::PupilNo},
                             bench::OneOf(fields::psettings::PupilNo, pupilNos.size())),
            pupilNos);
    }
    // The pupil's settings record, whole as the screen holds it.
    void settings(int pupilNo) {
        bench::BareRowsOf(product,
                          QStringLiteral("SELECT * FROM psettings WHERE ") +
                              bench::Equals(fields::psettings::PupilNo) +
                              QStringLiteral(" LIMIT 1"),
                          {pupilNo});
    }
    // The pupil's map (not part of any screen's figure).
    int mapOf(int pupilNo) {
        return bench::BareRowsOf(product,
                                 bench::SelectSql(tables::psettings,
                                                  {fields::psettings::ExerciseMapNo},
                                                  bench::Equals(fields::psettings::PupilNo), {}, 1),
                                 {pupilNo})
            .value(0)
            .value(0)
            .toInt();
    }
    void exercises(int mapNo) {
        namespace ex = fields::exer;
        bench::BareRowsOf(product,
                          bench::SelectSql(tables::exer,
                                           {ex::ExerciseNo, ex::ExerciseMapNo, ex::OrderNo,
                                            ex::Name, ex::Page, ex::ExercisePageNo, ex::Tag},
                                           bench::Equals(ex::ExerciseMapNo),
                                           {bench::Quoted(ex::OrderNo)}),
                          {mapNo});
    }
    // The newest turns the level rules read.
    void newestTurns(int pupilNo) {
        namespace rs = fields::results;
        bench::BareRowsOf(product,
                          bench::SelectSql(tables::results,
                                           {rs::ResultNo, rs::ExerciseNo, rs::ResultsOK, rs::Status,
                                            rs::TerugGezet},
                                           bench::Equals(rs::PupilNo),
                                           {bench::Quoted(rs::ResultNo) + QStringLiteral(" DESC")},
                                           kEarlierTurnsCounted + 1),
                          {pupilNo});
    }

    // The rows the start counts below: the maps, the pupils and the chosen one's record.
    void startUp(int groupNo, int pupilNo) {
        bench::BareRowsOf(product, QStringLiteral("SELECT * FROM gp"));
        bench::BareRowsOf(product,
                          bench::SelectSql(tables::emaps,
                                           {fields::emaps::ExerciseMapNo, fields::emaps::Name}, {},
                                           {bench::Quoted(fields::emaps::OrderNo)}));
        pupils(groupNo);
        settings(pupilNo);
    }
    void chooseGroup(int groupNo, int pupilNo) {
        pupils(groupNo);
        settings(pupilNo);
    }
    // After the call: the newest turns, then the screen's rows again.
    void back(int groupNo, int pupilNo, int mapNo) {
        newestTurns(pupilNo);
        pupils(groupNo);
        settings(pupilNo);
        exercises(mapNo);
    }
};

// "Oefenen." through the drill's window: answers the start balloon as soon as the window
// is up, then clicks Stop; the times are taken at those moments.
struct PractiseTimes {
    QList<double> ready;
    QList<double> back;
};

void practiseOnce(Screen& screen, PractiseTimes& times) {
    QElapsedTimer clock;
    double ready = -1, stopAt = -1;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() ||
            !window->objectName().startsWith(QLatin1String("TExercise")))
            return;
        if (ready < 0) {
            QTest::keyClick(window, ' ');
            ready = ms(clock);
        } else if (stopAt < 0) {
            if (QWidget* stop = window->findChild<QWidget*>(QStringLiteral("WordBankCell2"))) {
                stopAt = ms(clock);
                QTest::mouseClick(stop, Qt::LeftButton, {}, stop->rect().center());
            }
        }
    });
    probe.start();
    clock.start();
    screen.form->OKButtonClick();
    settle();
    const double backAt = ms(clock);
    probe.stop();
    if (ready < 0 || stopAt < 0) {
        qWarning("the drill's window did not come up");
        return;
    }
    times.ready << ready;
    times.back << backAt - stopAt;
}

// The measures on the installation around this program's folder (the plug-in finds its
// data from there), printed as "name value" lines for the parent run.
int measureHere(int runs, int offset) {
    CountingPrompter prompter;
    setPrompter(&prompter);
    const QString folder = QApplication::applicationDirPath();
    out() << "startup " << bench::Median(startUps(folder, runs)) << "\n";
    {
        // What one start reads, table by table.
        db::Session& session = db::defaultSession();
        for (db::Database* database :
             {&session.database(kProductAlias), &session.database(kCentralAlias)})
            database->resetRowsRead();
        QElapsedTimer clock;
        clock.start();
        Screen screen(folder);
        out() << "startup-once " << ms(clock) << "\n";
        StartScreenBare bare(session);
        const int groupNo = CFG.LastPupilMapWorked, pupilNo = screen.model->currentPupilNo();
        out() << "startup-bare " << bench::BareMedian(runs, [&] { bare.startUp(groupNo, pupilNo); })
              << "\n";
        for (const char* table : {"results", "psettings", "exer", "emaps", "gp"})
            out() << "read-" << table << " "
                  << session.database(kProductAlias).rowsRead(QString::fromLatin1(table)) << "\n";
        for (const char* table : {"pupils", "pmaps"})
            out() << "read-" << table << " "
                  << session.database(kCentralAlias).rowsRead(QString::fromLatin1(table)) << "\n";
    }
    {
        Screen screen(folder);
        QList<double> pupils, groups;
        const int rows = screen.form->DBGrid1->model()->rowCount();
        for (int i = 1; i <= runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            screen.chooseRow(i * 7 % std::max(1, rows));
            pupils << ms(clock);
        }
        const QList<GroupEntry> entries = screen.model->groups();
        for (int i = 1; i <= runs && !entries.isEmpty(); ++i) {
            const int groupNo = entries.at((i + offset) % entries.size()).PupilMapNo;
            QTimer::singleShot(0, [groupNo] {
                if (auto* picker =
                        qobject_cast<TPickPupilMapForm*>(QApplication::activeModalWidget())) {
                    picker->selectGroup(groupNo);
                    picker->accept();
                }
            });
            QElapsedTimer clock;
            clock.start();
            screen.form->PickGroup();
            settle();
            groups << ms(clock);
        }
        PractiseTimes times;
        for (int i = 0; i < runs; ++i) {
            screen.chooseRow(i % std::max(1, screen.form->DBGrid1->model()->rowCount()));
            practiseOnce(screen, times);
        }
        StartScreenBare bare(db::defaultSession());
        const int groupNo = screen.model->currentGroupNo(),
                  pupilNo = screen.model->currentPupilNo();
        out() << "group-bare "
              << bench::BareMedian(runs, [&] { bare.chooseGroup(groupNo, pupilNo); }) << "\n";
        out() << "back-bare " << bench::BareMedian(runs, [&, mapNo = bare.mapOf(pupilNo)] {
            bare.back(groupNo, pupilNo, mapNo);
        }) << "\n";
        out() << "pupil " << bench::Median(pupils) << "\n";
        out() << "group " << bench::Median(groups) << "\n";
        out() << "practise " << bench::Median(times.ready) - kFixedWaitMs << "\n";
        out() << "back " << bench::Median(times.back) << "\n";
        // Every run's time, for a parent that puts many programs' runs together.
        auto list = [](const QList<double>& values, double less) {
            QStringList texts;
            for (double value : values)
                texts << QString::number(value - less, 'f', 2);
            return texts.join(QLatin1Char(','));
        };
        out() << "practise-all " << list(times.ready, kFixedWaitMs) << "\n";
        out() << "back-all " << list(times.back, 0) << "\n";
    }
    out() << "messages " << prompter.messages << "\n";
    if (!prompter.last.isEmpty())
        out() << "last-message " << prompter.last.simplified() << "\n";
    out().flush();
    setPrompter(nullptr);
    db::defaultSession().closeAll();
    return 0;
}

// Copies this program and the drill's plug-in into the installation's program folder;
// returns the copy.
QString copyInto(const QString& root) {
    const QString folder = QDir(root).absoluteFilePath(QStringLiteral("vntnet3"));
    const QString self = folder + QStringLiteral("/school_bench");
    QFile::remove(self);
    QFile::copy(QApplication::applicationFilePath(), self);
    QFile::remove(folder + QStringLiteral("/exc_45.so"));
    QFile::copy(QStringLiteral(VNT_PROGRAM_DIR "/exc_45.so"),
                folder + QStringLiteral("/exc_45.so"));
    return self;
}

// The measures of a copy in a program folder, started now; each has a user record of its
// own, so the choices made on one school are not the other's start.
struct MeasureRun {
    QTemporaryDir config;
    QProcess process;

    // offset: where this program starts in the list of groups, so that programs started
    // together practise in groups of their own.
    MeasureRun(const QString& self, int runs, int offset = 0) {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        process.setProcessEnvironment(environment);
        process.start(self,
                      {QStringLiteral("--here"), QString::number(runs), QString::number(offset)});
    }
    QHash<QString, QString> values() {
        process.waitForFinished(-1);
        QHash<QString, QString> found;
        for (const QString& line :
             QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n'))
            if (!line.isEmpty())
                found.insert(line.section(QLatin1Char(' '), 0, 0),
                             line.section(QLatin1Char(' '), 1));
        return found;
    }
};

QHash<QString, QString> measureIn(const QString& root, int runs) {
    MeasureRun run(copyInto(root), runs);
    return run.values();
}

// Many pupil programs at once on one installation (a school board's server): each starts,
// chooses pupils and groups and practises as measureHere does; the first sums and the
// Stops of all of them are put together.
int loadIn(const QString& root, int programs, int runs) {
    const QString self = copyInto(root);
    std::vector<std::unique_ptr<MeasureRun>> started;
    for (int i = 0; i < programs; ++i)
        started.push_back(std::make_unique<MeasureRun>(self, runs, i * 7));
    QList<double> practise, back;
    for (const auto& run : started) {
        const QHash<QString, QString> values = run->values();
        for (const QString& v :
             values.value(QStringLiteral("practise-all")).split(',', Qt::SkipEmptyParts))
            practise << v.toDouble();
        for (const QString& v :
             values.value(QStringLiteral("back-all")).split(',', Qt::SkipEmptyParts))
            back << v.toDouble();
    }
    out() << QStringLiteral("%1 programs at once, %2 turns: first sum median %3 ms, p95 %4 ms "
                            "(goal p95 under 150 ms); Stop to start screen (the turn's end "
                            "included) median %5 ms, p95 %6 ms\n")
                 .arg(programs)
                 .arg(practise.size())
                 .arg(bench::Median(practise), 0, 'f', 1)
                 .arg(bench::P95(practise), 0, 'f', 1)
                 .arg(bench::Median(back), 0, 'f', 1)
                 .arg(bench::P95(back), 0, 'f', 1);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() >= 2 && args[0] == QLatin1String("--here"))
        return measureHere(std::max(1, args[1].toInt()), args.value(2).toInt());
    if (args.size() >= 2 && args[0] == QLatin1String("--load"))
        return loadIn(args[1], args.size() > 2 ? std::max(1, args[2].toInt()) : 30,
                      args.size() > 3 ? std::max(1, args[3].toInt()) : 5);
    if (args.size() < 2) {
        out() << "usage: school_bench FULL_ROOT FLOOR_ROOT [runs]\n"
                 "       school_bench --load ROOT [programs] [runs]\n";
        return 2;
    }
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 9;
    const QHash<QString, QString> full = measureIn(args[0], runs);
    const QHash<QString, QString> floor = measureIn(args[1], runs);
    auto value = [](const QHash<QString, QString>& m, const char* key) {
        return m.value(QString::fromLatin1(key)).toDouble();
    };
    report("start-up", value(full, "startup"), "empty results", value(floor, "startup"),
           QStringLiteral("at most 1.30 x empty results, under 300 ms"),
           value(full, "startup-bare"));
    report("choose another pupil", value(full, "pupil"), "empty results", value(floor, "pupil"),
           QStringLiteral("under 50 ms"));
    report("choose another group", value(full, "group"), "empty results", value(floor, "group"),
           QStringLiteral("under 50 ms"), value(full, "group-bare"));
    report("Oefenen. to first sum", value(full, "practise"), "empty results",
           value(floor, "practise"), QStringLiteral("under 200 ms (fixed 300 ms wait left out)"));
    report("Stop to start screen", value(full, "back"), "empty results", value(floor, "back"),
           QStringLiteral("under 200 ms"), value(full, "back-bare"));
    for (const char* table : {"results", "psettings", "exer", "emaps", "gp", "pupils", "pmaps"}) {
        const QString key = QStringLiteral("read-") + QString::fromLatin1(table);
        out() << QStringLiteral("rows read at start-up from %1: %2 (empty results %3)\n")
                     .arg(QString::fromLatin1(table), full.value(key), floor.value(key));
    }
    out() << "message boxes: " << full.value(QStringLiteral("messages")) << " "
          << full.value(QStringLiteral("last-message")) << "\n";
    return 0;
}
