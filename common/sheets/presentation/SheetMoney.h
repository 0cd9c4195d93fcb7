#pragma once

#include <QString>
#include <QStringList>

// The money exercises on paper. A money list holds amounts, not sums, so each item is
// written as what its game asks the child, with the answer that game takes between "["
// and "]", as every item of a sheet has it. Amounts are written as the lists write them
// ("3,50"); an answer typed in the count game keeps that game's unit ("150 eurocent").
namespace vnt::sheets {

// The screens of the money exercises, 18 to 22.
bool IsMoneyScreen(int screenNo);

// The items of a money list's text for the screen that plays it, in the list's order:
//   18 (which two cards go together): the amount of a card, the card's text: "0,05 = [5 cent]";
//   19 (pay the price): the article and its price, the fewest pieces that pay it from the
//      wallet (notes only when the list allows them): "bal 7,50 [5,00 + 2,00 + 0,50]";
//   20 (count the money): the pieces, their total: "1,00 + 0,50 = [150 eurocent]";
//   21 (give change): what was paid less the price, the change: "pen: 2,00 - 1,20 =
//      [80 eurocent]";
//   22 (exchange): the pieces, the one coin or note worth as much: "1,00 + 1,00 = [2,00]".
// The lines the game would not play give none; another screen gives none.
QStringList MoneyTestItems(int screenNo, const QString& listText);

// The amount a memory card names: "5 cent", "2 euro", "3 euro en 50 cent", "75 eurocent", or
// written as "3,50"; -1 when the text names no amount.
int CardAmount(const QString& text);

// The fewest coins and notes worth cents, largest first; notes only when allowed.
QList<int> FewestPieces(int cents, bool notes);

} // namespace vnt::sheets
