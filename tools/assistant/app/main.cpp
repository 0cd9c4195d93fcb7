// The database assistant: announces itself so that the pupil and teacher programs stay
// away, binds both databases, holds gp alone while its window is open, and with the
// argument "stil" runs the whole job by itself and closes.
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/presence/Presence.h"
#include "platform/ui/DialogPrompter.h"
#include "platform/ui/QtTranslations.h"
#include "tools/assistant/core/AssistantSettings.h"
#include "tools/assistant/forms/AssistantForm.h"
#include "tools/assistant/presentation/AssistantSession.h"
#include "tools/assistant/presentation/AssistantTexts.h"

#include <QApplication>

using namespace vnt;
using namespace vnt::assistant;

int main(int argc, char** argv) {
    vnt::Presence::setUpRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vntassistent"));
    QApplication::setApplicationDisplayName(kCaption);
    PresenceAnnouncement announcement;
    announcement.announce(kMaintenanceTitle);

    InstallDutchQtTranslations();

    DialogPrompter dialogs;
    setPrompter(&dialogs);
    QString refusal;
    {
        AssistantSession session(db::defaultSession(), MainDir());
        refusal = session.open();
        TAssistantForm form(session, IsSilentRun(QApplication::arguments().mid(1)));
        form.show();
        if (!refusal.isEmpty())
            messageDlg(refusal, MessageKind::Error, Button::Ok);
        app.exec();
        session.settings() = form.shownSettings();
        session.close();
    }
    // The connections go while Qt's database registry is still there.
    db::defaultSession().closeAll();
    announcement.withdraw();
    setPrompter(nullptr);
    return refusal.isEmpty() ? 0 : 1;
}
