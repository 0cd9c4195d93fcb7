// games_bench [runs]: builds a school of 1,000 pupils with 750,000 results rows (the school
// maker of bench/school) in a temporary folder, adds an exercise for each number game, then
// runs each plug-in's body (MakeForm without the library, offscreen) a number of times for
// one pupil and prints, per measure, the median, the fastest and the slowest run:
//   ready - from the start of the call to the first item on show (falling stacks: its
//           balloon clicked and the first block made);
//   frame - one frame of the game's movement painted, the whole 1024x768 window: a block
//           falling 25 pixels, a card's flash changing colour, a half gliding 12 pixels,
//           five sums flashing.
#include "bench/school/LargeSchool.h"
#include "bench/school/Timings.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/lists/fiveinarow/ui/FiveInARowForm.h"
#include "plugins/lists/fiveinarow/ui/FiveInARowPlugin.h"
#include "plugins/lists/pairs/ui/PairsForm.h"
#include "plugins/lists/pairs/ui/PairsPlugin.h"
#include "plugins/lists/stacks/ui/StacksForm.h"
#include "plugins/lists/stacks/ui/StacksPlugin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace vnt;

namespace {

constexpr int kStacksExercise = 99431;
constexpr int kPairsExercise = 99454;
constexpr int kFiveExercise = 99455;

void addExercises(const bench::LargeSchool& school) {
    db::Session session("bench-games");
    ApplyDbLocation(session, ReadDbLocation(school.programFolder, DbLocationVariant::Vntadmin()));
    QStringList pairs{"{10}"};
    for (int v = 1; v <= 9; ++v)
        pairs << QString::number(v);
    QStringList sums;
    for (int a = 1; a <= 100; ++a)
        sums << QString("%1 + %2 = [%3]").arg(a % 20).arg(a % 7).arg(a % 20 + a % 7);
    const std::pair<int, QStringList> lists[] = {{kStacksExercise, {"10 1 2 3 4 5 6 7 8 9"}},
                                                 {kPairsExercise, pairs},
                                                 {kFiveExercise, sums}};
    db::Table table(session, kProductAlias, "lists");
    table.open();
    for (const auto& [number, lines] : lists) {
        table.append();
        table["WordListNo"].setInteger(number);
        table["Lines"].setMemo(lines.join("\r\n"));
        table.post();
    }
    db::Table exer(session, kProductAlias, "exer");
    exer.open();
    for (const auto& [number, screen] :
         {std::pair{kStacksExercise, 31}, {kPairsExercise, 54}, {kFiveExercise, 55}}) {
        exer.append();
        exer["ExerciseNo"].setInteger(number);
        exer["ExerciseMapNo"].setInteger(school.routeMapNo);
        exer["OrderNo"].setInteger(number);
        exer["Page"].setInteger(2);
        exer["Name"].setString("Spel");
        exer["ExercisePageNo"].setInteger(screen);
        exer["WordListNo"].setInteger(number);
        exer["WillekeurigeVolgorde"].setBoolean(true);
        exer.post();
    }
    session.closeAll();
}

struct Times {
    QList<double> ready;
    QList<double> frame;
};

// Paints one frame after step changed the screen, as the window system would: the whole
// window, into an image of its size.
void timeFrames(QWidget& form, const std::function<void(int)>& step, Times& times) {
    // The window is on show already: its first paint (fonts, caches) is not a frame.
    form.grab();
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer clock;
        clock.start();
        step(i);
        QApplication::processEvents();
        form.grab();
        times.frame << clock.nsecsElapsed() / 1e6;
    }
}

using Body = std::function<void(int, int, const lists::ListFormShown&)>;

void runOnce(const Body& body, int exercise, int pupilNo,
             const std::function<void(lists::ListForm&, lists::ListSession&)>& frames,
             Times& times) {
    QElapsedTimer clock;
    clock.start();
    const lists::ListFormShown shown = [&](lists::ListForm& form, lists::ListSession& run) {
        QTimer::singleShot(0, [&] {
            times.ready << clock.nsecsElapsed() / 1e6;
            frames(form, run);
            run.stopClicked();
        });
    };
    body(pupilNo, exercise, shown);
}

void stacksFrames(lists::ListForm& form, lists::ListSession& run, Times& times) {
    auto& stacks = static_cast<lists::TExercise31Form&>(form);
    auto& session = static_cast<lists::StacksSession&>(run);
    timeFrames(
        form, [&](int) { session.tick(); }, times);
    timeFrames(
        form,
        [&](int i) {
            if (TWordBankCell* block = stacks.block(session.fallingTag()))
                block->SetBackColor(i % 2 ? 32768 : 0x0080FFFF);
        },
        times);
}

void pairsFrames(lists::ListForm& form, lists::ListSession&, Times& times) {
    auto& pairs = static_cast<lists::TExercise54Form&>(form);
    TWordBankCell* card = pairs.card(1);
    TWordBankCell* half = pairs.card(100);
    half->show();
    half->SetCellText("5");
    timeFrames(
        form, [&](int i) { card->SetBackColor(i % 2 ? clLime : 33023); }, times);
    timeFrames(
        form, [&](int i) { half->move(480 - 12 * i, 210); }, times);
}

void fiveFrames(lists::ListForm& form, lists::ListSession&, Times& times) {
    auto& five = static_cast<lists::TExercise55Form&>(form);
    timeFrames(
        form,
        [&](int i) {
            for (int k = 0; k < 5; ++k)
                five.sumCell(k)->SetBackColor(i % 2 ? 8454016 : 32768);
        },
        times);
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

    struct Game {
        const char* name;
        Body body;
        int exercise;
        std::function<void(lists::ListForm&, lists::ListSession&, Times&)> frames;
    };
    const Game games[] = {
        {"exc_31", lists::RunStacksPlugin, kStacksExercise,
         [](lists::ListForm& form, lists::ListSession& run, Times& times) {
             run.balloonClicked(); // the first block comes
             stacksFrames(form, run, times);
         }},
        {"exc_54", lists::RunPairsPlugin, kPairsExercise, pairsFrames},
        {"exc_55", lists::RunFiveInARowPlugin, kFiveExercise, fiveFrames},
    };
    for (const Game& game : games) {
        Times times;
        for (int i = 0; i < runs; ++i)
            runOnce(
                game.body, game.exercise, pupilNo,
                [&](lists::ListForm& form, lists::ListSession& run) {
                    game.frames(form, run, times);
                },
                times);
        out << game.name << " first item on show: " << bench::TimingSummary(times.ready) << "\n";
        out << game.name << " one frame painted: " << bench::TimingSummary(times.frame) << "\n";
        out.flush();
    }
    return 0;
}
