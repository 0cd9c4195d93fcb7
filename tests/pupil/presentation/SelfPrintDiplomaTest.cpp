/*
 * Checks the fixed table of diplomas, the filling of a diploma's texts from an ini file and the
 * reading of what a pupil has earned. One number ties the three together: a tag from 1 to 6 finds
 * the row, the row names the ini section with the texts, and the tag less one is the place in the
 * teacher's section list and in the pupil's lists. The first test pins that order and the other
 * two lean on it. Each test builds its own ini file or installation, so they can run in any order.
 */
#include "pupil/presentation/SelfPrintDiploma.h"

#include "foundation/DiplomaTexts.h"
#include "foundation/Kesu.h"
#include "tests/support/InstallationBuilder.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

TEST(SelfPrintDiploma, TheSixDiplomasWithTheirSectionsAndLogLines) {
    const struct {
        int tag;
        const char* label;
        const char* caption;
        const char* section;
        const char* log;
    } table[] = {
        {1, "lbTot5Gehaald", "Optellen aftrekken tot 5", "tot5text",
         "drukt het diploma voor sommen tot 5 af"},
        {2, "lbTot10Gehaald", "Optellen aftrekken tot 10", "tot10text",
         "drukt het diploma voor sommen tot 10 af"},
        {3, "lbTot20Gehaald", "Optellen aftrekken tot 20", "tot20text",
         "drukt het diploma voor sommen tot 20 af"},
        {4, "lbTot20Over10Gehaald", "Optellen en aftrekken tot 20 en over het tiental",
         "tot20over10text", "drukt het diploma voor sommen tot 20 (over het tiental) af"},
        {5, "lbTafels", "Tafels", "tafelstext", "drukt het diploma voor de tafels af"},
        {6, "lbTot100Gehaald", "Optellen en aftrekken tot 100", "tot100text",
         "drukt het diploma voor sommen tot 100 af"},
    };
    // With the six lookups below and the two refused tags after them, this size leaves no room for
    // a row that the table here does not know.
    ASSERT_EQ(DiplomaRows().size(), 6);
    for (const auto& t : table) {
        const DiplomaRow* row = DiplomaRowOf(t.tag);
        // An ASSERT, because the next lines read through the pointer.
        ASSERT_NE(row, nullptr) << t.tag;
        // The row holds C strings, so the characters are compared; a plain EXPECT_EQ would compare
        // addresses.
        EXPECT_STREQ(row->label, t.label);
        EXPECT_STREQ(row->caption, t.caption);
        EXPECT_STREQ(row->section, t.section);
        EXPECT_EQ(DiplomaLogAction(*row), t.log);
        // The teacher edits the same sections, listed with the same names.
        const diplomas::DiplomaSection& edited = diplomas::DiplomaSections().at(t.tag - 1);
        EXPECT_EQ(edited.section, t.section);
        EXPECT_EQ(edited.caption, t.caption);
    }
    // The numbers just outside both ends give a null pointer, so a caller with an unknown tag has
    // to test for it.
    EXPECT_EQ(DiplomaRowOf(0), nullptr);
    EXPECT_EQ(DiplomaRowOf(7), nullptr);
}

TEST(SelfPrintDiploma, EveryPlaceholderIsReplacedCaseSensitively) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("vnt.ini");
    // The school stands here twice, followed by a comma and by an exclamation mark, so replacing
    // must go on after the first hit and must not need a space behind the name.
    WriteToIni(ini, "tafelstext", "AanhefText", "Op @datum verklaart @school, @school!, @Datum");
    WriteToIni(ini, "tafelstext", "Uitleg1Text", "de tafels van @naam");
    WriteToIni(ini, "tafelstext", "Uitleg2Text", "@naam had @percentage% goed; @naam @NAAM");
    // School and signatures come from the common "diploma" section, not from the section of the
    // diploma itself.
    WriteToIni(ini, "diploma", "school", "De Regenboog");
    WriteToIni(ini, "diploma", "handtekeningleerkracht", "juf Els");
    WriteToIni(ini, "diploma", "handtekeningdirecteur", "meester Jan");
    const QDate today(2026, 12, 18);
    const DiplomaTexts texts = FillDiplomaTexts(ini, *DiplomaRowOf(5), "Anna", "95", today);
    // The date as on every printout, whatever the computer's language.
    EXPECT_EQ(texts.aanhef, "Op 18-12-2026 verklaart De Regenboog, De Regenboog!, @Datum");
    // A PDF of the diploma is named after the child and the diploma.
    EXPECT_EQ(texts.printName, "Anna - Tafels");
    EXPECT_EQ(texts.naam, "Anna");
    EXPECT_EQ(texts.uitleg1, "de tafels van @naam") << "only the second explanation has names";
    EXPECT_EQ(texts.uitleg2, "Anna had 95% goed; Anna @NAAM");
    EXPECT_EQ(texts.signatureTeacher, "juf Els");
    EXPECT_EQ(texts.signatureHead, "meester Jan");

    // A missing section: only the name.
    const DiplomaTexts empty = FillDiplomaTexts(ini, *DiplomaRowOf(1), "Anna", "0", today);
    // Tag 1 reads "tot5text", which was not written above. The name is still there because it
    // comes from the argument and not from the ini file.
    EXPECT_EQ(empty.aanhef, "");
    EXPECT_EQ(empty.uitleg1, "");
    EXPECT_EQ(empty.uitleg2, "");
    EXPECT_EQ(empty.naam, "Anna");
}

TEST(SelfPrintDiploma, ReadsWhatThePupilEarned) {
    test::InstallationBuilder school;
    school.group(1, "5a").pupil(7, "Anna", {.group = 1});
    school.settings(7, {{"TafelsGehaald", true}, {"Ex5PercCorrect", 93}});
    const PupilDiplomas d = ReadPupilDiplomas(school.session(), 7);
    EXPECT_EQ(d.firstName, "Anna");
    EXPECT_TRUE(d.hasSettings);
    // The tables have tag 5, so their flag is at index 4, and the percentage of Ex5PercCorrect is
    // found at the same index, as text.
    EXPECT_EQ(d.earned, QList<bool>({false, false, false, false, true, false}));
    EXPECT_EQ(d.percentages.at(4), "93");
    school.pupil(8, "Bram", {.group = 1});
    // Bram has a pupil record but was given no settings, and reading him must still return an
    // answer.
    EXPECT_FALSE(ReadPupilDiplomas(school.session(), 8).hasSettings);
}

} // namespace
