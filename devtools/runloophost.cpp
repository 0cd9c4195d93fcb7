// vnt_runloophost: the pupil program's start screen and run loop on the installation
// around this program's folder, with the real plug-in libraries there. It selects a pupil,
// clicks "Oefenen." and works the plug-in's window by the given steps (see FormDriver).
// Run it from a copy inside an installation's program folder:
//
//   vnt_runloophost <pupilNo> [--shots <folder>] [--kill-at <turn end step>] [step ...]
//
// With --kill-at the program kills itself (SIGKILL, as a power cut or a crash would end it)
// the moment the plug-in's turn end reports that step in the log category "vnt.turnend":
// "kept: results row", "kept: status list", "kept: settings record", "committed",
// "placed: status list". It prints "killed at: <step>" first.
// Prints the driver's events, every message box as "message: <text>", and at the end
// "balloon: <text>". With --shots it saves the start screen before and after the click
// as 1-start.png and 3-after.png; a "shot:" step saves the exercise window.
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "pupil/forms/FormRunScreen.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"
#include "tests/devtools/pluginhost/FormDriver.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// Answers every box with its first button and prints it.
class PrintingPrompter final : public vnt::Prompter {
public:
    vnt::Button message(const vnt::MessageRequest& request) override {
        out() << "message: " << request.text << "\n";
        out().flush();
        return vnt::Button::Ok;
    }
    bool input(const vnt::InputRequest&, QString&) override { return false; }
    QString chooseFile(const vnt::FileRequest&) override { return {}; }
};

QString& killAt() {
    static QString step;
    return step;
}

void killAtTurnEndStep(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && qstrcmp(context.category, "vnt.turnend") == 0 && message == killAt()) {
        out() << "killed at: " << message << "\n";
        out().flush();
        ::kill(::getpid(), SIGKILL);
    }
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void settle() {
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}
} // namespace

int main(int argc, char** argv) {
    using namespace vnt;
    using namespace vnt::pupil;
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty()) {
        out() << "usage: vnt_runloophost <pupilNo> [--shots <folder>] [step ...]\n";
        return 1;
    }
    const int pupilNo = args.takeFirst().toInt();
    QString shots;
    if (args.size() >= 2 && args.first() == QLatin1String("--shots")) {
        args.removeFirst();
        shots = args.takeFirst();
    }

    if (args.size() >= 2 && args.first() == QLatin1String("--kill-at")) {
        args.removeFirst();
        killAt() = args.takeFirst();
        QLoggingCategory::setFilterRules(QStringLiteral("vnt.turnend.debug=true"));
        qInstallMessageHandler(killAtTurnEndStep);
    }

    PrintingPrompter prompter;
    setPrompter(&prompter);
    InitMisc();
    BindDatabases(DbLocationVariant::Vntpupil());
    TCFG cfg;
    cfg.LastPupilWorked = pupilNo;
    int status = 0;
    {
        StartScreenModel model(db::defaultSession());
        model.open(cfg);
        const TeacherAccess teacherAccess(MainDir());
        TMainFormVNTNETPupil form(model, teacherAccess);
        InstallRunLoop(form);
        form.show();
        settle();
        if (!shots.isEmpty())
            form.grab().save(QDir(shots).filePath(QStringLiteral("1-start.png")));

        test::FormDriver driver(args);
        driver.start();
        form.OKButtonClick();
        settle();
        form.InfoCell->StopMoving();
        form.InfoCell->move(form.infoCellHome());
        if (!shots.isEmpty())
            form.grab().save(QDir(shots).filePath(QStringLiteral("3-after.png")));
        for (const QString& line : driver.log())
            out() << line << "\n";
        out() << "balloon: " << form.InfoCell->CellText() << "\n";
        status = driver.forced() ? 4 : 0;
    }
    out().flush();
    // The connections go while Qt's database registry is still there.
    db::defaultSession().closeAll();
    setPrompter(nullptr);
    return status;
}
