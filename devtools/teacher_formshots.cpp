// teacher_formshots: pictures of the teacher program's forms on an installation, to look
// at them as a teacher would (run it under Xvfb).
//
//   teacher_formshots PROGRAMFOLDER OUTFOLDER
//
// Saves dashboard.png, about.png, pickexercise.png, picklist.png, pickpage.png,
// figures.png, of the route editors exercisemaps.png, exercises.png, setback.png,
// sumlistmaps.png and sumlists.png, and of the first group and its first pupil with turns
// histogram.png, linediagram.png, results.png (opened by a click on the pupil's last
// turn), personalsums.png and log.png. Nothing in the installation is changed.
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "teacher/forms/AboutForm.h"
#include "teacher/forms/BrExerciseMapsForm.h"
#include "teacher/forms/BrExercisesForm.h"
#include "teacher/forms/BrImagesForm.h"
#include "teacher/forms/BrLogForm.h"
#include "teacher/forms/BrPersonalSumsForm.h"
#include "teacher/forms/BrWordListMapsForm.h"
#include "teacher/forms/BrWordListsForm.h"
#include "teacher/forms/HistogramForm.h"
#include "teacher/forms/LineDiagramForm.h"
#include "teacher/forms/MainFormVNTNET.h"
#include "teacher/forms/PickExerciseForm.h"
#include "teacher/forms/PickListForm.h"
#include "teacher/forms/PickPageForm.h"
#include "teacher/forms/ResultsForm.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QTest>
#include <QThread>

using namespace vnt;
using namespace vnt::teacher;

namespace {
void save(QWidget& form, const QString& file) {
    form.show();
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    form.grab().save(file);
    form.hide();
}
// The results forms on the first group and its first pupil with turns.
void saveResultsForms(const QString& out) {
    db::Session& session = db::defaultSession();
    db::Table groups(session, kCentralAlias, QStringLiteral("pmaps"));
    groups.setIndexName(indexes::pmaps::ByOrderNo);
    groups.open();
    CFG.LastPupilMap = groups.isEmpty() ? 0 : groups[QStringLiteral("PupilMapNo")].asInteger();
    ThHistogramForm histogram(session);
    save(histogram, out + "histogram.png");
    for (const HistogramBar& bar : histogram.bars()) {
        const PupilLevels levels = ReadPupilLevels(session, bar.pupilNo);
        if (!levels.hasTurns || levels.levels.count() < 2)
            continue;
        TLineDiagramForm diagram(session, bar.pupilNo, bar.firstName, levels.levels);
        save(diagram, out + "linediagram.png");
        // A click on the last turn's point opens the browser on that turn.
        bool browserSaved = false;
        diagram.openTurn = [&](qint64 resultNo) {
            TResultsForm results(session, bar.pupilNo, bar.firstName);
            results.positionOn(resultNo);
            save(results, out + "results.png");
            browserSaved = true;
        };
        diagram.show();
        QApplication::processEvents();
        const QPoint point = diagram.pnBackGround->pointRect(levels.levels.count() - 2).center();
        QTest::mouseClick(diagram.pnBackGround, Qt::LeftButton, {}, point);
        diagram.hide();
        // A pupil with more turns than the diagram draws has no point there to click.
        if (!browserSaved) {
            TResultsForm results(session, bar.pupilNo, bar.firstName);
            save(results, out + "results.png");
        }
        CFG.LastPupil = bar.pupilNo;
        TBrPersonalSumsForm sums(session);
        save(sums, out + "personalsums.png");
        TBrLogForm log(session);
        log.choice().locate(CFG.LastPupilMap, bar.pupilNo);
        save(log, out + "log.png");
        return;
    }
}

// The route editors on the first map and list map; nothing is posted.
void saveRouteEditors(const QString& out) {
    TBrExerciseMapsForm maps;
    maps.model().ExerciseMaps().first();
    save(maps, out + "exercisemaps.png");
    TBrExercisesForm exercises(db::defaultSession(), nullptr);
    exercises.setExerciseMapNo(maps.model().ExerciseMapNo());
    exercises.model().Exercises().last();
    save(exercises, out + "exercises.png");
    TPickTerugzettenform setBack(db::defaultSession(), exercises.model(), nullptr);
    setBack.Exercises().first();
    save(setBack, out + "setback.png");
    TBrWordListMapsForm listMaps;
    listMaps.model().WordListMaps().first();
    save(listMaps, out + "sumlistmaps.png");
    TBrWordListsForm lists(db::defaultSession(), nullptr);
    lists.setGroupNo(listMaps.model().WordListMapNo());
    save(lists, out + "sumlists.png");
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3)
        return 2;
    SetMainDir(args[1]);
    InitMisc();
    const QString out = args[2] + QLatin1Char('/');
    TeacherSession session(db::defaultSession());
    session.open({});
    {
        TMainFormVNTNET dashboard(session);
        save(dashboard, out + "dashboard.png");
        TAboutForm about(session.remoteDatabaseName(), nullptr);
        save(about, out + "about.png");
        TPickExerciseForm exercises;
        exercises.setExerciseMapNo(CFG.LastExerciseMap);
        exercises.setExerciseNo(CFG.LastExercise);
        if (exercises.ExerciseNo() == 0 || CFG.LastExercise == 0) {
            exercises.model().Exercises().first();
            exercises.model().Exercises().next();
        }
        save(exercises, out + "pickexercise.png");
        TPickListForm lists;
        lists.model().WordLists().first();
        lists.model().WordLists().next();
        save(lists, out + "picklist.png");
        TPickPageForm pages;
        pages.setExerciseNo(45);
        save(pages, out + "pickpage.png");
        TBrImagesForm figures;
        save(figures, out + "figures.png");
        saveRouteEditors(out);
        saveResultsForms(out);
    }
    session.closeSentinel();
    db::defaultSession().closeAll();
    return 0;
}
