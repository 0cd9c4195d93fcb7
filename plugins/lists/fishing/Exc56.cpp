// The list game "fishing: add the numbers".
#include "plugins/contract/PluginContract.h"
#include "plugins/lists/fishing/ui/FishingPlugin.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::lists {
namespace {
void MakeExc56Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunFishingPlugin(aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::lists

VNT_EXPORT_MAKEFORM(vnt::lists::MakeExc56Form);
