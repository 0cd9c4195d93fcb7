/*
 * Turns the text of a money list into sheet items of the form "question [answer]".
 * `MoneyTestItems` looks up the game mode of the screen, lets the engine read the list for that
 * mode and builds each line in the mode's own case. Amounts stay whole cents until `Figures`
 * writes them. `CardAmount` and `FewestPieces` supply what the list does not spell out: the value
 * of a card in words and the pieces that pay a price.
 */
#include "common/sheets/presentation/SheetMoney.h"

#include "engine/core/MoneyAmounts.h"
#include "engine/core/MoneyItems.h"

#include <QRegularExpression>

namespace vnt::sheets {

namespace {

// An amount as the lists write it: "3,50", "0,05", "12,00".
QString Figures(int cents) {
    // The first two characters of the engine's text stand before the figures and are cut off.
    return money::FormatEuroCents(cents).mid(2);
}

QString JoinedPieces(const QList<int>& pieces) {
    QStringList texts;
    for (int cents : pieces)
        texts << Figures(cents);
    return texts.join(QStringLiteral(" + "));
}

// A question holds no answer slot of its own and stays on one line.
QString Item(QString question, const QString& answer) {
    question.remove(QLatin1Char('['));
    question.remove(QLatin1Char(']'));
    question.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return question.simplified() + QStringLiteral(" [") + answer + QLatin1Char(']');
}

QString MemoryItem(QString card) {
    card.replace(QLatin1Char('\r'), QLatin1Char(' '));
    card = card.simplified();
    const int cents = CardAmount(card);
    // A card worth 0 is dropped just like one that names no amount (-1).
    if (cents <= 0)
        return {};
    // A card that shows the amount in figures is answered in words.
    const QString answer = money::GetEuroCents(card)
                               ? money::GetPriceText(Figures(cents), QStringLiteral("euro"))
                               : card;
    return Item(Figures(cents) + QStringLiteral(" ="), answer);
}

} // namespace

bool IsMoneyScreen(int screenNo) {
    return money::ModeOfPage(screenNo).has_value();
}

int CardAmount(const QString& text) {
    // Figures are tried first; only text the engine does not take as an amount reaches the pattern
    // below.
    if (const std::optional<int> cents = money::GetEuroCents(text))
        return *cents;
    // Anchored at both ends, so extra words make the whole text fail. "3 euro en 50 cent" gives
    // the captures 3, euro and 50. Being static, the pattern is built once.
    static const QRegularExpression words(
        QStringLiteral("^(\\d+) *(euro|eurocent|cent)(?: +en +(\\d+) *(cent|eurocent))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = words.match(text.simplified());
    // Six digits at most keep the result within an int: 999999 euro and 99 cent is 99,999,999
    // cents.
    if (!m.hasMatch() || m.captured(1).size() > 6)
        return -1;
    const bool euros = m.captured(2).compare(QStringLiteral("euro"), Qt::CaseInsensitive) == 0;
    // "en ... cent" only follows whole euros.
    if (!euros && m.capturedLength(3) > 0)
        return -1;
    const int cents = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (cents > 99)
        return -1;
    // "3 euro en 50 cent" gives 3 * 100 + 50 = 350; "75 eurocent" is already in cents and gives
    // 75.
    return euros ? m.captured(1).toInt() * 100 + cents : m.captured(1).toInt();
}

QList<int> FewestPieces(int cents, bool notes) {
    // Values in cents, largest first. The order matters: in a 1-2-5 series, taking the largest
    // piece that still fits gives the fewest pieces. 750 becomes 500, 200 and 50; with 2 euro as
    // the largest piece it becomes 200 three times, 100 and 50.
    static const int pieces[] = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200,
                                 100,   50,    20,    10,   5,    2,    1};
    QList<int> paid;
    for (int piece : pieces) {
        if (!notes && !money::IsCoin(piece))
            continue;
        // `cents` is what is still to be paid; zero or less from the start gives an empty list.
        for (; cents >= piece; cents -= piece)
            paid << piece;
    }
    return paid;
}

QStringList MoneyTestItems(int screenNo, const QString& listText) {
    const std::optional<money::MoneyMode> mode = money::ModeOfPage(screenNo);
    if (!mode)
        return {};
    const money::MoneyList list = money::ReadMoneyList(*mode, money::MoneyListLines(listText));
    QStringList items;
    for (const QString& line : list.items) {
        QString item;
        switch (*mode) {
        case money::MoneyMode::Memory:
            item = MemoryItem(line);
            break;
        case money::MoneyMode::Pay: {
            // The result is used without a test, so this counts on `ReadMoneyList` keeping only
            // lines that the reader of this mode accepts. The cases below rest on the same rule.
            const money::PayItem pay = *money::ReadPayItem(line);
            item = Item(pay.article + QLatin1Char(' ') + Figures(pay.priceCents),
                        JoinedPieces(FewestPieces(pay.priceCents, list.notes)));
            break;
        }
        case money::MoneyMode::Count: {
            const money::CountItem count = *money::ReadCountItem(line);
            item = Item(JoinedPieces(count.cents) + QStringLiteral(" ="),
                        money::MoneyAnswerText(count.total, list.moneyUnit));
            break;
        }
        case money::MoneyMode::Change: {
            const money::ChangeItem change = *money::ReadChangeItem(line);
            item =
                Item(change.article + QStringLiteral(": ") + Figures(change.paidCents) +
                         QStringLiteral(" - ") + Figures(change.priceCents) + QStringLiteral(" ="),
                     money::MoneyAnswerText(change.paidCents - change.priceCents, list.moneyUnit));
            break;
        }
        case money::MoneyMode::Exchange: {
            const money::ExchangeItem exchange = *money::ReadExchangeItem(line);
            item =
                Item(JoinedPieces(exchange.pieces) + QStringLiteral(" ="), Figures(exchange.value));
            break;
        }
        }
        // Only the memory case can leave the text empty; `Item` always adds at least the brackets.
        if (!item.isEmpty())
            items << item;
    }
    return items;
}

} // namespace vnt::sheets
