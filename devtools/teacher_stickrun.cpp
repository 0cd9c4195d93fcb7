// teacher_stickrun: the teacher program's dashboard on an installation, run as the program
// runs it (real message boxes), with a folder standing in for a stick: it writes the
// homework stick of the first pupil the writer shows, closes the writer, clicks "Info" on
// the dashboard, closes that and then the dashboard by its "Afsluiten" link. Run it under
// Xvfb; every step is a picture of the whole screen, and at the end the settings record as
// read back is printed.
//
//   teacher_stickrun PROGRAMFOLDER OUTFOLDER
#include "common/homework/forms/InsertDisk2Form.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/os/RemovableDrives.h"
#include "platform/ui/DialogPrompter.h"
#include "teacher/forms/HomeDiskByTeacherForm.h"
#include "teacher/forms/MainFormVNTNET.h"
#include "teacher/presentation/DashboardLinks.h"
#include "teacher/presentation/TeacherSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

using namespace vnt;
using namespace vnt::teacher;

namespace {

QString out;
int picture = 0;

void shoot(const char* name) {
    const QString file = QStringLiteral("%1/%2-%3.png").arg(out).arg(++picture).arg(name);
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    std::printf("picture %s\n", qPrintable(file));
    std::fflush(stdout);
}

// A click through the window system: what a modal window would swallow is swallowed.
void click(QWidget* widget) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(window, widget->rect().center()));
}

QLabel* bottomLink(TMainFormVNTNET& form, const QString& text) {
    for (QLabel* label : form.findChildren<QLabel*>())
        if (label->text().contains(QLatin1Char('>') + text + QLatin1Char('<')))
            return label;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "teacher_stickrun PROGRAMFOLDER OUTFOLDER\n");
        return 2;
    }
    SetMainDir(args[1]);
    out = args[2];
    QDir().mkpath(out);
    QDir(out).mkpath(QStringLiteral("KINGSTON"));
    const QString stick = QDir(out).filePath(QStringLiteral("KINGSTON"));
    FolderDrives drives({stick});
    setRemovableDrives(&drives);
    DialogPrompter dialogs;
    setPrompter(&dialogs);
    InitMisc();

    int step = 0;
    bool stuck = false;
    {
        TeacherSession session(db::defaultSession());
        session.open({});
        TMainFormVNTNET form(session);
        form.show();
        // Each step waits for its window, acts and hands over to the next; a new timer
        // every time, so a step that runs a modal window leaves the next one free to run.
        std::function<void()> poll = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            const auto next = [&](int ms = 300) { QTimer::singleShot(ms, poll); };
            switch (step) {
            case 0:
                shoot("dashboard");
                ++step;
                next();
                form.anchorClicked(DashboardControl::htmDisk,
                                   QStringLiteral("MaakEenHuiswerkDiskette"));
                return;
            case 1:
                if (auto* writer = qobject_cast<THomeDiskByTeacherForm*>(modal)) {
                    shoot("writer");
                    ++step;
                    next();
                    click(writer->btMakeDisk);
                    return;
                }
                break;
            case 2:
                if (auto* drive = qobject_cast<homework::TInsertDisk2Form*>(modal)) {
                    shoot("drive");
                    ++step;
                    next();
                    click(drive->btOK);
                    return;
                }
                break;
            case 3:
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    shoot("ready");
                    std::printf("message: %s\n", qPrintable(box->text()));
                    ++step;
                    next();
                    click(box->buttons().value(0));
                    return;
                }
                break;
            case 4:
                if (auto* writer = qobject_cast<THomeDiskByTeacherForm*>(modal);
                    writer && writer->isVisible()) {
                    shoot("writer-after");
                    ++step;
                    next();
                    click(writer->btClose);
                    return;
                }
                break;
            case 5:
                if (!modal) {
                    shoot("dashboard-after");
                    ++step;
                    next();
                    click(bottomLink(form, QStringLiteral("Info")));
                    return;
                }
                break;
            case 6:
                if (modal) {
                    shoot("info");
                    std::printf("opened: %s\n", qPrintable(modal->windowTitle()));
                    ++step;
                    next();
                    modal->close();
                    return;
                }
                break;
            case 7:
                if (!modal) {
                    ++step;
                    click(bottomLink(form, QStringLiteral("Afsluiten")));
                    return;
                }
                break;
            default:
                return;
            }
            next();
        };
        QTimer::singleShot(1000, poll);
        QTimer::singleShot(60000, [&] {
            stuck = true;
            std::printf("stuck at step %d\n", step);
            shoot("stuck");
            QApplication::exit(1);
        });
        app.exec();
        session.close();
    }
    db::defaultSession().closeAll();
    CFG = TCFG{};
    ReadCFG();
    std::printf("settings record: LastDrive=%s LastPupilMap=%d LastPupil=%d\n",
                qPrintable(CFG.LastDrive), CFG.LastPupilMap, CFG.LastPupil);
    std::printf(
        "on the stick: %s\n",
        qPrintable(QDir(stick + QStringLiteral("/vennolt")).entryList(QDir::Files).join(' ')));
    setPrompter(nullptr);
    return stuck ? 1 : 0;
}
