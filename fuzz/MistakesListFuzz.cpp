// A pupil's mistakes list as stored in the settings record, then one wrong answer more.
#include "foundation/Misc.h"
#include "foundation/lists/ListError.h"
#include "foundation/lists/PList.h"
#include "fuzz/FuzzSupport.h"

using namespace vnt;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::installQuietStandIns();
    DoSavePSums = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [stored, sum] = fuzz::twoParts(fuzz::bytesOf(data, size));
    TPList list(HeaderPList);
    list.SetText(decodeWin1252(stored));
    try {
        const QString sumText = sum.isEmpty() ? QStringLiteral("3 + 4 = [7]") : decodeWin1252(sum);
        list.AddSum(sumText, QStringLiteral("8"));
        list.AddSum(sumText, QStringLiteral("9"));
        list.DeleteSum(sumText);
        list.SortList(QStringLiteral("ErrorCount"));
    } catch (const EListError&) {
        // A record whose count is no number cannot be sorted; the list says so.
    }
    (void)list.Text();
    return 0;
}
