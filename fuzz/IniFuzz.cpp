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
    // What is written reads back with the same keys in the same order and the same values.
    // (An empty unnamed section at the top is written as a blank line and is gone then.)
    MemIniFile again;
    again.setLines(ini.lines());
    for (const QString& section : ini.sections()) {
        const QStringList keys = ini.keys(section);
        if (again.keys(section) != keys)
            std::abort();
        for (const QString& key : keys)
            if (again.readString(section, key, QString()) !=
                ini.readString(section, key, QString()))
                std::abort();
    }
    if (!ini.sections().isEmpty()) {
        const QString first = ini.sections().first();
        ini.writeString(first, QStringLiteral("Extra"), QStringLiteral("1"));
        ini.deleteKey(first, QStringLiteral("Extra"));
        ini.eraseSection(first);
    }
    return 0;
}
