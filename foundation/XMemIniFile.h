#pragma once

#include "platform/ini/MemIniFile.h"

namespace vnt {

// The system's ini file: booleans are written as "true" or "false", and only the text
// "true" (in any case) reads as true.
class TXMemIniFile : public MemIniFile {
public:
    using MemIniFile::MemIniFile;

    bool ReadBoolean(const QString& Section, const QString& Ident, bool Default) const;
    void WriteBoolean(const QString& Section, const QString& Ident, bool Value);
};

} // namespace vnt
