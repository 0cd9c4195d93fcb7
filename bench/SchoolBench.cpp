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
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/dbwidgets/DbGrid.h"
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
#include <QItemSelectionModel>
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

double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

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

void report(const char* what, double value, const char* floorName, double floor,
            const QString& goal) {
    out() << QStringLiteral("%1 %2 ms   (%3 %4 ms, ratio %5)   goal: %6\n")
                 .arg(QString::fromLatin1(what), -28)
                 .arg(value, 8, 'f', 1)
                 .arg(QString::fromLatin1(floorName))
                 .arg(floor, 0, 'f', 1)
                 .arg(floor > 0 ? value / floor : 0, 0, 'f', 2)
                 .arg(goal);
    out().flush();
}

void copyPlugin(const QString& programFolder) {
    const QString target = programFolder + QStringLiteral("/exc_45.so");
    if (!QFile::exists(target))
        QFile::copy(QStringLiteral(VNT_PROGRAM_DIR "/exc_45.so"), target);
}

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
        out() << "the drill's window did not come up\n";
        return;
    }
    times.ready << ready;
    times.back << backAt - stopAt;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config; // a fresh user record for every run of the bench
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() < 2) {
        out() << "usage: school_bench FULL_ROOT FLOOR_ROOT [runs]\n";
        return 2;
    }
    const QString full = QDir(args[0]).absoluteFilePath(QStringLiteral("vntnet3"));
    const QString floor = QDir(args[1]).absoluteFilePath(QStringLiteral("vntnet3"));
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 9;
    CountingPrompter prompter;
    setPrompter(&prompter);
    FlyingInfo = false;

    const double fullStart = median(startUps(full, runs));
    const double floorStart = median(startUps(floor, runs));
    report("start-up", fullStart, "empty results", floorStart,
           QStringLiteral("at most 1.30 x empty results and under 300 ms"));

    copyPlugin(full);
    copyPlugin(floor);
    for (const QString& folder : {full, floor}) {
        Screen screen(folder);
        QList<double> pupils, groups, ready, back;
        const int rows = screen.form->DBGrid1->model()->rowCount();
        for (int i = 1; i <= runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            screen.chooseRow(i * 7 % std::max(1, rows));
            pupils << ms(clock);
        }
        const QList<GroupEntry> entries = screen.model->groups();
        for (int i = 1; i <= runs && !entries.isEmpty(); ++i) {
            const int groupNo = entries.at(i % entries.size()).PupilMapNo;
            QTimer::singleShot(0, [groupNo] {
                auto* picker = qobject_cast<TPickPupilMapForm*>(QApplication::activeModalWidget());
                if (!picker)
                    return;
                picker->selectGroup(groupNo);
                picker->accept();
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
        if (folder == full) {
            ready = times.ready;
            back = times.back;
            out() << QStringLiteral("choose pupil %1 ms, choose group %2 ms (full)\n")
                         .arg(median(pupils), 0, 'f', 1)
                         .arg(median(groups), 0, 'f', 1);
            out() << QStringLiteral("practise %1 ms (of which %2 ms the fixed wait), back %3 ms "
                                    "(full)\n")
                         .arg(median(ready), 0, 'f', 1)
                         .arg(kFixedWaitMs, 0, 'f', 0)
                         .arg(median(back), 0, 'f', 1);
        } else {
            out() << QStringLiteral("choose pupil %1 ms, choose group %2 ms (empty results)\n")
                         .arg(median(pupils), 0, 'f', 1)
                         .arg(median(groups), 0, 'f', 1);
            out() << QStringLiteral("practise %1 ms (of which %2 ms the fixed wait), back %3 ms "
                                    "(empty results)\n")
                         .arg(median(times.ready), 0, 'f', 1)
                         .arg(kFixedWaitMs, 0, 'f', 0)
                         .arg(median(times.back), 0, 'f', 1);
        }
        out().flush();
    }
    out() << "message boxes answered: " << prompter.messages
          << (prompter.last.isEmpty() ? QString()
                                      : QStringLiteral(" (last: ") + prompter.last + ")")
          << "\n";
    setPrompter(nullptr);
    db::defaultSession().closeAll();
    return 0;
}
