// The list exercise "which sum belongs to the answer?", clicked within the thinking time.
#include "plugins/contract/PluginContract.h"
#include "plugins/lists/whichsum/ui/WhichSumPlugin.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::lists {
namespace {
void MakeExc53Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunWhichSumPlugin(aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::lists

VNT_EXPORT_MAKEFORM(vnt::lists::MakeExc53Form);
