/*
 * Turns the text of a money exercise list into items that can be played. MoneyListLines splits the
 * text into lines; ReadMoneyList then takes off the heading lines of the mode and keeps what that
 * mode's item reader accepts. The items stay text, and the same readers turn one into amounts. The
 * answer functions at the end write an amount in the list's unit.
 */
#include "engine/core/MoneyItems.h"

#include "engine/core/MoneyAmounts.h"
#include "engine/core/StreamParser.h"

namespace vnt::money {

namespace {

QString WithoutBlanks(QString text) {
    text.remove(QLatin1Char(' '));
    return text;
}

// "{...}" without blanks.
bool IsBraced(const QString& line) {
    const QString bare = WithoutBlanks(line);
    return bare.startsWith(QLatin1Char('{')) && bare.endsWith(QLatin1Char('}'));
}

// The number of a group line "{n}", or 0 when the line is none.
int GroupNumber(const QString& line) {
    const QString bare = WithoutBlanks(line);
    if (!IsBraced(bare) || bare.size() < 3)
        return 0;
    bool ok = false;
    const int number = bare.mid(1, bare.size() - 2).toInt(&ok);
    return ok && number > 0 ? number : 0;
}

// An amount is not enough, it must exist as one coin or note: "2" passes, "3" does not.
std::optional<int> ReadPiece(const QString& text) {
    const std::optional<int> cents = GetEuroCents(text);
    if (!cents || !IsMoneyPiece(*cents))
        return std::nullopt;
    return cents;
}

// The unit line: "{€}" or "{euro}". A list without one keeps its first item.
void TakeUnitLine(QStringList& lines, MoneyList& list) {
    list.moneyUnit = QString(EuroSign);
    // A group line such as "{1}" must stay, or a counting list without a unit line would lose its
    // first group. Any other braced line is taken off, and the unit stays the euro sign unless it
    // says euro.
    if (lines.isEmpty() || !IsBraced(lines.first()) || GroupNumber(lines.first()) > 0)
        return;
    QString unit = lines.takeFirst();
    unit.remove(QLatin1Char('{'));
    unit.remove(QLatin1Char('}'));
    if (unit.trimmed().compare(QStringLiteral("euro"), Qt::CaseInsensitive) == 0)
        list.moneyUnit = QStringLiteral("euro");
}

// Must run after TakeUnitLine, because it takes whatever braced line is now first. Without such a
// line list.notes keeps its initial value.
void TakeNotesLine(QStringList& lines, MoneyList& list) {
    if (lines.isEmpty() || !IsBraced(lines.first()))
        return;
    list.notes = WithoutBlanks(lines.takeFirst()) == QStringLiteral("{briefjes=ja}");
}

// Collects groups by number and not by place, and stops at the first number that is not found:
// with {1}, {2} and {4} the last is not read. The lines "2" and "0,50" under "{1}" become
// "2+0,50".
QStringList CountGroups(const QStringList& lines) {
    QStringList groups;
    for (int number = 1;; ++number) {
        qsizetype at = 0;
        while (at < lines.size() && GroupNumber(lines.at(at)) != number)
            ++at;
        if (at == lines.size())
            break;
        QStringList pieces;
        // Any line with an opening brace ends the group, whether or not it holds a valid number.
        for (++at; at < lines.size() && !lines.at(at).contains(QLatin1Char('{')); ++at)
            if (!lines.at(at).trimmed().isEmpty())
                pieces << lines.at(at).trimmed();
        const QString group = pieces.join(QLatin1Char('+'));
        // A group without pieces joins to an empty text, which ReadCountItem refuses. A refused
        // group is left out, but the numbering goes on.
        if (ReadCountItem(group))
            groups << group;
    }
    return groups;
}

// Asks the same reader that later parses the item, so a kept item can be read again. Memory items
// have no form to check and only must not be blank.
bool Playable(MoneyMode mode, const QString& item) {
    switch (mode) {
    case MoneyMode::Memory:
        return !item.trimmed().isEmpty();
    case MoneyMode::Pay:
        return ReadPayItem(item).has_value();
    case MoneyMode::Count:
        return ReadCountItem(item).has_value();
    case MoneyMode::Change:
        return ReadChangeItem(item).has_value();
    case MoneyMode::Exchange:
        return ReadExchangeItem(item).has_value();
    }
    return false;
}

} // namespace

// Pages 18 to 22 are modes 1 to 5. PageOfMode is the inverse, so the two offsets and the values of
// MoneyMode must change together.
std::optional<MoneyMode> ModeOfPage(int page) {
    if (page < 18 || page > 22)
        return std::nullopt;
    return MoneyMode(page - 17);
}

int PageOfMode(MoneyMode mode) {
    return int(mode) + 17;
}

std::optional<PayItem> ReadPayItem(const QString& item) {
    // "bal=2,50" gives the text "bal" and 250 cents. A second "=" ends up in the price and makes
    // it no amount.
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    PayItem pay{item.left(equals).trimmed(), item.mid(equals + 1).trimmed(), 0};
    const std::optional<int> cents = GetEuroCents(pay.priceText);
    if (!cents || *cents <= 0)
        return std::nullopt;
    pay.priceCents = *cents;
    return pay;
}

// "2+0,50+5" gives three pieces, a total of 750 and one note. One bad piece refuses the whole
// item, and pieces and cents keep the same order and length.
std::optional<CountItem> ReadCountItem(const QString& item) {
    CountItem count;
    for (const QString& piece : item.split(QLatin1Char('+'))) {
        const std::optional<int> cents = ReadPiece(piece);
        if (!cents)
            return std::nullopt;
        count.pieces << piece.trimmed();
        count.cents << *cents;
        count.total += *cents;
        if (!IsCoin(*cents))
            ++count.notes;
    }
    // Notes have a limit of their own within the limit for all pieces.
    if (count.pieces.size() > kCountPlaces || count.notes > kCountNotePlaces)
        return std::nullopt;
    return count;
}

std::optional<ChangeItem> ReadChangeItem(const QString& item) {
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    const QString rest = item.mid(equals + 1);
    // Searched after the "=", so the text before it may contain a colon. "bal=3,50:5" is a price
    // of 350 paid with 500.
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    ChangeItem change{item.left(equals).trimmed(), rest.left(colon).trimmed(),
                      rest.mid(colon + 1).trimmed()};
    const std::optional<int> price = GetEuroCents(change.priceText);
    const std::optional<int> paid = ReadPiece(change.paidText);
    // The payment must be a single coin or note that covers the price; paying the exact price is
    // allowed.
    if (!price || !paid || *price <= 0 || *paid < *price)
        return std::nullopt;
    change.priceCents = *price;
    change.paidCents = *paid;
    return change;
}

// Pieces up to the 10 euro note.
bool IsExchangeChoice(int cents) {
    return IsMoneyPiece(cents) && cents <= 1000;
}

std::optional<ExchangeItem> ReadExchangeItem(const QString& item) {
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    ExchangeItem exchange;
    int sum = 0;
    // "5+5=10" is accepted with a sum of 1000. "10+10=20" is right as a sum but refused below,
    // because 20 euro is no choice.
    for (const QString& piece : item.left(equals).split(QLatin1Char('+'))) {
        const std::optional<int> cents = ReadPiece(piece);
        if (!cents)
            return std::nullopt;
        exchange.pieces << *cents;
        sum += *cents;
    }
    const std::optional<int> value = GetEuroCents(item.mid(equals + 1));
    // The pieces must be worth one coin or note the pupil can choose.
    if (!value || !IsExchangeChoice(*value) || *value != sum || exchange.pieces.size() < 2 ||
        exchange.pieces.size() > kExchangePlaces)
        return std::nullopt;
    exchange.value = *value;
    return exchange;
}

MoneyList ReadMoneyList(MoneyMode mode, const QStringList& lines) {
    QStringList rest;
    // Each line is a copy, since replace changes it in place. Every "#" becomes a carriage return
    // before any mode reads the line.
    for (QString line : lines)
        rest << line.replace(QLatin1Char('#'), QLatin1Char('\r'));
    MoneyList list;
    list.moneyUnit = QString(EuroSign);
    switch (mode) {
    case MoneyMode::Memory:
        break;
    case MoneyMode::Pay:
    case MoneyMode::Change:
        TakeUnitLine(rest, list);
        TakeNotesLine(rest, list);
        break;
    case MoneyMode::Count:
        TakeUnitLine(rest, list);
        // The groups were checked while they were joined, so this mode returns before the line
        // filter below.
        list.items = CountGroups(rest);
        return list;
    case MoneyMode::Exchange:
        // The first line of an exchange list is dropped unread, whatever it holds.
        if (!rest.isEmpty())
            rest.removeFirst();
        break;
    }
    // Lines the mode cannot play are left out without an error, so the list can end up empty.
    for (const QString& line : rest)
        if (Playable(mode, line))
            list.items << line;
    return list;
}

QStringList MoneyListLines(const QString& listText) {
    TStreamParser parser;
    // Set before the search starts, so that the euro sign counts as part of a word.
    parser.AddLetterSymbols(MoneyLetterSymbols + EuroSign);
    QStringList lines;
    QString word;
    for (parser.FindFirst(listText, word); parser.Found; parser.FindWord(word)) {
        // An underscore stands for a blank inside an item: "rode_bal=2,50" becomes "rode
        // bal=2,50". A word of underscores alone is left out.
        word.replace(QLatin1Char('_'), QLatin1Char(' '));
        if (!word.trimmed().isEmpty())
            lines << word;
    }
    return lines;
}

QString MoneyAnswerFormat(int cents, const QString& unit) {
    if (unit == QString(EuroSign))
        return QString(EuroSign) + QStringLiteral(" %s");
    // Below 2 euro the answer is asked in cents. MoneyAnswerText uses the same limit of 200, and
    // the two must stay equal or number and unit would not match.
    return cents < 200 ? QStringLiteral("%s eurocent") : QStringLiteral("%s euro");
}

// In words, 150 gives "150 eurocent", 300 "3 euro" and 350 "3,50 euro"; with the euro sign 300
// gives "€ 3,00".
QString MoneyAnswerText(int cents, const QString& unit) {
    QString typed;
    if (unit != QString(EuroSign) && cents < 200)
        typed = QString::number(cents);
    else if (unit != QString(EuroSign) && cents % 100 == 0)
        typed = QString::number(cents / 100);
    else
        typed = FormatEuroCents(cents).mid(2);
    return MoneyAnswerFormat(cents, unit).replace(QStringLiteral("%s"), typed);
}

} // namespace vnt::money
