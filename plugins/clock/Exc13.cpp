// The clock pages 13 to 17: reading and setting clocks, and the parts of the day.
#include "plugins/clock/ui/ClockPlugin.h"
#include "plugins/contract/PluginContract.h"
#include "plugins/frame/PluginEntry.h"

namespace vnt::clock {
namespace {
void MakeExc13Form(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    plugin::RunPluginCall(QStringLiteral(VNT_PLUGIN_NAME),
                          [&] { RunClockPlugin(aPupilNo, aExerciseNo); });
}
} // namespace
} // namespace vnt::clock

VNT_EXPORT_MAKEFORM(vnt::clock::MakeExc13Form);
