/*
 * Runs the fill-in exercise one sum at a time. Keys pass through keyPressed to the sum cell, whose
 * finished text comes back in answer, while a one-second timer checks the thinking time. A running
 * swSum_ marks a sum that is open for input, and action_ holds what the next balloon click must
 * do: retry the sum or bring a new one. A right answer goes straight on to the next sum; a skipped
 * or late one waits for that click.
 */
#include "plugins/lists/fillin/core/FillInSession.h"

#include "foundation/XStr.h"
#include "foundation/practice/PracticeTexts.h"
#include "platform/core/Clock.h"
#include "plugins/lists/core/ListRules.h"

namespace vnt::lists {

const QString FillInSession::SumKeys = QStringLiteral("0123456789-><=+x:,");
const QString FillInSession::SymbolKeys = QStringLiteral("><=+-x:");

namespace {
const QChar kBackspace(8);
const QChar kEnter(13);
const QString kGoOn = QStringLiteral("Klik hier om verder te gaan.");
const QString kHelp = QStringLiteral("Vul het goede antwoord in en druk dan op Enter.");
} // namespace

// Example: "3 + [4] = 7" becomes "3 + ___ = 7". An item without a bracket comes back unchanged.
QString WithEmptyPlace(const QString& item) {
    if (!item.contains(QLatin1Char('[')))
        return item;
    return SetMarkedText2(item, QStringLiteral("["), QStringLiteral("]"), true,
                          QStringLiteral("___"));
}

FillInSession::FillInSession(ListSettings settings, TPList& personalSums, FillInView& view,
                             ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store), view_(view) {
    // The parameter has been moved into the base class by now, so the settings must be read from
    // settings_.
    timerPanelVisible_ = settings_.showTimer;
    denkTimer_ = makeTimer();
    denkTimer_->setInterval(1000);
    // The timer is also the context object of the connection, so the callback goes when the timer
    // is destroyed.
    QObject::connect(denkTimer_.get(), &Timer::timeout, denkTimer_.get(), [this] { timerTick(); });
    view_.setTimerPanelVisible(timerPanelVisible_);
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the full type
// to delete it.
FillInSession::~FillInSession() = default;

QString FillInSession::openingText() const {
    return kHelp + QStringLiteral("\rKlik hier om te beginnen.");
}

QString FillInSession::helpText() const {
    return kHelp;
}

bool FillInSession::timerRunning() const {
    return denkTimer_->isActive();
}

void FillInSession::balloonClicked() {
    if (action_ == ActionRetry) {
        hideBalloon();
        action_.clear();
        // The stopwatch runs on: a retry takes from the same thinking time.
        view_.retrySum(isPersonalSum(currentItem()));
    } else if (action_ == ActionSetNewSum) {
        view_.showCross(false);
        hideBalloon();
        action_.clear();
        setNewSum();
    } else {
        // No action is waiting, as with a help text: the click just closes the balloon and the sum
        // goes on.
        hideBalloon();
    }
}

void FillInSession::keyPressed(QChar key) {
    if (spaceKey(key))
        return;
    // After a wrong try the balloon is clicked first.
    if (action_ == ActionRetry || resultsWritten())
        return;
    if (key == kEnter) {
        // Enter on an empty place is dropped here, so it does not cost the pupil a try.
        if (!view_.typedText().isEmpty() && swSum_.Running())
            view_.passKeyToSum(key);
        return;
    }
    if (key != kBackspace && !SumKeys.contains(key))
        return;
    if (!swSum_.Running())
        return;
    view_.passKeyToSum(key);
    if (balloonShown())
        hideBalloon();
}

// Brings the sum at the current position, or the closing text when the list is done. Tries and
// wrong answers belong to one sum and are cleared before it is shown.
void FillInSession::setNewSum() {
    if (isEndOfSession()) {
        denkTimer_->stop();
        talk(QStringLiteral("Je bent klaar, je hebt er %1 goed. Je mag stoppen.").arg(cCorrect_));
        return;
    }
    errorStr_.clear();
    view_.setProgress(0);
    cTries_ = 0;
    view_.showSum(currentItem(), isPersonalSum(currentItem()));
    denkTimer_->start();
    swSum_.Start();
}

void FillInSession::answer(const QString& typed) {
    if (typed.isEmpty() || isEndOfSession() || resultsWritten() || !swSum_.Running())
        return;
    const QString item = currentItem();
    // Input closes before the answer is judged, so nothing more can be typed while the balloon
    // waits; retrySum or showSum opens it again.
    view_.endInput();
    // Both sides are normalised in the same way, so the comparison is not on the raw text.
    if (NormalizeUitkomst(typed) == NormalizeUitkomst(AnswerOf(item))) {
        removeFromPersonalSums(item);
        swSum_.Stop();
        // cDone_ is still the index of this sum here; it must go up after the score column is set
        // and before setNewSum asks for the next item.
        view_.setScoreColumn(cDone_, clGreen);
        report(RightLine(item, errorStr_));
        ++cDone_;
        ++cCorrect_;
        setNewSum();
        return;
    }
    view_.showPencil(false);
    // Wrong answers are collected for the report: "5" and then "6" gives "5 6".
    errorStr_ = errorStr_.isEmpty() ? typed : errorStr_ + QLatin1Char(' ') + typed;
    view_.showCross(true);
    ++cTries_;
    // With a skipWordCount of 3 the first two wrong answers lead to a retry and the third skips
    // the sum; with 1 the first already skips it.
    if (cTries_ < settings_.skipWordCount) {
        talk(QStringLiteral("Dat is niet goed.\rProbeer nog eens.\r") + kGoOn);
        action_ = ActionRetry;
        return;
    }
    swSum_.Stop();
    denkTimer_->stop();
    view_.setScoreColumn(cDone_, clRed);
    addToPersonalSums(item, typed);
    talk(QStringLiteral("Die som slaan we over. Het antwoord moet zijn: ") + AnswerOf(item) +
         QLatin1Char('\r') + kGoOn);
    action_ = ActionSetNewSum;
    report(SkippedLine(item, errorStr_));
    // The position moves on at once, though the next sum appears after the click. That is why item
    // was copied at the start.
    ++cDone_;
}

void FillInSession::timerTick() {
    if (isEndOfSession() || resultsWritten() || !swSum_.Running() || IsUntimed(settings_.denkTijd))
        return;
    // At 40 percent the bar moves and the sum goes on; at 130 the bar is set to 100 and the time
    // is up.
    const int percent = ThinkingTimePercent(swSum_.GetElapsedTime(), settings_.denkTijd);
    if (percent <= 0)
        return;
    view_.setProgress(std::min(percent, 100));
    if (percent < 100)
        return;
    timeUp();
}

// Closes the sum as late, however many tries were left. It joins the personal sums with an empty
// answer, and stopping swSum_ makes answer and timerTick ignore what still comes in.
void FillInSession::timeUp() {
    const QString item = currentItem();
    view_.showPencil(false);
    view_.showCross(true);
    view_.endInput();
    ++cBT_;
    addToPersonalSums(item, QString());
    denkTimer_->stop();
    report(LateLine(item));
    action_ = ActionSetNewSum;
    talk(QStringLiteral("Je denktijd is om, ") + settings_.firstName +
         QStringLiteral(", het moet zijn ") + AnswerOf(item) + QStringLiteral(".\r") + kGoOn);
    cTries_ = 0;
    view_.setScoreColumn(cDone_, clRed);
    ++cDone_;
    swSum_.Stop();
}

// Switches the display only: the thinking time runs on while the panel is hidden.
void FillInSession::timerButtonClicked() {
    if (!timerButtonEnabled())
        return;
    timerPanelVisible_ = !timerPanelVisible_;
    view_.setTimerPanelVisible(timerPanelVisible_);
}

void FillInSession::aborted() {
    denkTimer_->stop();
    swSum_.Stop();
    view_.endInput();
}

// Hands back the panel's last state, so the pupil's choice with the button is what gets stored.
void FillInSession::completeOutcome(ListOutcome& outcome) const {
    outcome.denkTijd = QString::number(settings_.denkTijd);
    outcome.herkansingen = settings_.skipWordCount;
    outcome.storeShowTimer = true;
    outcome.showTimer = timerPanelVisible_;
}

} // namespace vnt::lists
