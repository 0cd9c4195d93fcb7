#pragma once

#include <cstdint>

// The one export of every exercise plug-in: run one exercise session for the pupil,
// modally, and return when its results row is written. A negative exercise number asks
// for the exercise planned in the pupil's settings record.
//
// The whole project builds with hidden visibility, so the export is marked explicitly.
#define VNT_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace vnt {

inline constexpr char MakeFormSymbol[] = "MakeForm";
using MakeFormProc = void (*)(std::int32_t aPupilNo, std::int32_t aExerciseNo);

} // namespace vnt
