// What the money screens add to the lists (item counts, help texts) and the reading of a
// typed count, as tables of cases. The amounts and the lists themselves are read by the
// engine (tests/engine/core/MoneyItemsTest.cpp).
#include "plugins/money/core/MoneyList.h"
#include "plugins/money/core/MoneySession.h"

#include <gtest/gtest.h>

using namespace vnt::money;

namespace {

// The second number is the one wanted, the third what the list holds. For Memory, 20 wanted from
// 10 gives 8, and 0 wanted still gives the 5 there are. The other modes give 3 of 10 and 2 of 2,
// and a wanted count below zero becomes 0.
TEST(MoneyList, ItemCountPerMode) {
    EXPECT_EQ(MoneyItemCount(MoneyMode::Memory, 20, 10), 8);
    EXPECT_EQ(MoneyItemCount(MoneyMode::Memory, 0, 5), 5);
    EXPECT_EQ(MoneyItemCount(MoneyMode::Pay, 3, 10), 3);
    EXPECT_EQ(MoneyItemCount(MoneyMode::Count, 10, 2), 2);
    EXPECT_EQ(MoneyItemCount(MoneyMode::Exchange, -1, 2), 0);
}

// Pages 18 and 22 are the ends of the range; 17 and 23 just outside it must give no mode at all.
TEST(MoneyList, PagesAndHelpTexts) {
    EXPECT_EQ(ModeOfPage(18), MoneyMode::Memory);
    EXPECT_EQ(ModeOfPage(22), MoneyMode::Exchange);
    EXPECT_FALSE(ModeOfPage(17));
    EXPECT_FALSE(ModeOfPage(23));
    EXPECT_EQ(MoneyHelpText(MoneyMode::Memory),
              "Welke twee kaartjes zijn hetzelfde? Klik op de kaartjes om ze om te "
              "draaien.\r\n\r\nKlik hier om verder te gaan.");
    EXPECT_EQ(MoneyHelpText(MoneyMode::Pay),
              "Klik op de muntjes of het papiergeld om te betalen.\r\nJe moet gepast "
              "betalen.\r\n\r\nKlik hier om verder te gaan.");
    EXPECT_EQ(MoneyHelpText(MoneyMode::Count),
              "Tel het geld.\r\nJe kan op de muntjes klikken om het tellen makkelijk te "
              "maken.\r\n\r\nKlik hier om verder te gaan.");
    EXPECT_EQ(MoneyHelpText(MoneyMode::Change),
              "Wat betaal je terug.\r\nklik op het geld dat je teruggeeft.\r\n\r\nKlik hier om "
              "verder te gaan.");
    EXPECT_EQ(MoneyHelpText(MoneyMode::Exchange),
              "Wissel het geld in.\r\n\r\nKlik hier om verder te gaan.");
}

// The total is in cents and the unit says how many cents a typed 1 is worth: "2,5" with unit 100
// is 250. The result is -1 for too little, 0 for right and 1 for too much, and it is empty when no
// digit was typed. 999999999 times 100 does not fit in a 32-bit int, yet must still come out as
// too much.
TEST(MoneyCount, TypedCountIsReadInTheUnitOfTheAnswer) {
    const struct {
        QString typed;
        int total;
        int unit;
        std::optional<int> comparison;
    } cases[] = {
        {"150", 150, 1, 0},         {"3", 300, 100, 0},          {"2", 250, 100, -1},
        {"2,5", 250, 100, 0},       {"2,50", 250, 100, 0},       {"3,00", 250, 100, 1},
        {"1,50", 150, 1, -1},       {",", 150, 1, std::nullopt}, {"", 150, 1, std::nullopt},
        {"999999999", 150, 100, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareTypedCount(c.typed, c.total, c.unit), c.comparison)
            << c.typed.toStdString();
}

} // namespace
