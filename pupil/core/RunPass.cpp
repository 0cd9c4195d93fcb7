#include "pupil/core/RunPass.h"

namespace vnt {

const QString NothingHappenedText = QStringLiteral(
    "De oefening is niet afgemaakt, dus er is niets veranderd. Probeer het nog eens.");

PluginRunOutcome decidePluginRunOutcome(std::optional<int> newestResultNoBefore,
                                        const std::optional<ResultRow>& newestAfter) {
    if (!newestAfter)
        return PluginRunOutcome::NothingHappened;
    // Result numbers rise with time; a row that is not newer than the one before the call
    // (the same row, or an older one after a delete) was not written by this call.
    if (newestResultNoBefore && newestAfter->ResultNo <= *newestResultNoBefore)
        return PluginRunOutcome::NothingHappened;
    return PluginRunOutcome::Apply;
}

void ClickPasses::passStarts(const QString& status) {
    if (status == StatusToetsen)
        ++testPasses_;
}

bool ClickPasses::anotherPass(const QString& status, bool mapFinished) const {
    return !stopped_ && !mapFinished && testPasses_ < MaxTestPassesPerClick &&
           status == StatusToetsen;
}

} // namespace vnt
