#pragma once

#include <cstdint>
#include <type_traits>

// What passes between the pupil program and an exercise plug-in, and nothing more: one
// export with C linkage that runs one exercise session for the pupil, modally, and returns
// when its results row is written. A negative exercise number asks for the exercise
// planned in the pupil's settings record. The loader and every plug-in include this
// header, so both sides use one type and one spelling of the name.
namespace vnt {

using MakeFormProc = void (*)(std::int32_t aPupilNo, std::int32_t aExerciseNo);

#define VNT_MAKEFORM_NAME MakeForm
#define VNT_MAKEFORM_STRING_(name) #name
#define VNT_MAKEFORM_STRING(name) VNT_MAKEFORM_STRING_(name)
inline constexpr char MakeFormSymbol[] = VNT_MAKEFORM_STRING(VNT_MAKEFORM_NAME);

} // namespace vnt

// Exports `function` as the plug-in's MakeForm. The function must have exactly the type
// the loader calls; anything else (another integer width, a result, a reference) stops
// the build here instead of corrupting the stack at run time. The export is the only
// visible symbol of a plug-in, since plug-ins build with hidden visibility.
#define VNT_EXPORT_MAKEFORM(function)                                                              \
    static_assert(std::is_same_v<decltype(&function), ::vnt::MakeFormProc>,                        \
                  "the exported function must be void(std::int32_t aPupilNo, "                     \
                  "std::int32_t aExerciseNo)");                                                    \
    extern "C" __attribute__((visibility("default"))) void VNT_MAKEFORM_NAME(                      \
        std::int32_t aPupilNo, std::int32_t aExerciseNo) {                                         \
        function(aPupilNo, aExerciseNo);                                                           \
    }                                                                                              \
    static_assert(std::is_same_v<decltype(&VNT_MAKEFORM_NAME), ::vnt::MakeFormProc>)
