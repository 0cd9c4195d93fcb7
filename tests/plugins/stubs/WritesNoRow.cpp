/*
 * Logs the call as "norow" and returns without writing anything else.
 */
#include "StubLog.h"

namespace {
void makeForm(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    logStubCall(aPupilNo, aExerciseNo, "norow");
}
} // namespace

VNT_EXPORT_MAKEFORM(makeForm);
