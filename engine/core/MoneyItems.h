#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The money exercises' lists as the money plug-in plays them and the teacher's test sheets
// print them: which page plays which game, the header lines, and what makes a line (or a
// group of lines) one item. Without widgets or tables.
namespace vnt::money {

enum class MoneyMode { Memory = 1, Pay = 2, Count = 3, Change = 4, Exchange = 5 };

// Pages 18 to 22; nothing for another page.
std::optional<MoneyMode> ModeOfPage(int page);
int PageOfMode(MoneyMode mode);

// The most pieces a screen holds: the table of the count game (12 places, 8 of them for
// notes) and the row of pieces of the exchange game.
constexpr int kCountPlaces = 12;
constexpr int kCountNotePlaces = 8;
constexpr int kExchangePlaces = 6;

// An article with its price (pay): "boek=3,50".
struct PayItem {
    QString article;
    QString priceText;
    int priceCents = 0;
};
std::optional<PayItem> ReadPayItem(const QString& item);

// The pieces on the table (count): the amounts as written, joined by "+" in the item.
struct CountItem {
    QStringList pieces;
    QList<int> cents;
    int total = 0;
    int notes = 0;
};
std::optional<CountItem> ReadCountItem(const QString& item);

// What was bought, its price and the one piece it was paid with (change): "pen=1,20:2,00".
struct ChangeItem {
    QString article;
    QString priceText;
    QString paidText;
    int priceCents = 0;
    int paidCents = 0;
};
std::optional<ChangeItem> ReadChangeItem(const QString& item);

// Two to six pieces and the one coin or note that is worth as much (exchange):
// "1,00+1,00=2,00".
struct ExchangeItem {
    QList<int> pieces;
    int value = 0;
};
std::optional<ExchangeItem> ReadExchangeItem(const QString& item);
// The values a pupil can choose on the exchange page: the eight coins and the notes of 5
// and 10 euro.
bool IsExchangeChoice(int cents);

// A list as a game reads it: the unit line and the notes line taken off, the items that
// can be played, in the list's order.
struct MoneyList {
    QString moneyUnit; // the euro sign or "euro"
    bool notes = false;
    QStringList items;
};
// lines are the list's items as the word scanner gives them, one per line ("_" already a
// blank); "#" becomes a line break. In the count game an item is a group "{n}" from "{1}"
// on, its pieces joined by "+".
MoneyList ReadMoneyList(MoneyMode mode, const QStringList& lines);

// The letters a money list is read with besides the scanner's own, so one line is one item.
inline const QString MoneyLetterSymbols = QStringLiteral("1234567890%()f,><x:+-= _{}[]?*/,# ");
// The lines of a list's text as the word scanner gives them with the money letters and the
// euro sign: every "_" a blank, lines of blanks only dropped. What ReadMoneyList reads.
QStringList MoneyListLines(const QString& listText);

// How the count game asks for an amount in the list's unit, "%s" standing for what is
// typed: "€ %s" for the euro sign; for "euro" "%s eurocent" below 2 euro, else "%s euro".
QString MoneyAnswerFormat(int cents, const QString& unit);
// An amount as it is answered in that format, with what the game takes as typed: "€ 1,50",
// "150 eurocent", "17 euro", "2,50 euro".
QString MoneyAnswerText(int cents, const QString& unit);

} // namespace vnt::money
