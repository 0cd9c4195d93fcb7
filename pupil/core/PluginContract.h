#pragma once

#include <cstdint>

// What the pupil program expects of an exercise plug-in: one export with C linkage that
// runs one exercise session for the pupil, modally, and returns when its results row is
// written. A negative exercise number asks for the exercise planned in the pupil's
// settings record.
namespace vnt {

inline constexpr char MakeFormSymbol[] = "MakeForm";
using MakeFormProc = void (*)(std::int32_t aPupilNo, std::int32_t aExerciseNo);

} // namespace vnt
