// The sum sets of the modules' matrices.
#include "plugins/automation/core/AutomationModule.h"

#include <QtGlobal>

namespace vnt::automation {

namespace {

QString addition(int a, int b) {
    return QStringLiteral("%1 + %2 = [%3]").arg(a).arg(b).arg(a + b);
}

QString subtraction(int a, int b) {
    return QStringLiteral("%1 - %2 = [%3]").arg(a).arg(b).arg(a - b);
}

// Every addition and every subtraction whose numbers all lie in 0 to limit: the additions
// first, by their first number, then the subtractions, by their first number. For 5 that
// is 21 and 21 sums, for 10 it is 66 and 66.
QStringList everySumUpTo(int limit) {
    QStringList additions;
    QStringList subtractions;
    for (int a = 0; a <= limit; ++a) {
        for (int b = 0; a + b <= limit; ++b)
            additions << addition(a, b);
        for (int b = 0; b <= a; ++b)
            subtractions << subtraction(a, b);
    }
    return additions + subtractions;
}

// Within 20: the 50 additions of two numbers from 1 to 10 with an odd sum, and the 50
// subtractions that undo the additions of two such numbers with an even sum. Every pair of
// numbers from 1 to 10 appears once, so the matrix covers the whole range evenly, with and
// without crossing the ten.
QStringList sumsTo20() {
    QStringList additions;
    QStringList subtractions;
    for (int a = 1; a <= 10; ++a) {
        for (int b = 1; b <= 10; ++b) {
            if ((a + b) % 2 == 1)
                additions << addition(a, b);
            else
                subtractions << subtraction(a + b, b);
        }
    }
    return additions + subtractions;
}

// Over the ten: the 36 additions of two numbers from 2 to 9 whose sum passes 10, and for
// each the subtraction that takes its second number off again.
QStringList sumsOverTheTen() {
    QStringList additions;
    QStringList subtractions;
    for (int a = 2; a <= 9; ++a)
        for (int b = 2; b <= 9; ++b)
            if (a + b > 10) {
                additions << addition(a, b);
                subtractions << subtraction(a + b, b);
            }
    return additions + subtractions;
}

// Within 100: 50 additions whose results are the even numbers 2 to 100 and 50
// subtractions whose first numbers are the odd numbers 1 to 99, so both run evenly over the
// whole range. The second number is a share of the result (or of the first number) that
// changes from sum to sum (a half, three tenths, seven tenths, a fifth, nine tenths), so
// small and large second numbers, with and without crossing a ten, all occur.
QStringList sumsTo100() {
    static const int tenths[] = {5, 3, 7, 2, 9};
    const auto share = [](int whole, int k) {
        const int part = (whole * tenths[k % 5] + 5) / 10;
        return qBound(1, part, whole);
    };
    QStringList sums;
    for (int k = 0; k < 50; ++k) {
        const int result = 2 * (k + 1);
        const int b = share(result, k);
        sums << addition(result - b, b);
    }
    for (int k = 0; k < 50; ++k) {
        const int first = 2 * k + 1;
        sums << subtraction(first, share(first, k));
    }
    return sums;
}

// The 121 products: a row per multiplier a, a column per table b.
QStringList products() {
    QStringList sums;
    for (int a = 0; a <= 10; ++a)
        for (int b = 0; b <= 10; ++b)
            sums << QStringLiteral("%1 x %2 = [%3]").arg(a).arg(b).arg(a * b);
    return sums;
}

} // namespace

QStringList defaultSumSet(int page) {
    switch (page) {
    case 5:
        return products();
    case 39:
        return everySumUpTo(10);
    case 40:
        return sumsTo20();
    case 41:
        return sumsOverTheTen();
    case 44:
        return everySumUpTo(5);
    case 45:
        return sumsTo100();
    default:
        return {};
    }
}

} // namespace vnt::automation
