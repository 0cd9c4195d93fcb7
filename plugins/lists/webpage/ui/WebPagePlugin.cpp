/*
 * Runs one visit from start to finish: opens the session, loads the run, shows the form modally
 * and ends the plug-in call. The form gets the writing of the row as a callback, for use while the
 * window is still open.
 */
#include "plugins/lists/webpage/ui/WebPagePlugin.h"

#include "foundation/PageAddress.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "plugins/lists/ui/RunListPlugin.h"
#include "plugins/lists/webpage/core/WebPageStore.h"
#include "plugins/lists/webpage/ui/WebPageForm.h"
#include "plugins/frame/PluginCall.h"
#include "plugins/frame/WaitCursor.h"

#include <QApplication>

namespace vnt::lists {

namespace {
constexpr int kWebPageScreen = 33;
} // namespace

void RunWebPagePlugin(int aPupilNo, int aExerciseNo, const PageFormShown& shown) {
    plugin::WaitCursor hourglass;
    db::Session session(QStringLiteral("Default"));
    plugin::BeginPluginCall(session, kCentralAlias);
    WebPageStore data(session, kCentralAlias);
    const WebPageStore::PageRun run = data.loadPage(kWebPageScreen, aPupilNo, aExerciseNo);
    {
        // The inner block destroys the form before EndPluginCall. The store lives outside it,
        // because the form's callback refers to it.
        TExercise33Form form(
            MainDir(), [&data] { return data.writeVisit(); }, QApplication::activeWindow());
        // Without a usable address the form gets an invalid QUrl and decides from the list text
        // what to show.
        form.bind(PageAddress(run.listText, MainDir()).value_or(QUrl()), run.listText, run.missing,
                  run.page);
        hourglass.release();
        if (shown)
            shown(form);
        form.exec();
    }
    plugin::EndPluginCall();
}

} // namespace vnt::lists
