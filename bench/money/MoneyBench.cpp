// money_bench [runs]: builds a school of 1,000 pupils with 750,000 results rows (the school
// maker of bench/school) in a temporary folder, adds the five money exercises with their
// lists and pictures, then runs the plug-in's body (MakeForm without the library,
// offscreen, window 1024x768) for one pupil and prints, per measure, the median, the
// fastest and the slowest run:
//   ready  - from the start of the call to the first item on show, per page;
//   card   - a memory card turned and the window painted;
//   pieces - a count group laid out one piece after another, each piece's frame painted;
//   scroll - one step of the notes box and the window painted.
// A frame is the whole window drawn into an image (as large as a 1024x768 screen allows).
#include "bench/school/LargeSchool.h"
#include "bench/school/Timings.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/money/core/MoneySeeds.h"
#include "plugins/money/core/MoneySession.h"
#include "plugins/money/ui/MoneyForm.h"
#include "plugins/money/ui/MoneyPlugin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

using namespace vnt;

namespace {

constexpr int kFirstExercise = 99600;
constexpr int kFirstList = 99700;

int exerciseOf(int page) {
    return kFirstExercise + page;
}

void addExercises(const bench::LargeSchool& school) {
    db::Session session("bench-money");
    ApplyDbLocation(session, ReadDbLocation(school.programFolder, DbLocationVariant::Vntadmin()));
    db::Table lists(session, kProductAlias, "lists");
    db::Table exer(session, kProductAlias, "exer");
    db::Table images(session, kProductAlias, "images");
    lists.open();
    exer.open();
    images.open();
    for (const money::MoneySeedList& list : money::MoneySeedLists()) {
        lists.append();
        lists["WordListNo"].setInteger(kFirstList + list.page);
        lists["Lines"].setMemo(list.lines.join("\r\n"));
        lists.post();
        exer.append();
        exer["ExerciseNo"].setInteger(exerciseOf(list.page));
        exer["ExerciseMapNo"].setInteger(school.routeMapNo);
        exer["OrderNo"].setInteger(exerciseOf(list.page));
        exer["Page"].setInteger(2);
        exer["Name"].setString(list.name);
        exer["ExercisePageNo"].setInteger(list.page);
        exer["WordListNo"].setInteger(kFirstList + list.page);
        exer["WillekeurigeVolgorde"].setBoolean(true);
        exer.post();
    }
    for (const money::NamedFigure& figure : money::MoneySeedFigures()) {
        images.append();
        images["Name"].setString(figure.name);
        images["Figuur"].setBlob(figure.png);
        images.post();
    }
    session.closeAll();
}

// A whole frame of the window drawn, as the screen would show it.
void paint(QWidget& window) {
    const QPixmap frame = window.grab();
    Q_ASSERT(!frame.isNull());
}

struct Times {
    QList<double> ready;
    QList<double> card;
    QList<double> pieces;
    QList<double> scroll;
};

void runOnce(int page, int pupilNo, Times& times) {
    QElapsedTimer clock;
    clock.start();
    const money::MoneyFormShown shown = [&](money::TExercise14Form& form,
                                            money::MoneySession& run) {
        QTimer::singleShot(0, &form, [&] {
            times.ready << clock.nsecsElapsed() / 1e6;
            if (page == 18) {
                // Two cards that differ: both stay open, nothing is done yet.
                int first = 0;
                int second = 0;
                for (int card = 1; card <= money::kCards; ++card) {
                    if (!run.card(card).inGame)
                        continue;
                    if (!first)
                        first = card;
                    else if (!second && run.card(card).hint != run.card(first).hint)
                        second = card;
                }
                for (int card : {first, second}) {
                    QElapsedTimer frame;
                    frame.start();
                    run.cardClicked(card);
                    paint(form);
                    times.card << frame.nsecsElapsed() / 1e6;
                }
            } else if (page == 20) {
                // Each piece appears as its own frame.
                const int pieces = int(run.tableCoins().size() + run.tableNotes().size());
                for (int i = 0; i < pieces; ++i) {
                    QElapsedTimer frame;
                    frame.start();
                    form.layOutNextPiece();
                    paint(form);
                    times.pieces << frame.nsecsElapsed() / 1e6;
                }
            } else if (page == 19) {
                run.scroll().direction = 2;
                for (int i = 0; i < 5; ++i) {
                    QElapsedTimer frame;
                    frame.start();
                    form.scrollNotesOnce();
                    paint(form);
                    times.scroll << frame.nsecsElapsed() / 1e6;
                }
            }
            run.stopClicked(); // at most one pair done: the run ends and is written
            form.close();
        });
    };
    money::RunMoneyPlugin(pupilNo, exerciseOf(page), shown);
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
    Times all;
    for (int page = 18; page <= 22; ++page) {
        Times times;
        for (int i = 0; i < runs; ++i)
            runOnce(page, pupilNo, times);
        out << "page " << page << " first item ready: " << bench::TimingSummary(times.ready)
            << "\n";
        out.flush();
        all.card << times.card;
        all.pieces << times.pieces;
        all.scroll << times.scroll;
    }
    out << "memory card turned, frame painted: " << bench::TimingSummary(all.card) << "\n";
    out << "count piece laid out, frame painted: " << bench::TimingSummary(all.pieces) << "\n";
    out << "notes scrolled one step, frame painted: " << bench::TimingSummary(all.scroll) << "\n";
    return 0;
}
