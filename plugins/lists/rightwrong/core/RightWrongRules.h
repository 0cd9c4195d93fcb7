#pragma once

#include <QString>
#include <QStringList>

namespace vnt {
class RandomSource;
}

namespace vnt::lists {

// The scanner's letters of the right-or-wrong lists besides its own.
inline const QString RightWrongLetters = QStringLiteral("%()f,><x:+-= _[]?*/,");

// The bracketed answer of every item, in the items' order.
QStringList AnswersInListOrder(const QStringList& items);

// The sum as it is shown: with its own answer, or (one time in three) with the answer
// given, which may be equal and then is right as well.
struct ShownSum {
    QString text;
    QString answer;
    bool isRight = true;
};
ShownSum ChooseShownSum(const QString& item, const QString& otherAnswer, RandomSource& random);

} // namespace vnt::lists
