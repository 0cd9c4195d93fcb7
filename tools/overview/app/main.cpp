// The care overview: the five databases bound by the location rule, then the main form.
// The command line is not used.
#include "foundation/ProgramNames.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/ui/DialogPrompter.h"
#include "platform/ui/QtTranslations.h"
#include "tools/overview/forms/OrvekForm.h"
#include "tools/overview/presentation/OverviewSession.h"

#include <QApplication>

using namespace vnt;
using namespace vnt::overview;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvek"));
    QApplication::setApplicationDisplayName(kOrvekApplicationTitle);
    InstallDutchQtTranslations();

    DialogPrompter dialogs;
    setPrompter(&dialogs);
    int status = 0;
    {
        db::Session& session = db::defaultSession();
        try {
            ApplyDbLocation(session, ReadDbLocation(MainDir(), DbLocationVariant::Orvek()));
        } catch (const db::DbError& error) {
            messageDlg(error.message(), MessageKind::Error, Button::Ok);
            status = 1;
        }
        if (status == 0) {
            OverviewSession overview(session, MainDir());
            TOrvekForm form(overview, MainDir());
            form.show();
            form.FormShow();
            app.exec();
        }
        // The connections go while Qt's database registry is still there.
        session.closeAll();
    }
    setPrompter(nullptr);
    return status;
}
