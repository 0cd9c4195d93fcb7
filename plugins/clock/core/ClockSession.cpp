/*
 * Runs one exercise on a clock page, whose kind follows from the page number in the settings.
 * nextItem parses the current line and shows it; the pupil's input ends in right or wrong, which
 * report the answer, and once an item is finished afterAnswer goes on to the next one or ends the
 * run. The try count and the wrong answers gathered so far belong to one item and are reset when
 * it is finished. Two things outlast a single call: a word in flight, guarded by busy_, and a held
 * stepping button, driven by the timer.
 */
#include "plugins/clock/core/ClockSession.h"

#include "engine/core/Colors.h"
#include "foundation/XStr.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "plugins/clock/core/ClockSetting.h"
#include "plugins/clock/core/TimePhrases.h"
#include "plugins/lists/core/ListRules.h"

namespace vnt::clock {

// TooLongText and NotATimeText are shown without counting a try. WrongPhraseText and
// WrongSettingText follow a wrong answer that leaves another try, SkipText one that does not.
const QString ClockSession::TooLongText = QStringLiteral(
    "Dat past er niet meer bij. Kijk het eens na.\r\n\r\nKlik hier om verder te gaan.");
const QString ClockSession::NotATimeText = QStringLiteral(
    "Die tijd snap ik niet.\r\nKijk het nog eens na.\r\n\r\nKlik hier om verder te gaan.");
const QString ClockSession::WrongPhraseText =
    QStringLiteral("Dat is fout, probeer het nog eens.\r\n\r\nKlik hier om verder te gaan.");
const QString ClockSession::WrongSettingText =
    QStringLiteral("Dat is niet goed, probeer het nog eens.\r\n\r\nKlik hier om verder te gaan.");
const QString ClockSession::SkipText =
    QStringLiteral("We proberen een andere opdracht.\r\n\r\nKlik hier om verder te gaan.");
const QString ClockSession::DoneText =
    QStringLiteral("Je bent klaar met deze oefening.\r\n\r\nKlik hier om verder te gaan.");
const QString ClockSession::DoneDayPartText =
    QStringLiteral("Je bent klaar met deze oefening.\r\nKlik op Stop.");

const lists::ListScreen ClockScreen{.screen = FirstClockPage,
                                    .letterSymbols =
                                        QStringLiteral("1234567890%()f,><x:+-= _{}[]?*/,# "),
                                    .settingsByPage = true,
                                    .testTakesOnlyNorm = true};

// Depends on ClockKind being numbered in page order: page 15 gives 15 - 13 + 1 = 3, ReadDigital. A
// page outside the range falls back to reading the analogue clock.
ClockKind KindOfPage(int page) {
    if (page < FirstClockPage || page > LastClockPage)
        return ClockKind::ReadAnalogue;
    return ClockKind(page - FirstClockPage + 1);
}

bool BuildsPhrases(ClockKind kind) {
    return kind == ClockKind::ReadAnalogue || kind == ClockKind::ReadDigital;
}

bool IsAnalogue(ClockKind kind) {
    return kind == ClockKind::ReadAnalogue || kind == ClockKind::SetAnalogue;
}

QString ClockHelpText(ClockKind kind) {
    const QString goOn = QStringLiteral("\r\n\r\nKlik hier om verder te gaan.");
    switch (kind) {
    case ClockKind::ReadAnalogue:
    case ClockKind::ReadDigital:
        return QStringLiteral("Hoe laat is het? Klik op de vakjes.") + goOn;
    case ClockKind::SetAnalogue:
        return QStringLiteral("Zet de klok op de juiste tijd. Klik op de vakjes om de wijzers "
                              "te draaien.") +
               goOn;
    case ClockKind::SetDigital:
        return QStringLiteral("Zet de klok op de juiste tijd. Klik op de vakjes.") + goOn;
    case ClockKind::DayPart:
        return QStringLiteral("Is het ochtend, middag, avond of nacht?") + goOn;
    }
    // Reached only by a value outside the enum, as each kind returns above.
    return {};
}

// Both parts are trimmed because IsClockTime matches the whole text: a blank inside the brackets
// would otherwise make the line drop out of the run.
ClockItem ParseClockItem(const QString& line) {
    return {ReplaceMarkedText(line, {}).trimmed(),
            GetMarkedText(line, QStringLiteral("[]")).trimmed()};
}

QString PersonalSumOf(const ClockItem& item) {
    return (item.question + QLatin1Char(' ') + item.expected).trimmed();
}

// wrongAnswers begins with its own ", ", so no separator is added: a line "Hoe laat? [14:30]" with
// two wrong phrases ends in "[14:30], half 2, half 4 (overgeslagen)".
QString SkippedClockLine(const QString& itemLine, const QString& wrongAnswers) {
    return QStringLiteral("{w}") + itemLine + wrongAnswers + QStringLiteral(" (overgeslagen)");
}

// The item count is only ever lowered: with 3 usable lines a count of 5 becomes 3 and a count of 2
// stays 2. A reason already in missing is kept and not replaced by the one for no sums.
void KeepClockItems(lists::ListSettings& settings) {
    QStringList kept;
    for (QString line : settings.items) {
        line.replace(QLatin1Char('#'), QLatin1Char('\r'));
        if (IsClockTime(ParseClockItem(line).expected))
            kept << line;
    }
    settings.itemCount = std::min(settings.itemCount, int(kept.size()));
    settings.items = kept;
    if (kept.isEmpty() && settings.missing.isEmpty())
        settings.missing = lists::MissingText(lists::Missing::Sums);
}

// Returns the filtered settings as a value, so the constructor can hand them to the base class in
// its initialiser list and the list frame never sees the dropped lines.
lists::ListSettings WithClockItems(lists::ListSettings settings) {
    KeepClockItems(settings);
    return settings;
}

// kind_ is read from the base's settings_, since the parameter has been moved from by then. The
// timer's callback holds a bare this, which works because the session owns the timer.
ClockSession::ClockSession(lists::ListSettings settings, TPList& personalSums, ClockView& view,
                           lists::ListStore& store)
    : ListSession(WithClockItems(std::move(settings)), personalSums, view, store), clockView_(view),
      kind_(KindOfPage(settings_.screen)), stepTimer_(makeTimer()) {
    QObject::connect(stepTimer_.get(), &Timer::timeout, [this] { step(); });
}

// Defined here and not in the header, where Timer is only declared: the unique_ptr needs the full
// type to delete it.
ClockSession::~ClockSession() = default;

bool ClockSession::stepping() const {
    return stepTimer_->isActive();
}

int ClockSession::stepInterval() const {
    return stepTimer_->interval();
}

// KeepClockItems turned "#" into a carriage return for the screen; the report takes the item
// without it.
QString ClockSession::itemLine() const {
    QString line = currentItem();
    line.remove(QLatin1Char('\r'));
    return line;
}

void ClockSession::started() {
    nextItem();
}

// Reading pages and the day-part page show the time asked; on the setting pages the pupil's own
// clock stays on view. An empty shownTime_ marks the first item of a run.
void ClockSession::nextItem() {
    item_ = ParseClockItem(currentItem());
    switch (kind_) {
    case ClockKind::ReadAnalogue:
    case ClockKind::ReadDigital:
        clockView_.showQuestion(item_.question);
        showTime(item_.expected);
        break;
    case ClockKind::SetAnalogue:
    case ClockKind::SetDigital:
        // The clock starts at the time of a line drawn by chance and then stays where the
        // pupil leaves it from item to item.
        if (shownTime_.isEmpty()) {
            // Drawn from all the kept lines, which may be more than the item count. There must be
            // at least one, or the index has nothing to point at.
            const int drawn = randomSource().bounded(int(settings_.items.size()));
            clockTime_ = ParseClockItem(settings_.items.at(drawn)).expected;
            showTime(clockTime_);
        }
        clockView_.showQuestion(item_.question);
        // The 24-hour answer has to be in the right half of the day, and the picture tells which:
        // 20:00 shows the evening, 8:00 the morning.
        if (kind_ == ClockKind::SetDigital)
            clockView_.showDayPartPicture(DayPartOfTime(item_.expected));
        break;
    case ClockKind::DayPart:
        showTime(item_.expected);
        break;
    }
}

void ClockSession::showTime(const QString& time) {
    shownTime_ = time;
    clockView_.showTime(time);
}

void ClockSession::wordClicked(const QString& word) {
    if (busy_ || isEndOfSession() || !BuildsPhrases(kind_))
        return;
    if (!clockView_.phraseFits(ShownPhrase(answerWords_) + QLatin1Char(' ') + word)) {
        talk(TooLongText);
        return;
    }
    // Set before flyWord, because a view that does not animate calls wordLanded from inside it.
    // Set afterwards, busy_ would stay true and block further input.
    busy_ = true;
    clockView_.flyWord(word);
}

// A word that lands when busy_ is already false, as after aborted, is dropped. busy_ is released
// before the check on the results, so a late word does not leave the page locked.
void ClockSession::wordLanded(const QString& word) {
    if (!busy_)
        return;
    busy_ = false;
    if (resultsWritten())
        return;
    answerWords_ = AddWord(answerWords_, word);
    clockView_.showPhrase(ShownPhrase(answerWords_));
}

void ClockSession::oopsClicked() {
    if (busy_ || answerWords_.isEmpty())
        return;
    answerWords_ = RemoveLastWord(answerWords_);
    clockView_.showPhrase(ShownPhrase(answerWords_));
}

// Does nothing on the setting and day-part pages, so right and wrong can call it for any kind.
void ClockSession::clearPhrase() {
    if (!BuildsPhrases(kind_))
        return;
    answerWords_.clear();
    clockView_.showPhrase({});
}

void ClockSession::readyClicked() {
    if (busy_ || isEndOfSession() || resultsWritten() || kind_ == ClockKind::DayPart)
        return;
    switch (kind_) {
    case ClockKind::ReadAnalogue:
    case ClockKind::ReadDigital: {
        // The hour may have been clicked as single digits: "1-0-uur-" is shown as "1 0 uur " and
        // becomes "10 uur ".
        const QString phrase = JoinHourDigits(ShownPhrase(answerWords_));
        clockView_.showPhrase(phrase);
        // Only the form is checked here, and the words stay so that the pupil can go on with them.
        // "7 over 3" has a valid form but no time in the phrase table, so it passes and then
        // counts as a wrong answer.
        if (!IsValidPhrase(phrase)) {
            talk(NotATimeText); // costs no try
            return;
        }
        // A morning and an afternoon time with the same clock position are both right.
        if (!TimesDiffer(FoldTo12Hours(PhraseToTime(phrase)), FoldTo12Hours(item_.expected)))
            right(itemLine() + QLatin1Char(' ') + wrongAnswers_);
        else
            wrong(phrase.trimmed(), false, phrase.trimmed(), true);
        return;
    }
    case ClockKind::SetAnalogue:
        // A clock face has no afternoon: the time asked is folded as the clock is.
        if (!TimesDiffer(FoldTo12Hours(clockTime_), FoldTo12Hours(item_.expected)))
            right(itemLine() + QLatin1Char(' ') + wrongAnswers_);
        else
            wrong(clockTime_, true, PersonalSumOf(item_), true);
        return;
    case ClockKind::SetDigital:
        // A 24-hour clock tells 12:00 from 0:00: the trimmed texts alone decide.
        if (TrimTimeText(clockTime_) == TrimTimeText(item_.expected))
            right(itemLine() + QLatin1Char(' ') + wrongAnswers_);
        else
            wrong(clockTime_, true, PersonalSumOf(item_), true);
        return;
    case ClockKind::DayPart:
        return;
    }
}

// The click itself is the answer, without a Ready button. The report line for a right answer holds
// only the time, and a skipped item is not added to the personal sums once more.
void ClockSession::dayPartClicked(int part) {
    if (kind_ != ClockKind::DayPart || isEndOfSession() || resultsWritten())
        return;
    if (DayPartOfTime(item_.expected) == part)
        right(item_.expected + QLatin1Char(' ') + wrongAnswers_);
    else
        wrong(DayPartName(part), true, PersonalSumOf(item_), false);
}

void ClockSession::right(const QString& reportLine) {
    report(reportLine);
    clearPhrase();
    // The column is the number of items done before this one, so it is coloured before cDone_ goes
    // up: the first item is column 0.
    view_.setScoreColumn(cDone_, clGreen);
    ++cCorrect_;
    ++cDone_;
    wrongAnswers_.clear();
    cTries_ = 0;
    afterAnswer();
}

// With skipWordCount at 3, a wrong phrase counts 1, 2, 3 and is skipped at the third answer. A
// wrong setting counts 1 and is raised to 2 after the comparison, so the second answer makes 3 and
// skips. A limit of 1 skips at the first wrong answer of either sort.
void ClockSession::wrong(const QString& answer, bool twoTries, const QString& personal,
                         bool personalOnSkip) {
    ++cTries_;
    wrongAnswers_ += QStringLiteral(", ") + answer;
    if (cTries_ < settings_.skipWordCount) {
        addToPersonalSums(personal, {});
        // A wrong setting counts as two tries, a wrong phrase as one.
        if (twoTries)
            ++cTries_;
        talk(BuildsPhrases(kind_) ? WrongPhraseText : WrongSettingText);
        clearPhrase();
        return;
    }
    if (personalOnSkip)
        addToPersonalSums(personal, {});
    talk(SkipText);
    report(SkippedClockLine(itemLine(), wrongAnswers_));
    view_.setScoreColumn(cDone_, clRed);
    ++cDone_;
    clearPhrase();
    wrongAnswers_.clear();
    cTries_ = 0;
    afterAnswer();
}

// Expects cDone_ to count the item just finished: of 10 items, 9 done goes on and 10 ends the run.
void ClockSession::afterAnswer() {
    if (cDone_ < itemCount())
        nextItem();
    else
        finishRun(kind_ == ClockKind::DayPart ? DoneDayPartText : DoneText);
}

void ClockSession::stepButtonDown(int tag) {
    if ((kind_ != ClockKind::SetAnalogue && kind_ != ClockKind::SetDigital) || isEndOfSession() ||
        resultsWritten())
        return;
    stepTag_ = tag;
    // The first step runs before the timer starts, so the longer first wait is set last and is not
    // replaced by the button's repeat time.
    step();
    stepTimer_->start(FirstRepeatMs);
}

void ClockSession::stepButtonUp() {
    stepTimer_->stop();
}

void ClockSession::step() {
    const bool analogue = kind_ == ClockKind::SetAnalogue;
    clockTime_ =
        analogue ? StepAnalogueClock(clockTime_, stepTag_) : StepDigitalClock(clockTime_, stepTag_);
    // False for the direct call from a first button press, true on a timeout, which is where the
    // interval changes from the first wait to the repeat time.
    if (stepTimer_->isActive())
        stepTimer_->start(RepeatMs(analogue, stepTag_)); // the next repeat from now
    showTime(clockTime_);
}

QString ClockSession::doneHelpText() const {
    return QStringLiteral("\rJe bent klaar.\rKlik op Stop.");
}

// Clearing busy_ also makes wordLanded ignore a word that is still flying.
void ClockSession::aborted() {
    stepTimer_->stop();
    busy_ = false;
}

void ClockSession::completeOutcome(lists::ListOutcome& outcome) const {
    // This is the limit set for the run, not the number of tries the pupil used.
    outcome.herkansingen = settings_.skipWordCount;
}

} // namespace vnt::clock
