/*
 * Runs a column of sums in which the pupil types each answer into its own cell. Keys go from
 * keyPressed to the view's cell, and a typed answer is judged in answer(). A right answer starts
 * the next cell at once; a wrong one sets action_ and shows a balloon, and the click on it carries
 * out that action. cDone_ counts the finished sums and is also the index of the next one, while
 * current_ stays on the sum being worked on.
 */
#include "plugins/lists/column/core/ColumnSession.h"

#include "foundation/practice/PracticeTexts.h"
#include "plugins/lists/core/ListRules.h"

namespace vnt::lists {

const QString ColumnSession::SumKeys = QStringLiteral("0123456789-><=+x:,");
const QString ColumnSession::SymbolKeys = QStringLiteral("><=+-x:");

namespace {
const QChar kBackspace(8);
const QChar kEnter(13);
const QString kGoOn = QStringLiteral("Klik hier om verder te gaan.");
const QString kHelp =
    QStringLiteral("Reken de som uit en klik op Enter. Klik hier om verder te gaan.");
const QString kBegin = QStringLiteral("Klik hier om te beginnen.");
} // namespace

ColumnSession::ColumnSession(ListSettings settings, TPList& personalSums, ColumnView& view,
                             ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store), view_(view) {
    // Reads settings_ because the parameter has been moved from. The cells stay disabled until a
    // balloon click starts or retries a sum.
    const QStringList shown = settings_.items.mid(0, itemCount());
    QList<bool> personal;
    for (const QString& item : shown)
        personal << isPersonalSum(item);
    view_.setUpCells(shown, personal);
    view_.setCellsEnabled(false);
}

QString ColumnSession::openingText() const {
    return kHelp + QStringLiteral("\r\n") + kBegin;
}

QString ColumnSession::helpText() const {
    return kHelp;
}

QString ColumnSession::stopAdviceSuffix() const {
    return QStringLiteral("\rKlik hier om door te gaan.");
}

void ColumnSession::beforeHardestSums() {
    QString text = balloonText();
    // Drops the invitation to begin from the text already shown, keeping the rest.
    text.remove(kBegin);
    talk(text);
}

bool ColumnSession::nextSum() {
    if (cDone_ < itemCount()) {
        // Wrong answers and tries belong to one sum, so both start afresh here.
        errorStr_.clear();
        cTries_ = 0;
        current_ = cDone_;
        return true;
    }
    talk(QStringLiteral("Je bent klaar, je hebt er %1 goed. Je mag stoppen.").arg(cCorrect_));
    return false;
}

void ColumnSession::balloonClicked() {
    if (action_ == ActionSetNewSum) {
        view_.setCellsEnabled(true);
        hideBalloon();
        action_.clear();
        if (nextSum())
            view_.startCell(current_);
    } else if (action_ == ActionRetry) {
        view_.setCellsEnabled(true);
        hideBalloon();
        action_.clear();
        // current_ has not moved and the tries are kept, so the retry continues the same sum.
        view_.retryCell(current_, isPersonalSum(currentItem()));
    } else {
        hideBalloon();
    }
}

void ColumnSession::keyPressed(QChar key) {
    if (spaceKey(key))
        return;
    if (key != kBackspace && key != kEnter && !SumKeys.contains(key))
        return;
    if (resultsWritten() || isEndOfSession())
        return;
    if (key == kEnter) {
        view_.hidePencil(current_);
        // Enter in an empty cell is not passed on, so it does not cost a try.
        if (!view_.typedText(current_).isEmpty())
            view_.passKeyToCell(current_, key);
        return;
    }
    if (!view_.balloonAway() || !view_.cellEnabled(current_))
        return;
    view_.passKeyToCell(current_, key);
    hideBalloon();
}

void ColumnSession::answer(int index, const QString& typed) {
    // Ignores an answer from a cell other than the current one, so a sum already dealt with is not
    // counted twice.
    if (typed.isEmpty() || index != current_ || isEndOfSession() || resultsWritten())
        return;
    const QString item = currentItem();
    view_.endInput(index);
    // Both sides are normalized alike, so the comparison does not depend on how the answer was
    // written.
    if (NormalizeUitkomst(typed) == NormalizeUitkomst(AnswerOf(item))) {
        removeFromPersonalSums(item);
        // The score column uses cDone_ before it is raised, so it belongs to this sum and not the
        // next.
        view_.setScoreColumn(cDone_, clGreen);
        view_.markRight(index);
        report(RightLine(item, errorStr_));
        ++cDone_;
        ++cCorrect_;
        if (nextSum())
            view_.startCell(current_);
        return;
    }
    view_.showMarker(index);
    ++cTries_;
    errorStr_ = errorStr_.isEmpty() ? typed : errorStr_ + QStringLiteral(", ") + typed;
    // With skipWordCount 2, a first wrong 12 gives one try and a retry; a second wrong 13 makes
    // errorStr_ "12, 13" and the sum is skipped. With 1, the first mistake already skips it.
    if (cTries_ < settings_.skipWordCount) {
        action_ = ActionRetry;
        talk(QStringLiteral("Dat is niet goed, probeer opnieuw.\r") + kGoOn);
        return;
    }
    // The personal sums get only the last answer typed, the report gets all the wrong ones.
    addToPersonalSums(item, typed);
    view_.setScoreColumn(cDone_, clRed);
    report(SkippedLine(item, errorStr_));
    ++cDone_;
    // After the last sum no action is left, so a click on the balloon only hides it.
    action_ = cDone_ < itemCount() ? ActionSetNewSum : QString();
    talk(QStringLiteral("Die som slaan we over.\rHet antwoord moet zijn: ") + AnswerOf(item) +
         QLatin1Char('\r') + kGoOn);
}

void ColumnSession::aborted() {
    view_.endInput(current_);
    view_.setCellsEnabled(false);
}

void ColumnSession::completeOutcome(ListOutcome& outcome) const {
    outcome.denkTijd = QStringLiteral("-");
    outcome.herkansingen = settings_.skipWordCount;
    // This screen keeps no count of items out of time: BT stays empty.
    outcome.bt = 0;
    outcome.btEmpty = true;
}

} // namespace vnt::lists
