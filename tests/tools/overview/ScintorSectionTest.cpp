// The Scintor section of the care overview on plain values.
#include "tools/overview/core/Sections.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::overview;

namespace {

// Ten turns in the map; the current list lies `progress` levels above the list of the
// turn eight places before the newest.
ScintorSnapshot snapshot(int progress) {
    ScintorSnapshot s;
    s.firstName = QStringLiteral("Daan");
    s.settingsRecords = 1;
    s.mapName = QStringLiteral("Woorden groep 4");
    for (int i = 0; i < 10; ++i)
        s.turns.append({i + 1, false, 0});
    s.earlierListPage = 10;
    s.currentListPage = 10 + progress;
    s.currentListName = QStringLiteral("Lijst 12");
    s.currentListLines = QStringLiteral("boom\r\nroos\r\n");
    s.flashDuration = 0.5;
    s.pauseDuration = 0.5;
    s.normReading = 40;
    s.displayMode = 0;
    return s;
}

QString write(const ScintorSnapshot& s) {
    TSyllables splitter([](const QString&) { return std::optional<QString>(); });
    TMakeRTF out;
    WriteScintorSection(s, splitter, out);
    return out.PlainText();
}

} // namespace

TEST(ScintorSection, ProgressGivesTheDifficultyAndTheAdvice) {
    struct {
        int progress;
        const char* sentence; // empty: no difficulty sentence and no advice
        const char* progressText;
    } cases[] = {
        {1, "De woordenlijsten of instellingen zijn te moeilijk voor Daan.",
         "1 niveau vooruit gegegaan. "},
        {5, "De woordenlijsten of instellingen zijn te gemakkelijk voor Daan.",
         "5 niveaus vooruit gegegaan. "},
        {3, "", "3 niveaus vooruit gegegaan. "},
        {2, "De woordenlijsten zijn goed te doen voor Daan.", "2 niveaus vooruit gegegaan. "},
        {4, "Daan kan de woordenlijsten goed aan.", "4 niveaus vooruit gegegaan. "},
        {0, "De woordenlijsten of instellingen zijn te moeilijk voor Daan.",
         "niet vooruit gegaan. "},
        {-1, "",
         "1 niveau achteruitgegaan  (als de leerling achteruit is gegaan, dan is de "
         "leerling waarschijnlijk door de leerkracht achteruit gezet). "},
        {9, "",
         "9 niveaus vooruit gegegaan (als de vooruitgang groter is dan het aantal beurten, "
         "dan is de leerling waarschijnlijk door de leerkracht vooruit gezet). "},
    };
    for (const auto& c : cases) {
        const QString text = write(snapshot(c.progress));
        EXPECT_TRUE(text.contains("Daan heeft nu 10 keer met de woordenlijstmap \"Woorden groep "
                                  "4\" gewerkt. De toonwijze is \"het gehele woord\", de "
                                  "scintorduur 0,5 sec. \nDaan is de laatste 8 beurten " +
                                  QString::fromUtf8(c.progressText) +
                                  QString::fromUtf8(c.sentence)))
            << c.progress << "\n"
            << text.toStdString();
        const bool advice =
            text.contains("scintorduur kunnen verlagen") || text.contains("wat meer tijd geven");
        EXPECT_EQ(advice, c.progress == 1 || c.progress == 5 || c.progress == 0) << c.progress;
    }
}

TEST(ScintorSection, SlowAndFastAdviceProposeValuesWithADecimalComma) {
    ScintorSnapshot slow = snapshot(1);
    slow.flashDuration = 0.9;
    slow.normReading = 70;
    const QString slowText = write(slow);
    EXPECT_TRUE(slowText.contains("U kunt proberen om Daan wat meer tijd geven door de "
                                  "scintorduur in te stellen op 1,00. Later kunt u deze "
                                  "woordenlijsten dan nog eens oefenen met een kortere "
                                  "scintorduur (tussen de 0,2 en 0,3 sec.). "))
        << slowText.toStdString();
    EXPECT_TRUE(slowText.contains("De door u ingestelde norm voor de volgende lijst van 70 woorden "
                                  "per minuut, ligt erg hoog.Als vuistregel hanteert u als norm "
                                  "tot 45 als het om woorden gaat en tot 60 als u letters "
                                  "scintort. Dit zijn richtlijnen, u moet ze aanpassen aan de "
                                  "individuele leerling."));

    ScintorSnapshot fast = snapshot(5);
    fast.flashDuration = 0.25;
    fast.normReading = 40;
    const QString fastText = write(fast);
    EXPECT_TRUE(fastText.contains("U zou de scintorduur kunnen verlagen naar 0,10. "))
        << fastText.toStdString();
    EXPECT_TRUE(fastText.contains("U kunt de norm voor de volgende lijst wellicht verhogen naar "
                                  "45. "));

    ScintorSnapshot letters = snapshot(1);
    letters.displayMode = 1;
    letters.pauseDuration = 0.3;
    EXPECT_TRUE(write(letters).contains(
        QString::fromUtf8("(het woord komt dan in één keer) proberen. U kunt proberen om de "
                          "pauzeduur te verhogen naar 0,50.")));
}

TEST(ScintorSection, TypingPracticeGivesTheStatusAndTheTypeListOnly) {
    ScintorSnapshot s = snapshot(1);
    s.turns.last().typeOver = true;
    s.typingDuration = QStringLiteral("0,4");
    s.typeCorrectNorm = 3;
    s.normTyping = 80;
    s.typeList = {{"boom", 1, 4}, {"roos", 3, 3}, {"vis", 0, 2}};
    const QString text = write(s);
    EXPECT_TRUE(text.contains(
        "Daan heeft het laatst gewerkt aan het natypen van de woordenlijst. Daan werkt nu aan de "
        "lijst: Lijst 12. De toonwijze is \"het gehele woord\", de scintorduur 0,4 sec. \n\n\n"
        "Typlijst\nHier ziet u de woorden waar Daan nog aan werkt. Ieder woord moet 3 achter "
        "elkaar goed zijn geschreven voor het wordt afgevinkt. \nDaan moet zo 80% goed hebben "
        "geschreven voordat Scintor de volgende lijst aanbiedt. \n\nDaan is nog bezig met de "
        "volgende woorden in de lijst:\n\nWoord\tAchtereen correct\tTotaal nagetypt\n"
        "boom\t1\t4\nvis\t0\t2\n"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("moeilijk"));
    EXPECT_FALSE(text.contains("scintorduur kunnen"));
}

TEST(ScintorSection, FewTurnsAReadingTextAndNoSettings) {
    ScintorSnapshot few = snapshot(1);
    few.turns.resize(3);
    EXPECT_TRUE(write(few).contains("Daan heeft pas 3 keer met de woordenlijstmap \"Woorden groep "
                                    "4\" gewerkt. Daar kan ik nog niets over zeggen."));
    few.turns.clear();
    EXPECT_TRUE(write(few).contains(
        "Daan heeft nog niet met de woordenlijstmap \"Woorden groep 4\" gewerkt."));

    ScintorSnapshot reading = snapshot(1);
    reading.turns.last().standardList = 2;
    EXPECT_EQ(write(reading), "Scintor\nDaan heeft het laatst gewerkt met aan snellezen van "
                              "teksten. Daan werkt nu aan de tekst: Lijst 12. \n");

    ScintorSnapshot none = snapshot(1);
    none.settingsRecords = 2;
    EXPECT_EQ(write(none), "Scintor\nEr is in Scintor nog geen niveau ingesteld voor Daan.\n\n");
}

TEST(ScintorSection, ListKindsAndDisplayModeNames) {
    EXPECT_EQ(FirstWordOfList("\"Kom_hier\", zei hij."), "\"Kom_hier\",");
    ScintorSnapshot sentences = snapshot(1);
    sentences.currentListLines = QStringLiteral("De_kat_zit.\r\nHet_regent.");
    EXPECT_TRUE(write(sentences).contains("Ik zie dat de huidige woordenlijst uit zinnen bestaat. "
                                          "Hierbij is het resultaat van miner belang."));
    ScintorSnapshot syllables = snapshot(1);
    syllables.currentListLines = QStringLiteral("tafel\r\nappel");
    EXPECT_TRUE(write(syllables).contains(
        "Ik zie dat de de huidige woordenlijst uit meerlettergrepige woorden bestaat."));

    const char* names[] = {"het gehele woord",
                           "in letters",
                           "in lettergrepen",
                           "half",
                           "alleen de medeklinkers",
                           "in clusters",
                           "klank gebaren",
                           "links scintoren",
                           "rechts scintoren",
                           "clusters van rechts naar links",
                           "letters in willekeurige volgorde",
                           "Lettergrepen in willekeurige volgorde",
                           "Woorden in willekeurige volgorde"};
    for (int mode = 0; mode < 13; ++mode)
        EXPECT_EQ(DisplayModeName(mode), names[mode]);
    EXPECT_EQ(DisplayModeName(13), "");
    EXPECT_EQ(DisplayModeName(-1), "");
}
