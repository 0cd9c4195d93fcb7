/*
 * Stores booleans as words through the string methods of the base class. The default is handed
 * over as text too, so whatever comes back passes the same comparison.
 */
#include "foundation/XMemIniFile.h"

namespace vnt {

bool TXMemIniFile::ReadBoolean(const QString& Section, const QString& Ident, bool Default) const {
    const QString text =
        readString(Section, Ident, Default ? QStringLiteral("true") : QStringLiteral("false"));
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void TXMemIniFile::WriteBoolean(const QString& Section, const QString& Ident, bool Value) {
    writeString(Section, Ident, Value ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace vnt
