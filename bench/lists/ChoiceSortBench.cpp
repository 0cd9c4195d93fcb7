// choicesort_bench [runs]: builds a school of 1,000 pupils with 750,000 results rows (the
// school maker of bench/school) in a temporary folder, adds a right-or-wrong, a which-sum, a
// sorting and a splitting-table exercise, then runs each plug-in's body (MakeForm without
// the library, offscreen) a number of times for one pupil and prints, per measure, the
// median, the fastest and the slowest run:
//   ready - from the start of the call to the first item ready (window shown, the balloon
//           clicked);
//   frame - one frame of the 1024 x 768 window painted: for the timed games while the
//           thinking-time bar moves, for the drag games while a card glides home.
#include "bench/school/LargeSchool.h"
#include "bench/school/Timings.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/lists/core/ListSession.h"
#include "plugins/lists/rightwrong/ui/RightWrongForm.h"
#include "plugins/lists/rightwrong/ui/RightWrongPlugin.h"
#include "plugins/lists/sorting/ui/SortingForm.h"
#include "plugins/lists/sorting/ui/SortingPlugin.h"
#include "plugins/lists/splittable/ui/SplitTableForm.h"
#include "plugins/lists/splittable/ui/SplitTablePlugin.h"
#include "plugins/lists/ui/ListForm.h"
#include "plugins/lists/whichsum/ui/WhichSumForm.h"
#include "plugins/lists/whichsum/ui/WhichSumPlugin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace vnt;
using namespace vnt::lists;

namespace {

constexpr int kSumList = 99601;
constexpr int kSortList = 99602;
constexpr int kSplitList = 99603;

struct Game {
    const char* name;
    int exerciseNo;
    int screen;
    int list;
    std::function<void(int, int, const ListFormShown&)> body;
};

const Game kGames[] = {
    {"exc_52", 99652, 52, kSumList, RunRightWrongPlugin},
    {"exc_53", 99653, 53, kSumList, RunWhichSumPlugin},
    {"exc_1", 99601, 1, kSortList, RunSortingPlugin},
    {"exc_30", 99630, 30, kSplitList, RunSplitTablePlugin},
};

void addExercises(const bench::LargeSchool& school) {
    db::Session session("bench-choicesort");
    ApplyDbLocation(session, ReadDbLocation(school.programFolder, DbLocationVariant::Vntadmin()));
    QStringList sums;
    QStringList sorting = {"{10}", "{12}"};
    for (int a = 1; a <= 40; ++a)
        sums << QString("%1 + %2 = [%3]").arg(a).arg(a % 9 + 1).arg(a + a % 9 + 1);
    for (int a = 1; a <= 8; ++a)
        sorting << QString("%1 + %2 = [10]").arg(a).arg(10 - a)
                << QString("%1 + %2 = [12]").arg(a + 2).arg(10 - a);
    const QStringList splitting = {"10: 3 6 8 1 2 5", "8: 1 5 7", "9: 2 4 6 8"};
    db::Table lists(session, kProductAlias, "lists");
    lists.open();
    for (const auto& [number, lines] :
         {std::pair{kSumList, sums}, {kSortList, sorting}, {kSplitList, splitting}}) {
        lists.append();
        lists["WordListNo"].setInteger(number);
        lists["Lines"].setMemo(lines.join("\r\n"));
        lists.post();
    }
    db::Table exer(session, kProductAlias, "exer");
    exer.open();
    for (const Game& game : kGames) {
        exer.append();
        exer["ExerciseNo"].setInteger(game.exerciseNo);
        exer["ExerciseMapNo"].setInteger(school.routeMapNo);
        exer["OrderNo"].setInteger(game.exerciseNo);
        exer["Page"].setInteger(2);
        exer["Name"].setString("Lijst");
        exer["ExercisePageNo"].setInteger(game.screen);
        exer["WordListNo"].setInteger(game.list);
        exer.post();
    }
    session.closeAll();
}

struct Times {
    QList<double> ready;
    QList<double> frames;
};

// One frame of the whole window, as the screen would get it.
double paintFrame(QWidget& form, QImage& canvas) {
    QElapsedTimer clock;
    clock.start();
    QPainter painter(&canvas);
    form.render(&painter);
    return clock.nsecsElapsed() / 1e6;
}

// Moves what the game animates one step and paints the frame, a number of times.
void paintFrames(const Game& game, ListForm& form, Times& times) {
    QImage canvas(form.size(), QImage::Format_ARGB32_Premultiplied);
    TWordBankCell* card = nullptr;
    if (auto* sorting = qobject_cast<TExercise1Form*>(&form))
        card = sorting->card(0);
    else if (auto* splitting = qobject_cast<TExercise30Form*>(&form))
        card = splitting->card(0);
    // The window as the pupil sees it before anything moves (fonts and pictures cached).
    paintFrame(form, canvas);
    for (int step = 0; step <= 50; ++step) {
        if (card) {
            card->move(card->x() + 8, card->y() + 5); // a glide step of the card
        } else if (auto* rightWrong = qobject_cast<TExercise52Form*>(&form)) {
            rightWrong->setProgress(step * 2);
        } else if (auto* whichSum = qobject_cast<TExercise53Form*>(&form)) {
            whichSum->setProgress(step * 2);
        }
        times.frames << paintFrame(form, canvas);
    }
    Q_UNUSED(game);
}

void runOnce(const Game& game, int pupilNo, Times& times, bool frames) {
    QElapsedTimer clock;
    clock.start();
    const ListFormShown shown = [&](ListForm& form, ListSession& run) {
        QTimer::singleShot(0, [&] {
            run.balloonClicked();
            times.ready << clock.nsecsElapsed() / 1e6;
            if (frames)
                paintFrames(game, form, times);
            run.stopClicked(); // the run ends and is written
        });
    };
    game.body(pupilNo, game.exerciseNo, shown);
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
    for (const Game& game : kGames) {
        Times times;
        for (int i = 0; i < runs; ++i)
            runOnce(game, pupilNo, times, i == 0);
        out << game.name << " first item ready: " << bench::TimingSummary(times.ready) << "\n";
        out << game.name << " one frame at 1024x768: " << bench::TimingSummary(times.frames)
            << "\n";
        out.flush();
    }
    return 0;
}
