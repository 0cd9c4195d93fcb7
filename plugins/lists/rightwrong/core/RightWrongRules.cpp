/*
 * Prepares the sums for judging: it collects the answers of a list and fills a sum with either its
 * own answer or a given one, together with whether the result is right.
 */
#include "plugins/lists/rightwrong/core/RightWrongRules.h"

#include "foundation/XStr.h"
#include "foundation/practice/PracticeTexts.h"
#include "platform/core/Random.h"
#include "plugins/lists/core/ListRules.h"

namespace vnt::lists {

QStringList AnswersInListOrder(const QStringList& items) {
    QStringList answers;
    for (const QString& item : items)
        answers << AnswerOf(item);
    return answers;
}

ShownSum ChooseShownSum(const QString& item, const QString& otherAnswer, RandomSource& random) {
    const QString own = AnswerOf(item);
    // Answers are compared in normalised form, so a borrowed answer equal to the sum's own still
    // counts as right.
    if (random.bounded(3) == 2)
        return {ReplaceMarkedText(item, otherAnswer), otherAnswer,
                NormalizeUitkomst(own) == NormalizeUitkomst(otherAnswer)};
    return {ReplaceMarkedText(item, own), own, true};
}

} // namespace vnt::lists
