/*
 * Logs the call as "row" and returns without throwing itself.
 */
#include "StubLog.h"

VNT_STUB_EXPORT void MakeForm(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    logStubCall(aPupilNo, aExerciseNo, "row");
}
