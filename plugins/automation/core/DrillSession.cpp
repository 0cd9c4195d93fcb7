/*
 * Runs a drill session as a small state machine: action_ holds what the next balloon click will
 * do, and setNewSum() shows the item at cDone_ or, when none is left, ends the session. Typed
 * answers go through answer() into a test path or a practice path; in practice timerTick() can end
 * a sum instead. These paths update the status list, the personal sums, the counters and report_
 * as they go, and writeResults() turns them into one outcome that the saver hands to the store.
 * start() comes first, since sums take no input until its balloon is clicked.
 */
#include "plugins/automation/core/DrillSession.h"

#include "foundation/RouteStatus.h"
#include "foundation/lists/PList.h"
#include "foundation/practice/PracticeTexts.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "plugins/frame/TurnEndSaver.h"

#include <algorithm>

namespace vnt::automation {

// The two values action_ can hold besides empty. They are compared, not shown: empty means that a
// click on the balloon merely hides it.
const QString DrillSession::ActionSetNewSum = QStringLiteral("SetNewSum");
const QString DrillSession::ActionRetry = QStringLiteral("Retry");
const QString DrillSession::NoSumsText =
    QStringLiteral("Bij deze oefening staan geen sommen. Vertel het aan je juf of meester.\r\n"
                   "Klik op de knop Stop.");

namespace {
const QString kPressStop = QStringLiteral("\r\nKlik op de knop Stop.");
const QString kGoOn = QStringLiteral("Klik hier om verder te gaan.");
const QChar kBackspace(8);
const QChar kEnter(13);

// The answer is the text between the first '[' and the next ']'. For "3+4=[7]" open is 4 and close
// is 6, so mid(5, 1) gives "7". An item without both brackets gives an empty text.
QString answerOf(const QString& item) {
    const qsizetype open = item.indexOf(QLatin1Char('['));
    const qsizetype close = item.indexOf(QLatin1Char(']'), open + 1);
    if (open < 0 || close < 0)
        return {};
    return item.mid(open + 1, close - open - 1);
}

QString joined(const QString& list, const QString& more) {
    return list.isEmpty() ? more : list + QStringLiteral(", ") + more;
}
} // namespace

// The session keeps references to the status list, the personal sums, the view and the store, so
// these must outlive it. settings.module is used without a null check and must be set. The body
// reads settings_, because the parameter has been moved from.
DrillSession::DrillSession(DrillSettings settings, TStatusList& statusList, TPList& personalSums,
                           DrillView& view, DrillStore& store)
    : settings_(std::move(settings)), statusList_(statusList), personalSums_(personalSums),
      view_(view), store_(store) {
    // The progress divides by the thinking time: it is at least one second.
    denkTijd_ = std::max(1, settings_.denkTijd);
    timerBarVisible_ = !settings_.testing && settings_.showTimer;
    denkTimer_ = makeTimer();
    denkTimer_->setInterval(settings_.module->timerInterval);
    QObject::connect(denkTimer_.get(), &Timer::timeout, denkTimer_.get(), [this] { timerTick(); });
    // The saver calls back into the session: the first function writes outcome_ as it stands at
    // that moment, so outcome_ must be filled before save() is called. The second receives the
    // failure text, empty on success.
    saver_ = std::make_unique<plugin::TurnEndSaver>(
        [this] { return store_.write(outcome_, statusList_); },
        [this](const QString& failure) { saved(failure); });
    // The heading is the first report line, so report_ is not empty even when no sum was answered.
    report_ << settings_.header;
}

// Defined here because the header only forward-declares Timer and TurnEndSaver, and unique_ptr
// needs the complete types to delete them.
DrillSession::~DrillSession() = default;

bool DrillSession::nothingToPractise() const {
    return settings_.items.isEmpty() && statusList_.RecordCount() == 0;
}

bool DrillSession::resultsWritten() const {
    return saver_->isFinished();
}

bool DrillSession::isSaving() const {
    return saver_->isSaving();
}

const QString& DrillSession::writeFailure() const {
    return saver_->failure();
}

void DrillSession::start() {
    view_.setSumEnabled(false);
    sumEnabled_ = false;
    view_.setTimerBarVisible(timerBarVisible_);
    if (nothingToPractise()) {
        // With no action pending, a click on this balloon only hides it and no sum is started.
        action_.clear();
        talk(NoSumsText);
        return;
    }
    // Only the click leads to setNewSum(), so reading the start text costs no thinking time.
    action_ = ActionSetNewSum;
    talk(settings_.testing ? settings_.module->testStartText : settings_.module->practiceStartText);
}

QString DrillSession::currentItem() const {
    return cDone_ < itemCount() ? settings_.items.at(cDone_) : QString();
}

bool DrillSession::timerRunning() const {
    return denkTimer_->isActive();
}

// Leaves action_ alone. A help text shown while a next sum or a retry is pending therefore
// replaces the words, but its click still carries out the pending action. Callers that want
// another click action set action_ themselves.
void DrillSession::talk(const QString& text) {
    balloonText_ = text;
    balloonShown_ = true;
    view_.showBalloon(text);
}

void DrillSession::hideBalloon() {
    balloonShown_ = false;
    view_.hideBalloon();
}

void DrillSession::setTimer(bool on) {
    denkTimer_->setEnabled(on);
}

// Whole seconds, rounded down: 5999 ms counts as 5. With a thinking time of 5 a right test answer
// is therefore late only from 6000 ms on, because the check is "greater than".
int DrillSession::elapsedSeconds() {
    return static_cast<int>(swSum_.GetElapsedTime() / 1000);
}

// --- the balloon and the keys ------------------------------------------------------------

void DrillSession::balloonClicked() {
    if (settings_.module->balloonClickHidesCross)
        view_.showCross(false);
    if (action_ == ActionRetry) {
        // The balloon is hidden and action_ cleared before the step itself. setNewSum() may end
        // the session and show a closing balloon, which a later hide would remove, and routeKey()
        // blocks typing for as long as an action is pending.
        hideBalloon();
        action_.clear();
        view_.retrySum();
    } else if (action_ == ActionSetNewSum) {
        hideBalloon();
        action_.clear();
        setNewSum();
    } else {
        hideBalloon();
    }
}

// The order of the tests matters. The space bar is handled first, so it works as a click even
// while the other keys are blocked by a pending balloon. Enter comes before the sumKeys test, so
// it need not be listed there and does not depend on the stopwatch; it does need typed text.
KeyRoute DrillSession::routeKey(QChar key) const {
    const bool waitingForClick = action_ == ActionSetNewSum || action_ == ActionRetry;
    if (key == QLatin1Char(' '))
        return waitingForClick ? KeyRoute::BalloonClick : KeyRoute::HideBalloon;
    if (waitingForClick)
        return KeyRoute::Ignore;
    if (key == kEnter)
        return view_.typedText().isEmpty() || !sumEnabled_ ? KeyRoute::Ignore : KeyRoute::ToSum;
    if (key != kBackspace && !settings_.module->sumKeys.contains(key))
        return KeyRoute::Ignore;
    // A module with keysOnlyWhileTiming accepts digits only while the stopwatch runs; other
    // modules need just an enabled sum.
    const bool timing = swSum_.Running() || !settings_.module->keysOnlyWhileTiming;
    return timing && sumEnabled_ ? KeyRoute::ToSum : KeyRoute::Ignore;
}

void DrillSession::keyPressed(QChar key) {
    switch (routeKey(key)) {
    case KeyRoute::Ignore:
        return;
    case KeyRoute::BalloonClick:
        balloonClicked();
        return;
    case KeyRoute::HideBalloon:
        hideBalloon();
        return;
    case KeyRoute::ToSum:
        // Typing on removes a balloon that is still in view, such as a help text. Enter leaves it,
        // and the answer it completes may bring up a balloon of its own.
        if (key != kEnter && balloonShown_)
            hideBalloon();
        view_.passKeyToSum(key);
        return;
    }
}

// --- items -------------------------------------------------------------------------------

void DrillSession::setNewSum() {
    // Reached from a balloon click and directly after an answer that needs no balloon. cDone_ has
    // already been raised by then, so it is the index of the sum to show. The wrong answers
    // collected in errorStr_ belong to one sum and are dropped here.
    if (!allSumsDone()) {
        errorStr_.clear();
        sumEnabled_ = true;
        view_.setSumEnabled(true);
        view_.showCross(false);
        view_.showSum(settings_.items.at(cDone_));
        swSum_.Start();
        // A test has no ticking timer: its lateness is judged from the stopwatch when the answer
        // comes in.
        if (!settings_.testing)
            setTimer(true);
        return;
    }
    view_.endInput();
    sumEnabled_ = false;
    view_.setSumEnabled(false);
    setTimer(false);
    // The window stays open so that the pupil can read the closing balloon. An empty item list
    // with a filled status list also comes here, straight from the start balloon.
    writeResults(false);
}

void DrillSession::answer(const QString& typed) {
    // Guards against input that arrives after the sum, or the session, has ended; past this line
    // items.at(cDone_) is within range.
    if (typed.isEmpty() || resultsWritten() || allSumsDone() || !sumEnabled_)
        return;
    const QString item = settings_.items.at(cDone_);
    // LocateSum comes before the checks because RecordAnswer names no sum: it works on the record
    // found here.
    if (!statusList_.LocateSum(item)) {
        // Every item has a record; should one lack it, the sum takes input again rather
        // than leaving the pupil without a way on.
        view_.retrySum();
        return;
    }
    if (settings_.testing)
        checkTest(typed, item);
    else
        checkPractice(typed, item);
}

// Takes the sum from currentItem(), so it has to be called before cDone_ is raised; afterwards it
// would note the next sum, or an empty one at the end.
void DrillSession::addToPersonalSums(const QString& typed) {
    personalSumsChanges_.add(personalSums_, currentItem(),
                             settings_.module->personalSumsWithAnswer ? typed : QString());
}

void DrillSession::checkTest(const QString& typed, const QString& item) {
    // Both sides are normalised before comparing, whereas practice compares the typed text
    // exactly. A test gives one try: right or wrong, the next sum follows at once.
    const bool right = NormalizeUitkomst(typed) == NormalizeUitkomst(answerOf(item));
    if (!right) {
        statusList_.RecordAnswer(typed, false);
        report_ << QStringLiteral("{w}") + item + QLatin1Char(' ') + typed;
        addToPersonalSums(typed);
    } else {
        setTimer(false);
        const bool late = elapsedSeconds() > denkTijd_;
        statusList_.RecordAnswer(typed, !late);
        if (late) {
            report_ << settings_.module->lateTestLine.arg(item);
            // Late but right: not mastered in time. BT counts only the practice sums whose
            // thinking time ran out, so the reports that sum it speak of those alone.
            addToPersonalSums(typed);
        } else {
            report_ << item;
        }
        // A late answer still counts in the score, although the status list records it as not
        // correct. The score and the status list can therefore differ.
        ++cCorrect_;
    }
    ++cDone_;
    setNewSum();
}

void DrillSession::checkPractice(const QString& typed, const QString& item) {
    if (typed != answerOf(item)) {
        // Wrong answers to the same sum pile up for the report: 11 and then 13 give "11, 13".
        errorStr_ = joined(errorStr_, typed);
        view_.showCross(true);
        ++cTries_;
        statusList_.RecordAnswer(typed, false);
        view_.matrixChanged();
        view_.setScoreColumn(cDone_, clRed);
        // With skipWordCount 3 the first and second wrong answers offer a retry and the third
        // skips the sum. With 0 or 1 the first wrong answer already skips it.
        if (cTries_ < settings_.skipWordCount) {
            static const QString retries[] = {
                QStringLiteral("Dat is fout, %1, probeer nog een keer."),
                QStringLiteral("Probeer nog eens, %1."),
                QStringLiteral("Jammer, nog eens."),
            };
            const QString text = retries[randomSource().bounded(3)];
            // Neither the timer nor the stopwatch is stopped here, so all tries share one thinking
            // time and it can run out while this balloon is showing. timeUp() then replaces the
            // pending retry with the next sum.
            action_ = ActionRetry;
            talk((text.contains(QLatin1String("%1"))
                      ? QString(text).replace(QLatin1String("%1"), settings_.firstName)
                      : text) +
                 QStringLiteral("\r\n") + kGoOn);
            return;
        }
        addToPersonalSums(typed);
        report_ << QStringLiteral("{w}") + item + QLatin1Char(' ') + errorStr_ +
                       QStringLiteral(" (overgeslagen)");
        setTimer(false);
        action_ = ActionSetNewSum;
        talk(QStringLiteral("Die som slaan we even over.\r") + kGoOn);
        view_.endInput();
        // Raised only now, because the score column and the personal sums above still need the
        // index of this sum. The click on the balloon then shows the following one.
        ++cDone_;
        cTries_ = 0;
        return;
    }
    setTimer(false);
    const bool late = elapsedSeconds() > denkTijd_;
    statusList_.RecordAnswer(typed, !late);
    report_ << item + QLatin1Char(' ') + errorStr_;
    view_.setScoreColumn(cDone_, clGreen);
    view_.matrixChanged();
    // Only a sum that was right at the first try counts as correct; one solved after a retry gets
    // its green column but no point.
    if (cTries_ == 0)
        ++cCorrect_;
    ++cDone_;
    cTries_ = 0;
    setNewSum();
}

void DrillSession::timerTick() {
    if (settings_.testing || allSumsDone() || resultsWritten())
        return;
    const int s = elapsedSeconds();
    // In the first second the bar stays as it was. After that it moves once per whole second,
    // however often the timer ticks: with a thinking time of 8, 2 seconds give 25 and 8 seconds
    // give 100, which ends the sum.
    if (s <= 0)
        return;
    const int progress = RoundPercent(s, denkTijd_);
    view_.setProgress(std::min(progress, 100));
    if (progress < 100)
        return;
    timeUp();
}

void DrillSession::timeUp() {
    // Kept before cDone_ is raised, since the report line and the balloon with the answer both
    // need this sum.
    const QString item = currentItem();
    view_.endInput();
    if (settings_.module->sumDisabledAtTimeOut)
        view_.setSumEnabled(false);
    view_.showCross(true);
    if (statusList_.LocateSum(item)) {
        statusList_.ResetCurrent();
        view_.matrixChanged();
        view_.setScoreColumn(cDone_, clRed);
    }
    ++cBT_;
    setTimer(false);
    report_ << QStringLiteral("{w}") + item + QLatin1Char(' ') + errorStr_ +
                   QStringLiteral(" (buiten de tijd)");
    // The pupil may have been halfway through typing; what was there goes along, where the module
    // stores answers.
    addToPersonalSums(view_.typedText());
    action_ = ActionSetNewSum;
    talk(QStringLiteral("Je denktijd is om, ") + settings_.firstName +
         QStringLiteral(", het moet zijn ") + answerOf(item) + QStringLiteral(".\r") + kGoOn);
    ++cDone_;
    cTries_ = 0;
}

// --- the buttons -------------------------------------------------------------------------

void DrillSession::helpClicked() {
    if (nothingToPractise()) {
        talk(NoSumsText);
        return;
    }
    if (settings_.testing)
        return;
    talk(allSumsDone() ? settings_.module->allDoneHelpText : settings_.module->helpText);
}

void DrillSession::timerButtonClicked() {
    if (settings_.testing)
        return;
    // Only the bar is shown or hidden; the thinking time runs on. The choice is kept with the
    // outcome of a practice session.
    timerBarVisible_ = !timerBarVisible_;
    view_.setTimerBarVisible(timerBarVisible_);
}

void DrillSession::stopClicked() {
    if (resultsWritten() || nothingToPractise()) {
        view_.closeWindow();
        return;
    }
    // The results are being kept (a table was in use): Stop waits for that.
    if (isSaving())
        return;
    // Happens when the last sum was skipped or timed out and its balloon has not been clicked yet:
    // the results are written here instead of by setNewSum().
    if (allSumsDone()) {
        writeResults(true);
    } else if (cDone_ == 0 || settings_.canAbort) {
        report_ << QStringLiteral("{b}Oefening afgebroken!");
        // An aborted session scores zero, whatever was right before. evaluate() still runs: an
        // unfinished test leaves the status list unsaved, while practice is judged and its status
        // list saved.
        cCorrect_ = 0;
        afgebroken_ = 1;
        view_.endInput();
        sumEnabled_ = false;
        view_.setSumEnabled(false);
        setTimer(false);
        writeResults(true);
    } else {
        talk(GetStopAdvice(cDone_, itemCount(), cCorrect_, settings_.firstName));
    }
}

// --- the end -----------------------------------------------------------------------------

void DrillSession::addSummaryLines() {
    // Called after the verdict has been added, so these lines close the report. The percentage
    // covers the whole module and not just the sums of this session.
    const int module = statusList_.CheckTotalResults(settings_.module->totalSumCount);
    report_ << QStringLiteral("Nu beheerst ") + settings_.firstName + QLatin1Char(' ') +
                   QString::number(module) + QStringLiteral("% van de module ") +
                   settings_.module->title + QStringLiteral(". ");
    report_ << QStringLiteral("Dit percentage betreft de gehele automatiseringsmodule. ");
    report_ << QStringLiteral("Een som moet daarbij minstens %1 maal achtereen correct en binnen "
                              "de tijd worden gemaakt. ")
                   .arg(statusList_.SumCorrectNorm());
}

void DrillSession::passed(DrillOutcome& outcome) {
    outcome.resultsOK = true;
    outcome.setPassedFlag = true;
    outcome.moveToNextExercise = true;
    report_
        << QStringLiteral("De automatiseringsmodule %1 is gehaald.").arg(settings_.module->title);
    talk(
        QStringLiteral("Dat ging goed, je kent alle sommen van %1. ").arg(settings_.module->title) +
        QStringLiteral(" Je mag je diploma afdrukken. ") + kPressStop);
}

// Not the whole module yet, but enough of the sums seen: the pupil moves on.
void DrillSession::enoughForNow(DrillOutcome& outcome, const QString& praise) {
    outcome.resultsOK = true;
    outcome.moveToNextExercise = true;
    report_ << QStringLiteral(
        "De resultaten van deze automatiseringsmodule zijn tot nu toe voldoende.");
    talk(praise + settings_.firstName + QStringLiteral(", volgende keer gaan we een stap verder.") +
         kPressStop);
}

// Where practice is planned the row says the session went wrong, except in a module that
// judges such a session by its own score.
bool DrillSession::plannedPracticeOk() const {
    // With a norm of 80, 8 right out of 10 planned sums is enough. A module without
    // plannedPracticeOkByScore gets false whatever the score.
    return settings_.module->plannedPracticeOkByScore &&
           RoundPercent(cCorrect_, itemCount()) >= settings_.percCorrect;
}

void DrillSession::evaluate(DrillOutcome& outcome) {
    const int norm = settings_.percCorrect;
    const int module = statusList_.CheckTotalResults(settings_.module->totalSumCount);
    const int status = statusList_.CheckStatusList();
    const QString& name = settings_.firstName;
    if (settings_.testing) {
        outcome.status = StatusToetsen;
        outcome.herkansingen = 0;
        if (allSumsDone()) {
            // The whole module is tested before the status list, so a pupil who meets both norms
            // gets the passed flag and not just the move to the next exercise.
            if (module >= norm) {
                passed(outcome);
            } else if (status >= norm) {
                enoughForNow(outcome, QStringLiteral("Je hebt de toets goed gemaakt, "));
            } else {
                // A test that asked nothing (a status list just filled from the module's
                // own sums) plans the practice without counting as a failed turn.
                outcome.resultsOK = itemCount() == 0 || plannedPracticeOk();
                report_ << QStringLiteral("Ik heb sommen gepland uit deze automatiseringsmodule "
                                          "voor %1 om te automatiseren. ")
                               .arg(name);
                const int p = RoundPercent(cCorrect_, itemCount());
                QString text;
                // The bands include their upper limit: 7 right out of 10 gives 70, which falls in
                // the band up to 90.
                if (p <= 40)
                    text = QStringLiteral("Deze sommen moeten we oefenen, ");
                else if (p <= 60)
                    text =
                        QStringLiteral("Je bent al goed op weg, maar we oefenen nog even door, ");
                else if (p <= 90)
                    text = QStringLiteral(
                        "Dat is al prima, maar we oefenen de sommen nog eens kort, ");
                else
                    text =
                        QStringLiteral("Dat gaat al zeer goed, we oefenen nog een paar sommen, ");
                talk(text + name + QLatin1Char('.') + kPressStop);
            }
            outcome.saveStatusList = true;
            addSummaryLines();
        } else {
            // An unfinished test is not judged: saveStatusList stays false and no summary is
            // added, so the test can be taken again from the old state.
            outcome.resultsOK = false;
            talk(QStringLiteral("Je hebt niet alle sommen van de test gemaakt, volgende keer "
                                "proberen we het nog eens.") +
                 kPressStop);
            report_ << QStringLiteral("Niet alle sommen van de test zijn gemaakt.");
            report_ << QStringLiteral("Ik zal ") + name +
                           QStringLiteral(" de volgende keer opnieuw toetsen.");
        }
        return;
    }
    outcome.status = StatusOefenen;
    outcome.herkansingen = settings_.skipWordCount;
    if (module >= norm) {
        passed(outcome);
    } else if (status >= norm) {
        enoughForNow(outcome, QStringLiteral("Je hebt goed gewerkt, "));
    } else {
        outcome.resultsOK = plannedPracticeOk();
        // The distance to full mastery of the status list chooses the encouragement: a status of
        // 85 gives 15, the band up to 20.
        const int g = 100 - status;
        QString text;
        if (g <= 10)
            text = QStringLiteral("Je bent er bijna, ") + name + QLatin1Char('.');
        else if (g <= 20)
            text = QStringLiteral("Het gaat nu heel goed.");
        else if (g <= 30)
            text = QStringLiteral("We zijn op de goede weg, ") + name + QLatin1Char('.');
        else if (g <= 40)
            text = QStringLiteral("Ga zo door, ") + name + QLatin1Char('.');
        else if (g <= 50)
            text = QStringLiteral("Je doet goed je best, ") + name + QLatin1Char('.');
        else
            text = QStringLiteral("Houd vol, ") + name + QLatin1Char('.');
        talk(text + kPressStop);
    }
    outcome.saveStatusList = true;
    addSummaryLines();
}

void DrillSession::writeResults(bool thenClose) {
    // A second run would add the verdict lines to report_ again and replace an outcome that is
    // still being saved.
    if (resultsWritten() || isSaving())
        return;
    swSum_.Stop();
    setTimer(false);
    DrillOutcome outcome;
    outcome.itemCount = cDone_;
    outcome.correctCount = cCorrect_;
    // The percentage is taken over all planned items, while outcome.itemCount holds only the sums
    // that were dealt with.
    outcome.percCorrect = RoundPercent(cCorrect_, itemCount());
    outcome.bt = cBT_;
    outcome.afgebroken = afgebroken_;
    outcome.denkTijd = QString::number(denkTijd_);
    // Cleared so that a click on the closing balloon shown by evaluate() does not start another
    // sum.
    action_.clear();
    evaluate(outcome);
    // Copied after evaluate(), which still adds lines to report_.
    outcome.reportLines = report_;
    if (settings_.saveWorkReports && !report_.isEmpty())
        outcome.report = report_.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    outcome.personalSums = personalSums_.Text();
    outcome.personalSumsChanges = personalSumsChanges_;
    // A test leaves the stored timer choice alone, as the pupil cannot change the bar there.
    outcome.storeShowTimer = !settings_.testing;
    outcome.showTimer = timerBarVisible_;
    outcome_ = outcome;

    // Set before save(), as saved() reads it when the saver reports back.
    closeWhenSaved_ = thenClose;
    saver_->save();
}

void DrillSession::saved(const QString& failure) {
    // After a failure the window stays open even when Stop asked to close it, otherwise the
    // message would vanish unread.
    if (!failure.isEmpty())
        talk(plugin::ResultsNotWrittenText); // the child reads why first; the next Stop closes
    else if (closeWhenSaved_)
        view_.closeWindow();
}

} // namespace vnt::automation
