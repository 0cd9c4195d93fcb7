/*
 * Keeps one record for each wrongly answered sum and drops it when its date is too old. AddSum and
 * DeleteSum both look a sum up through NormalizeSumStr, so they reach the same record whatever
 * answer stood in the slot. Every AddSum that completes ends in removeOldRecords, which moves the
 * record pointer, so a caller that needs a record afterwards must locate it again.
 */
#include "foundation/lists/PList.h"

#include "foundation/Misc.h"
#include "foundation/XStr.h"
#include "platform/core/Clock.h"

#include <QDate>
#include <QRegularExpression>

namespace vnt {

namespace {

QString dateText(const QDate& date) {
    return QString("%1-%2-%3").arg(date.day()).arg(date.month()).arg(date.year());
}

} // namespace

QDate PersonalSumDate(const QString& text) {
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3)
        return {};
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return {};
    }
    // QDate takes the year first: "5-3-2024" gives 5 March 2024. "31-2-2024" has three numbers but
    // is no real day, so it comes back invalid as well.
    return QDate(numbers[2], numbers[1], numbers[0]);
}

bool IsAgedOut(const QDate& date, const QDate& today) {
    // Whole calendar days: the stored date is a day without a time, so a clock change
    // between then and now does not move a record across the limit.
    return date.isValid() && date.daysTo(today) > PersonalSumsKeepDays;
}

QString TPList::storable(const QString& text) const {
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    QString result = text;
    result.replace(lineBreak, " ");
    return result.replace(SeparatorStr(), " ");
}

QString TPList::NormalizeSumStr(const QString& SumStr) const {
    return ChangeInStr(storable(ReplaceMarkedText(SumStr, "")), "  ", " ");
}

void TPList::AddSum(const QString& SumStr, const QString& ResultStr) {
    // Both texts are cleaned first, since SetValueByName raises an error on a separator or line
    // break. A wrong answer 13 after 12 leaves "12, 13" and keeps the first Date. With DoSavePSums
    // off, only the removal of old records runs.
    if (DoSavePSums) {
        const QString sum = NormalizeSumStr(SumStr);
        const QString result = storable(ResultStr);
        if (Locate("SumStr", sum)) {
            IncValueByName("ErrorCount", 1);
            const QString before = GetValueAsString("UitkomstStr").trimmed();
            SetValueByName("UitkomstStr", before.isEmpty() ? result : before + ", " + result);
            IncValueByName("CAangeboden", 1);
        } else {
            AddRecord();
            SetValueByName("ErrorCount", 1);
            SetValueByName("SumStr", sum);
            SetValueByName("Date", dateText(currentClock().now().date()));
            SetValueByName("UitkomstStr", result);
            SetValueByName("CAangeboden", 1);
        }
    }
    removeOldRecords();
}

void TPList::SetText(const QString& text) {
    TXStringList::SetText(text);
    removeEmptyLines();
}

void TPList::removeEmptyLines() {
    removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
}

void TPList::removeOldRecords() {
    // An empty line would get a date below and become a record with an empty sum.
    removeEmptyLines();
    const QDate today = currentClock().now().date();
    // Runs from the last line to the first, because a deletion shifts the later lines up and a
    // forward loop would skip one.
    for (int line = RecordCount() - 1; line >= 0; --line) {
        SetRP(line);
        const QDate date = PersonalSumDate(GetValueAsString("Date"));
        if (!date.isValid())
            SetValueByName("Date", dateText(today));
        else if (IsAgedOut(date, today))
            DeleteCurrent();
    }
}

void TPList::DeleteSum(const QString& SumStr) {
    if (Locate("SumStr", NormalizeSumStr(SumStr)))
        DeleteCurrent();
}

} // namespace vnt
