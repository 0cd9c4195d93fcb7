// The automation module "optellen en aftrekken tot 20 over het tiental".
#include "plugins/automation/ui/AutomationPlugin.h"
#include "plugins/contract/PluginContract.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::automation {
namespace {
void MakeExc41Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunAutomationPlugin(41, aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::automation

VNT_EXPORT_MAKEFORM(vnt::automation::MakeExc41Form);
