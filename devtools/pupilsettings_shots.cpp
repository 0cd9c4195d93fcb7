// pupilsettings_shots: pictures of the pupil settings form and its dialogs, to look at
// them as a teacher would (run it under Xvfb on a copy of an installation: it plans the
// first pupil of the first group and changes its mode on the way).
//
//   pupilsettings_shots PROGRAMFOLDER OUTFOLDER [MAPNAME]
//
// With a map name the first pupil is left planned on the first exercise of that map.
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "teacher/forms/BrPupilsForm.h"
#include "teacher/forms/PickHerhalenform.h"
#include "teacher/forms/PickListGroupForm.h"
#include "teacher/forms/SetUpExercisesForm.h"
#include "teacher/forms/ToetsSetUpForm.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QTabWidget>
#include <QThread>

using namespace vnt;
using namespace vnt::teacher;

namespace {
// Walks one pupil settings form through a plan, a test and a repeat, and saves a picture at each
// stage. The form's model is the shared state: modes are applied to it directly, after which the
// form is refreshed with MakeGrey before its picture is taken. The dialogs are shown without being
// confirmed, so the settings they would lead to are applied by separate calls. A reset separates
// the modes, and the group picker comes last.
void settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}
// Shows the form first, so one call serves both a dialog that is not up yet and the main form,
// where showing it again changes nothing. It does not hide the form afterwards; the caller does
// that for each dialog.
void save(QWidget& form, const QString& file) {
    form.show();
    settle();
    form.grab().save(file);
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    // The program's own name counts as an argument, so three means no map name and four means that
    // one was given.
    if (args.size() != 3 && args.size() != 4)
        return 2;
    SetMainDir(args[1]);
    InitMisc();
    const QString out = args[2] + QLatin1Char('/');
    db::Session& session = db::defaultSession();
    TeacherSession teacher(session);
    teacher.open({});
    {
        // The form, the dialogs and the tables live in this block, so they are gone before the
        // teacher session and the connections are closed.
        TBrPupilsForm form(session, nullptr);
        form.show();
        settle();
        save(form, out + "pupils_general_first.png");
        PupilSettingsModel& model = form.model();
        // A plan: the first exercise of the first map.
        db::Table maps(session, QStringLiteral("Vennolt"), QStringLiteral("emaps"));
        maps.setIndexFieldNames(QStringLiteral("OrderNo"));
        maps.open();
        db::Table exercises(session, QStringLiteral("Vennolt"), QStringLiteral("exer"));
        exercises.setIndexFieldNames(QStringLiteral("ExerciseMapNo;OrderNo"));
        // The filter is built from the record that maps stands on after opening, which is the
        // first map by OrderNo. That table therefore has to be open before this line.
        exercises.setFilter(QStringLiteral("ExerciseMapNo=%1")
                                .arg(maps[QStringLiteral("ExerciseMapNo")].asInteger()));
        exercises.setFiltered(true);
        exercises.open();
        const int map = maps[QStringLiteral("ExerciseMapNo")].asInteger();
        // Records with a Tag other than 0 are skipped from the front here and from the back below,
        // so first and last enclose the usable exercises. With tags 1, 0, 0, 1 they become the
        // second and third exercise.
        while (!exercises.eof() && exercises[QStringLiteral("Tag")].asInteger() != 0)
            exercises.next();
        const int first = exercises[QStringLiteral("ExerciseNo")].asInteger();
        exercises.last();
        while (!exercises.bof() && exercises[QStringLiteral("Tag")].asInteger() != 0)
            exercises.prior();
        const int last = exercises[QStringLiteral("ExerciseNo")].asInteger();
        // The plan is applied before the tabs and the setup dialog are pictured, so they show a
        // pupil who has an exercise.
        model.applyPick(map, first);
        form.MakeGrey();
        save(form, out + "pupils_general.png");
        for (int tab = 1; tab < 5; ++tab) {
            form.PageControl1->setCurrentIndex(tab);
            save(form, out + QStringLiteral("pupils_tab%1.png").arg(tab));
        }
        TSetUpExercisesForm setUp(session, model, &form);
        setUp.showScreen(4);
        save(setUp, out + "setup_screen4.png");
        setUp.showScreen(32);
        save(setUp, out + "setup_screen32.png");
        setUp.showScreen(33);
        save(setUp, out + "setup_screen33.png");
        setUp.hide();
        TToetsSetUpForm test(model.testSettings(), &form);
        save(test, out + "testsettings.png");
        test.hide();
        // Applies the same settings the dialog was opened with; nobody presses a button in it.
        model.applyTestMode(model.testSettings());
        form.MakeGrey();
        form.PageControl1->setCurrentIndex(0);
        save(form, out + "pupils_testing.png");
        form.PageControl1->setCurrentIndex(2);
        save(form, out + "pupils_testing_tab.png");
        model.reset();
        TPickHerhalenform repeat(session, &form);
        // The map and exercise are set before each markCurrent, which works on the current choice.
        // Marking last and then first shows both ends of the range that applyRepeatMode receives
        // below.
        repeat.model().SetExerciseMapNo(map);
        repeat.model().SetExerciseNo(last);
        repeat.model().markCurrent();
        repeat.model().SetExerciseNo(first);
        repeat.model().markCurrent();
        save(repeat, out + "repeatpicker.png");
        repeat.hide();
        model.applyRepeatMode(map, first, last);
        form.MakeGrey();
        form.PageControl1->setCurrentIndex(3);
        save(form, out + "pupils_repeating_tab.png");
        // Ends the repeat mode, so a plan made from the map name starts from a pupil without one.
        model.reset();
        if (args.size() == 4) {
            db::Table route(session, QStringLiteral("Vennolt"), QStringLiteral("emaps"));
            route.open();
            // When no map has this name, nothing is applied and the picture below shows the pupil
            // as the reset left it.
            if (route.locate(QStringLiteral("Name"), {args[3]})) {
                const int routeMap = route[QStringLiteral("ExerciseMapNo")].asInteger();
                db::Table steps(session, QStringLiteral("Vennolt"), QStringLiteral("exer"));
                steps.setIndexFieldNames(QStringLiteral("ExerciseMapNo;OrderNo"));
                steps.setFilter(QStringLiteral("ExerciseMapNo=%1").arg(routeMap));
                steps.setFiltered(true);
                steps.open();
                // Picks the first exercise with Tag 0 in the order of the map, the same rule as
                // for the first plan.
                while (!steps.eof() && steps[QStringLiteral("Tag")].asInteger() != 0)
                    steps.next();
                model.applyPick(routeMap, steps[QStringLiteral("ExerciseNo")].asInteger());
            }
            form.MakeGrey();
            form.PageControl1->setCurrentIndex(0);
            save(form, out + "pupils_planned.png");
        }
        // Opened for the group of the pupil in the model, and given the exercise of the first plan
        // rather than one from the named map.
        TPickListGroupForm group(session, model.groupNo(), &form);
        group.selectAll();
        group.chooseExercise(map, first);
        save(group, out + "grouppicker.png");
        group.hide();
        form.hide();
    }
    teacher.closeSentinel();
    db::defaultSession().closeAll();
    return 0;
}
