// The balloons of the choice and sorting games: every text they show fits, with the longest
// first name and numbers a list may give.
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/rightwrong/ui/RightWrongForm.h"
#include "plugins/lists/sorting/ui/SortingForm.h"
#include "plugins/lists/splittable/ui/SplitTableForm.h"
#include "plugins/lists/whichsum/ui/WhichSumForm.h"
#include "tests/plugins/lists/BalloonFits.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using vnt::test::BalloonFits;

TEST(ChoiceGamesBalloons, EveryTextFits) {
    // Starts with a line break, so wherever it is appended it takes a line of its own and adds to
    // the height needed.
    const QString stop = "\r\nKlik op de knop Stop.";
    // The sentences are written out here and not read from the forms. A text changed in a game has
    // to be changed here as well, or the old one is still the one measured. Only the MissingText
    // lines follow the code.
    const QStringList rightWrong = {
        "Is de som goed of fout? Klik zo snel mogelijk op goed of fout.\r\nKlik hier om te "
        "beginnen.",
        "Deze som is fout.\rHet moet zijn 1000000\rKlik hier verder te gaan.",
        "Deze som is goed.\rKlik hier om verder te gaan.",
        "Je denktijd is om, Maximiliaan, de som was fout.\rKlik hier om verder te gaan.",
        "We zijn klaar, Maximiliaan. " + stop,
        MissingText(Missing::ItemCount),
    };
    // The breaks count as much as the length: the sum stands on a line of its own between two
    // "\r", so this text needs at least four lines.
    const QStringList whichSum = {
        "Bij welke som hoort dit antwoord?\rKlik op de goede som.\r\nKlik hier om te beginnen.",
        "Die som slaan we even over.\rHet moet zijn: \r1000 + 1000 =\rKlik hier om verder te "
        "gaan.",
        "Je denktijd is om, Maximiliaan.\rKlik hier om verder te gaan.",
        "We zijn klaar, Maximiliaan. Je had er 20 goed." + stop,
    };
    const QStringList sorting = {
        "Bij welke uitkomst horen deze sommen? Sleep de som naar de goede uitkomst. \r\nKlik "
        "hier om te beginnen.",
        "Alle sommen zijn op." + stop,
        MissingText(Missing::Sums),
    };
    const QStringList splitting = {
        "Sleep de cijfers naar het goede vak.\r\nKlik hier om te beginnen.",
        "We zijn klaar, Maximiliaan. " + stop,
        MissingText(Missing::Sums),
    };
    // Each list is measured on the balloon of its own form, because the size, margins and font
    // come from that cell. A text that fits one game may not fit another.
    TExercise52Form rightWrongForm;
    // EXPECT and not ASSERT, so that one run names every text that is too large.
    for (const QString& text : rightWrong)
        EXPECT_TRUE(BalloonFits(*rightWrongForm.infoCell(), text)) << text.toStdString();
    TExercise53Form whichSumForm;
    for (const QString& text : whichSum)
        EXPECT_TRUE(BalloonFits(*whichSumForm.infoCell(), text)) << text.toStdString();
    TExercise1Form sortingForm;
    for (const QString& text : sorting)
        EXPECT_TRUE(BalloonFits(*sortingForm.infoCell(), text)) << text.toStdString();
    // The forms are made without a pupil or an exercise; only the info cell as the constructor
    // leaves it is used.
    TExercise30Form splittingForm;
    for (const QString& text : splitting)
        EXPECT_TRUE(BalloonFits(*splittingForm.infoCell(), text)) << text.toStdString();
}
