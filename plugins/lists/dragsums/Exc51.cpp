// The list game "drag the answers onto their sums".
#include "plugins/contract/PluginContract.h"
#include "plugins/lists/dragsums/ui/DragSumsPlugin.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::lists {
namespace {
void MakeExc51Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunDragSumsPlugin(aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::lists

VNT_EXPORT_MAKEFORM(vnt::lists::MakeExc51Form);
