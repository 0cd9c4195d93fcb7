/*
 * Logs the call as "norow", then throws, so the exception leaves makeForm.
 */
#include "StubLog.h"

#include <stdexcept>

namespace {
void makeForm(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    logStubCall(aPupilNo, aExerciseNo, "norow");
    throw std::runtime_error("tabel niet gevonden");
}
} // namespace

VNT_EXPORT_MAKEFORM(makeForm);
