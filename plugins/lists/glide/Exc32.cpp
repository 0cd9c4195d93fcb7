// The list game "the sum glides at a shark".
#include "plugins/contract/PluginContract.h"
#include "plugins/lists/glide/ui/GlidePlugin.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::lists {
namespace {
void MakeExc32Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunSharkPlugin(aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::lists

VNT_EXPORT_MAKEFORM(vnt::lists::MakeExc32Form);
