#include "StubLog.h"

// The common mistake: visible, but with C++ linkage, so the name is mangled and the
// host finds no "MakeForm".
__attribute__((visibility("default"))) void MakeForm(std::int32_t aPupilNo,
                                                     std::int32_t aExerciseNo) {
    logStubCall(aPupilNo, aExerciseNo, "row");
}
