/*
 * Keeps the rules of the pairs game apart from its screen: it deals the cards, checks whether two
 * chosen ones make the target, and splits a card dropped on the machine into two free cells.
 * Flashing and gliding take time, so the session locks the screen, asks the view for the animation
 * and goes on when flashEnded or halfHome reports back. The lock is lifted only after both cards
 * of a pair, or both halves of a split, have reported.
 */
#include "plugins/lists/pairs/core/PairsSession.h"

#include "foundation/practice/Shuffle.h"
#include "plugins/lists/core/ListRules.h"

#include <algorithm>

namespace vnt::lists {

const QString PairsSession::NoSplitText = QStringLiteral("Je kan geen kaartjes meer splitsen.");

// The search for "}" starts after "{", so a stray "}" in front does no harm. "Maak { 10 }" gives
// 10; "{}" and "{tien}" give nothing, because toInt fails on them.
std::optional<int> PairsTarget(const QString& firstLine) {
    const qsizetype open = firstLine.indexOf(QLatin1Char('{'));
    const qsizetype close = firstLine.indexOf(QLatin1Char('}'), open + 1);
    if (open < 0 || close < 0)
        return std::nullopt;
    bool ok = false;
    const int target = firstLine.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok ? std::optional<int>(target) : std::nullopt;
}

int CardValue(const QString& text) {
    return text.trimmed().toInt();
}

PairsSession::PairsSession(ListSettings settings, TPList& personalSums, PairsView& view,
                           ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store), view_(view) {
    QStringList values = settings_.items.mid(1);
    const std::optional<int> target =
        settings_.items.isEmpty() ? std::nullopt : PairsTarget(settings_.items.first());
    if (target) {
        target_ = *target;
        targetStr_ = QString::number(*target);
    }
    // The count is the number of pairs that stands for 100 percent, not the number of cards: 25
    // values give 11, 6 values give 6.
    settings_.itemCount = std::min(kMaxItems, int(values.size()));
    // A list without its target, or without cards, has nothing to practise.
    if (settings_.missing.isEmpty() && (!target || values.isEmpty()))
        settings_.missing = MissingText(Missing::Sums);
    // Both displays are filled before the early return, so they also show something when the list
    // cannot be practised.
    view_.showTarget(targetStr_);
    view_.showScore(0);
    if (!settings_.missing.isEmpty())
        return;
    MixList(values);
    // The shuffled values are dealt round and round until all places are filled. With 12 values,
    // card 13 takes the first value again and card 40 the fourth, (40 - 1) % 12 = 3.
    for (int id = 1; id <= kCards; ++id) {
        cards_[id] = {values.at((id - 1) % values.size()), true};
        view_.dealCard(id, cards_[id].text);
    }
    for (int id = kFirstFree; id < kFirstFree + kFreeCells; ++id)
        cards_[id] = {};
}

QString PairsSession::openingText() const {
    return QStringLiteral("Kies steeds twee kaartjes die samen %1 zijn.").arg(targetStr_);
}

bool PairsSession::isCard(int id) const {
    const auto card = cards_.constFind(id);
    return card != cards_.cend() && card->shown && !card->empty;
}

// At most one card is selected at a time. 0 can mean "none" because the ids start at 1.
int PairsSession::selected() const {
    for (auto card = cards_.cbegin(); card != cards_.cend(); ++card)
        if (card->selected)
            return card.key();
    return 0;
}

// Lists the free places in ascending order. A half that was paired away stays shown as an empty
// place, so its cell does not come back here; one that was split again does.
QList<int> PairsSession::freeCells() const {
    QList<int> free;
    for (int id = kFirstFree; id < kFirstFree + kFreeCells; ++id)
        if (!cards_.value(id).shown)
            free << id;
    return free;
}

void PairsSession::setAllEnabled(bool enabled) {
    busy_ = !enabled;
    view_.setAllEnabled(enabled);
}

void PairsSession::cardClicked(int id) {
    hideBalloon();
    if (busy_ || resultsWritten() || !isCard(id))
        return;
    Card& card = cards_[id];
    if (card.selected) {
        card.selected = false;
        view_.selectCard(id, false);
        return;
    }
    const int other = selected();
    if (other == 0) {
        card.selected = true;
        view_.selectCard(id, true);
        return;
    }
    const QString line =
        cards_[other].text + QStringLiteral(" + ") + card.text + QStringLiteral(" = ") + targetStr_;
    // The sum is made in 64 bits, so two large card values cannot overflow. After a wrong pair the
    // first card stays selected and the pupil can try another partner for it.
    if (qint64(CardValue(cards_[other].text)) + CardValue(card.text) != target_) {
        report(QStringLiteral("{w}") + line);
        view_.flashWrong(id);
        return;
    }
    setAllEnabled(false);
    ++cCorrect_;
    report(line);
    cards_[other].selected = false;
    // The pair is noted before the view starts flashing, because flashEnded ignores ids that are
    // not in this list.
    flashingPair_ = {other, id};
    view_.flashPair(other, id);
    view_.showScore(cCorrect_);
}

// Flashes of a wrong card end here too; removeOne finds no such id then and nothing is emptied.
void PairsSession::flashEnded(int id) {
    if (!flashingPair_.removeOne(id))
        return;
    cards_[id].empty = true;
    cards_[id].text.clear();
    view_.emptyCard(id);
    if (flashingPair_.isEmpty())
        setAllEnabled(true);
}

void PairsSession::cardDropped(int id) {
    if (busy_ || resultsWritten() || !isCard(id)) {
        view_.sendCardBack(id);
        return;
    }
    const QList<int> free = freeCells();
    // Both halves need a place; with one free cell left the machine splits nothing.
    if (free.size() < 2) {
        cards_[id].selected = false;
        view_.selectCard(id, false);
        view_.sendCardBack(id);
        talk(NoSplitText);
        return;
    }
    setAllEnabled(false);
    Card& card = cards_[id];
    const int value = CardValue(card.text);
    // The second half is the remainder, so the two always add up to the card: 7 gives 3 and 4, 8
    // gives 4 and 4, 1 gives 0 and 1.
    const int first = value / 2;
    // Clearing the card takes it out of play, and if it lay in a free cell, that cell can take a
    // half in a later split. The places for this split were picked before, so neither half lands
    // in it.
    card = {};
    view_.hideCard(id);
    halves_ = {free.at(0), free.at(1)};
    cards_[halves_.at(0)] = {QString::number(first), true};
    cards_[halves_.at(1)] = {QString::number(value - first), true};
    view_.sendHalf(halves_.at(0), cards_[halves_.at(0)].text);
}

// Sends the halves one after the other: the second leaves the machine when the first is home, and
// its own arrival ends the split. Reports outside a split are ignored.
void PairsSession::halfHome(int freeId) {
    if (halves_.size() != 2)
        return;
    if (freeId == halves_.at(0)) {
        view_.sendHalf(halves_.at(1), cards_[halves_.at(1)].text);
    } else if (freeId == halves_.at(1)) {
        halves_.clear();
        setAllEnabled(true);
    }
}

void PairsSession::completeOutcome(ListOutcome& outcome) const {
    outcome.itemCount = 0;
    outcome.correctCount = cCorrect_;
    // More pairs than the item count still make 100 percent.
    outcome.percCorrect = std::min(100, ResultPercent(cCorrect_, itemCount()));
    // An aborted run never passes, whatever its percentage.
    outcome.resultsOK =
        outcome.afgebroken == 0 && ResultPassed(outcome.percCorrect, settings_.percCorrect);
    outcome.bt = 0;
    outcome.denkTijd.clear();
    outcome.herkansingen = 0;
}

} // namespace vnt::lists
