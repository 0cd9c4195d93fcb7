// The list exercise "splitting table": split a number into its parts and complements.
#include "plugins/contract/PluginContract.h"
#include "plugins/lists/splittable/ui/SplitTablePlugin.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::lists {
namespace {
void MakeExc30Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunSplitTablePlugin(aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::lists

VNT_EXPORT_MAKEFORM(vnt::lists::MakeExc30Form);
