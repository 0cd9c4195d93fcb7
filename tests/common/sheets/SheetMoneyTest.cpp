// The money exercises on paper: what each money game's list gives as items with their
// answers, on plain list texts.
#include "common/sheets/presentation/SheetMoney.h"
#include "common/sheets/presentation/SheetRules.h"

#include <gtest/gtest.h>

using namespace vnt::sheets;

namespace {

TEST(SheetMoney, EachMoneyGameAsksWhatItsGameAsksWithTheAnswerItTakes) {
    const QString euro = QString::fromUtf8("€");
    const struct {
        int screen;
        QString list;
        QStringList items;
    } cases[] = {
        // Which card goes with an amount: the amount, the card's text (in words when the
        // card shows figures); a card that names no amount asks nothing.
        {18,
         "5 cent\r\n2 euro\r\n" + euro + " 0,50\r\nkaart\r\n3 euro en 50 cent\r\n10#euro",
         {"0,05 = [5 cent]", "2,00 = [2 euro]", "0,50 = [50 eurocent]",
          "3,50 = [3 euro en 50 cent]", "10,00 = [10 euro]"}},
        // Paying: the fewest pieces, notes only when the list allows them.
        {19,
         "{euro}\r\n{briefjes=ja}\r\nbal=7,50\r\nappel=0,45\r\npet=12,00\r\nzak_snoep=1,25\r\n"
         "gum=gratis",
         {"bal 7,50 [5,00 + 2,00 + 0,50]", "appel 0,45 [0,20 + 0,20 + 0,05]",
          "pet 12,00 [10,00 + 2,00]", "zak snoep 1,25 [1,00 + 0,20 + 0,05]"}},
        {19,
         "{" + euro + "}\r\n{briefjes=nee}\r\nbal=7,50",
         {"bal 7,50 [2,00 + 2,00 + 2,00 + 1,00 + 0,50]"}},
        // Counting: the total in the unit the count game asks it in.
        {20,
         "{euro}\r\n{1}\r\n1,00\r\n0,50\r\n{2}\r\n2,00\r\n0,50\r\n{3}\r\n10,00\r\n5,00\r\n2,00",
         {"1,00 + 0,50 = [150 eurocent]", "2,00 + 0,50 = [2,50 euro]",
          "10,00 + 5,00 + 2,00 = [17 euro]"}},
        {20, "{" + euro + "}\r\n{1}\r\n1\r\n0,5", {"1,00 + 0,50 = [" + euro + " 1,50]"}},
        // Change: what was paid less the price, in the count game's unit.
        {21,
         "{euro}\r\n{briefjes=ja}\r\npen=1,20:2,00\r\nbal=7,50:10,00\r\npet=5,00:2,00",
         {"pen: 2,00 - 1,20 = [80 eurocent]", "bal: 10,00 - 7,50 = [2,50 euro]"}},
        // Exchanging: the one coin or note the pieces are worth.
        {22,
         "Wissel in\r\n1,00+1,00=2,00\r\n0,20+0,20+0,10=0,50\r\n1,00+1,00=5,00",
         {"1,00 + 1,00 = [2,00]", "0,20 + 0,20 + 0,10 = [0,50]"}},
        // A list of sums is no money list.
        {3, "3 + 4 = [7]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const QStringList items = MoneyTestItems(c.screen, c.list);
        EXPECT_EQ(items, c.items);
        for (const QString& item : items) {
            EXPECT_FALSE(ClockLineText(item).isEmpty()) << item.toStdString();
            EXPECT_FALSE(ItemAnswer(item).isEmpty()) << item.toStdString();
        }
    }
}

TEST(SheetMoney, AQuestionKeepsToOneLineAndHasNoSlotOfItsOwn) {
    EXPECT_EQ(MoneyTestItems(19, "{euro}\r\n{briefjes=ja}\r\n[pet]#rood=2,00"),
              QStringList{"pet rood 2,00 [2,00]"});
}

TEST(SheetMoney, CardAmountsInWordsAndFigures) {
    const struct {
        QString text;
        int cents;
    } cases[] = {
        {"5 cent", 5},
        {"75 eurocent", 75},
        {"1 euro", 100},
        {"50 Euro", 5000},
        {"3 euro en 50 cent", 350},
        {"2,50", 250},
        {"€ 0,05", 5},
        {"5 cent en 3 cent", -1},
        {"3 euro en 100 cent", -1},
        {"euro", -1},
        {"kaart", -1},
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardAmount(c.text), c.cents) << c.text.toStdString();
}

TEST(SheetMoney, FewestPiecesLargestFirst) {
    EXPECT_EQ(FewestPieces(388, false), QList<int>({200, 100, 50, 20, 10, 5, 2, 1}));
    EXPECT_EQ(FewestPieces(1750, true), QList<int>({1000, 500, 200, 50}));
    EXPECT_EQ(FewestPieces(1750, false),
              QList<int>({200, 200, 200, 200, 200, 200, 200, 200, 100, 50}));
    EXPECT_EQ(FewestPieces(88800, true),
              QList<int>({50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100}));
    EXPECT_TRUE(FewestPieces(0, true).isEmpty());
}

} // namespace
