// An ini file as the programs read one.
#include "fuzz/FuzzSupport.h"
#include "platform/ini/MemIniFile.h"

#include <cstdlib>

using namespace vnt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemIniFile ini;
    ini.setLines(fuzz::linesOf(fuzz::textOf(data, size)));
    for (const QString& section : ini.sections()) {
        for (const QString& key : ini.keys(section)) {
            (void)ini.readString(section, key, QString());
            (void)ini.readInteger(section, key, 0);
            (void)ini.readBool(section, key, false);
        }
    }
    // What is written reads back as the same file.
    const QStringList written = ini.lines();
    MemIniFile again;
    again.setLines(written);
    if (again.lines() != written)
        std::abort();
    if (!ini.sections().isEmpty()) {
        const QString first = ini.sections().first();
        ini.writeString(first, QStringLiteral("Extra"), QStringLiteral("1"));
        ini.deleteKey(first, QStringLiteral("Extra"));
        ini.eraseSection(first);
    }
    return 0;
}
