/*
 * Defines the string constant ListCentralAlias for the code that includes the header.
 */
#include "plugins/lists/ui/RunListPlugin.h"

#include "foundation/Misc.h"

namespace vnt::lists {

const QString ListCentralAlias = QStringLiteral("CDBZAXO");

} // namespace vnt::lists
