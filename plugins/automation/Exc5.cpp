// The automation module "tafels".
#include "plugins/automation/ui/AutomationPlugin.h"
#include "plugins/contract/PluginContract.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::automation {
namespace {
// Passes 5, the page under which the module table holds the tables drill, with the pupil and
// exercise numbers to the shared automation frame.
void MakeExc5Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunAutomationPlugin(5, aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::automation

VNT_EXPORT_MAKEFORM(vnt::automation::MakeExc5Form);
