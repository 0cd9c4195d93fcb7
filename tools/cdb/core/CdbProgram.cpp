#include "tools/cdb/core/CdbProgram.h"

namespace vnt::cdb {

DbLocationVariant CdbzaxoLocation() {
    DbLocationVariant variant = DbLocationVariant::Cdbzaxo();
    // Without the demo test the tool in demovntnet3_cdbzaxo/ would look for a cdbzaxo/
    // folder beside it that a demo never has.
    variant.databases[0].demoFolder = QStringLiteral("/../demovntnet3_cdbzaxo/data");
    return variant;
}

} // namespace vnt::cdb
