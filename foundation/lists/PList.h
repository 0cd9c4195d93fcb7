#pragma once

#include "foundation/lists/XStringList.h"

#include <QDate>

namespace vnt {

// The schema line of a personal-mistakes list (HeaderPList).
inline const QString PersonalSumsSchema =
    QStringLiteral("ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|");
// A record ages out once its Date lies more than this many whole days before today.
inline constexpr int PersonalSumsKeepDays = 28;
// The Date of a record, "day-month-year"; invalid when it is not three numbers.
QDate PersonalSumDate(const QString& text);
// Whether a record of that date has aged out by today; a date that cannot be read has not.
bool IsAgedOut(const QDate& date, const QDate& today);

// A pupil's personal-mistakes list: the sums answered wrongly in the last four weeks, one
// record per sum, kept as text in the pupil's settings record. Schema HeaderPList:
// ErrorCount, SumStr (the sum without its answer slot), Date (day-month-year of the first
// wrong answer kept), UitkomstStr (the wrong answers, joined by ", ") and CAangeboden.
class TPList : public TXStringList {
public:
    explicit TPList(const QString& schema) : TXStringList(schema) {}

    // Records one wrong answer (only when DoSavePSums is set), then removes every record
    // dated more than PersonalSumsKeepDays days ago. A record whose date cannot be read gets
    // today's date, so it ages out in turn instead of stopping every later call.
    void AddSum(const QString& SumStr, const QString& ResultStr);
    // Removes the record of the sum, when there is one.
    void DeleteSum(const QString& SumStr);

    // The sum as stored: the answer slot "[...]" removed, line breaks and separators
    // turned into blanks, double blanks made single in one pass.
    QString NormalizeSumStr(const QString& SumStr) const;

    // The stored text, one record a line; empty lines are no records and are skipped.
    void SetText(const QString& text);

private:
    QString storable(const QString& text) const;
    void removeOldRecords();
    void removeEmptyLines();
};

} // namespace vnt
