// A table filter as the forms write one.
#include "fuzz/FuzzSupport.h"
#include "platform/db/DbError.h"
#include "platform/db/FilterExpression.h"

using namespace vnt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)db::parseFilter(QString::fromUtf8(fuzz::bytesOf(data, size)));
    } catch (const db::DbError&) {
        // A filter the grammar does not cover is refused with BadFilter.
    }
    return 0;
}
