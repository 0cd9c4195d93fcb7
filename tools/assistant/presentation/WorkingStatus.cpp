#include "tools/assistant/presentation/WorkingStatus.h"

#include "tools/assistant/presentation/AssistantTexts.h"

namespace vnt::assistant {

bool ShowsBusyBar(qint64 msWithoutNews) {
    return msWithoutNews >= kBusyBarAfterMs;
}

QString StatusLineWhileWorking(const QString& status, qint64 msShown) {
    if (msShown < kCountSecondsAfterMs)
        return status;
    return status + kWorkingSeconds.arg(msShown / 1000);
}

} // namespace vnt::assistant
