#include "plugins/lists/ui/RunListPlugin.h"

#include "foundation/Misc.h"

namespace vnt::lists {

const QString ListCentralAlias = QStringLiteral("CDBZAXO");

QString PersonalSumsSchema() {
    return HeaderPList.isEmpty() ? QStringLiteral("ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|")
                                 : HeaderPList;
}

} // namespace vnt::lists
