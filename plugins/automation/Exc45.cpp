// The automation module "optellen en aftrekken tot 100".
#include "plugins/automation/ui/AutomationPlugin.h"
#include "plugins/template/PluginEntry.h"

#include <cstdint>

VNT_PLUGIN_EXPORT void MakeForm(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    vnt::RunPluginCall(QStringLiteral("exc_45"),
                       [&] { vnt::RunAutomationPlugin(45, aPupilNo, aExerciseNo); });
}
