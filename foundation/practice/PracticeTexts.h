#pragma once

#include <QString>

namespace vnt {

// One of the six praise texts, each with the same chance (drawn from randomSource()).
QString GetPraiseStr();

// The encouragement a plug-in shows when a pupil wants to stop before the end of a list,
// chosen by the share of the list done. Empty when nothing is done yet, when more than the
// whole list is done, or when SumCount is not above 0.
QString GetStopAdvice(int SumsDone, int SumCount, int SumsCorrect, const QString& PupilName);

// A decimal answer in its normal form with exactly three decimals after the comma, so the
// answers 7, 7,0 and 7,000 compare equal: "3" -> "3,000", "3,5" -> "3,500",
// "3,1234" -> "3,123".
QString NormalizeUitkomst(const QString& TextStr);

} // namespace vnt
