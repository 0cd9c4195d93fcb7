#include "StubLog.h"

// Defined nowhere: the library links, but no program can load it (a variable is bound
// at load time even where functions are bound lazily).
extern "C" int vnt_stub_value_that_nothing_defines;

namespace {
void makeForm(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    logStubCall(aPupilNo, aExerciseNo + vnt_stub_value_that_nothing_defines, "row");
}
} // namespace

VNT_EXPORT_MAKEFORM(makeForm);
