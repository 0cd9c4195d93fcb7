/*
 * Saves the end of a turn by calling a write function until it succeeds or the retry time runs
 * out; KeepWholeTurn makes such a write out of separate steps. The first attempt runs inside
 * save(), later ones come from a single-shot timer, so save() can return while the outcome is
 * still open. Both halves report through a text that is empty on success.
 */
#include "plugins/frame/TurnEndSaver.h"

#include "platform/core/Clock.h"
#include "platform/db/Transaction.h"
#include "plugins/frame/PluginEntry.h"

#include <QLoggingCategory>
#include <QtDebug>
#include <exception>
#include <vector>

namespace vnt::plugin {

namespace {
// The steps of a turn's end, for a developer who follows or stops a run at one of them.
Q_LOGGING_CATEGORY(turnEndLog, "vnt.turnend", QtInfoMsg)
} // namespace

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
    // A second call while a retry is pending, or after the end, must not write the turn twice.
    if (saving_ || finished_)
        return;
    saving_ = true;
    started_ = currentClock().now();
    tryWrite();
}

void TurnEndSaver::tryWrite() {
    failure_ = write_();
    // A retry is planned only if it falls due within the period: a failure at 4500 ms still gets
    // one at 5000, a failure at 4501 ms is final.
    if (!failure_.isEmpty() &&
        started_.msecsTo(currentClock().now()) + RetryInterval <= RetryPeriod) {
        retryTimer_->start(RetryInterval);
        return;
    }
    // The state is settled before the callback, which can therefore already ask isFinished() and
    // failure().
    saving_ = false;
    finished_ = true;
    onFinished_(failure_);
}

QString KeepWholeTurn(db::Database& database, std::initializer_list<TurnStep> steps,
                      const QString& logPrefix, const TurnStep& placed) {
    std::vector<const TurnStep*> kept;
    std::vector<const TurnStep*> begun;
    // Names the stage under way, so a failure to open the transaction or to commit is reported as
    // clearly as a failing step.
    QString doing = QStringLiteral("transaction");
    try {
        db::WriteTransaction transaction(database);
        for (const TurnStep& step : steps) {
            doing = step.what;
            // Entered before keep() runs, so the step that throws is also released; kept gets it
            // only afterwards, so that step is not taken back.
            begun.push_back(&step);
            step.keep();
            kept.push_back(&step);
            qCDebug(turnEndLog).noquote() << "kept:" << step.what;
        }
        doing = QStringLiteral("commit");
        transaction.commit();
    } catch (const std::exception& e) {
        // The transaction is rolled back by now; what lies outside it is taken back.
        const QString failure = doing + QStringLiteral(": ") + FailureReason(e);
        qWarning().noquote() << logPrefix << failure;
        // Every release comes before the first takeBack. Each has its own try, so one that fails
        // does not stop the rest.
        for (auto it = begun.rbegin(); it != begun.rend(); ++it) {
            if (!(*it)->release)
                continue;
            try {
                (*it)->release();
            } catch (const std::exception& held) {
                qWarning().noquote()
                    << logPrefix << (*it)->what << "could not let go:" << FailureReason(held);
            }
        }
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
    qCDebug(turnEndLog).noquote() << "committed";
    if (placed.keep) {
        try {
            placed.keep();
            qCDebug(turnEndLog).noquote() << "placed:" << placed.what;
        } catch (const std::exception& e) {
            qWarning().noquote() << logPrefix << placed.what
                                 << "stays staged for the next start:" << FailureReason(e);
        }
    }
    return {};
}

} // namespace vnt::plugin
