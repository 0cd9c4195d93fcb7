#include "plugins/automation/ui/AutomationPlugin.h"

#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/lists/PList.h"
#include "platform/db/Session.h"
#include "plugins/automation/core/DrillDatabase.h"
#include "plugins/automation/core/SeedFile.h"
#include "plugins/automation/ui/DrillForm.h"
#include "plugins/frame/PluginCall.h"
#include "plugins/frame/WaitCursor.h"

#include <QApplication>
#include <QtDebug>
#include <stdexcept>

namespace vnt::automation {

namespace {
// The automation modules name their pupils database so; the name is private to the module.
const QString kCentralAliasOfDrills = QStringLiteral("CDZAXO");
} // namespace

void RunAutomationPlugin(int page, int aPupilNo, int aExerciseNo, const DrillFormShown& shown) {
    const AutomationModule* module = findAutomationModule(page);
    if (!module)
        throw std::invalid_argument("no automation module for this screen");
    plugin::WaitCursor hourglass;
    db::Session session(QStringLiteral("Default"));
    plugin::BeginPluginCall(session, kCentralAliasOfDrills);
    DrillDatabase data(session, *module, MainDir(), kCentralAliasOfDrills);
    if (!data.openPupil(aPupilNo)) {
        qWarning().noquote() << "exc_" + QString::number(page) << "no pupil" << aPupilNo;
        return;
    }
    TStatusList statusList;
    TPList personalSums(PersonalSumsSchema);
    const DrillSettings settings = data.load(aExerciseNo, statusList, personalSums);

    // A module with a seed file starts an empty status list with every sum of the module;
    // it is saved at the end of this session and counts from the next one on. Without the
    // file the child hears why it cannot practise, and nothing is written.
    if (!module->seedFile.isEmpty() && statusList.RecordCount() == 0) {
        const std::optional<QStringList> seed =
            ReadSeedFile(MainDir() + QLatin1Char('/') + module->seedFile);
        if (!seed) {
            qWarning().noquote() << "exc_" + QString::number(page) << "missing" << module->seedFile;
            {
                TExercise45Form form(*module, statusList, QApplication::activeWindow());
                hourglass.release();
                form.showNotice(SeedFileMissingText);
                form.exec();
            }
            plugin::EndPluginCall();
            return;
        }
        SeedStatusList(statusList, *seed);
    }

    {
        TExercise45Form form(*module, statusList, QApplication::activeWindow());
        DrillSession drill(settings, statusList, personalSums, form, data);
        form.bind(drill, data.level(), data.firstName());
        hourglass.release();
        drill.start();
        if (shown)
            shown(form, drill);
        form.exec();
    }
    // The cells hand their timers to the event loop for deletion.
    plugin::EndPluginCall();
}

} // namespace vnt::automation
