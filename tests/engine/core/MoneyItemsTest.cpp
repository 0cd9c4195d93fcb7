// Euro amounts and the money lists as the money games and the printed sheets read them,
// as tables of cases.
#include "engine/core/MoneyItems.h"
#include "engine/core/MoneyAmounts.h"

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

// The amounts are the program's own Dutch text, whatever the system's locale says.
TEST(MoneyAmounts, TheLocaleIsNeitherReadNorChanged) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatEuroCents(125050), QString::fromUtf8("€ 1.250,50"));
    EXPECT_EQ(GetEuroCents("1,25"), 125);
    QLocale::setDefault(before);
}

// A list's text as the word scanner cuts it with the money letters: one line one item, the
// euro sign kept, "_" a blank, empty lines gone; a character that is no letter ends a line.
TEST(MoneyList, ListTextIsCutIntoLinesAsTheScannerReadsIt) {
    const QString euro = QString::fromUtf8("€");
    EXPECT_EQ(MoneyListLines(QStringLiteral("{euro}\r\n{briefjes=ja}\r\n\r\nboek=3,50\r\nzak_"
                                            "snoep=") +
                             euro + QStringLiteral(" 1,25\r\n   \r\n2#euro")),
              QStringList({"{euro}", "{briefjes=ja}", "boek=3,50", "zak snoep=" + euro + " 1,25",
                           "2#euro"}));
    EXPECT_EQ(MoneyListLines(QStringLiteral("pen=1.20")), QStringList({"pen=1", "20"}));
    EXPECT_TRUE(MoneyListLines(QString()).isEmpty());
}

// How the count game asks for a total, and that total as it is answered.
TEST(MoneyList, AnswerInTheFormatTheCountGameAsksIt) {
    const QString euro = QString::fromUtf8("€");
    const struct {
        int cents;
        QString unit;
        QString format;
        QString answer;
    } cases[] = {
        {150, "euro", "%s eurocent", "150 eurocent"}, {45, "euro", "%s eurocent", "45 eurocent"},
        {199, "euro", "%s eurocent", "199 eurocent"}, {200, "euro", "%s euro", "2 euro"},
        {1700, "euro", "%s euro", "17 euro"},         {250, "euro", "%s euro", "2,50 euro"},
        {150, euro, euro + " %s", euro + " 1,50"},    {1700, euro, euro + " %s", euro + " 17,00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoneyAnswerFormat(c.cents, c.unit), c.format) << c.cents;
        EXPECT_EQ(MoneyAnswerText(c.cents, c.unit), c.answer) << c.cents;
    }
}

} // namespace
