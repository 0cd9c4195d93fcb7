/*
 * Logs the call as "norow", then lets an exception leave MakeForm.
 */
#include "StubLog.h"

#include <stdexcept>

VNT_STUB_EXPORT void MakeForm(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    logStubCall(aPupilNo, aExerciseNo, "norow");
    throw std::runtime_error("tabel niet gevonden");
}
