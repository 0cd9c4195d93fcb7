// Amounts, lists and the reading of a typed count, as tables of cases.
#include "plugins/money/core/MoneyAmounts.h"
#include "plugins/money/core/MoneyList.h"
#include "plugins/money/core/MoneySession.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace vnt::money;

namespace {

TEST(MoneyAmounts, GetEuroCentsReadsWrittenAmounts) {
    const struct {
        QString text;
        std::optional<int> cents;
    } cases[] = {
        {"3,50", 350},
        {"0,20", 20},
        {"5", 500},
        {"12", 1200},
        {"€ 0,05", 5},
        {"€3,50", 350},
        {"2,5", 250},
        {" 1 , 00 ", 100},
        {"007", 700},
        {"0", 0},
        {",50", 50},
        {"", std::nullopt},
        {"€", std::nullopt},
        {"boek", std::nullopt},
        {"3,505", std::nullopt},
        {"3,", std::nullopt},
        {"1,2,3", std::nullopt},
        {"-5", std::nullopt},
        {"3.50", std::nullopt},
        {"99999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetEuroCents(c.text), c.cents) << c.text.toStdString();
}

TEST(MoneyAmounts, FormatEuroCentsWritesTheDutchCurrencyFormat) {
    const struct {
        int cents;
        const char* text;
    } cases[] = {{350, "€ 3,50"},     {5, "€ 0,05"},          {0, "€ 0,00"},
                 {50000, "€ 500,00"}, {125000, "€ 1.250,00"}, {100000000, "€ 1.000.000,00"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatEuroCents(c.cents), QString::fromUtf8(c.text)) << c.cents;
}

TEST(MoneyAmounts, GetPriceTextInWordsOrAsWritten) {
    const QString euro = QString::fromUtf8("€");
    const struct {
        QString text;
        QString unit;
        QString words;
    } cases[] = {
        {"3,50", "euro", "3 euro en 50 cent"},
        {"0,75", "euro", "75 eurocent"},
        {"3", "euro", "3 euro"},
        {"1,05", "euro", "1 euro en 5 cent"},
        {"3,50", euro, "3,50"},
        {"boek", "euro", "boek"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPriceText(c.text, c.unit), c.words) << c.text.toStdString();
}

TEST(MoneyAmounts, ButtonTagsGiveTheirValues) {
    const int coins[] = {1, 2, 5, 100, 200, 10, 20, 50};
    const int notes[] = {500, 1000, 2000, 5000, 10000, 20000, 50000};
    for (int tag = 1; tag <= 8; ++tag)
        EXPECT_EQ(CoinValueOfTag(tag), coins[tag - 1]);
    for (int tag = 1; tag <= 7; ++tag)
        EXPECT_EQ(NoteValueOfTag(tag), notes[tag - 1]);
    EXPECT_EQ(CoinValueOfTag(9), 0);
    EXPECT_EQ(NoteValueOfTag(8), 0);
    EXPECT_TRUE(IsMoneyPiece(50000));
    EXPECT_FALSE(IsMoneyPiece(300));
}

TEST(MoneyList, HeaderLinesAndItemsPerMode) {
    const QString euro = QString::fromUtf8("€");
    const struct {
        MoneyMode mode;
        QStringList lines;
        QString unit;
        bool notes;
        QStringList items;
    } cases[] = {
        {MoneyMode::Memory, {"2 euro", "5 cent"}, euro, false, {"2 euro", "5 cent"}},
        // "#" is a line break inside an item, a carriage return as in every list.
        {MoneyMode::Memory, {"2#euro"}, euro, false, {"2\reuro"}},
        {MoneyMode::Pay,
         {"{euro}", "{ briefjes = ja }", "boek=3,50", "pen=gratis", "gum=0", "schrift=1,2"},
         "euro",
         true,
         {"boek=3,50", "schrift=1,2"}},
        {MoneyMode::Pay,
         {"{" + euro + "}", "{briefjes=nee}", "boek=3,50"},
         euro,
         false,
         {"boek=3,50"}},
        // A list without header lines keeps its first item.
        {MoneyMode::Pay, {"boek=3,50"}, euro, false, {"boek=3,50"}},
        {MoneyMode::Change,
         {"{euro}", "{briefjes=ja}", "pen=1,20:2,00", "pet=5,00:2,00", "bal=1,00:3,00",
          "tas=4,00:5"},
         "euro",
         true,
         {"pen=1,20:2,00", "tas=4,00:5"}},
        {MoneyMode::Exchange,
         {"wissel", "1,00+1,00=2,00", "1,00=1,00", "0,50+0,50=2,00", "2,00+2,00+1,00=5,00",
          "5,00+5,00=10,00", "10,00+10,00=20,00", "0,01+0,01+0,01+0,01+0,01+0,01+0,01=0,07"},
         euro,
         false,
         {"1,00+1,00=2,00", "2,00+2,00+1,00=5,00", "5,00+5,00=10,00"}},
    };
    for (const auto& c : cases) {
        const MoneyList list = ReadMoneyList(c.mode, c.lines);
        EXPECT_EQ(list.moneyUnit, c.unit) << int(c.mode);
        EXPECT_EQ(list.notes, c.notes) << int(c.mode);
        EXPECT_EQ(list.items, c.items) << int(c.mode);
    }
}

TEST(MoneyList, CountGroupsFromOneOnAndOnlyThoseTheTableHolds) {
    QStringList thirteen;
    for (int i = 0; i < 13; ++i)
        thirteen << "0,10";
    QStringList nineNotes;
    for (int i = 0; i < 9; ++i)
        nineNotes << "5,00";
    QStringList lines = {"{euro}", "{ 1 }", "1,00", "", "0,50", "{2}", "3,00"};
    lines << "{3}" << thirteen << "{4}" << nineNotes << "{5}"
          << "2,00"
          << "1,00";
    lines << "{7}"
          << "0,20";
    const MoneyList list = ReadMoneyList(MoneyMode::Count, lines);
    EXPECT_EQ(list.moneyUnit, "euro");
    // 2 has no piece that exists, 3 and 4 do not fit, 7 follows a missing 6.
    EXPECT_EQ(list.items, QStringList({"1,00+0,50", "2,00+1,00"}));

    // A list whose groups do not start at "{1}" has nothing to count.
    EXPECT_TRUE(ReadMoneyList(MoneyMode::Count, {"{euro}", "{2}", "1,00"}).items.isEmpty());
}

TEST(MoneyList, ItemCountPerMode) {
    EXPECT_EQ(MoneyItemCount(MoneyMode::Memory, 20, 10), 8);
    EXPECT_EQ(MoneyItemCount(MoneyMode::Memory, 0, 5), 5);
    EXPECT_EQ(MoneyItemCount(MoneyMode::Pay, 3, 10), 3);
    EXPECT_EQ(MoneyItemCount(MoneyMode::Count, 10, 2), 2);
    EXPECT_EQ(MoneyItemCount(MoneyMode::Exchange, -1, 2), 0);
}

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

namespace {
// The amounts are the program's own Dutch text, whatever the system's locale says.
TEST(MoneyAmounts, TheLocaleIsNeitherReadNorChanged) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatEuroCents(125050), QString::fromUtf8("€ 1.250,50"));
    EXPECT_EQ(GetEuroCents("1,25"), 125);
    QLocale::setDefault(before);
}
} // namespace
