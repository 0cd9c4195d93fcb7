#pragma once

#include <QList>
#include <QString>

namespace vnt::money {

// Coins and notes laid down in places, in the order they came: the counter of the pay game
// and the money given back in the change game. A piece taken back lets the later ones move
// up one place.
class MoneyCounter {
public:
    MoneyCounter(int coinPlaces, int notePlaces);

    // False when every place of its kind is taken.
    bool addCoin(int cents);
    bool addNote(int cents);
    // Takes back the piece at a place (0-based); false when no piece lies there.
    bool takeCoin(int place);
    bool takeNote(int place);
    void clear();

    const QList<int>& coins() const { return coins_; }
    const QList<int>& notes() const { return notes_; }
    int total() const { return total_; }
    bool isEmpty() const { return coins_.isEmpty() && notes_.isEmpty(); }
    // The amounts, coins then notes, in the currency format joined by " + ".
    QString amountsText() const;

private:
    int coinPlaces_;
    int notePlaces_;
    QList<int> coins_;
    QList<int> notes_;
    int total_ = 0;
};

// A wrong or right try as the report keeps it: "<" + what was tried + "> ".
QString TryText(const QString& tried);

} // namespace vnt::money
