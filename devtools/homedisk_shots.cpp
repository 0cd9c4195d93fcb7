// homedisk_shots: pictures of the homework stick's windows on an installation, with folders
// standing in for sticks, to look at them as a teacher would (run it under Xvfb).
//
//   homedisk_shots PROGRAMFOLDER OUTFOLDER RESULTSFILE
//
// Saves drives.png (two sticks), nodrive.png (none), progress.png, writer.png, report.png
// and results.png; the writer writes the stick of the first pupil it shows, and the report
// reads it back with RESULTSFILE as the home program's results. The messages that would be
// boxes are printed.
#include "common/homework/forms/InsertDisk2Form.h"
#include "common/homework/forms/WritingHuiswerkdiskForm.h"
#include "common/homework/presentation/StickFiles.h"
#include "common/homework/presentation/StickReport.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/os/RemovableDrives.h"
#include "teacher/forms/HomeDiskByTeacherForm.h"
#include "teacher/forms/HuiswerkTekstVerslagForm.h"
#include "teacher/forms/HuiswerkVerslagForm.h"
#include "teacher/presentation/HomeDiskByTeacherModel.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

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

// Prints what would be a message box and answers OK.
class PrintingPrompter : public Prompter {
public:
    Button message(const MessageRequest& request) override {
        std::printf("message: %s\n", qPrintable(request.text));
        return Button::Ok;
    }
    bool input(const InputRequest&, QString&) override { return false; }
    QString chooseFile(const FileRequest&) override { return {}; }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 4)
        return 2;
    SetMainDir(args[1]);
    InitMisc();
    PrintingPrompter prompter;
    setPrompter(&prompter);
    const QString out = args[2] + QLatin1Char('/');
    QTemporaryDir sticks;
    QDir(sticks.path()).mkdir("KINGSTON");
    QDir(sticks.path()).mkdir("STICK JUF");
    const QString stick = sticks.filePath("KINGSTON");

    FolderDrives two({stick, sticks.filePath("STICK JUF")});
    setRemovableDrives(&two);
    {
        homework::TInsertDisk2Form drives;
        drives.Label2->setText(kChooseDrivePrompt);
        save(drives, out + "drives.png");
    }
    FolderDrives none({});
    setRemovableDrives(&none);
    {
        homework::TInsertDisk2Form drives;
        drives.Label2->setText(kChooseDrivePrompt);
        save(drives, out + "nodrive.png");
    }
    setRemovableDrives(&two);
    {
        homework::TWritingHuiswerkdiskForm progress;
        progress.ShowActivity(QStringLiteral("Ik schrijf de sommenlijsten"));
        progress.ShowProgress(40);
        save(progress, out + "progress.png");
    }

    TeacherSession session(db::defaultSession());
    session.open({});
    {
        THomeDiskByTeacherForm writer(db::defaultSession());
        save(writer, out + "writer.png");
        writer.MakeHomeworkDisk(stick);
        writer.hide();
    }
    QFile::copy(args[3], homework::StickFile(stick, homework::kResultsName));
    const homework::StickReportDecision decision = homework::DecideStickReport(stick);
    if (decision.step != homework::StickReportDecision::Step::ShowReport) {
        std::printf("no report: %d\n", int(decision.step));
        return 1;
    }
    THuiswerkVerslagForm report(stick, decision.rec, decision.written);
    save(report, out + "report.png");
    THuiswerkTekstVerslagForm results(*homework::ReadResultLines(stick));
    save(results, out + "results.png");
    for (const QString& name : QDir(homework::StickFolder(stick)).entryList(QDir::Files))
        std::printf("on the stick: %s\n", qPrintable(name));
    session.closeSentinel();
    db::defaultSession().closeAll();
    return 0;
}
