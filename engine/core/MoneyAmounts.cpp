/*
 * Converts euro amounts between written text, whole cents and Dutch wording, and tells which
 * values exist as coins or notes. GetPriceText builds on the parser and hands back text the parser
 * refuses. Nothing here keeps state.
 */
#include "engine/core/MoneyAmounts.h"

#include <array>

namespace vnt::money {

namespace {
constexpr std::array<int, 15> kPieces = {1,   2,    5,    10,   20,    50,    100,  200,
                                         500, 1000, 2000, 5000, 10000, 20000, 50000};
// Indexed by Tag minus one, so the order is that of the Tags and not of the values: Tag 3 is 5
// cents, Tag 4 is 1 euro.
constexpr std::array<int, 8> kCoinTags = {1, 2, 5, 100, 200, 10, 20, 50};
constexpr std::array<int, 7> kNoteTags = {500, 1000, 2000, 5000, 10000, 20000, 50000};
// Keeps the sum in cents well inside an int: the largest accepted amount is 100000099.
constexpr int kMaxEuros = 1000000;
} // namespace

const QChar EuroSign(0x20AC);

std::optional<int> GetEuroCents(const QString& text) {
    QString amount = text;
    amount.remove(EuroSign);
    amount.remove(QLatin1Char(' '));
    amount.remove(QLatin1Char('\t'));
    // Splits at the first comma. A second one stays in the cents part and fails the length or the
    // digit test.
    const qsizetype comma = amount.indexOf(QLatin1Char(','));
    const QString euros = comma < 0 ? amount : amount.left(comma);
    QString cents = comma < 0 ? QString() : amount.mid(comma + 1);
    if (euros.isEmpty() && cents.isEmpty())
        return std::nullopt;
    if (cents.size() > 2)
        return std::nullopt;
    // Only the digits 0 to 9 pass, so a minus sign or a thousands dot makes the text no amount.
    for (const QString& part : {euros, cents})
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
    if (comma >= 0 && cents.isEmpty())
        return std::nullopt; // "3," is no amount
    // One decimal is tenths of a euro.
    while (cents.size() < 2)
        cents += QLatin1Char('0');
    // Starts true because ",50" has no euro part to convert. Too many digits for a long long set
    // it to false.
    bool ok = true;
    const long long wholeEuros = euros.isEmpty() ? 0 : euros.toLongLong(&ok);
    if (!ok || wholeEuros > kMaxEuros)
        return std::nullopt;
    return int(wholeEuros * 100 + cents.toInt());
}

QString FormatEuroCents(int cents) {
    const bool negative = cents < 0;
    // Widened before the sign is turned, because the lowest int has no positive int counterpart.
    const long long value = negative ? -qint64(cents) : cents;
    QString euros = QString::number(value / 100);
    // Sets dots from the right: "1250" gets one at position 1. The at > 0 test keeps "100" from
    // starting with a dot.
    for (qsizetype at = euros.size() - 3; at > 0; at -= 3)
        euros.insert(at, QLatin1Char('.'));
    return QString(EuroSign) + QLatin1Char(' ') + (negative ? QStringLiteral("-") : QString()) +
           euros + QLatin1Char(',') +
           QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0'));
}

QString GetPriceText(const QString& text, const QString& unit) {
    if (unit == QString(EuroSign))
        return text;
    const std::optional<int> cents = GetEuroCents(text);
    if (!cents)
        return text;
    if (*cents < 100)
        return QString::number(*cents) + QStringLiteral(" eurocent");
    QString words = QString::number(*cents / 100) + QStringLiteral(" euro");
    if (*cents % 100 != 0)
        words += QStringLiteral(" en ") + QString::number(*cents % 100) + QStringLiteral(" cent");
    return words;
}

bool IsMoneyPiece(int cents) {
    for (int piece : kPieces)
        if (piece == cents)
            return true;
    return false;
}

// Looks at the value alone: 3 passes too, so whether the piece exists is for IsMoneyPiece to tell.
bool IsCoin(int cents) {
    return cents < 500;
}

int CoinValueOfTag(int tag) {
    return tag >= 1 && tag <= int(kCoinTags.size()) ? kCoinTags[tag - 1] : 0;
}

int NoteValueOfTag(int tag) {
    return tag >= 1 && tag <= int(kNoteTags.size()) ? kNoteTags[tag - 1] : 0;
}

} // namespace vnt::money
