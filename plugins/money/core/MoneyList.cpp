/*
 * Gives each money game its Dutch help text and works out how many items a run plays. Both depend
 * only on the arguments; no state is kept.
 */
#include "plugins/money/core/MoneyList.h"

#include <algorithm>

namespace vnt::money {

QString MoneyHelpText(MoneyMode mode) {
    const QString next = QStringLiteral("\r\n\r\nKlik hier om verder te gaan.");
    switch (mode) {
    case MoneyMode::Memory:
        return QStringLiteral("Welke twee kaartjes zijn hetzelfde? Klik op de kaartjes om ze om "
                              "te draaien.") +
               next;
    case MoneyMode::Pay:
        return QStringLiteral("Klik op de muntjes of het papiergeld om te betalen.\r\nJe moet "
                              "gepast betalen.") +
               next;
    case MoneyMode::Count:
        return QStringLiteral("Tel het geld.\r\nJe kan op de muntjes klikken om het tellen "
                              "makkelijk te maken.") +
               next;
    case MoneyMode::Change:
        return QStringLiteral("Wat betaal je terug.\r\nklik op het geld dat je teruggeeft.") + next;
    case MoneyMode::Exchange:
        return QStringLiteral("Wissel het geld in.") + next;
    }
    return {};
}

int MoneyItemCount(MoneyMode mode, int maxItems, int listCount) {
    // Memory ignores the setting and takes its pair limit instead: with 10 amounts it plays 8.
    // Another game with a setting of 20 and 6 items plays 6. A negative setting ends as 0, which
    // LoadMoneyRun reports as nothing to play.
    const int limit = mode == MoneyMode::Memory ? kMemoryPairs : maxItems;
    return std::max(0, std::min(limit, listCount));
}

} // namespace vnt::money
