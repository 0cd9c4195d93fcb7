// pupil_ownview_shots: the child's own views on a demo installation, driven through the start
// screen's menu cells as a child clicks them, to look at them (run it under Xvfb).
//
//   pupil_ownview_shots PROGRAMFOLDER OUTFOLDER
//
// Takes the demo pupil with every right (vntsetup --demo), gives it some turns to talk
// about, and saves start.png, progress.png, errors.png, diplomas.png, worksheet.png,
// stick.png and the printouts diploma.pdf and worksheet.pdf; the stick is written to
// OUTFOLDER/STICK. The messages that would be boxes are printed.
#include "common/homework/presentation/StickFiles.h"
#include "common/sheets/forms/BrSheetsForm.h"
#include "common/sheets/presentation/SheetRules.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Kesu.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/os/RemovableDrives.h"
#include "platform/printwidgets/PrintDialog.h"
#include "pupil/forms/ErrorForm.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/forms/PupilMenuForms.h"
#include "pupil/forms/PupilProgressForm.h"
#include "pupil/forms/SelfPrintDiplomaForm.h"
#include "pupil/presentation/PupilStartup.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <cstdio>

using namespace vnt;
using namespace vnt::pupil;

namespace {

void settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

// Lets pending layout and painting finish first, at least 200 ms in all, so that the picture does
// not catch a half-drawn window.
void save(QWidget& w, const QString& file) {
    settle();
    w.grab().save(file);
}

// Answers at once instead of waiting for a person. Messages are printed and get Ok; a request for
// input returns false and leaves the string alone, and a request for a file gets an empty name.
class PrintingPrompter : public Prompter {
public:
    Button message(const MessageRequest& request) override {
        std::printf("message: %s\n", qPrintable(request.text));
        return Button::Ok;
    }
    bool input(const InputRequest&, QString&) override { return false; }
    QString chooseFile(const FileRequest&) override { return {}; }
};

// Once the cell's window is up: does what a child would there, then closes it.
void whenShown(std::function<void(QWidget*)> act) {
    // Call this before the click that opens the window, since that click blocks. The action is
    // copied into the timer's callback because this function has long returned when it fires.
    // Closing the window at the end lets the blocked click return; when no modal window is up
    // after 300 ms, the action is not run.
    QTimer::singleShot(300, [act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            std::printf("no window came up\n");
            return;
        }
        act(w);
        w->close();
    });
}

void addTurns(db::Session& session, int pupilNo) {
    db::Table settings(session, kProductAlias, QStringLiteral("psettings"));
    settings.open();
    settings.locate(QStringLiteral("PupilNo"), {pupilNo});
    // The pupil's current map and exercise are read first, so that the turns added below belong to
    // the exercise the pupil is on.
    const int mapNo = settings[QStringLiteral("ExerciseMapNo")].asInteger();
    const int exerciseNo = settings[QStringLiteral("ExerciseNo")].asInteger();
    settings.edit();
    settings[QStringLiteral("Tot10Gehaald")].setBoolean(true);
    // The two sums, 7 x 8 and 6 x 7, are the same ones that the longer report below marks with
    // {w}, so the personal list and the turns agree.
    settings[QStringLiteral("PersonalSums")].setMemo(
        QStringLiteral("3|7 x 8 =|1-12-2026|54, 48|3|\r\n2|6 x 7 =|1-12-2026|40|2|"));
    settings.post();
    db::Table results(session, kProductAlias, QStringLiteral("results"));
    results.open();
    // The fields vary with different periods to give a mixed list. ResultsOK is false for i = 0,
    // 3, 6 and 9, BT alternates between 1 and 6, and the short report without {w} lines appears
    // for i = 0, 4 and 8. Turn 3, for example, is not OK, has BT 6 and carries the long report.
    for (int i = 0; i < 12; ++i) {
        results.append();
        results[QStringLiteral("PupilNo")].setInteger(pupilNo);
        results[QStringLiteral("ExerciseMapNo")].setInteger(mapNo);
        results[QStringLiteral("ExerciseNo")].setInteger(exerciseNo);
        results[QStringLiteral("ExercisePageNo")].setInteger(5);
        results[QStringLiteral("ResultsOK")].setBoolean(i % 3 != 0);
        results[QStringLiteral("ItemCount")].setInteger(20);
        results[QStringLiteral("BT")].setInteger(i % 2 ? 6 : 1);
        results[QStringLiteral("ExerciseName")].setString(QStringLiteral("Tafel van 7"));
        results[QStringLiteral("Report")].setMemo(
            i % 4 ? QStringLiteral("{h}Tafel van 7\r\n{w}7 x 8 = [56] 54\r\n3 x 7 = [21] 21\r\n"
                                   "{w}6 x 7 = [42] 40, 41 (overgeslagen)")
                  : QStringLiteral("{h}Tafel van 7\r\n3 x 7 = [21] 21"));
        results.post();
    }
}

// Puts the pupil on the first exercise with a worksheet and a sum list, so the worksheet
// has sums to show.
void moveToWorksheetExercise(db::Session& session, int pupilNo) {
    db::Table exer(session, kProductAlias, QStringLiteral("exer"));
    db::Table lists(session, kProductAlias, QStringLiteral("lists"));
    exer.open();
    lists.open();
    for (exer.first(); !exer.eof(); exer.next()) {
        // The order of these tests matters: locate moves the lists table to the exercise's own
        // list, and only then does Lines belong to it. An exercise is passed over when its page
        // offers no worksheet, its list is not found or the list has no '['.
        if (!sheets::OffersWorksheet(exer[QStringLiteral("ExercisePageNo")].asInteger()) ||
            !lists.locate(QStringLiteral("WordListNo"),
                          {exer[QStringLiteral("WordListNo")].value()}) ||
            !lists[QStringLiteral("Lines")].asString().contains(QLatin1Char('[')))
            continue;
        db::Table settings(session, kProductAlias, QStringLiteral("psettings"));
        settings.open();
        settings.locate(QStringLiteral("PupilNo"), {pupilNo});
        settings.edit();
        settings[QStringLiteral("ExerciseMapNo")].setInteger(
            exer[QStringLiteral("ExerciseMapNo")].asInteger());
        settings[QStringLiteral("ExerciseNo")].setInteger(
            exer[QStringLiteral("ExerciseNo")].asInteger());
        settings.post();
        // Stops at the first exercise that fits. When the loop runs out without one, the pupil's
        // settings stay as they were.
        return;
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3)
        return 2;
    // Set before the other preparations, because the path of vnt.ini below is built from
    // MainDir().
    SetMainDir(args[1]);
    InitMisc();
    PrintingPrompter prompter;
    // Only the address is handed over, so the prompter lives in main, outside the block that holds
    // the forms. The same goes for drives below.
    setPrompter(&prompter);
    const QString out = args[2] + QLatin1Char('/');
    // Creates OUTFOLDER as well when it does not exist yet, since STICK lies inside it.
    QDir(out).mkpath(QStringLiteral("STICK"));
    FolderDrives drives({out + QStringLiteral("STICK")});
    setRemovableDrives(&drives);
    const QString ini = MainDir() + QStringLiteral("/vnt.ini");
    WriteToIni(ini, "diploma", "school", "De Regenboog");
    WriteToIni(ini, "diploma", "handtekeningleerkracht", "juf Els");
    WriteToIni(ini, "diploma", "handtekeningdirecteur", "meester Jan");
    // The words starting with @ are placeholders in the diploma text; the school name comes from
    // the setting written above.
    WriteToIni(ini, "tafelstext", "AanhefText", "Vandaag @datum verklaart @school dat");
    WriteToIni(ini, "tafelstext", "Uitleg1Text", "de tafels van vermenigvuldiging kent");
    WriteToIni(ini, "tafelstext", "Uitleg2Text", "@naam had @percentage procent goed.");

    {
        // This block makes the forms, the model and the tables go away before the session's
        // connections are closed at the end.
        StartScreenModel model(db::defaultSession());
        if (!OpenStartScreenData(model))
            return 1;
        int pupilNo = 0;
        {
            db::Table rights(model.session(), kProductAlias, QStringLiteral("psettings"));
            rights.open();
            // Zero means that no pupil has been found yet, so the loop ends at the first one with
            // the right to print diplomas. The inner block gives up this table before addTurns
            // opens the same one for editing.
            for (rights.first(); !rights.eof() && !pupilNo; rights.next())
                if (rights[QStringLiteral("CanPrintDiplomas")].asBoolean())
                    pupilNo = rights[QStringLiteral("PupilNo")].asInteger();
        }
        if (!pupilNo || !model.selectPupil(pupilNo))
            return 1;
        addTurns(model.session(), pupilNo);
        TeacherAccess access(MainDir());
        TMainFormVNTNETPupil start(model, access);
        MenuFormHooks hooks;
        // Takes the place of asking for a drive: it always names the STICK folder and returns
        // true, as if the child had chosen it.
        hooks.askStickDrive = [&](QString& drive, QWidget*) {
            drive = out + QStringLiteral("STICK");
            return true;
        };
        InstallMenuForms(start, hooks);
        start.show();
        save(start, out + "start.png");

        whenShown([&](QWidget* w) {
            auto* progress = qobject_cast<TPupilProgressForm*>(w);
            save(*w, out + "progress.png");
            // The click on panel 1 comes before errorForm() is used, and that second window is
            // closed here because whenShown closes only the progress window.
            progress->PanelClick(1);
            save(*progress->errorForm(), out + "errors.png");
            progress->errorForm()->close();
        });
        start.cellProgress->OnClick(start.cellProgress);

        whenShown([&](QWidget* w) {
            save(*w, out + "diplomas.png");
            // The dialog object stays in scope for both clicks, and its file name is changed in
            // between so that the second diploma does not overwrite the first.
            print::PdfFileDialog pdf(out + "diploma.pdf");
            static_cast<TSelfPrintDiplomaForm*>(w)->GehaaldClick(5);
            pdf.setFileName(out + "diploma-tot10.pdf");
            static_cast<TSelfPrintDiplomaForm*>(w)->GehaaldClick(2);
        });
        start.cellDiplomas->OnClick(start.cellDiplomas);

        // Done after addTurns, so the stored turns keep the exercise the pupil was on, and before
        // the sheet cell is clicked.
        moveToWorksheetExercise(model.session(), pupilNo);
        whenShown([&](QWidget* w) {
            save(*w, out + "worksheet.png");
            print::PdfFileDialog pdf(out + "worksheet.pdf");
            static_cast<sheets::TBrSheetsForm*>(w)->PrintButtonClick();
        });
        start.cellSheet->OnClick(start.cellSheet);

        // No action is scheduled for this click: the hook supplies the drive and the prompter
        // answers messages. The files found on the stick afterwards are listed as the result.
        start.cellHomeWork->OnClick(start.cellHomeWork);
        for (const QString& name :
             QDir(homework::StickFolder(out + "STICK")).entryList(QDir::Files))
            std::printf("on the stick: %s\n", qPrintable(name));

        db::Table log(model.session(), kCentralAlias, QStringLiteral("log"));
        log.open();
        for (log.first(); !log.eof(); log.next())
            std::printf("log: %s\n", qPrintable(log[QStringLiteral("Action")].asString()));
        start.close();
    }
    db::defaultSession().closeAll();
    return 0;
}
