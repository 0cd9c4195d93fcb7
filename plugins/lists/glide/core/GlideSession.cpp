/*
 * Runs one turn of a glide game: shows a sum, lets it glide after an optional pause, and ends it
 * by a right answer, too many wrong ones or its arrival at the danger. Finished input and
 * collisions come in from the form, and the session answers through the view. inPlay_ is true only
 * while a sum can still be answered, so whichever ending comes first shuts out the others. After a
 * right answer the next sum comes by itself; after a miss action_ waits for a click on the
 * balloon.
 */
#include "plugins/lists/glide/core/GlideSession.h"

#include "foundation/db/FieldNames.h"
#include "foundation/practice/PracticeTexts.h"
#include "platform/core/Clock.h"
#include "platform/db/Table.h"
#include "plugins/lists/core/ListDatabase.h"
#include "plugins/lists/core/ListRules.h"

namespace vnt::lists {

const QString GlideSession::SumKeys = QStringLiteral("0123456789-><=+x:,");

namespace {
const QChar kBackspace(8);
const QChar kEnter(13);
const QString kGoOn = QStringLiteral("\rKlik hier om verder te gaan.");
constexpr int kRightPauseMs = 1000;
} // namespace

GlideSession::GlideSession(ListSettings settings, TPList& personalSums, GlideView& view,
                           ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store),
      game_(GlideGameOf(settings_.screen)), view_(view) {
    pause_ = makeTimer();
    pause_->setSingleShot(true);
    QObject::connect(pause_.get(), &Timer::timeout, pause_.get(), [this] {
        // The step is taken out before it runs, because it may call pause() itself: setNewSum()
        // can store the coming glide there, and clearing afterwards would wipe it. Once the
        // results are written or being saved, the step is dropped.
        auto then = std::move(afterPause_);
        afterPause_ = {};
        if (then && !resultsWritten() && !isSaving())
            then();
    });
    view_.setSumEnabled(false);
}

GlideSession::~GlideSession() = default;

QString GlideSession::openingText() const {
    return game_.openingText;
}

QString GlideSession::helpText() const {
    return game_.helpText;
}

bool GlideSession::pausing() const {
    return pause_->isActive();
}

void GlideSession::pause(int ms, std::function<void()> then) {
    afterPause_ = std::move(then);
    pause_->start(ms);
}

void GlideSession::balloonClicked() {
    // The balloon takes a click only while it waits for one: never during a glide.
    if (action_ != ActionSetNewSum || resultsWritten() || isSaving())
        return;
    // Cleared first, so a second click finds nothing to do.
    action_.clear();
    // setNewSum() may speak the end text in the balloon. Hiding the balloon before that call
    // leaves the text standing; the other order, further down, has to check for the end.
    if (game_.hideBalloonFirst) {
        hideBalloon();
        view_.setSumEnabled(true);
        setNewSum();
        return;
    }
    view_.setSumEnabled(true);
    setNewSum();
    // The end text stays to be read.
    if (!isEndOfSession())
        hideBalloon();
}

void GlideSession::setNewSum() {
    if (isEndOfSession()) {
        inPlay_ = false;
        view_.stopSum();
        view_.setSumEnabled(false);
        talk(game_.endTextFormat.arg(cCorrect_));
        return;
    }
    errorStr_.clear();
    const QString item = currentItem();
    view_.showSum(item, isPersonalSum(item));
    inPlay_ = true;
    view_.setMouthOpen(true);
    // The count of finished sums marks which sum the pause belongs to: if it was 4 and an answer
    // made it 5, startGlide() does nothing.
    const int shown = cDone_;
    if (game_.pauseBeforeGlideMs > 0)
        pause(game_.pauseBeforeGlideMs, [this, shown] { startGlide(shown); });
    else
        startGlide(shown);
}

void GlideSession::startGlide(int item) {
    // An answer given during the pause may have finished the sum already.
    if (!inPlay_ || cDone_ != item)
        return;
    const int interval = GlideInterval(settings_.denkTijd);
    // A timer of interval 0 would run flat out: without a thinking time the sum stays, and
    // only typing ends it.
    if (interval > 0)
        view_.glideSum(interval);
}

void GlideSession::keyPressed(QChar key) {
    if (resultsWritten() || isSaving())
        return;
    // Space is no answer key: it is swallowed while the sum takes input and goes to spaceKey()
    // otherwise.
    if (key == QLatin1Char(' ')) {
        if (!view_.sumEntering())
            spaceKey(key);
        return;
    }
    if (key != kBackspace && key != kEnter && !SumKeys.contains(key))
        return;
    if (!inPlay_ || !view_.sumEntering())
        return;
    if (key == kEnter) {
        // An empty input is kept from the cell, so Enter alone never costs a try.
        if (!view_.typedText().isEmpty())
            view_.passKeyToSum(key);
        else if (game_.beepOnEmptyEnter)
            view_.beep();
        return;
    }
    view_.passKeyToSum(key);
    if (balloonShown())
        hideBalloon();
}

void GlideSession::answer(const QString& typed) {
    if (typed.isEmpty() || !inPlay_ || resultsWritten() || isSaving())
        return;
    const QString item = currentItem();
    if (NormalizeUitkomst(typed) == NormalizeUitkomst(AnswerOf(item))) {
        inPlay_ = false;
        view_.setSumMarker(SumMarker::None);
        removeFromPersonalSums(item);
        report(RightLine(item, errorStr_));
        ++cCorrect_;
        // The column is the number of sums done before this one, so it is coloured before cDone_
        // goes up.
        view_.setScoreColumn(cDone_, clGreen);
        ++cDone_;
        view_.stopSum();
        view_.setSumRight();
        // The green cell stays for a second. inPlay_ is already false, so keys typed meanwhile do
        // not reach the sum. This pause also replaces a glide that was still waiting to start.
        pause(kRightPauseMs, [this] {
            cTries_ = 0;
            setNewSum();
        });
        return;
    }
    errorStr_ = errorStr_.isEmpty() ? typed : errorStr_ + QStringLiteral(", ") + typed;
    ++cTries_;
    // With skipWordCount 3 the first two wrong answers get a cross and another go, and the third
    // skips the sum. With 1 or less the first wrong answer skips it.
    if (cTries_ < settings_.skipWordCount) {
        view_.setSumMarker(SumMarker::Cross);
        view_.resumeTyping();
        return;
    }
    inPlay_ = false;
    pause_->stop();
    addToPersonalSums(item, typed);
    report(SkippedLine(item, errorStr_));
    view_.stopSum();
    view_.setScoreColumn(cDone_, clRed);
    cTries_ = 0;
    view_.endInput();
    view_.setSumEnabled(false);
    view_.setSumMarker(SumMarker::Cross);
    action_ = ActionSetNewSum;
    talk(game_.answerPrefix + AnswerOf(item) + kGoOn);
    ++cDone_;
}

void GlideSession::arrived() {
    if (!inPlay_ || resultsWritten() || isSaving())
        return;
    const QString item = currentItem();
    inPlay_ = false;
    pause_->stop();
    view_.setMouthOpen(false);
    ++cBT_;
    // The wrong tries of this sum do not count against the next one.
    cTries_ = 0;
    view_.endInput();
    view_.stopSum();
    view_.setSumEnabled(false);
    if (game_.crossOnArrival)
        view_.setSumMarker(SumMarker::Cross);
    // Recorded without an answer, even if wrong ones were typed before the sum arrived.
    addToPersonalSums(item, QString());
    report(LateLine(item));
    action_ = ActionSetNewSum;
    talk(game_.arrivalText + game_.answerPrefix + AnswerOf(item) + kGoOn);
    view_.setScoreColumn(cDone_, clRed);
    ++cDone_;
}

void GlideSession::aborted() {
    inPlay_ = false;
    // Also drops the step that is waiting, such as the next sum after a right answer.
    pause_->stop();
    view_.stopSum();
    view_.endInput();
    view_.setSumEnabled(false);
}

void GlideSession::completeOutcome(ListOutcome& outcome) const {
    outcome.denkTijd.clear();
    outcome.herkansingen = 0;
}

void ReadGlideThinkingTime(ListDatabase& data, ListSettings& settings) {
    namespace ps = fields::psettings;
    // Without an open database the settings keep the thinking time they came with.
    if (!data.context().isOpen())
        return;
    db::Table& record = data.context().settings();
    if (record[ps::UseAllenDenktijd].asBoolean()) {
        settings.denkTijd = record[ps::AllenDenktijd].asInteger();
        return;
    }
    // Screen 38 reads Ex38Denktijd. A record without that field gives 0, and the sum then stays at
    // home until it is answered.
    const QString own = QStringLiteral("Ex%1Denktijd").arg(settings.screen);
    settings.denkTijd = record.hasField(own) ? record.fieldByName(own).asInteger() : 0;
}

} // namespace vnt::lists
