// RTF text as a report or a text field holds it.
#include "foundation/Kesu.h"
#include "fuzz/FuzzSupport.h"

using namespace vnt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringList lines;
    (void)RtfToHtml(fuzz::textOf(data, size), lines);
    return 0;
}
