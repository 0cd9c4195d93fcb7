// The money exercises of pages 18 to 22.
#include "plugins/contract/PluginContract.h"
#include "plugins/money/ui/MoneyPlugin.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::money {
namespace {
void MakeExc14Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunMoneyPlugin(aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::money

VNT_EXPORT_MAKEFORM(vnt::money::MakeExc14Form);
