/*
 * Runs the fishing game: fish bring numbers one by one, and the pupil then types their total.
 * nextFish sends a fish, fishArrived adds its number and sends the next, and after the last one
 * the answer box comes in and opens for typing. The flags fishing_ and answerComing_ say which
 * arrival is expected, so a stray one is ignored. Each judged answer clears the total and the fish
 * count, and a retry plays the same item again from its first fish. ReadFishingRun must have
 * filled the settings before the session is made.
 */
#include "plugins/lists/fishing/core/FishingSession.h"

#include "engine/core/StreamParser.h"
#include "platform/db/Table.h"
#include "plugins/lists/core/ListDatabase.h"
#include "plugins/lists/core/ListRules.h"

#include <QRegularExpression>

namespace vnt::lists {

const QString FishingSession::AnswerKeys = QStringLiteral("0123456789-");

namespace {
const QChar kBackspace(8);
const QChar kEnter(13);
const QString kHelp = QStringLiteral("Kijk goed en tel alles op dat de eskimo opvist.");
} // namespace

FishingSession::FishingSession(ListSettings settings, TPList& personalSums, FishingView& view,
                               ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store), view_(view),
      list_(ReadFishingList(settings_.items)) {
}

QString FishingSession::openingText() const {
    return kHelp + QStringLiteral("\r\nKlik hier om te beginnen.");
}

QString FishingSession::helpText() const {
    return kHelp;
}

void FishingSession::balloonClicked() {
    if (resultsWritten() || isSaving())
        return;
    // Both waiting actions play an item, but only a new one clears errorStr_: after a retry the
    // earlier wrong answers are still needed for the report.
    if (action_ == ActionSetNewSum) {
        errorStr_.clear();
    } else if (action_ != ActionRetry) {
        hideBalloon();
        return;
    }
    // The balloon waits for a click no longer.
    action_.clear();
    startItem();
}

// Relies on answer having set total_ and fishNo_ back to 0; it does not clear them itself.
void FishingSession::startItem() {
    hideBalloon();
    answerComing_ = false;
    view_.answerAway();
    nextFish();
}

void FishingSession::nextFish() {
    if (cDone_ >= itemCount()) {
        talk(QStringLiteral("Je bent klaar. Je had er %1 goed,%2. ")
                 .arg(cCorrect_)
                 .arg(settings_.firstName) +
             PressStopText);
        return;
    }
    fishing_ = true;
    // In this game denkTijd holds the speed of the fish, as ReadFishingRun stores it there.
    view_.sendFish(list_.item(cDone_).value(fishNo_), FishGlideInterval(settings_.denkTijd));
}

void FishingSession::fishArrived() {
    if (!fishing_ || resultsWritten() || isSaving())
        return;
    // Cleared first, so that a second arrival of the same fish cannot add its number twice.
    fishing_ = false;
    // For 3, 4 and 5 the total goes to 3, 7 and 12; after the third fish the answer box comes in.
    total_ += FishValue(list_.item(cDone_).value(fishNo_));
    view_.fishHome();
    ++fishNo_;
    if (fishNo_ < fishCount()) {
        nextFish();
        return;
    }
    answerComing_ = true;
    view_.answerIn();
}

void FishingSession::answerArrived() {
    if (!answerComing_ || resultsWritten() || isSaving())
        return;
    answerComing_ = false;
    view_.startAnswerInput();
}

void FishingSession::keyPressed(QChar key) {
    if (resultsWritten() || isSaving())
        return;
    if (key == QLatin1Char(' ')) {
        // A balloon click only while the balloon waits for one.
        if (!action_.isEmpty())
            balloonClicked();
        return;
    }
    if (key != kBackspace && key != kEnter && !AnswerKeys.contains(key))
        return;
    if (!view_.answerEntering())
        return;
    if (key == kEnter) {
        // An empty entry or one that is no whole number is not taken: the box stays open.
        bool whole = false;
        // Checked before the key is passed on, as Enter would end the input in the box.
        view_.typedAnswer().trimmed().toInt(&whole);
        if (!whole)
            return;
    }
    view_.passKeyToAnswer(key);
}

void FishingSession::answer(const QString& typed) {
    if (cDone_ >= itemCount() || resultsWritten() || isSaving())
        return;
    bool whole = false;
    const int value = typed.trimmed().toInt(&whole);
    // An entry that is no whole number opens the box again and does not count as a try.
    if (!whole) {
        view_.startAnswerInput();
        return;
    }
    // Built while cDone_ still points at this item, since both outcomes below need it for the
    // report.
    const QString sum = FishSumText(list_.item(cDone_)) + QStringLiteral(" =");
    // The total is copied because the fields must be 0 before startItem or a retry, while the
    // comparison and the skip message still need the value.
    const int total = total_;
    total_ = 0;
    fishNo_ = 0;
    if (value == total) {
        report(RightLine(sum, errorStr_));
        cTries_ = 0;
        view_.setScoreColumn(cDone_, clGreen);
        ++cCorrect_;
        view_.endAnswer();
        ++cDone_;
        view_.clearAnswer();
        errorStr_.clear();
        startItem();
        return;
    }
    // Two wrong answers, 11 and then 13, are kept as "11, 13".
    errorStr_ = errorStr_.isEmpty() ? typed : errorStr_ + QStringLiteral(", ") + typed;
    ++cTries_;
    view_.endAnswer();
    // With a skipWordCount of 2 the first wrong answer gives a retry and the second skips the
    // item.
    if (cTries_ < settings_.skipWordCount) {
        action_ = ActionRetry;
        talk(QStringLiteral("Probeer nog eens.\rKlik hier om door te gaan."));
    } else {
        // The whole item goes to the personal list, as the pupil added it up.
        addToPersonalSums(FishSumText(list_.item(cDone_)), typed);
        talk(QStringLiteral("Die slaan we even over, ") + settings_.firstName +
             QStringLiteral(".\rHet moet zijn: ") + QString::number(total) +
             QStringLiteral(". \rKlik hier om verder te gaan."));
        report(SkippedLine(sum, errorStr_));
        cTries_ = 0;
        action_ = ActionSetNewSum;
        view_.setScoreColumn(cDone_, clRed);
        // From here the current item is the next one, so the report, the score column and the
        // personal list must be done before this step. Its fish wait for the balloon click.
        ++cDone_;
    }
    view_.clearAnswer();
}

// Clearing both flags makes fishArrived and answerArrived ignore movements that end after the
// stop.
void FishingSession::aborted() {
    fishing_ = false;
    answerComing_ = false;
    view_.fishHome();
    view_.endAnswer();
}

// denkTijd is left empty in the outcome, because here the setting is a speed and not a thinking
// time.
void FishingSession::completeOutcome(ListOutcome& outcome) const {
    outcome.denkTijd.clear();
    outcome.herkansingen = 0;
    outcome.bt = 0;
}

// Fills the settings for a run. An earlier finding of no sums or no item count does not stop it,
// as both are decided anew at the end from the fishing list.
void ReadFishingRun(ListDatabase& data, ListSettings& settings) {
    // Without pupil or exercise there is nothing to read.
    if (!settings.missing.isEmpty() && settings.missing != MissingText(Missing::Sums) &&
        settings.missing != MissingText(Missing::ItemCount))
        return;
    if (!data.context().isOpen())
        return;
    // The pair \r\n comes first in the pattern; otherwise it would split twice and leave an empty
    // line between.
    QStringList lines =
        data.context().listText().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // The shuffle works on single lines before they are grouped, so it mixes the numbers between
    // the items and does not just reorder the items.
    if (data.exercise().willekeurigeVolgorde)
        RandomizeList(lines);
    const FishingList list = ReadFishingList(lines);
    db::Table& record = data.context().settings();
    const QString maxItems = ModeSettingFields(settings.screen, settings.testing).maxItems;
    const int max = record.hasField(maxItems) ? record.fieldByName(maxItems).asInteger() : 0;
    // The field name follows the screen: number 56 gives "Ex56Snelheid". Without that field the
    // speed is 1.
    const QString speed = QStringLiteral("Ex%1Snelheid").arg(settings.screen);
    settings.denkTijd = record.hasField(speed) ? record.fieldByName(speed).asInteger() : 1;
    // The shuffled lines are stored, so the session reads the same groups that are counted here.
    settings.items = lines;
    settings.itemCount = RunItemCount(max, list.groupCount());
    // An empty list is tested first, so it is named as missing sums even when the item count is 0
    // as well.
    if (list.groupCount() == 0)
        settings.missing = MissingText(Missing::Sums);
    else if (settings.itemCount == 0)
        settings.missing = MissingText(Missing::ItemCount);
    else
        settings.missing.clear();
}

} // namespace vnt::lists
