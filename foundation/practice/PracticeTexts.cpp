/*
 * Builds the Dutch texts that go with an exercise and brings decimal answers into one comparable
 * form. The functions work independently and keep no progress between calls: the caller passes the
 * counts in each time. Only the praise depends on outside state, the installed random source.
 */
#include "foundation/practice/PracticeTexts.h"

#include "platform/core/Random.h"

#include <QStringList>
#include <cmath>

namespace vnt {

QString GetPraiseStr() {
    static const QStringList praise = {"Top!",        "Dat is goed.", "Geweldig.",
                                       "Klassewerk.", "Mooi werk.",   "Prima gedaan."};
    return praise.at(randomSource().bounded(static_cast<int>(praise.size())));
}

namespace {

// 100 x part / whole, rounded to the nearest whole number with halves to the even one.
int percentage(int part, int whole) {
    // The factor 100.0 comes first so the division is done in floating point. With the default
    // rounding mode 1 of 8 (12.5) gives 12 and 3 of 8 (37.5) gives 38. The caller must keep whole
    // above 0.
    return static_cast<int>(std::nearbyint(100.0 * part / whole));
}

} // namespace

QString GetStopAdvice(int SumsDone, int SumCount, int SumsCorrect, const QString& PupilName) {
    if (SumCount <= 0)
        return {};
    const int p = percentage(SumsDone, SumCount);
    const int remaining = SumCount - SumsDone;
    const QString& name = PupilName;
    // Texts are joined rather than formatted, so a name holding "%" stays as it is.
    if (p <= 0 || p > 100)
        return {};
    // The bands are tested from low to high, so each one needs only its upper bound; moving one
    // would change what the later ones catch.
    if (p <= 25) {
        if (SumsDone == 1)
            return "Je hebt nu pas 1 som gedaan, " + name + ". Doe je best! ";
        return "Je hebt nu pas " + QString::number(SumsDone) + " sommen gedaan, " + name +
               ". Doe je best! ";
    }
    if (p <= 40)
        return "Je bent al aardig op weg, " + name + ". Houd vol. ";
    if (p <= 50)
        return "Je bent al bijna op de helft, " + name + ". Ga door. ";
    if (p <= 60) {
        QString text = "Je bent nu over de helft, " + name + ". Houd vol. ";
        if (SumsCorrect > SumCount / 2)
            text += "Je hebt al " + QString::number(SumsCorrect) + " sommen goed.";
        return text;
    }
    if (p <= 70) {
        // The extra line allows at most one wrong sum: with 7 done, 6 correct is enough (6 > 5)
        // but 5 is not.
        QString text = "Probeer door te zetten, " + name + ". ";
        if (SumsCorrect > SumsDone - 2)
            text += "Ze zijn bijna allemaal goed! ";
        return text;
    }
    if (p <= 90) {
        if (remaining == 1)
            return "Nog 1 opdracht, " + name + ", ga door! ";
        return "Nog " + QString::number(remaining) + " opdrachten, " + name + ", ga door! ";
    }
    if (remaining == 1)
        return "Nog 1 opdracht en dan ben je klaar, " + name + "! ";
    return "Nog " + QString::number(remaining) + " opdrachten en dan zit je werk er op, " + name +
           "! ";
}

QString NormalizeUitkomst(const QString& TextStr) {
    const QString text = TextStr.trimmed();
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return text + ",000";
    // Padding before cutting serves short and long tails alike: "5" becomes "5000" and then "500".
    // Extra digits are cut, not rounded, so "1239" gives "123".
    QString decimals = text.mid(comma + 1);
    if (decimals.size() != 3)
        decimals = (decimals + "000").left(3);
    return text.left(comma) + "," + decimals;
}

} // namespace vnt
