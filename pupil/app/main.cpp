// The pupil program: one copy per user, the start screen, and at the end, when the
// teacher asked for it, the teacher program.
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/os/Shell.h"
#include "platform/presence/Presence.h"
#include "platform/ui/DialogPrompter.h"
#include "platform/ui/QtTranslations.h"
#include "pupil/forms/FormRunScreen.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/forms/PupilMenuForms.h"
#include "pupil/presentation/PupilProgram.h"
#include "pupil/presentation/PupilStartup.h"
#include "pupil/presentation/PupilTexts.h"
#include "pupil/presentation/ReportMail.h"
#include "pupil/presentation/SingleInstance.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"

#include "foundation/db/DbLocation.h"
#include "platform/db/DbError.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <cstring>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// The post office's round, started by the closing pupil program: no window and no display,
// so it goes on when the desktop session that started it has ended.
int runPostOfficeRound(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vntpupil"));
    InitMisc();
    try {
        BindDatabases(DbLocationVariant::Vntpupil());
        RunPostOfficeRound(db::defaultSession(), MainDir(), GetComputerNameStr(),
                           QDateTime::currentDateTime());
    } catch (const std::exception& e) {
        qWarning().noquote() << "post office:" << QString::fromLocal8Bit(e.what());
    }
    db::defaultSession().closeAll();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Presence::setUpRuntimeFolder();
    if (argc == 2 && std::strcmp(argv[1], kPostOfficeArgument) == 0)
        return runPostOfficeRound(argc, argv);
    QApplication app(argc, argv);
    SingleInstance instance;
    if (!instance.claim())
        return 0;
    QApplication::setApplicationName(QStringLiteral("vntpupil"));
    QApplication::setApplicationDisplayName(kPupilTitle);

    InstallDutchQtTranslations();

    DialogPrompter dialogs;
    setPrompter(&dialogs);
    InitMisc();
    const TeacherAccess teacherAccess(MainDir());

    QString programAfterClose;
    {
        StartScreenModel model(db::defaultSession());
        if (!OpenStartScreenData(model)) {
            setPrompter(nullptr);
            return 1;
        }
        TMainFormVNTNETPupil form(model, teacherAccess);
        InstallRunLoop(form);
        InstallMenuForms(form);
        QObject::connect(&instance, &SingleInstance::restoreRequested, &form,
                         &TMainFormVNTNETPupil::restoreWindow);
        QObject::connect(&instance, &SingleInstance::progressRequested, &form,
                         &TMainFormVNTNETPupil::advanceProgress);
        form.show();
        app.exec();
        programAfterClose = form.programToStartAfterClose();
    }
    // The connections go while Qt's database registry is still there.
    db::defaultSession().closeAll();

    if (!programAfterClose.isEmpty()) {
        instance.release();
        if (!startProgram(programAfterClose))
            messageDlg(kTeacherNotStartedText, MessageKind::Error, Button::Ok);
    }
    setPrompter(nullptr);
    return 0;
}
