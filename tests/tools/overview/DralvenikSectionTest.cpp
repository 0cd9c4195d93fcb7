// The Dralvenik section of the care overview on plain values.
#include "tools/overview/core/Sections.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::overview;

namespace {

DralvenikSnapshot snapshot(int turns, int sufficient) {
    DralvenikSnapshot s;
    s.today = QDate(2026, 12, 17);
    s.firstName = QStringLiteral("Sem");
    s.settingsRecords = 1;
    s.mapName = QStringLiteral("Spelling groep 5");
    s.dictationNorm = 70;
    for (int i = 0; i < turns; ++i)
        s.turns.append({QStringLiteral("Kies het woord"), 10, 10, i < sufficient});
    return s;
}

QString write(const DralvenikSnapshot& s) {
    TMakeRTF out;
    WriteDralvenikSection(s, out);
    return out.PlainText();
}

} // namespace

TEST(DralvenikSection, StatusAndDifficulty) {
    struct {
        int turns, sufficient;
        const char* text;
    } cases[] = {
        {7, 7, "Sem heeft de laatste 7 beurten 7 niveaus voldoende gemaakt. \n\n\n"},
        {10, 9,
         "Sem heeft de laatste 10 beurten 9 niveaus voldoende gemaakt. \nDe oefeningen "
         "gaan Sem gemakkelijk af. \n\n"},
        {10, 1,
         "Sem heeft de laatste 10 beurten 1 niveau voldoende gemaakt. \nDe oefeningen of "
         "instellingen zijn te moeilijk voor Sem. \n\n"},
        {8, 0,
         "Sem heeft de laatste 8 beurten geen niveaus voldoende gemaakt. \nDe oefeningen of "
         "instellingen zijn te moeilijk voor Sem. \n\n"},
        {10, 4, "De oefeningen zijn moeilijk voor Sem. "},
        {10, 6, "Sem kan de oefeningen met moeite aan. "},
        {10, 7, "Sem kan de oefeningen goed aan. "},
        {0, 0, "Sem heeft nog niet met de oefeningenmap \"Spelling groep 5\" gewerkt.\n\n"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(write(snapshot(c.turns, c.sufficient)).contains(QString::fromUtf8(c.text)))
            << c.turns << " " << c.sufficient << "\n"
            << write(snapshot(c.turns, c.sufficient)).toStdString();

    DralvenikSnapshot locked = snapshot(10, 9);
    locked.locked = true;
    EXPECT_EQ(write(locked), "Dralvenik\nSem is op het ogenblik aan het oefenen.\n");
}

TEST(DralvenikSection, DictationTurnsCountByTheirScoreAndMayGetARemark) {
    const auto withDictations = [](int dictations, int shortOnes) {
        DralvenikSnapshot s = snapshot(2, 2);
        for (int i = 0; i < dictations; ++i)
            s.turns.append({QStringLiteral("Typ het woord dat de juffrouw zegt"),
                            i < shortOnes ? 5 : 10, i < shortOnes ? 4 : 6, false});
        return write(s);
    };
    const QString remark = QStringLiteral(
        "Sem typt weining woorden bij de oefening: \"Typ het woord dat de juffrow zegt\". Dit is "
        "een dicteeoefening die de training van spellingscategorie afrondt. ");
    const QString six = withDictations(6, 3);
    EXPECT_TRUE(six.contains(remark)) << six.toStdString();
    // 4 of 5 is 80 %, 6 of 10 is 60 %: the three short turns pass the norm of 70 %.
    EXPECT_TRUE(six.contains("Sem heeft de laatste 8 beurten 5 niveaus voldoende gemaakt. "));
    EXPECT_FALSE(withDictations(5, 5).contains(remark));
}

TEST(DralvenikSection, HardestWordsInTwoColumnsMostMistakesFirst) {
    DralvenikSnapshot s = snapshot(8, 8);
    s.personalWords = QStringLiteral("2|fiets|10-12-2026|fiest|2|\r\n"
                                     "5|trein|10-12-2026|trijn, trien|5|\r\n"
                                     "1|boom|12-12-2026|bom|1|\r\n"
                                     "3|huis|geen datum|hus|3|\r\n"
                                     "4|school|11-12-2026|schol|4|\r\n"
                                     "9|oud|1-10-2026|out|9|\r\n");
    TMakeRTF out;
    WriteDralvenikSection(s, out);
    const QString text = out.PlainText();
    EXPECT_TRUE(text.contains(
        "De moeilijke-woordenlijst van Sem bestaat uit 5 woorden. De volgende woorden vindt Sem "
        "het moeilijkst (van boven naar beneden en van links naar rechts).\n\n\n"
        "trein (trijn, trien: 5)\tfiets (fiest: 2)\n"
        "school (schol: 4)\tboom (bom: 1)\n"
        "huis (hus: 3)\t\n\n"
        "Achter ieder woord ziet u tussen haakjes hoe vaak het woord fout gespeld is en welke "
        "fouten de leerling maakte. \n"))
        << text.toStdString();
    EXPECT_EQ(out.TabsOfParagraph(int(text.count('\n'))), (QList<int>{160, 230}));
}
