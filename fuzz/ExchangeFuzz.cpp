// The exchange file of exercise maps that other schools hand in, line by line as an import
// reads it.
#include "fuzz/FuzzSupport.h"
#include "teacher/presentation/ExchangeFile.h"

using namespace vnt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const QString& line : fuzz::linesOf(fuzz::textOf(data, size))) {
        const auto record = teacher::ParseExchangeLine(line);
        // What the reader gives never carries the format's markers.
        if (record && (record->name.contains(u'@') || record->listLines.contains(u'@') ||
                       record->listLines.contains(QLatin1String("##"))))
            __builtin_trap();
    }
    return 0;
}
