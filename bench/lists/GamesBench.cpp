// list_games_bench [runs]: builds a school of 1,000 pupils with 750,000 results rows (the
// school maker of bench/school) in a temporary folder, adds an exercise for each of the
// glide, drag and fishing screens, then runs each plug-in's body (MakeForm without the
// library, offscreen) a number of times for one pupil and prints, per measure, the median,
// the fastest and the slowest run:
//   ready - from the start of the call to the first item ready (window shown, the balloon
//           clicked);
//   frame - one frame of what moves on the screen painted at 1024 x 768: the gliding sum
//           one step on, a laser of the flicker switched, the fish one step up, an answer
//           one step on its way back.
#include "bench/school/LargeSchool.h"
#include "bench/school/Timings.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/lists/dragsums/ui/DragSumsForm.h"
#include "plugins/lists/dragsums/ui/DragSumsPlugin.h"
#include "plugins/lists/fishing/ui/FishingForm.h"
#include "plugins/lists/fishing/ui/FishingPlugin.h"
#include "plugins/lists/glide/ui/GlidePlugin.h"
#include "plugins/lists/glide/ui/LaserForm.h"
#include "plugins/lists/glide/ui/SharkForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace vnt;
using namespace vnt::lists;

namespace {

constexpr int kSumList = 99601;
constexpr int kFishList = 99602;
constexpr int kFramesPerRun = 30;

struct Game {
    const char* name;
    int screen;
    int exerciseNo;
    void (*run)(int, int, const ListFormShown&);
    // One frame's change on the window.
    std::function<void(ListForm&, int frame)> step;
};

void addExercises(const bench::LargeSchool& school, const QList<Game>& games) {
    db::Session session("bench-list-games");
    ApplyDbLocation(session, ReadDbLocation(school.programFolder, DbLocationVariant::Vntadmin()));
    QStringList sums;
    for (int a = 1; a <= 40; ++a)
        sums << QString("%1 + %2 = [%3]").arg(a).arg(a % 9 + 1).arg(a + a % 9 + 1);
    QStringList fish{"{3}"};
    for (int i = 0; i < 60; ++i)
        fish << QString::number(i % 9 + 1);
    db::Table lists(session, kProductAlias, "lists");
    lists.open();
    for (const auto& [number, lines] : {std::pair{kSumList, sums}, {kFishList, fish}}) {
        lists.append();
        lists["WordListNo"].setInteger(number);
        lists["Lines"].setMemo(lines.join("\r\n"));
        lists.post();
    }
    db::Table exer(session, kProductAlias, "exer");
    exer.open();
    for (const Game& game : games) {
        exer.append();
        exer["ExerciseNo"].setInteger(game.exerciseNo);
        exer["ExerciseMapNo"].setInteger(school.routeMapNo);
        exer["OrderNo"].setInteger(game.exerciseNo);
        exer["Page"].setInteger(2);
        exer["Name"].setString("Spel");
        exer["ExercisePageNo"].setInteger(game.screen);
        exer["WordListNo"].setInteger(game.screen == 56 ? kFishList : kSumList);
        exer["WillekeurigeVolgorde"].setBoolean(true);
        exer.post();
    }
    session.closeAll();
}

struct Times {
    QList<double> ready;
    QList<double> frame;
};

void runOnce(const Game& game, int pupilNo, Times& times) {
    QElapsedTimer clock;
    clock.start();
    const ListFormShown shown = [&](ListForm& form, ListSession& run) {
        QTimer::singleShot(0, [&] {
            run.balloonClicked();
            times.ready << clock.nsecsElapsed() / 1e6;
            QImage canvas(form.size(), QImage::Format_ARGB32_Premultiplied);
            for (int frame = 0; frame < kFramesPerRun; ++frame) {
                QElapsedTimer paint;
                paint.start();
                game.step(form, frame);
                form.render(&canvas);
                times.frame << paint.nsecsElapsed() / 1e6;
            }
            run.stopClicked();
        });
    };
    game.run(pupilNo, game.exerciseNo, shown);
}

void stepCell(TWordBankCell* cell, int dx, int dy) {
    cell->move(cell->x() + dx, cell->y() + dy);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTextStream out(stdout);

    const QList<Game> games = {
        {"exc_38 (sum glides)", 38, 99638, RunLaserPlugin,
         [](ListForm& f, int) { stepCell(static_cast<TGlideForm&>(f).sumCell(), 2, 0); }},
        {"exc_38 (laser flicker)", 38, 99638, RunLaserPlugin,
         [](ListForm& f, int) { static_cast<TExercise38Form&>(f).flicker(); }},
        {"exc_32 (sum glides)", 32, 99632, RunSharkPlugin,
         [](ListForm& f, int) { stepCell(static_cast<TGlideForm&>(f).sumCell(), 2, 0); }},
        {"exc_51 (answer sent back)", 51, 99651, RunDragSumsPlugin,
         [](ListForm& f, int) { stepCell(static_cast<TDragSumsForm&>(f).answerCell(1), -18, 0); }},
        {"exc_50 (answer sent back)", 50, 99650, RunDragSumsGreenPlugin,
         [](ListForm& f, int) { stepCell(static_cast<TDragSumsForm&>(f).answerCell(1), -18, 0); }},
        {"exc_56 (fish comes up)", 56, 99656, RunFishingPlugin,
         [](ListForm& f, int) { stepCell(static_cast<TExercise56Form&>(f).fishCell(), 0, -2); }},
    };

    QTemporaryDir dir;
    bench::LargeSchoolOptions options;
    options.root = dir.path();
    QElapsedTimer making;
    making.start();
    const bench::LargeSchool school = bench::MakeLargeSchool(options);
    QList<Game> distinct;
    for (const Game& game : games)
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](const Game& g) { return g.exerciseNo == game.exerciseNo; }))
            distinct << game;
    addExercises(school, distinct);
    out << "school with " << options.pupils << " pupils and "
        << options.pupils * options.resultsPerPupil << " results rows made in " << making.elapsed()
        << " ms\n";
    out.flush();
    SetMainDir(school.programFolder);

    const int pupilNo = school.pupilNos.at(school.pupilNos.size() / 2);
    for (const Game& game : games) {
        Times times;
        for (int i = 0; i < runs; ++i)
            runOnce(game, pupilNo, times);
        out << game.name << " first item ready: " << bench::TimingSummary(times.ready) << "\n";
        out << game.name << " one frame painted: " << bench::TimingSummary(times.frame) << "\n";
        out.flush();
    }
    return 0;
}
