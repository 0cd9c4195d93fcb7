/*
 * Runs a game in which the pupil sees an answer and clicks a card whose sum gives it. setNewSum
 * deals the cards and starts the thinking clock; then cardClicked, skip or timeUp settles the
 * item. A right click goes on by itself through waitTimer_, while a skipped or timed-out item
 * waits for a balloon click, with action_ holding that next step. cDone_ is also the score column,
 * so a column is coloured before cDone_ goes up.
 */
#include "plugins/lists/whichsum/core/WhichSumSession.h"

#include "foundation/XStr.h"
#include "foundation/practice/PracticeTexts.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "plugins/lists/core/ListRules.h"

namespace vnt::lists {

const QString WhichSumSession::HelpText =
    QStringLiteral("Bij welke som hoort dit antwoord?\rKlik op de goede som.");

namespace {
const QString kGoOn = QStringLiteral("Klik hier om verder te gaan.");
constexpr int kTickMs = 200;

// The sum of an item without its bracketed answer.
QString SumOf(const QString& item) {
    return ReplaceMarkedText(item, QString()).trimmed();
}
} // namespace

// The base class takes the settings by move, so thinking_ and the body read settings_, not the
// emptied parameter. The cards stay disabled until setNewSum deals the first item.
WhichSumSession::WhichSumSession(ListSettings settings, TPList& personalSums, WhichSumView& view,
                                 ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store), view_(view),
      thinking_(
          settings_.denkTijd, kTickMs, [this](int percent) { view_.setProgress(percent); },
          [this] { timeUp(); }) {
    dice_.SetRange(0, int(settings_.items.size()) - 1);
    waitTimer_ = makeTimer();
    waitTimer_->setSingleShot(true);
    waitTimer_->setInterval(WaitMs);
    QObject::connect(waitTimer_.get(), &Timer::timeout, waitTimer_.get(), [this] { waitEnded(); });
    timerPanelVisible_ = settings_.showTimer && !settings_.testing;
    view_.setTimerPanelVisible(timerPanelVisible_);
    view_.setCardsEnabled(false);
}

WhichSumSession::~WhichSumSession() = default;

QString WhichSumSession::openingText() const {
    return HelpText + QStringLiteral("\r\nKlik hier om te beginnen.");
}

QString WhichSumSession::helpText() const {
    return HelpText;
}

// Clearing action_ before dealing makes one balloon click start one item; a second click finds no
// step to take.
void WhichSumSession::balloonClicked() {
    hideBalloon();
    if (action_ != ActionSetNewSum || resultsWritten() || waiting())
        return;
    action_.clear();
    setNewSum();
}

void WhichSumSession::keyPressed(QChar key) {
    spaceKey(key);
}

QString WhichSumSession::askedSum() const {
    return cards_[askedCard_].sum;
}

void WhichSumSession::setNewSum() {
    if (isEndOfSession()) {
        thinking_.stop();
        talk(QStringLiteral("We zijn klaar, %1. Je had er %2 goed.")
                 .arg(settings_.firstName)
                 .arg(cCorrect_) +
             PressStopText);
        view_.setCardsEnabled(false);
        return;
    }
    errorStr_.clear();
    cTries_ = 0;
    view_.setAnswerColour(AnswerColour);
    const QString item = currentItem();
    answer_ = AnswerOf(item);
    view_.setAnswer(answer_);
    const int asked = randomSource().bounded(kCards);
    askedCard_ = asked;
    for (int card = 0; card < kCards; ++card) {
        view_.showCardMark(card, false);
        view_.setCardColour(card, CardColour);
        if (card == asked) {
            cards_[card] = {SumOf(item), true};
        } else {
            const QString other = settings_.items.value(dice_.Throw());
            // An equal answer, however it is written, makes that card right as well.
            cards_[card] = {SumOf(other),
                            NormalizeUitkomst(AnswerOf(other)) == NormalizeUitkomst(answer_)};
        }
        view_.setCard(card, cards_[card].sum);
    }
    view_.setCardsEnabled(true);
    thinking_.start();
}

// Clicks count only while the clock runs and no earlier click is still being shown, so a double
// click is not taken as two tries. A card is right by its answer, so one other than askedCard_ can
// win.
void WhichSumSession::cardClicked(int card) {
    if (card < 0 || card >= kCards || waiting() || !thinking_.running() || isEndOfSession() ||
        resultsWritten())
        return;
    if (cards_[card].right) {
        thinking_.stop();
        report(RightLine(cards_[card].sum, errorStr_));
        view_.setScoreColumn(cDone_, clGreen);
        ++cCorrect_;
        view_.showCardMark(card, false);
        view_.setCardColour(card, clGreen);
        wait(card, true);
        return;
    }
    errorStr_ = errorStr_.isEmpty() ? answer_ : errorStr_ + QStringLiteral(", ") + answer_;
    ++cTries_;
    // With skipWordCount 2, the first and second wrong clicks mark the card and wait, and the
    // third brings cTries_ to 3 and skips the sum. With 0 the first wrong click skips.
    if (cTries_ > settings_.skipWordCount) {
        skip(card);
        return;
    }
    report(QStringLiteral("{w}") + askedSum());
    view_.showCardMark(card, true);
    // The thinking clock is not stopped here; it runs on while the wrong mark shows.
    wait(card, false);
}

void WhichSumSession::wait(int card, bool rightClick) {
    waitingCard_ = card;
    waitAfterRight_ = rightClick;
    waitTimer_->start();
}

// A right click is counted in cDone_ only here, just before the next item is dealt. After a wrong
// click the mark is removed only if the clock still runs; if the time ran out meanwhile, it stays
// until setNewSum clears it.
void WhichSumSession::waitEnded() {
    if (!waiting())
        return;
    const int card = waitingCard_;
    waitingCard_ = -1;
    if (waitAfterRight_) {
        view_.setCardColour(card, CardColour);
        ++cDone_;
        setNewSum();
    } else if (thinking_.running()) {
        view_.showCardMark(card, false);
    }
}

void WhichSumSession::skip(int card) {
    // The clock stops first, so that timeUp cannot settle the same item a second time.
    thinking_.stop();
    const QString sum = askedSum();
    view_.setScoreColumn(cDone_, clRed);
    // The sum asked is the one the pupil could not find; that is the one to practise.
    report(SkippedLine(sum, errorStr_));
    view_.showCardMark(card, true);
    addToPersonalSums(sum, QString());
    action_ = ActionSetNewSum;
    talk(QStringLiteral("Die som slaan we even over.\rHet moet zijn: \r") + sum +
         QLatin1Char('\r') + kGoOn);
    ++cDone_;
    view_.setCardsEnabled(false);
}

// Settles the item without adding it to the personal sums, unlike skip; cBT_ counts these items
// apart.
void WhichSumSession::timeUp() {
    view_.setCardsEnabled(false);
    view_.setScoreColumn(cDone_, clRed);
    ++cDone_;
    view_.setAnswerColour(clRed);
    ++cBT_;
    report(QStringLiteral("{w}") + askedSum() + QStringLiteral("  (buiten de tijd)"));
    talk(QStringLiteral("Je denktijd is om, ") + settings_.firstName + QStringLiteral(".\r") +
         kGoOn);
    // Also after the last item: the click then shows the end text.
    action_ = ActionSetNewSum;
}

// Stops both timers, so no late callback deals a new sum or marks a card once the game has been
// broken off.
void WhichSumSession::aborted() {
    thinking_.stop();
    waitTimer_->stop();
    waitingCard_ = -1;
    view_.setCardsEnabled(false);
}

void WhichSumSession::completeOutcome(ListOutcome& outcome) const {
    outcome.denkTijd = QString::number(settings_.denkTijd);
    outcome.herkansingen = 0;
    // A test hides the panel whatever the setting says, so its visibility is flagged for storing
    // only outside a test.
    outcome.storeShowTimer = !settings_.testing;
    outcome.showTimer = timerPanelVisible_;
}

} // namespace vnt::lists
