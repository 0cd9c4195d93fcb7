// The teacher program: one copy per user, the dashboard, and at the end the programs the
// teacher asked for.
#include "foundation/Misc.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/presence/Presence.h"
#include "platform/ui/DialogPrompter.h"
#include "platform/ui/QtTranslations.h"
#include "teacher/forms/MainFormVNTNET.h"
#include "teacher/presentation/TeacherNames.h"
#include "teacher/presentation/TeacherPresence.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QCursor>

using namespace vnt;
using namespace vnt::teacher;

namespace {
// The detail goes on a line of its own under the message; an empty detail adds no blank line.
void showDbError(const db::DbError& error) {
    QString text = error.message();
    if (!error.detail().isEmpty())
        text += QLatin1Char('\n') + error.detail();
    messageDlg(text, MessageKind::Error, Button::Ok);
}

// The hourglass while the databases open; the normal cursor comes back whatever happens.
class Hourglass {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; tying the pair
    // to a scope keeps them in balance.
    Hourglass() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
};
} // namespace

int main(int argc, char** argv) {
    vnt::Presence::setUpRuntimeFolder();
    QApplication app(argc, argv);
    TeacherPresence presence;
    // A refused claim ends this copy with status 0, before a dialog or a database is opened.
    if (!presence.claim())
        return 0;
    QApplication::setApplicationName(QStringLiteral("vntadmin"));
    QApplication::setApplicationDisplayName(kTeacherTitle);

    InstallDutchQtTranslations();

    DialogPrompter dialogs;
    setPrompter(&dialogs);
    InitMisc();

    QList<LaunchCommand> programsAfterClose;
    int status = 0;
    {
        TeacherSession session(db::defaultSession());
        try {
            // The hourglass is destroyed while the exception unwinds, so showDbError already has
            // the normal cursor.
            Hourglass hourglass;
            session.open(QApplication::arguments().mid(1));
        } catch (const db::DbError& error) {
            showDbError(error);
            status = 1;
        }
        if (status == 0) {
            // The form works on the session and therefore goes first, at the end of this block.
            // Its list of programs is copied out before that.
            TMainFormVNTNET form(session);
            QObject::connect(&presence, &TeacherPresence::restoreRequested, &form,
                             &TMainFormVNTNET::restoreWindow);
            form.show();
            app.exec();
            programsAfterClose = form.programsToStartAfterClose();
        }
        // This also runs after a failed open(), so close() must cope with a session that is only
        // partly open.
        session.close();
    }
    // The connections go while Qt's database registry is still there.
    db::defaultSession().closeAll();
    presence.release();

    StartAfterClose(programsAfterClose);
    // The prompter is a local object of main, so the global pointer to it is cleared before it
    // goes out of scope.
    setPrompter(nullptr);
    return status;
}
