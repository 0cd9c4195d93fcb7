/*
 * Makes up the result of a practice turn and, without a window, sets up a drill's database side. A
 * DrillCall holds the plug-in call open for its whole lifetime, and takes the program folder from
 * MainDir() when constructed.
 */
#include "bench/drills/DrillTurn.h"

#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/frame/PluginCall.h"

namespace vnt::bench {

const QString kDrillCentralAlias = QStringLiteral("CDZAXO");

automation::DrillOutcome PracticeTurn(int turn) {
    automation::DrillOutcome outcome;
    outcome.itemCount = 20;
    outcome.correctCount = 18;
    outcome.percCorrect = 90;
    outcome.resultsOK = true;
    outcome.status = QStringLiteral("Oefenen");
    outcome.denkTijd = QStringLiteral("6");
    // The second term stays within 0 to 49 for turns from zero up: turn 53 at i = 4 gives "4 + 3 =
    // 7  goed".
    for (int i = 0; i < 20; ++i)
        outcome.reportLines
            << QStringLiteral("%1 + %2 = %3  goed").arg(i).arg(turn % 50).arg(i + turn % 50);
    outcome.report = outcome.reportLines.join(QStringLiteral("\r\n"));
    outcome.saveStatusList = true;
    outcome.storeShowTimer = true;
    outcome.showTimer = turn % 2 == 0;
    return outcome;
}

// Named as the plug-in names its session, so that on a server it shares the program's
// connections as a plug-in in the pupil program does.
DrillCall::DrillCall(int pupilNo, int exerciseNo) : session(QStringLiteral("Default")) {
    plugin::BeginPluginCall(session, kDrillCentralAlias);
    data = std::make_unique<automation::DrillDatabase>(
        session, *automation::findAutomationModule(45), MainDir(), kDrillCentralAlias);
    // qFatal ends the process, so the destructor does not run here.
    if (!data->openPupil(pupilNo))
        qFatal("no pupil %d", pupilNo);
    settings = data->load(exerciseNo, statusList, personalSums);
}

DrillCall::~DrillCall() {
    // Members outlive the destructor's body, so without this reset the DrillDatabase would be
    // destroyed only after EndPluginCall.
    data.reset();
    plugin::EndPluginCall();
}

db::Database& DrillCall::product() {
    return session.database(kProductAlias);
}

} // namespace vnt::bench
