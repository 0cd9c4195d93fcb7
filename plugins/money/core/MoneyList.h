#pragma once

#include "engine/core/MoneyItems.h"

#include <QString>

// What the money screens add to the lists the engine reads (engine/core/MoneyItems.h): the
// pages' help texts, what the counter and the memory game hold, and how many items a run
// plays.
namespace vnt::money {

// The page's help text, as Help shows it.
QString MoneyHelpText(MoneyMode mode);

// The most coins and notes that lie on the counter (pay) or are given (change).
constexpr int kCounterCoins = 9;
constexpr int kCounterNotes = 4;
// Memory: the cards, and the pairs a game plays at most.
constexpr int kCards = 16;
constexpr int kMemoryPairs = 8;

// How many items a run plays: memory at most 8 pairs; the other games the smaller of the
// setting and the list.
int MoneyItemCount(MoneyMode mode, int maxItems, int listCount);

} // namespace vnt::money
