/*
 * Runs the right-or-wrong exercise one sum at a time. setNewSum shows a sum and starts the
 * thinking time, which ends in judge when the pupil clicks or in timeUp when it runs out. A good
 * judgement goes straight on to the next sum; a wrong or late one shows a balloon and sets
 * action_, and the click on that balloon brings the next sum. cDone_ picks the borrowed answer and
 * the score column, so it is raised only when the current item is fully dealt with.
 */
#include "plugins/lists/rightwrong/core/RightWrongSession.h"

#include "foundation/XStr.h"
#include "foundation/practice/PracticeTexts.h"
#include "foundation/practice/Shuffle.h"
#include "platform/core/Random.h"
#include "plugins/lists/core/ListDatabase.h"
#include "plugins/lists/core/ListRules.h"
#include "plugins/lists/rightwrong/core/RightWrongRules.h"

namespace vnt::lists {

const QString RightWrongSession::HelpText =
    QStringLiteral("Is de som goed of fout? Klik zo snel mogelijk op goed of fout.");

namespace {
const QString kGoOn = QStringLiteral("Klik hier om verder te gaan.");
constexpr int kTickMs = 200;
constexpr int kScoreStep = 10;

// Reads the list afresh only if nothing was found missing before; otherwise the settings pass
// through unchanged.
ListSettings InListOrder(ListSettings settings, ListDatabase& data) {
    if (settings.missing.isEmpty())
        settings.items = SumItems(data.context().listWords(ListLetterSymbols(RightWrongLetters)));
    return settings;
}
} // namespace

// The settings have been moved into the base class, so everything after that reads settings_ and
// not the parameter.
RightWrongSession::RightWrongSession(ListSettings settings, TPList& personalSums,
                                     RightWrongView& view, ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store), view_(view),
      thinking_(
          settings_.denkTijd, kTickMs, [this](int percent) { view_.setProgress(percent); },
          [this] { timeUp(); }) {
    // Must run before MixList. With items A, B, C shuffled to C, A, B, the first sum C is paired
    // with the answer of A.
    answers_ = AnswersInListOrder(settings_.items);
    // The items are always shuffled, the answers not: answer i belongs in general to
    // another item than item i.
    MixList(settings_.items);
    timerPanelVisible_ = settings_.showTimer && !settings_.testing;
    view_.setTimerPanelVisible(timerPanelVisible_);
}

// The cast selects the constructor that takes a ListStore; without it this one would call itself.
RightWrongSession::RightWrongSession(ListSettings settings, TPList& personalSums,
                                     RightWrongView& view, ListDatabase& data)
    : RightWrongSession(InListOrder(std::move(settings), data), personalSums, view,
                        static_cast<ListStore&>(data)) {
}

QString RightWrongSession::openingText() const {
    return HelpText + QStringLiteral("\r\nKlik hier om te beginnen.");
}

QString RightWrongSession::helpText() const {
    return HelpText;
}

void RightWrongSession::balloonClicked() {
    hideBalloon();
    // While an item is on show the balloon (Help, say) only goes away: the item and its
    // thinking time stay as they are.
    if (action_ != ActionSetNewSum || resultsWritten())
        return;
    action_.clear();
    setNewSum();
}

void RightWrongSession::keyPressed(QChar key) {
    spaceKey(key);
}

// Clears the marks of the previous sum first, so they are also gone when the session ends here.
void RightWrongSession::setNewSum() {
    view_.showMarker(false);
    view_.markOutOfTime(false);
    if (isEndOfSession()) {
        view_.setChoicesEnabled(false);
        talk(QStringLiteral("We zijn klaar, ") + settings_.firstName + QStringLiteral(". ") +
             PressStopText);
        return;
    }
    const QString item = currentItem();
    const ShownSum shown = ChooseShownSum(item, answers_.value(cDone_), randomSource());
    shownText_ = shown.text;
    shownAnswer_ = shown.answer;
    isRight_ = shown.isRight;
    view_.showSum(shownText_);
    view_.setChoicesEnabled(true);
    // The clock starts last, when the sum is on the screen and the choices can be clicked.
    thinking_.start();
}

// The running clock is the gate: once a sum is judged or its time is up, further clicks do nothing
// until the next sum starts it again.
void RightWrongSession::judge(bool saysRight) {
    if (!thinking_.running() || isEndOfSession() || resultsWritten())
        return;
    thinking_.stop();
    const QString item = currentItem();
    if (saysRight == isRight_) {
        // The column is coloured before cDone_ goes up, otherwise the colour would land on the
        // next sum.
        markScore(clGreen);
        report(item);
        score_ += kScoreStep;
        view_.setScore(score_);
        ++cDone_;
        ++cCorrect_;
        setNewSum();
        return;
    }
    // A false sum was called right, so the balloon gives the proper answer. In the other case the
    // sum shown was already correct and needs none.
    if (saysRight) {
        view_.showMarker(true);
        judgedWrong(QStringLiteral("Deze som is fout.\rHet moet zijn ") + AnswerOf(item) +
                    QStringLiteral("\rKlik hier verder te gaan."));
    } else {
        judgedWrong(QStringLiteral("Deze som is goed.\r") + kGoOn);
    }
}

void RightWrongSession::judgedWrong(const QString& balloon) {
    const QString item = currentItem();
    markScore(clRed);
    // The score never drops below zero: 30 becomes 20, and 0 stays 0.
    score_ = std::max(0, score_ - kScoreStep);
    view_.setScore(score_);
    view_.setChoicesEnabled(false);
    talk(balloon);
    report(QStringLiteral("{w}") + item);
    // The pupil judged the sum as it was shown, so that answer is kept with it.
    addToPersonalSums(item, shownAnswer_);
    action_ = ActionSetNewSum;
    ++cDone_;
}

// Running out of time costs no points and colours no column, but it is counted in cBT_ and the sum
// is kept as a personal one. The balloon tells whether the sum as shown was right.
void RightWrongSession::timeUp() {
    const QString item = currentItem();
    view_.markOutOfTime(true);
    ++cBT_;
    view_.setChoicesEnabled(false);
    report(QStringLiteral("{w}") + item + QStringLiteral(" (overgeslagen)"));
    addToPersonalSums(item, shownAnswer_);
    talk(QStringLiteral("Je denktijd is om, ") + settings_.firstName +
         (isRight_ ? QStringLiteral(", de som was goed.") : QStringLiteral(", de som was fout.")) +
         QLatin1Char('\r') + kGoOn);
    action_ = ActionSetNewSum;
    ++cDone_;
}

void RightWrongSession::markScore(TColor colour) {
    if (showsScoreBar())
        view_.setScoreColumn(cDone_, colour);
}

// Stopping the clock keeps timeUp from reporting a sum after the run was broken off.
void RightWrongSession::aborted() {
    thinking_.stop();
    view_.setChoicesEnabled(false);
}

void RightWrongSession::completeOutcome(ListOutcome& outcome) const {
    outcome.denkTijd = QString::number(settings_.denkTijd);
    // A test hides the bar without the pupil choosing so; the choice made in practice stays.
    outcome.storeShowTimer = !settings_.testing;
    outcome.showTimer = timerPanelVisible_;
}

} // namespace vnt::lists
