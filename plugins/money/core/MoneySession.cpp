/*
 * Runs the five money games behind one session class; setup_.mode decides which clicks and keys
 * count. For all but memory, showItem loads the item at index cDone_, the pupil's answer is
 * compared in cents, and itemDone reports it and moves the index on before nextOrFinish shows the
 * next item or ends the run. Pay and change share the counter, while count and exchange keep their
 * own state. Memory has no single item on show: it lays out all cards at the start and counts
 * pairs. After finish, clicks and keys are ignored.
 */
#include "plugins/money/core/MoneySession.h"

#include "engine/core/MoneyAmounts.h"
#include "foundation/practice/PracticeTexts.h"
#include "plugins/lists/core/Dice.h"
#include "plugins/lists/core/ListRules.h"

#include <algorithm>

namespace vnt::money {

namespace {
constexpr int kMatchPauseMs = 500;
constexpr int kMoveUpPauseMs = 100;
constexpr int kMaxTyped = 10;
const QChar kEnter(13);
const QChar kBackspace(8);
const QString kTooLittleCount = QStringLiteral("Dat is te weinig, tel het nog eens na.");
} // namespace

const QString MoneySession::NextText = QStringLiteral("\r\n\r\nKlik hier om verder te gaan.");

// Moves the position by one, down for direction 1 and up for 2, within 0 and the smaller of
// lastStep and kLastStep. False tells the caller that nothing moved, at an end or for another
// direction.
bool NotesScroll::step() {
    if (direction == 1 && pos > 0) {
        --pos;
        return true;
    }
    if (direction == 2 && pos < std::min(lastStep, kLastStep)) {
        ++pos;
        return true;
    }
    return false;
}

int NotesScroll::stepsFor(int hiddenPixels) {
    // Rounds up, so a single hidden pixel already gives one step. Nothing hidden, or a negative
    // number, gives 0.
    return std::clamp((hiddenPixels + kStepPixels - 1) / kStepPixels, 0, kLastStep);
}

// Compares without floating point: -1 is too little, 0 right, 1 too much, and nullopt means the
// text is not a number. For "3,5" against 350 cents with a unit of 100, the digits 35 times 100
// and 350 times 10 are both 3500, so the answer is right.
std::optional<int> CompareTypedCount(const QString& typed, int totalCents, int unitCents) {
    const qsizetype comma = typed.indexOf(QLatin1Char(','));
    const QString whole = comma < 0 ? typed : typed.left(comma);
    const QString fraction = comma < 0 ? QString() : typed.mid(comma + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    const QString digits = whole + fraction;
    // Fifteen digits times a unit of 100 stays below 10^17, well inside a qint64.
    if (digits.size() > 15)
        return std::nullopt;
    // A second comma ends up in the fraction and is refused here, as is any character other than 0
    // to 9.
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // typed = digits / 10^fraction units; compare digits x unit with total x 10^fraction.
    qint64 scale = 1;
    for (qsizetype i = 0; i < fraction.size(); ++i)
        scale *= 10;
    const qint64 typedValue = digits.toLongLong() * unitCents;
    const qint64 expected = qint64(totalCents) * scale;
    return typedValue < expected ? -1 : typedValue > expected ? 1 : 0;
}

MoneySession::MoneySession(lists::ListSettings settings, Setup setup, TPList& personalSums,
                           MoneyView& view, lists::ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store), setup_(std::move(setup)),
      view_(view), counter_(kCounterCoins, kCounterNotes) {
    // The full set of places exists from the start, also in the other games; setUpMemory only
    // fills them.
    cards_.resize(kCards);
    if (setup_.mode == MoneyMode::Memory && settings_.missing.isEmpty()) {
        report(QStringLiteral("Bij deze oefening heb ik geen fouten genoteerd, omdat "));
        report(QStringLiteral("het spelelement bij deze oefening daarvoor te groot is. "));
    }
}

void MoneySession::started() {
    if (setup_.mode == MoneyMode::Memory)
        setUpMemory();
    else
        showItem();
}

void MoneySession::say(const QString& text) {
    // The check is case-sensitive: a text with "Klik" already tells the pupil where to click and
    // stays as it is, while one with only "klik" in small letters still gets NextText.
    talk(text.contains(QStringLiteral("Klik")) ? text : text + NextText);
}

QString MoneySession::helpText() const {
    return MoneyHelpText(setup_.mode);
}

QString MoneySession::doneHelpText() const {
    return QStringLiteral("\rJe bent klaar.\rKlik op Stop.");
}

void MoneySession::completeOutcome(lists::ListOutcome& outcome) const {
    outcome.bt = 0;
    outcome.denkTijd.clear();
    outcome.herkansingen = settings_.skipWordCount;
    // LoadMoneyRun does not shuffle the count game, whatever the exercise asks, so the outcome
    // must not claim a random order.
    if (setup_.mode == MoneyMode::Count)
        outcome.willekeurigeVolgorde = QStringLiteral("nee");
}

void MoneySession::finish(const QString& text) {
    if (finished_)
        return;
    // Set before the run is closed, so that a second call returns at once and the handlers stop
    // taking input.
    finished_ = true;
    view_.refresh();
    finishRun(text.contains(QStringLiteral("Klik")) ? text : text + NextText);
}

void MoneySession::nextOrFinish() {
    if (cDone_ < itemCount()) {
        showItem();
        return;
    }
    finish(setup_.mode == MoneyMode::Pay
               ? QStringLiteral("Je bent klaar met deze oefening.")
               : QStringLiteral("Je bent klaar met deze oefening. Klik hier."));
}

// Counts a wrong answer and tells whether the item must now be skipped. With skipWordCount 3 the
// first two return false and the third true; with 0 or 1 the first already skips. itemDone sets
// the count back.
bool MoneySession::wrongTry() {
    ++cTries_;
    return cTries_ >= settings_.skipWordCount;
}

void MoneySession::itemDone(bool right, const QString& line) {
    // The caller has built the line, tries included, before this call; the tries are cleared below
    // so that they don't run on into the next item.
    report(line);
    if (right)
        ++cCorrect_;
    ++cDone_;
    cTries_ = 0;
    attemptStr_.clear();
}

void MoneySession::showItem() {
    // cDone_ is also the index into settings_.items, so nothing may be read once it reaches the
    // item count.
    if (finished_ || cDone_ >= itemCount())
        return;
    switch (setup_.mode) {
    case MoneyMode::Memory:
        break;
    case MoneyMode::Pay:
        showPayItem();
        break;
    case MoneyMode::Count:
        showCountItem();
        break;
    case MoneyMode::Change:
        showChangeItem();
        break;
    case MoneyMode::Exchange:
        showExchangeItem();
        break;
    }
    view_.itemShown();
    view_.refresh();
}

// --- memory ------------------------------------------------------------------------------

void MoneySession::setUpMemory(const QList<int>& cardOrder) {
    // Cards that get no amount keep inGame false and can't be turned: with 5 pairs, 6 of the 16
    // places stay out of the game.
    cards_.fill(MemoryCard{});
    lists::TDice dice;
    dice.SetRange(1, kCards);
    const int pairs = std::min(itemCount(), kMemoryPairs);
    for (int item = 0; item < pairs; ++item) {
        const QString amount = settings_.items.at(item);
        for (int twin = 0; twin < 2; ++twin) {
            // A given cardOrder sets the places, two for each item: item 1 uses entries 2 and 3.
            // Where it is too short the dice decide. Places are numbered from 1 and must not
            // repeat, since a second write would replace a card already laid.
            const int drawn =
                cardOrder.size() > 2 * item + twin ? cardOrder.at(2 * item + twin) : dice.Throw();
            MemoryCard& card = cards_[drawn - 1];
            card.inGame = true;
            // The first twin shows the picture, the second does not; the shared hint is what makes
            // them a pair.
            card.picture = twin == 0;
            card.hint = amount;
        }
    }
    firstCard_ = secondCard_ = turnClicks_ = pairsFound_ = 0;
    view_.itemShown();
    view_.refresh();
}

void MoneySession::cardClicked(int number) {
    if (finished_ || number < 1 || number > kCards)
        return;
    MemoryCard& card = cards_[number - 1];
    // A picture without a card, a pair found, or the open first card: nothing to turn.
    if (!card.inGame || card.found || (turnClicks_ == 1 && number == firstCard_))
        return;
    // turnClicks_ is 0 with no turn under way, 1 with one card open and 2 while a wrong pair lies
    // open. A click in state 0 or 2 starts a new turn.
    if (turnClicks_ != 1) {
        // A wrong pair stays visible until this next click. It is closed before the clicked card
        // opens, so clicking one of those two cards leaves that one open.
        if (turnClicks_ == 2) {
            cards_[firstCard_ - 1].open = false;
            cards_[secondCard_ - 1].open = false;
        }
        card.open = true;
        firstCard_ = number;
        secondCard_ = 0;
        turnClicks_ = 1;
        view_.refresh();
        return;
    }
    card.open = true;
    secondCard_ = number;
    turnClicks_ = 2;
    MemoryCard& first = cards_[firstCard_ - 1];
    if (first.hint != card.hint) {
        view_.refresh();
        return;
    }
    // Found cards leave the open state, and with turnClicks_ at 0 the next click doesn't try to
    // close them.
    first.found = card.found = true;
    first.open = card.open = false;
    turnClicks_ = 0;
    ++cCorrect_;
    ++cDone_;
    ++pairsFound_;
    view_.refresh();
    // The refresh comes first so that the matched pair is on the screen during the pause, also for
    // the last pair before the run ends.
    view_.pause(kMatchPauseMs);
    if (pairsFound_ >= itemCount())
        nextOrFinish();
}

// --- pay and change -------------------------------------------------------------------------

void MoneySession::coinClicked(int tag) {
    if (finished_ || (setup_.mode != MoneyMode::Pay && setup_.mode != MoneyMode::Change))
        return;
    const int cents = CoinValueOfTag(tag);
    // A tag without a value and a full counter both leave the screen alone.
    if (cents > 0 && counter_.addCoin(cents))
        view_.refresh();
}

void MoneySession::noteClicked(int tag) {
    if (finished_ || (setup_.mode != MoneyMode::Pay && setup_.mode != MoneyMode::Change) ||
        !setup_.notes)
        return;
    const int cents = NoteValueOfTag(tag);
    if (cents > 0 && counter_.addNote(cents))
        view_.refresh();
}

void MoneySession::counterCoinClicked(int place) {
    // No check on the mode is needed: only pay and change put pieces on the counter, so in the
    // other games no place is filled.
    if (!finished_ && counter_.takeCoin(place))
        movedUp();
}

void MoneySession::counterNoteClicked(int place) {
    if (!finished_ && counter_.takeNote(place))
        movedUp();
}

void MoneySession::showPayItem() {
    // The result is used without a test, so settings_.items may hold only lines that can be read;
    // LoadMoneyRun takes them from ReadMoneyList.
    const std::optional<PayItem> item = ReadPayItem(settings_.items.at(cDone_));
    article_ = item->article;
    priceCents_ = item->priceCents;
    itemText_ = GetPriceText(item->priceText, setup_.moneyUnit);
    priceLabel_ = itemText_ + QStringLiteral("   alstublieft.");
    answerStr_ = QString::number(priceCents_);
}

void MoneySession::movedUp() {
    view_.refresh();
    // The later pieces moved up a place; clicks wait until they lie still.
    view_.pause(kMoveUpPauseMs);
}

void MoneySession::payClicked() {
    if (finished_ || setup_.mode != MoneyMode::Pay || cDone_ >= itemCount())
        return;
    // Paying with an empty counter gives a hint but doesn't count as a try.
    if (counter_.total() <= 0) {
        say(QStringLiteral("Je krijgt het niet voor niks hoor, klik op het geld om te betalen."));
        return;
    }
    attemptStr_ += TryText(counter_.amountsText());
    if (counter_.total() == priceCents_) {
        itemDone(true, lists::RightLine(itemText_, attemptStr_));
    } else if (!wrongTry()) {
        say(counter_.total() < priceCents_
                ? QStringLiteral("Dat is te weinig, kijk nog eens goed.")
                : QStringLiteral("Dat is te veel, probeer het nog eens."));
        // The money stays on the counter after a wrong try, so the pupil can correct it: with 3,00
        // laid down for 3,50, adding 0,50 is enough.
        view_.refresh();
        return;
    } else {
        say(QStringLiteral("Dat is niet goed, we kopen iets anders."));
        itemDone(false, lists::SkippedLine(itemText_, attemptStr_));
    }
    // Reached when the item is paid or skipped; the next one starts with an empty counter.
    counter_.clear();
    nextOrFinish();
}

void MoneySession::showChangeItem() {
    const std::optional<ChangeItem> item = ReadChangeItem(settings_.items.at(cDone_));
    article_ = item->article;
    priceText_ = item->priceText;
    paidText_ = item->paidText;
    paidCents_ = item->paidCents;
    // The change to give, in cents: paid 2,00 for a price of 1,20 makes 80.
    targetCents_ = item->paidCents - item->priceCents;
    priceLabel_ = GetPriceText(priceText_, setup_.moneyUnit) + QLatin1Char(' ') + article_;
    paidLabel_ = QStringLiteral("Je krijgt ") + paidText_;
    counter_.clear();
}

void MoneySession::changeClicked() {
    if (finished_ || setup_.mode != MoneyMode::Change || cDone_ >= itemCount())
        return;
    // Unlike paying, giving nothing counts as a try and is noted with empty brackets.
    attemptStr_ += TryText(counter_.amountsText());
    // Put together before itemDone, which empties attemptStr_.
    const QString item = QStringLiteral("Prijs: ") + priceText_ + QStringLiteral(" betaald: ") +
                         paidText_ + QLatin1Char(' ') + attemptStr_;
    if (counter_.total() == targetCents_) {
        itemDone(true, item);
    } else if (!wrongTry()) {
        say(counter_.total() > targetCents_
                ? QStringLiteral("Nee, je geeft te veel terug, probeer het nog eens.")
                : QStringLiteral("Je geeft te weinig terug, probeer nog eens."));
    } else {
        say(QStringLiteral("We proberen de volgende opdracht."));
        itemDone(false, QStringLiteral("{w}") + item + QStringLiteral(" (overgeslagen)"));
    }
    // Right or wrong, the change is given anew.
    counter_.clear();
    // After a wrong try that doesn't skip, cDone_ is unchanged, so this shows the same item again;
    // attemptStr_ and the try count go on.
    nextOrFinish();
}

// --- count --------------------------------------------------------------------------------

void MoneySession::showCountItem() {
    const std::optional<CountItem> item = ReadCountItem(settings_.items.at(cDone_));
    tableCoins_.clear();
    tableNotes_.clear();
    sortedCoins_.clear();
    sortedNotes_.clear();
    typedText_.clear();
    // Coins and notes go to separate lists, so each kind has its own place numbers on the table.
    for (int cents : item->cents)
        (IsCoin(cents) ? tableCoins_ : tableNotes_) << TablePiece{cents, false};
    countTotal_ = item->total;
    itemText_ = item->pieces.join(QStringLiteral(" + "));
    answerFormat_ = MoneyAnswerFormat(countTotal_, setup_.moneyUnit);
    // The answer is kept in the form the pupil types: without the euro sign as unit, 150 cents
    // gives "150" and 300 cents gives "3". countAnswered draws the same line at 200.
    if (setup_.moneyUnit == QString(EuroSign))
        answerStr_ = FormatEuroCents(countTotal_).mid(2);
    else if (countTotal_ < 200)
        answerStr_ = QString::number(countTotal_);
    else
        answerStr_ = QString::number(countTotal_ / 100);
}

QString MoneySession::answerLine() const {
    // A copy, because replace changes the string itself and the format is needed again after the
    // next key.
    QString line = answerFormat_;
    return line.replace(QStringLiteral("%s"),
                        typedText_.isEmpty() ? QStringLiteral(" ") : typedText_);
}

void MoneySession::tableCoinClicked(int place) {
    if (finished_ || place < 0 || place >= tableCoins_.size() || tableCoins_[place].sorted ||
        sortedCoins_.size() >= kCountPlaces)
        return;
    // The piece stays in tableCoins_ and is only flagged; sortedCoins_ keeps its place number, not
    // its value. Since the table list doesn't shrink during an item, those numbers stay valid.
    tableCoins_[place].sorted = true;
    sortedCoins_ << place;
    view_.refresh();
}

void MoneySession::tableNoteClicked(int place) {
    if (finished_ || place < 0 || place >= tableNotes_.size() || tableNotes_[place].sorted ||
        sortedNotes_.size() >= kCountNotePlaces)
        return;
    tableNotes_[place].sorted = true;
    sortedNotes_ << place;
    view_.refresh();
}

void MoneySession::sortedCoinClicked(int place) {
    if (finished_ || place < 0 || place >= sortedCoins_.size())
        return;
    // Takes the table place out of the sorted row and clears that coin's flag, so it can be
    // clicked on the table again.
    tableCoins_[sortedCoins_.takeAt(place)].sorted = false;
    movedUp();
}

void MoneySession::sortedNoteClicked(int place) {
    if (finished_ || place < 0 || place >= sortedNotes_.size())
        return;
    tableNotes_[sortedNotes_.takeAt(place)].sorted = false;
    movedUp();
}

void MoneySession::keyPressed(QChar key) {
    if (finished_ || setup_.mode != MoneyMode::Count || cDone_ >= itemCount())
        return;
    if (key == kBackspace) {
        // On an empty text chop does nothing.
        typedText_.chop(1);
    } else if (key == QLatin1Char(',')) {
        if (!typedText_.contains(QLatin1Char(',')))
            typedText_ += key;
    } else if (key.isDigit() && key.unicode() < 128) {
        // Digits stop at nine characters, which leaves the tenth free for a comma; the comma
        // itself is not held to this limit.
        if (typedText_.size() < kMaxTyped - 1)
            typedText_ += key;
    } else if (key == kEnter) {
        if (!typedText_.isEmpty())
            countAnswered();
        // countAnswered refreshes the view on each of its paths, so the refresh below is left out.
        return;
    } else {
        return;
    }
    view_.refresh();
}

void MoneySession::countAnswered() {
    QString typed = typedText_;
    typed.replace(QStringLiteral(",,"), QStringLiteral(","));
    // Whole euros may be typed without cents: "3" becomes "3,00", and that fuller form also goes
    // into the report.
    if (setup_.moneyUnit == QString(EuroSign) && !typed.contains(QLatin1Char(',')))
        typed += QStringLiteral(",00");
    // Typed figures mean euros when the unit is the euro sign or the total is at least 200 cents,
    // otherwise cents: for a total of 150 with another unit, "150" is right.
    const int unitCents = setup_.moneyUnit == QString(EuroSign) || countTotal_ >= 200 ? 100 : 1;
    const std::optional<int> comparison = CompareTypedCount(typed, countTotal_, unitCents);
    // Cleared only after the comparison; typed still holds the answer for the report.
    typedText_.clear();
    if (comparison && *comparison == 0) {
        // The right count is not noted: the line keeps the wrong counts before it.
        itemDone(true, lists::RightLine(itemText_, attemptStr_));
        nextOrFinish();
        return;
    }
    attemptStr_ += TryText(typed);
    if (!wrongTry()) {
        // Text that can't be read as a number, such as a lone comma, costs a try like any wrong
        // count and gets the too-little message.
        say(comparison && *comparison > 0
                ? QStringLiteral("Nee, dat is te veel, tel het nog eens na.")
                : kTooLittleCount);
        view_.refresh();
        return;
    }
    say(QStringLiteral("We proberen de volgende opdracht."));
    itemDone(false, lists::SkippedLine(itemText_, attemptStr_));
    nextOrFinish();
}

// --- exchange ------------------------------------------------------------------------------

void MoneySession::showExchangeItem() {
    const std::optional<ExchangeItem> item = ReadExchangeItem(settings_.items.at(cDone_));
    exchangePieces_ = item->pieces;
    targetCents_ = item->value;
    chosenCents_ = 0;
    // A separate flag tells "nothing chosen" apart from the amount, which is 0 at the start of
    // each item.
    choiceMade_ = false;
    attemptStr_.clear();
    itemText_ = settings_.items.at(cDone_);
}

void MoneySession::choiceClicked(int cents) {
    if (finished_ || setup_.mode != MoneyMode::Exchange || !IsExchangeChoice(cents))
        return;
    chosenCents_ = cents;
    choiceMade_ = true;
    view_.refresh();
}

void MoneySession::exchangeClicked() {
    if (finished_ || setup_.mode != MoneyMode::Exchange || cDone_ >= itemCount())
        return;
    // Confirming without a choice only asks for one; the try count doesn't change.
    if (!choiceMade_) {
        say(QStringLiteral("Kies een munt waarvoor je het wilt wisselen."));
        return;
    }
    if (chosenCents_ == targetCents_) {
        itemDone(true, QStringLiteral("Wissel in: "));
    } else if (!wrongTry()) {
        say(chosenCents_ > targetCents_
                ? QStringLiteral("Nee, dat is te veel, probeer het nog eens.")
                : QStringLiteral("Dat is te weinig terug, probeer nog eens."));
    } else {
        say(QStringLiteral("We proberen de volgende opdracht."));
        itemDone(false, QStringLiteral("{w}Wissel in: (overgeslagen)"));
    }
    // The choice is dropped after every answer, so the pupil must choose again before the next
    // one. If the item isn't done yet, nextOrFinish then shows it once more.
    chosenCents_ = 0;
    choiceMade_ = false;
    nextOrFinish();
}

} // namespace vnt::money
