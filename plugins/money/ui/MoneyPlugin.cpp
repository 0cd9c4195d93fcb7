/*
 * Runs one money exercise from loading to closing. The database session, figures and personal sums
 * are created first because the form and run refer to them, and the form is bound before the run
 * begins.
 */
#include "plugins/money/ui/MoneyPlugin.h"

#include "foundation/db/DbLocation.h"
#include "foundation/lists/PList.h"
#include "platform/db/Session.h"
#include "plugins/money/core/MoneyFigures.h"
#include "plugins/money/core/MoneyRun.h"
#include "plugins/money/ui/MoneyForm.h"
#include "plugins/frame/PluginCall.h"
#include "plugins/frame/WaitCursor.h"

#include <QApplication>

namespace vnt::money {

void RunMoneyPlugin(int aPupilNo, int aExerciseNo, const MoneyFormShown& shown) {
    plugin::WaitCursor hourglass;
    db::Session session(QStringLiteral("Default"));
    plugin::BeginPluginCall(session, kCentralAlias);
    lists::ListDatabase data(session, kCentralAlias);
    DbFigures figures(session);
    TPList personalSums(PersonalSumsSchema);
    MoneyRun loaded = LoadMoneyRun(data, aPupilNo, aExerciseNo, personalSums);
    {
        // The inner scope destroys the run and then the form before EndPluginCall().
        TExercise14Form form(figures, QApplication::activeWindow());
        MoneySession run(std::move(loaded.settings), loaded.setup, personalSums, form, data);
        form.bind(run, data.exercise().page);
        hourglass.release();
        // Messages raised here wait in the form until it is shown.
        run.begin();
        if (shown)
            shown(form, run);
        form.exec();
    }
    plugin::EndPluginCall();
}

} // namespace vnt::money
