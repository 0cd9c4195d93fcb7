// The Vennolt section of the care overview on plain values.
#include "tools/overview/core/Sections.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::overview;

namespace {

const QDate kToday(2026, 12, 17);

report::ReportResult turn(const QString& exercise, bool ok, int page = 3,
                          const QString& status = QStringLiteral("Oefenen")) {
    report::ReportResult r;
    r.status = status;
    r.resultsOk = ok;
    r.exercisePageNo = page;
    r.exerciseName = exercise;
    r.date = QDate(2026, 12, 10);
    return r;
}

ArithmeticSnapshot snapshot(int turns, int ok = 4) {
    ArithmeticSnapshot s;
    s.today = kToday;
    s.pupil.pupilNo = 7;
    s.pupil.firstName = QStringLiteral("Anna");
    s.pupil.settingsRecords = 1;
    s.pupil.mapName = QStringLiteral("Groep 4");
    s.pupil.settings.status = QStringLiteral("Oefenen");
    for (int i = 0; i < turns; ++i)
        s.pupil.results.append(turn(QStringLiteral("Oefening %1").arg(i), i < ok));
    return s;
}

QString write(const ArithmeticSnapshot& s) {
    TMakeRTF out;
    WriteArithmeticSection(s, out);
    return out.PlainText();
}

} // namespace

TEST(ArithmeticSection, GatesSayWhyNothingIsJudged) {
    struct {
        int turns;
        bool emptyStatus;
        const char* expected;
    } cases[] = {
        {7, false,
         "Anna heeft pas 7 keer met de oefeningenmap \"Groep 4\" gewerkt. Daar kan ik nog niets "
         "over zeggen."},
        {0, false, "Anna heeft nog niet met de oefeningenmap \"Groep 4\" gewerkt."},
        {8, true,
         "Anna heeft nog geen 8 keer met de instellingen gewerkt. Daar kan ik nog niks over "
         "zeggen."},
    };
    for (const auto& c : cases) {
        ArithmeticSnapshot s = snapshot(c.turns);
        if (c.emptyStatus)
            s.pupil.results[3].status.clear();
        const QString text = write(s);
        EXPECT_TRUE(text.startsWith("Vennolt\n")) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.expected))) << text.toStdString();
        EXPECT_FALSE(text.contains("algemene indruk")) << text.toStdString();
    }

    ArithmeticSnapshot none = snapshot(8);
    none.pupil.settingsRecords = 0;
    EXPECT_EQ(write(none), "Vennolt\nEr is in Vennolt nog geen niveau ingesteld voor Anna.\n\n");
    ArithmeticSnapshot locked = snapshot(8);
    locked.pupil.locked = true;
    EXPECT_EQ(write(locked), "Vennolt\nAnna is op het ogenblik aan het oefenen.\n");
    ArithmeticSnapshot noMap = snapshot(8);
    noMap.pupil.mapName.reset();
    EXPECT_TRUE(write(noMap).contains("Ik kan de oefeningenmap van Anna niet vinden, of er is nog "
                                      "geen niveau voor Anna ingesteld."));
}

TEST(ArithmeticSection, ImpressionBandsAndThinkingTime) {
    struct {
        int ok;
        const char* impression;
    } bands[] = {{1, "algemene indruk: zwak tot zeer zwak \n"},
                 {3, "algemene indruk: zwak \n"},
                 {4, "algemene indruk: matig tot voldoende \n"},
                 {6, "algemene indruk: voldoende tot goed \n"},
                 {7, "algemene indruk: goed tot zeer goed \n"},
                 {8, "algemene indruk: zeer goed \n"}};
    for (const auto& b : bands)
        EXPECT_TRUE(write(snapshot(8, b.ok)).contains(QString("\n") + b.impression)) << b.ok;

    struct {
        int late;
        bool hint;
    } times[] = {{25, false}, {33, true}};
    for (const auto& t : times) {
        ArithmeticSnapshot s = snapshot(8);
        s.pupil.results[7].exercisePageNo = 5;
        s.pupil.results[7].itemCount = 100;
        s.pupil.results[7].bt = t.late;
        EXPECT_EQ(write(s).contains("Anna komt regelmatig tijd te kort voor de sommen  (Vennolt "
                                    "kan ook zelfstandig de denktijd aanpassen. Zie "
                                    "lerarenmodule: Instellingen aanpassen > Algemeen > "
                                    "Adaptieve aanpassing van de denktijd). "),
                  t.hint)
            << t.late;
    }
}

TEST(ArithmeticSection, AFillInExerciseWorkedEightTimesStillTroubles) {
    ArithmeticSnapshot s = snapshot(8);
    for (report::ReportResult& r : s.pupil.results)
        r.exerciseName = QStringLiteral("Invullen tot 20");
    const QString text = write(s);
    EXPECT_TRUE(text.contains("Anna heeft erg veel moeite met oefening \"Invullen tot 20\". Deze "
                              "oefening is nu 8 keer geoefend, maar geeft nog steeds veel "
                              "problemen. \n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Anna heeft nu 8 keer gewerkt in de oefeningenmap \"Groep 4\". De "
                              "huidige status is \"Oefenen\". Anna heeft de laatste 8 beurten 4 "
                              "oefeningen met voldoende resultaat gemaakt. \nAnna heeft het "
                              "laatst gewerkt op 10-12-2026. "))
        << text.toStdString();
}

TEST(ArithmeticSection, AutomationLevelsNameEachSetOwnName) {
    ArithmeticSnapshot s = snapshot(8);
    s.levels = {{44, true, 21, 3, 80}, {39, false, 0, 3, 80}, {40, true, 100, 3, 90},
                {41, true, 0, 3, 80},  {45, true, 0, 3, 0},   {5, true, 60, 3, 80}};
    const QString text = write(s);
    const char* lines[] = {
        "\n\nAutomatiseringsniveaus\nDe leerling komt de automatiseringstrainingen automatisch "
        "tegen als hij/zij werkt in de oefeningenmap \"Vennolt groep 3-8\". U kunt de "
        "automatiseringstrainingen ook apart toewijzen aan een kind.\n\n",
        "Van de sommen tot 5 is nu 50% klaar. Het doel is 80%.\n",
        "Anna is nog niet aan de eindtraining van de sommen tot 10 begonnen (of de leerkracht "
        "heeft dit niveau overgeslagen).\n",
        "De automatisering van de sommen tot 20 is afgerond.\n",
        "Van de sommen tot 20 (over het tiental) is nu 0% klaar. Het doel is 80%.\n",
        "De automatisering van de sommen tot 100 is afgerond.\n",
        "Van de tafels is nu 50% klaar. Het doel is 80%.\n",
    };
    qsizetype at = 0;
    for (const char* line : lines) {
        const qsizetype found = text.indexOf(QString::fromUtf8(line), at);
        EXPECT_GE(found, at) << line << "\n" << text.toStdString();
        at = std::max(at, found);
    }
}

TEST(ArithmeticSection, HardestSumsInTwoColumnsOfTheLastFourWeeks) {
    ArithmeticSnapshot s = snapshot(8);
    s.pupil.settings.personalSums = QStringLiteral("3|3 + 4|10-12-2026|8|3|\r\n"
                                                   "1|5 + 5|10-12-2026|9|1|\r\n"
                                                   "2|6 + 7|1-12-2026|12|2|\r\n"
                                                   "5|9 + 9|1-10-2026|17|5|\r\n"
                                                   "4|2 + 2|geen datum|5|4|\r\n");
    TMakeRTF out;
    WriteArithmeticSection(s, out);
    const QString text = out.PlainText();
    EXPECT_TRUE(text.contains("De moeilijkste sommen voor Anna in de afgelopen periode zijn:\n\n"
                              "6 + 7 (2)\n\t2 + 2 (4)\n\n3 + 4 (3)\n\t\n\n\nAchter iedere som "
                              "staat tussen haakjes hoe vaak de som is aangeboden en foutief is "
                              "gemaakt.\n"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("9 + 9")) << "older than four weeks";
    EXPECT_FALSE(text.contains("5 + 5")) << "a single mistake";
    const int lastParagraph = int(text.count('\n'));
    EXPECT_EQ(out.TabsOfParagraph(lastParagraph), (QList<int>{160, 230}));
}
