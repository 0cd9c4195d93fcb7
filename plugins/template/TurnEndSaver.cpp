/*
 * Saves the end of a turn and tries again on a timer while writing fails. save() starts this once;
 * tryWrite runs write_ and either plans the next try or reports through onFinished_, with an empty
 * text for success. KeepWholeTurn joins several steps: when one fails, those already kept are
 * taken back where they can be.
 */
#include "plugins/template/TurnEndSaver.h"

#include "platform/core/Clock.h"
#include "plugins/template/PluginEntry.h"

#include <QtDebug>
#include <exception>
#include <vector>

namespace vnt::plugin {

const QString ResultsNotWrittenText =
    QStringLiteral("Je resultaten konden niet worden bewaard. Vertel het aan je juf of meester."
                   "\r\nKlik op de knop Stop.");

TurnEndSaver::TurnEndSaver(Write write, Finished finished)
    : write_(std::move(write)), onFinished_(std::move(finished)), retryTimer_(makeTimer()) {
    retryTimer_->setSingleShot(true);
    QObject::connect(retryTimer_.get(), &Timer::timeout, retryTimer_.get(), [this] { tryWrite(); });
}

TurnEndSaver::~TurnEndSaver() = default;

void TurnEndSaver::save() {
    if (saving_ || finished_)
        return;
    saving_ = true;
    started_ = currentClock().now();
    tryWrite();
}

void TurnEndSaver::tryWrite() {
    failure_ = write_();
    // The next try must still fall within the period: with 2 s between tries and a period of 10 s,
    // a failure at 8 s is tried again and one at 9 s is final.
    if (!failure_.isEmpty() &&
        started_.msecsTo(currentClock().now()) + RetryInterval <= RetryPeriod) {
        retryTimer_->start(RetryInterval);
        return;
    }
    // Both flags are set before the callback, so a save() called from it does nothing.
    saving_ = false;
    finished_ = true;
    onFinished_(failure_);
}

QString KeepWholeTurn(std::initializer_list<TurnStep> steps, const QString& logPrefix) {
    std::vector<const TurnStep*> kept;
    for (const TurnStep& step : steps) {
        try {
            step.keep();
            kept.push_back(&step);
        } catch (const std::exception& e) {
            const QString failure = step.what + QStringLiteral(": ") + FailureReason(e);
            qWarning().noquote() << logPrefix << failure;
            // Newest first, so a step is undone before the ones it came after. The failed step
            // itself is not in the list.
            for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
                if (!(*it)->takeBack)
                    continue;
                try {
                    (*it)->takeBack();
                } catch (const std::exception& undo) {
                    qWarning().noquote() << logPrefix << (*it)->what
                                         << "could not be taken back:" << FailureReason(undo);
                }
            }
            return failure;
        }
    }
    return {};
}

} // namespace vnt::plugin
