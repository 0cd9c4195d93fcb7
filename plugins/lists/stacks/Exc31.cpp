// The list game "falling stacks".
#include "plugins/contract/PluginContract.h"
#include "plugins/lists/stacks/ui/StacksPlugin.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::lists {
namespace {
void MakeExc31Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunStacksPlugin(aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::lists

// The macro stands outside the namespaces, so the name is qualified; the unnamed namespace does
// not hide the function within the same source file.
VNT_EXPORT_MAKEFORM(vnt::lists::MakeExc31Form);
