/*
 * Pins the exact texts and number forms of the practice routines. Random draws run under a seeded
 * source, so they repeat from run to run. The number and advice routines are driven by tables of
 * input and expected output, which hold the edge cases.
 */
#include "foundation/practice/PracticeTexts.h"
#include "platform/core/Random.h"
#include "tests/support/SeededRandomSource.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vnt;

TEST(NormalizeUitkomst, GivesExactlyThreeDecimals) {
    // Spaces around the number go and a missing comma is added, but no leading zero: an empty text
    // becomes ",000". With two commas the text comes back unchanged.
    const QList<QPair<QString, QString>> cases = {
        {"3", "3,000"},     {"3,5", "3,500"}, {"3,1234", "3,123"}, {"3,", "3,000"},
        {" 7 ", "7,000"},   {"7,0", "7,000"}, {"7,000", "7,000"},  {"", ",000"},
        {"1,2,3", "1,2,3"}, {",25", ",250"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(NormalizeUitkomst(input), expected) << input.toStdString();
}

TEST(GetPraiseStr, DrawsEachOfTheSixTexts) {
    QSet<QString> seen;
    {
        test::SeededRandomSource seeded(3);
        // With six equally likely texts, 200 draws miss one of them with a negligible chance.
        for (int i = 0; i < 200; ++i)
            seen.insert(GetPraiseStr());
    }
    EXPECT_EQ(seen, QSet<QString>({"Top!", "Dat is goed.", "Geweldig.", "Klassewerk.", "Mooi werk.",
                                   "Prima gedaan."}));
}

TEST(GetStopAdvice, ChoosesTheTextByTheShareDone) {
    struct Case {
        int done, count, correct;
        QString expected;
    };
    // The share done picks the text: 3 of 8 rounds to 38 % and reads like 40 %, while 95 % has a
    // text of its own beside 90 %. The number correct is held against the number done: 6 of 6 adds
    // the count of good sums and 5 of 6 does not. A count of zero, or more done than there are,
    // gives an empty text.
    const QList<Case> cases = {
        {0, 10, 0, ""},
        {1, 10, 1, "Je hebt nu pas 1 som gedaan, Sanne. Doe je best! "},
        {2, 10, 2, "Je hebt nu pas 2 sommen gedaan, Sanne. Doe je best! "},
        // 1 of 8 is 12.5 %, 3 of 8 is 37.5 %: halves go to the even neighbour.
        {3, 8, 3, "Je bent al aardig op weg, Sanne. Houd vol. "},
        {4, 10, 4, "Je bent al aardig op weg, Sanne. Houd vol. "},
        {5, 10, 5, "Je bent al bijna op de helft, Sanne. Ga door. "},
        {6, 10, 6, "Je bent nu over de helft, Sanne. Houd vol. Je hebt al 6 sommen goed."},
        {6, 10, 5, "Je bent nu over de helft, Sanne. Houd vol. "},
        {7, 10, 6, "Probeer door te zetten, Sanne. Ze zijn bijna allemaal goed! "},
        {7, 10, 5, "Probeer door te zetten, Sanne. "},
        {8, 10, 8, "Nog 2 opdrachten, Sanne, ga door! "},
        {9, 10, 9, "Nog 1 opdracht, Sanne, ga door! "},
        {19, 20, 19, "Nog 1 opdracht en dan ben je klaar, Sanne! "},
        {10, 10, 10, "Nog 0 opdrachten en dan zit je werk er op, Sanne! "},
        {11, 10, 10, ""},
        {3, 0, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 of %2").arg(c.done).arg(c.count).toStdString());
        EXPECT_EQ(GetStopAdvice(c.done, c.count, c.correct, "Sanne"), c.expected);
    }
    // A name is put in as it stands.
    EXPECT_EQ(GetStopAdvice(9, 10, 9, "100%1"), "Nog 1 opdracht, 100%1, ga door! ");
}
