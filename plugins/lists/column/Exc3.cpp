// The list exercise "ten sums in a column".
#include "plugins/contract/PluginContract.h"
#include "plugins/lists/column/ui/ColumnPlugin.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::lists {
namespace {
void MakeExc3Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunColumnPlugin(aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::lists

VNT_EXPORT_MAKEFORM(vnt::lists::MakeExc3Form);
