// Never built: the contract test compiles it and expects the build to stop, since the
// exported function takes a 64-bit pupil number where the loader passes 32 bits.
#include "plugins/contract/PluginContract.h"

namespace {
void makeForm(std::int64_t aPupilNo, std::int32_t aExerciseNo) {
}
} // namespace

VNT_EXPORT_MAKEFORM(makeForm);
