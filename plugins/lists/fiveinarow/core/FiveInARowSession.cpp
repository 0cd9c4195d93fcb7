#include "plugins/lists/fiveinarow/core/FiveInARowSession.h"

#include "foundation/practice/PracticeTexts.h"
#include "foundation/practice/Shuffle.h"
#include "plugins/lists/core/ListRules.h"

namespace vnt::lists {

using namespace fiveinarow;

const QString FiveInARowSession::OpeningText = QStringLiteral(
    "Maak 5 op een rij, recht of schuin.\rKijk naar het getal. Welke som hoort erbij?");

FiveInARowSession::FiveInARowSession(ListSettings settings, TPList& personalSums,
                                     FiveInARowView& view, ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store), view_(view) {
    // The game knows no test: it practises and says so.
    settings_.testing = false;
    for (const QString& text : NoMistakesNotedLines())
        report(text);
    QStringList listSums;
    for (const QString& item : settings_.items)
        listSums << SumOf(item);
    op_ = BoardOperator(listSums);
    // A line that cannot be worked out (not whole numbers, a division by 0, an outcome too
    // large) is no item: on the board no click could ever turn it green.
    QStringList texts;
    for (qsizetype k = 0; k < settings_.items.size() && texts.size() < kCells; ++k) {
        if (!WorkOut(listSums.at(k), op_))
            continue;
        texts << BoardText(settings_.items.at(k));
        sums_ << listSums.at(k);
    }
    while (sums_.size() < kCells)
        sums_ << QString();
    green_.fill(false, kCells);
    numbers_ = sums_.mid(0, texts.size());
    MixList(numbers_);
    settings_.itemCount = int(numbers_.size());
    view_.setUpBoard(texts);
    if (!settings_.missing.isEmpty())
        return;
    showNumber();
    // A list none of whose sums can be worked out has nothing to practise.
    if (!number_)
        settings_.missing = MissingText(Missing::Sums);
}

QString FiveInARowSession::helpText() const {
    return finished_ ? PressStopText : OpeningText;
}

bool FiveInARowSession::hasOpenSum(int number) const {
    for (int k = 0; k < kCells; ++k)
        if (!green_.at(k) && WorkOut(sums_.at(k), op_) == number)
            return true;
    return false;
}

void FiveInARowSession::showNumber() {
    // A number whose sums are all green would leave nothing to click: the next one comes.
    for (qsizetype step = 0; step < numbers_.size(); ++step) {
        const int index = int((cDone_ + step) % numbers_.size());
        const std::optional<int> number = WorkOut(numbers_.at(index), op_);
        if (number && hasOpenSum(*number)) {
            cDone_ = index;
            number_ = number;
            view_.showNumber(*number);
            return;
        }
    }
    number_.reset();
    view_.clearNumber();
    talk(QStringLiteral("Er zijn geen sommen meer over.") + PressStopText);
}

void FiveInARowSession::sumClicked(int index) {
    hideBalloon();
    if (finished_ || resultsWritten() || index < 0 || index >= kCells)
        return;
    if (green_.at(index)) {
        talk(QStringLiteral("Die heb je al gekozen."));
        return;
    }
    const std::optional<int> outcome = WorkOut(sums_.at(index), op_);
    // An empty cell, a sum that cannot be worked out or a wrong one: nothing happens.
    if (!outcome || !number_ || *outcome != *number_)
        return;
    green_[index] = true;
    view_.markGreen(index);
    const std::optional<FiveFound> five =
        FindFiveInARow([this](int c, int r) { return green_.at(BoardIndex(c, r)); });
    if (five) {
        finished_ = true;
        QList<int> indexes;
        for (const QPoint& cell : five->cells)
            indexes << BoardIndex(cell.x(), cell.y());
        view_.flashCells(indexes, five->flashes);
        view_.setBoardEnabled(false);
        talk(GetPraiseStr() + QStringLiteral(" Je bent klaar. Klik op Stop."));
        return;
    }
    cDone_ = (cDone_ + 1) % int(numbers_.size());
    showNumber();
}

void FiveInARowSession::completeOutcome(ListOutcome& outcome) const {
    outcome.correctCount = 0;
    outcome.percCorrect = 0;
    outcome.resultsOK = finished_;
    outcome.leaveSettingsRecord = true;
    outcome.bt = 0;
    outcome.denkTijd.clear();
    outcome.herkansingen = 0;
    // The board is dealt at random whatever the exercise says.
    outcome.willekeurigeVolgorde = QStringLiteral("ja");
}

} // namespace vnt::lists
