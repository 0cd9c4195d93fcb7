/*
 * Keeps the coins and notes laid down, each kind with its own limit, and a running total in cents.
 * Every add, take and clear changes list and total together, so total() needs no summing. A
 * refused call returns false and changes nothing.
 */
#include "plugins/money/core/MoneyCounter.h"

#include "engine/core/MoneyAmounts.h"

#include <QStringList>

namespace vnt::money {

MoneyCounter::MoneyCounter(int coinPlaces, int notePlaces)
    : coinPlaces_(coinPlaces), notePlaces_(notePlaces) {
}

bool MoneyCounter::addCoin(int cents) {
    if (coins_.size() >= coinPlaces_)
        return false;
    coins_ << cents;
    total_ += cents;
    return true;
}

bool MoneyCounter::addNote(int cents) {
    if (notes_.size() >= notePlaces_)
        return false;
    notes_ << cents;
    total_ += cents;
    return true;
}

bool MoneyCounter::takeCoin(int place) {
    if (place < 0 || place >= coins_.size())
        return false;
    // takeAt removes the piece and returns its cents in one step, so the total drops by exactly
    // what left the list: 200 + 50 without place 0 leaves 50.
    total_ -= coins_.takeAt(place);
    return true;
}

bool MoneyCounter::takeNote(int place) {
    if (place < 0 || place >= notes_.size())
        return false;
    total_ -= notes_.takeAt(place);
    return true;
}

void MoneyCounter::clear() {
    coins_.clear();
    notes_.clear();
    total_ = 0;
}

QString MoneyCounter::amountsText() const {
    QStringList amounts;
    for (int cents : coins_)
        amounts << FormatEuroCents(cents);
    for (int cents : notes_)
        amounts << FormatEuroCents(cents);
    return amounts.join(QStringLiteral(" + "));
}

QString TryText(const QString& tried) {
    return QLatin1Char('<') + tried + QStringLiteral("> ");
}

} // namespace vnt::money
