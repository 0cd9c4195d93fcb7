#pragma once

#include "plugins/contract/PluginContract.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Appends one line about this call to the file named by VNT_STUB_PLUGIN_LOG.
inline void logStubCall(std::int32_t aPupilNo, std::int32_t aExerciseNo, const char* what) {
    const char* path = std::getenv("VNT_STUB_PLUGIN_LOG");
    if (!path || !*path)
        return;
    if (std::FILE* log = std::fopen(path, "a")) {
        std::fprintf(log, "%s %d %d %s\n", VNT_STUB_NAME, static_cast<int>(aPupilNo),
                     static_cast<int>(aExerciseNo), what);
        std::fclose(log);
    }
}
