// The automation module "optellen en aftrekken tot 20".
#include "plugins/automation/ui/AutomationPlugin.h"
#include "plugins/contract/PluginContract.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::automation {
namespace {
void MakeExc40Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunAutomationPlugin(40, aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::automation

VNT_EXPORT_MAKEFORM(vnt::automation::MakeExc40Form);
