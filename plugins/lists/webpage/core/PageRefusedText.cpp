/*
 * Puts the trimmed address behind a fixed Dutch sentence saying it cannot be shown.
 */
#include "plugins/lists/webpage/core/PageRefusedText.h"

namespace vnt::lists {

QString PageRefusedText(const QString& address) {
    return QStringLiteral("Deze pagina kan niet worden getoond: ") + address.trimmed();
}

} // namespace vnt::lists
