/*
 * Carries a list exercise from its opening text to the saved outcome. start() sets the action and
 * talks, after which the derived game raises the counters and adds report lines. The end comes
 * through stopClicked() or finishRun(); both lead to writeResults(), which fills outcome_ and
 * hands it to saver_, and saved() then closes the window or tells the pupil that writing failed. A
 * run with settings_.missing set takes a short path: it has no action, offers no hardest sums, and
 * Stop closes it without writing.
 */
#include "plugins/lists/core/ListSession.h"

#include "foundation/lists/PList.h"
#include "foundation/practice/PracticeTexts.h"
#include "plugins/lists/core/HardestSums.h"
#include "plugins/lists/core/ListRules.h"
#include "plugins/frame/TurnEndSaver.h"

namespace vnt::lists {

const QString ListSession::ActionSetNewSum = QStringLiteral("SetNewSum");
const QString ListSession::ActionRetry = QStringLiteral("Retry");

const QString PressStopText = QStringLiteral("\r\nKlik op de knop Stop.");

QString MissingText(Missing what) {
    const QString tell = QStringLiteral(" Vertel het aan je juf of meester.") + PressStopText;
    switch (what) {
    case Missing::Nothing:
        return {};
    case Missing::Pupil:
        return QStringLiteral("Je naam is niet gevonden.") + tell;
    case Missing::Exercise:
        return QStringLiteral("Deze oefening is niet gevonden.") + tell;
    case Missing::Sums:
        return QStringLiteral("Bij deze oefening staan geen sommen.") + tell;
    case Missing::ItemCount:
        return QStringLiteral("Het aantal sommen van deze oefening staat op 0.") + tell;
    }
    return {};
}

ListSession::ListSession(ListSettings settings, TPList& personalSums, ListView& view,
                         ListStore& store)
    : settings_(std::move(settings)), personalSums_(personalSums), view_(view), store_(store) {
    // Both callbacks use this session: the first reads outcome_ when it is called, so outcome_
    // must be filled before save().
    saver_ =
        std::make_unique<plugin::TurnEndSaver>([this] { return store_.write(outcome_); },
                                               [this](const QString& failure) { saved(failure); });
    if (!settings_.header.isEmpty())
        report_ << settings_.header;
}

// Defined here because the header only forward-declares TurnEndSaver, and unique_ptr needs the
// complete type to delete it.
ListSession::~ListSession() = default;

bool ListSession::resultsWritten() const {
    return saver_->isFinished();
}

bool ListSession::isSaving() const {
    return saver_->isSaving();
}

const QString& ListSession::writeFailure() const {
    return saver_->failure();
}

void ListSession::start() {
    if (!settings_.missing.isEmpty()) {
        action_.clear();
        talk(settings_.missing);
        return;
    }
    // Set before started(), where a game may already put up its first item and choose another
    // action.
    action_ = ActionSetNewSum;
    const QString opening = openingText();
    if (!opening.isEmpty())
        talk(opening);
    started();
}

// Empty once every item is done. Before that it needs itemCount() to be no larger than the item
// list, as at() requires a valid index.
QString ListSession::currentItem() const {
    return cDone_ < itemCount() ? settings_.items.at(cDone_) : QString();
}

void ListSession::talk(const QString& text) {
    balloonText_ = text;
    balloonShown_ = true;
    view_.showBalloon(text);
}

void ListSession::hideBalloon() {
    balloonShown_ = false;
    view_.hideBalloon();
}

void ListSession::addToPersonalSums(const QString& item, const QString& answer) {
    personalSumsChanges_.add(personalSums_, item, answer);
}

void ListSession::removeFromPersonalSums(const QString& item) {
    personalSumsChanges_.remove(personalSums_, item);
}

bool ListSession::isPersonalSum(const QString& item) {
    return IsPersonalSum(personalSums_, item);
}

bool ListSession::spaceKey(QChar key) {
    if (key != QLatin1Char(' '))
        return false;
    // With the action cleared, as after writeResults() or in a run with nothing to practise, the
    // space bar only hides the balloon.
    if (action_ == ActionSetNewSum || action_ == ActionRetry)
        balloonClicked();
    else
        hideBalloon();
    return true;
}

void ListSession::offerHardestSums() {
    // An activation comes with every return to the window; the offer is made once.
    if (hardestSumsOffered_ || !settings_.missing.isEmpty() || cDone_ > 0 || !offersHardestSums())
        return;
    // Set before the modal window opens, so an activation that comes with its closing finds the
    // offer already made. It also stays set when the search below finds nothing to offer.
    hardestSumsOffered_ = true;
    if (FindTopPSum(personalSums_.Text(), settings_.items, itemCount()) < 0)
        return;
    beforeHardestSums();
    if (view_.showHardestSums() && action_ == ActionSetNewSum)
        balloonClicked();
}

void ListSession::helpClicked() {
    if (!settings_.missing.isEmpty() || resultsWritten())
        return;
    if (cDone_ < itemCount()) {
        if (reportsHelp())
            report_ << HelpLine(settings_.firstName);
        talk(helpText());
    } else {
        talk(doneHelpText());
    }
}

void ListSession::stopClicked() {
    // The outcome is already on its way to the store, and saved() decides what happens to the
    // window.
    if (isSaving())
        return;
    if (resultsWritten() || !settings_.missing.isEmpty()) {
        // Nothing was practised, or the row is written already: nothing more to keep.
        view_.closeWindow();
        return;
    }
    // DecideStop is asked only for a game that gives advice. A game that stops at once has two
    // endings, chosen by runFinished(), and so never reaches Advise.
    const StopDecision decision = !stopsAtOnce()
                                      ? DecideStop(cDone_, itemCount(), settings_.canAbort)
                                  : runFinished() ? StopDecision::WriteAndClose
                                                  : StopDecision::AbortAndClose;
    switch (decision) {
    case StopDecision::WriteAndClose:
        break;
    case StopDecision::AbortAndClose:
        report_ << AbortedLine();
        // An aborted run keeps its done count but loses its score: with 6 of 10 done and 5
        // correct, the row gets itemCount 6, correctCount 0 and percCorrect 0.
        cCorrect_ = 0;
        afgebroken_ = 1;
        aborted();
        break;
    case StopDecision::Advise:
        talk(GetStopAdvice(cDone_, itemCount(), cCorrect_, settings_.firstName) +
             stopAdviceSuffix());
        return;
    }
    writeResults();
}

void ListSession::writeResults() {
    if (resultsWritten())
        return;
    ListOutcome outcome;
    outcome.itemCount = cDone_;
    outcome.correctCount = cCorrect_;
    // Measured against the whole run, not the items done: 4 correct with 5 done out of 10 gives
    // 40, not 80.
    outcome.percCorrect = ResultPercent(cCorrect_, itemCount());
    outcome.resultsOK = ResultPassed(outcome.percCorrect, settings_.percCorrect);
    outcome.afgebroken = afgebroken_;
    outcome.bt = cBT_;
    outcome.status = ResultsStatus(settings_.testing);
    outcome.report = StoredReport(report_, settings_.saveWorkReports);
    outcome.personalSums = personalSums_.Text();
    outcome.personalSumsChanges = personalSumsChanges_;
    // Called after the shared fields are filled, so a game can overrule them as well as add its
    // own.
    completeOutcome(outcome);
    outcome_ = outcome;
    action_.clear();
    saver_->save();
}

// The guard also protects closingText_: a second call during saving cannot replace the text that
// saved() will say.
void ListSession::finishRun(const QString& closingText) {
    if (resultsWritten() || isSaving())
        return;
    closingText_ = closingText;
    writeResults();
}

void ListSession::saved(const QString& failure) {
    if (!failure.isEmpty()) {
        talk(plugin::ResultsNotWrittenText); // the child reads why first; the next Stop closes
        return;
    }
    // Empty when the run ended through Stop, which closes without a last word.
    if (!closingText_.isEmpty())
        talk(closingText_);
    view_.closeWindow();
}

} // namespace vnt::lists
