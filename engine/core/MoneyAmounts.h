#pragma once

#include <QString>
#include <optional>

// Euro amounts as the money exercises and the printed sheets write and read them. Amounts
// are whole cents.
namespace vnt::money {

// The euro sign.
extern const QChar EuroSign;

// The cents of a written amount: the euro sign and blanks do not count, "," separates the
// cents. "3,50" and "3,5" are 350 (one decimal is tenths), "5" is 500, "€ 0,05" is 5.
// Nothing when the text is no amount (empty, letters, more than two decimals, a second
// ",", or more than a million euro).
std::optional<int> GetEuroCents(const QString& text);

// The amount as the Dutch currency format writes it: "€ 3,50", "€ 1.250,00".
QString FormatEuroCents(int cents);

// How a price reads in the unit of the exercise: as written for "€"; otherwise in words,
// "75 eurocent", "3 euro", "3 euro en 50 cent". A text that is no amount stays as written.
QString GetPriceText(const QString& text, const QString& unit);

// The coins and notes there are, in cents.
bool IsMoneyPiece(int cents);
// A coin (below 5 euro); the rest of the pieces are notes.
bool IsCoin(int cents);

// The value of a coin or note button by its Tag (1 to 8 for coins, 1 to 7 for notes); 0
// for a Tag that has no button.
int CoinValueOfTag(int tag);
int NoteValueOfTag(int tag);

} // namespace vnt::money
