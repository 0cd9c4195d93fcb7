/*
 * Keeps the state of a game in which answers are dropped on sums in free order. The constructor
 * lays out the cells with the answers disabled, and a balloon click enables them. From then on
 * dropped() judges each answer, updates that sum's SumState and the shared counters, and tells the
 * view what to show. When the last sum is solved the pupil is sent to Stop, which writes the
 * results through ListSession.
 */
#include "plugins/lists/dragsums/core/DragSumsSession.h"

#include "foundation/XStr.h"
#include "foundation/practice/PracticeTexts.h"
#include "plugins/lists/core/ListRules.h"

#include <algorithm>

namespace vnt::lists {

namespace {
const QString kHelp = QStringLiteral("Sleep het goede antwoord naar de som.");
} // namespace

DragSumsSession::DragSumsSession(ListSettings settings, TPList& personalSums, DragSumsView& view,
                                 ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store), view_(view) {
    QStringList shown;
    QStringList answers;
    QList<bool> personal;
    for (int k = 1; k <= itemCount(); ++k) {
        const QString item = settings_.items.at(k - 1);
        // One state per counted item, so that sum - 1 is a valid index for every sum that passes
        // the range check in dropped().
        sums_ << SumState{};
        shown << shownSum(k);
        answers << AnswerOf(item);
        personal << isPersonalSum(item);
    }
    view_.setUpSums(shown, personal, answers);
    view_.setAnswersEnabled(false);
}

QString DragSumsSession::openingText() const {
    if (settings_.screen == kDragSumsGreenScreen)
        return kHelp + QStringLiteral("\r\nKlik hier om te beginnen.");
    return kHelp + QStringLiteral(" Klik hier om te beginnen.");
}

QString DragSumsSession::helpText() const {
    return kHelp;
}

QString DragSumsSession::shownSum(int sum) const {
    if (sum < 1 || sum > itemCount())
        return {};
    return SetMarkedText2(settings_.items.at(sum - 1), QStringLiteral("["), QStringLiteral("]"),
                          true, QString())
        .trimmed();
}

void DragSumsSession::balloonClicked() {
    // The balloon stays clickable until every sum is done.
    if (action_ != ActionSetNewSum || resultsWritten() || isSaving())
        return;
    started_ = true;
    view_.setAnswersEnabled(true);
    hideBalloon();
}

void DragSumsSession::dropped(int sum, int answer, const QString& answerText) {
    if (sum < 1 || sum > itemCount() || !started_ || resultsWritten() || isSaving())
        return;
    SumState& state = sums_[sum - 1];
    // A drop on a solved sum goes back without counting as a mistake.
    if (state.solved) {
        view_.sendBack(answer);
        return;
    }
    const QString item = settings_.items.at(sum - 1);
    const QString shown = shownSum(sum);
    if (NormalizeUitkomst(answerText) != NormalizeUitkomst(AnswerOf(item))) {
        state.errorStr = state.errorStr.isEmpty()
                             ? answerText
                             : state.errorStr + QStringLiteral(", ") + answerText;
        ++state.tag;
        // With skipWordCount 3 the first two wrong answers only go back; the third makes tag 3 and
        // skips the sum. With 0 the first wrong answer already skips it.
        if (state.tag < settings_.skipWordCount) {
            view_.sendBack(answer);
            return;
        }
        // Skipped, but open still: every further wrong answer is skipped again.
        state.skipped = true;
        addToPersonalSums(item, answerText);
        view_.sendBack(answer);
        view_.setScoreColumn(sum - 1, clRed);
        view_.setSumColour(sum, clRed);
        report(SkippedLine(shown, state.errorStr));
        return;
    }
    // Done for a skipped sum too, which the skip had added to the personal sums.
    removeFromPersonalSums(item);
    state.solved = true;
    view_.setSumColour(sum, clGreen);
    view_.hideAnswer(answer);
    // Asked of the sum itself, not of its count: with no tries to spare (SkipWordCount 0)
    // a count compared with the setting would take every right answer for a skipped one.
    const bool neverSkipped = !state.skipped;
    if (neverSkipped) {
        report(RightLine(shown, state.errorStr));
        view_.setScoreColumn(sum - 1, clGreen);
        ++cCorrect_;
    }
    // On the other screen a skipped sum keeps its pencil even after its right answer.
    if (neverSkipped || settings_.screen == kDragSumsGreenScreen)
        view_.hidePencil(sum);
    // Raised only by a right answer, so a skipped sum holds up the end of the run until it is
    // solved.
    ++cDone_;
    if (isEndOfSession()) {
        view_.setHelpEnabled(false);
        // Without an action a click on the balloon does nothing; the results wait for Stop.
        action_.clear();
        talk(QStringLiteral("Alle sommen zijn op.") + PressStopText);
    }
}

void DragSumsSession::completeOutcome(ListOutcome& outcome) const {
    outcome.denkTijd.clear();
    outcome.herkansingen = 0;
}

// Has to run before the session is built, which sizes its cells by itemCount. Only the item count
// reason is lifted; another reason, such as a pupil not found, stays.
void CountDragSums(ListSettings& settings) {
    if (settings.items.isEmpty())
        return;
    // MaxItems does not count here: a MaxItems of 0 is no reason to refuse the list.
    if (settings.missing == MissingText(Missing::ItemCount))
        settings.missing.clear();
    settings.itemCount = RunItemCount(DragSumsSession::kMaxSums, int(settings.items.size()));
}

// In a window 800 wide, an answer 100 wide dropped at x 750 moves to 700, while one at x -20 stays
// there.
QPoint KeptOnScreen(const QRect& answer, const QSize& window) {
    return {std::min(answer.x(), window.width() - answer.width()),
            std::min(answer.y(), window.height() - answer.height())};
}

} // namespace vnt::lists
