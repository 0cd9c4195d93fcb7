// clock_bench [runs]: builds a school of 1,000 pupils with 750,000 results rows (the school
// maker of bench/school) in a temporary folder, adds the five clock pages with a list each,
// then runs the plug-in's body (MakeForm without the library, offscreen) and prints, per
// measure, the median, the fastest and the slowest (after one untimed run of pages 13 and 14):
//   ready  - from the start of the call to the first item on screen, per page;
//   frames - one step of the flying word (page 13), of the sliding question (page 14) and of
//            the hands under the held fast button (page 14), each painted into a 1024x768
//            picture of the whole window.
#include "bench/school/LargeSchool.h"
#include "bench/school/Timings.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/clock/ui/ClockForm.h"
#include "plugins/clock/ui/ClockPlugin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

using namespace vnt;

namespace {

constexpr int kFirstExercise = 99601;
constexpr int kList = 99701;

void addExercises(const bench::LargeSchool& school) {
    db::Session session("bench-clock");
    ApplyDbLocation(session, ReadDbLocation(school.programFolder, DbLocationVariant::Vntadmin()));
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QString("Hoe laat is het? [%1:%2]").arg(i % 24).arg(i * 5 % 60, 2, 10, QChar('0'));
    db::Table lists(session, kProductAlias, "lists");
    lists.open();
    lists.append();
    lists["WordListNo"].setInteger(kList);
    lists["Lines"].setMemo(lines.join("\r\n"));
    lists.post();
    db::Table exer(session, kProductAlias, "exer");
    exer.open();
    for (int page = 13; page <= 17; ++page) {
        exer.append();
        exer["ExerciseNo"].setInteger(kFirstExercise + page);
        exer["ExerciseMapNo"].setInteger(school.routeMapNo);
        exer["OrderNo"].setInteger(kFirstExercise + page);
        exer["Page"].setInteger(2);
        exer["Name"].setString("Klok");
        exer["ExercisePageNo"].setInteger(page);
        exer["WordListNo"].setInteger(kList);
        exer["WillekeurigeVolgorde"].setBoolean(true);
        exer.post();
    }
    session.closeAll();
}

struct Frames {
    QList<double> flight;
    QList<double> slide;
    QList<double> hands;
};

// Paints the whole window as the screen would after one step.
double paintFrame(QWidget& form, QImage& picture, const std::function<void()>& step) {
    QElapsedTimer frame;
    frame.start();
    step();
    form.render(&picture);
    return frame.nsecsElapsed() / 1e6;
}

void runOnce(int page, int pupilNo, QList<double>& ready, Frames* frames) {
    QElapsedTimer clock;
    clock.start();
    const lists::ListFormShown shown = [&](lists::ListForm& window, lists::ListSession& run) {
        QTimer::singleShot(0, [&] {
            ready << clock.nsecsElapsed() / 1e6;
            auto& form = static_cast<clock::TExercise13Form&>(window);
            auto& session = static_cast<clock::ClockSession&>(run);
            if (frames) {
                QImage picture(clock::TExercise13Form::FormSize, QImage::Format_RGB32);
                if (page == 13) {
                    for (int word = 0; word < 5; ++word) {
                        session.wordClicked("kwart");
                        while (form.flyingWord()->isVisible())
                            frames->flight << paintFrame(form, picture, [&] { form.flightStep(); });
                        session.oopsClicked();
                    }
                } else {
                    for (int i = 0; i < 3; ++i) {
                        form.showQuestion(session.item().question);
                        while (form.animating())
                            frames->slide << paintFrame(form, picture, [&] { form.slideStep(); });
                    }
                    session.stepButtonDown(2);
                    session.stepButtonUp();
                    for (int i = 0; i < 200; ++i)
                        frames->hands << paintFrame(form, picture, [&] {
                            session.stepButtonDown(2);
                            session.stepButtonUp();
                        });
                }
            }
            run.stopClicked();
        });
    };
    clock::RunClockPlugin(pupilNo, kFirstExercise + page, shown);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTextStream out(stdout);

    QTemporaryDir dir;
    bench::LargeSchoolOptions options;
    options.root = dir.path();
    QElapsedTimer making;
    making.start();
    const bench::LargeSchool school = bench::MakeLargeSchool(options);
    addExercises(school);
    out << "school with " << options.pupils << " pupils and "
        << options.pupils * options.resultsPerPupil << " results rows made in " << making.elapsed()
        << " ms\n";
    out.flush();
    SetMainDir(school.programFolder);

    const int pupilNo = school.pupilNos.at(school.pupilNos.size() / 2);
    // Once untimed, as the pupil program has done before it calls a plug-in: the first
    // window of a process loads the font database and the faces of the screens.
    {
        Frames warm;
        QList<double> ignored;
        runOnce(13, pupilNo, ignored, &warm);
        runOnce(14, pupilNo, ignored, &warm);
    }
    for (int page = 13; page <= 17; ++page) {
        QList<double> ready;
        for (int i = 0; i < runs; ++i)
            runOnce(page, pupilNo, ready, nullptr);
        out << "page " << page << " first item: " << bench::TimingSummary(ready) << "\n";
        out.flush();
    }
    Frames frames;
    QList<double> ignored;
    runOnce(13, pupilNo, ignored, &frames);
    runOnce(14, pupilNo, ignored, &frames);
    out << "flying word, one frame: " << bench::TimingSummary(frames.flight) << "\n";
    out << "sliding question, one frame: " << bench::TimingSummary(frames.slide) << "\n";
    out << "hands under the held fast button, one frame: " << bench::TimingSummary(frames.hands)
        << "\n";
    return 0;
}
