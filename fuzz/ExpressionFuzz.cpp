// An expression of a cell script.
#include "engine/script/ExpressionEvaluator.h"
#include "engine/script/ScriptError.h"
#include "fuzz/FuzzSupport.h"

using namespace vnt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const double value =
            ExpressionEvaluator().evaluate(QString::fromUtf8(fuzz::bytesOf(data, size)));
        (void)formatGeneral(value);
    } catch (const ScriptError&) {
        // The evaluator refuses what it cannot work out, with a message for the user.
    }
    return 0;
}
