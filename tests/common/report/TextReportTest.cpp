/*
 * Checks the Dutch wording of the report on data built in memory, without a database. The tables
 * of cases start from plainPupil, let each case change a fresh copy, and pass it to reportOf,
 * which puts it through WritePupilSection and returns the plain text. A case then looks for one
 * passage that must or must not be in it, so the rest of the section may differ freely. The last
 * test goes through WriteTextReport instead, for the group heading and a pupil without settings.
 */
#include "common/report/presentation/TextReport.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::report;

namespace {

// Fixed, because the report prints dates and leaves out sums that are too old; with the real date
// the expected texts would change from day to day.
const QDate kToday(2026, 12, 17);

// Eight practice turns on eight different exercises of an untimed screen, four of them
// good enough: a pupil about whom the report has nothing special to say.
ReportPupil plainPupil() {
    // The cases depend on these values: exercise 108 is the current one and the last of the map,
    // and the status is practising.
    ReportPupil p;
    p.pupilNo = 12;
    p.firstName = QString::fromUtf8("Anouk");
    p.mapName = QStringLiteral("Groep 4");
    p.settings.exerciseMapNo = 3;
    p.settings.exerciseNo = 108;
    p.settings.status = QStringLiteral("Oefenen");
    p.settings.passed = QList<bool>(6, false);
    p.statusFileExists = QList<bool>(6, false);
    // The turns run from 7 to 14 December, since i - 10 goes from -10 to -3, so the last one gives
    // "14-12-2026" in the texts. Turns 0, 2, 4 and 6 are good enough, and each has its own
    // exercise name, so no exercise seems to be repeated.
    for (int i = 0; i < 8; ++i)
        p.results.append({QStringLiteral("Oefenen"), i % 2 == 0, 1, 10, 0, 0,
                          QStringLiteral("Oefening %1").arg(i + 1), kToday.addDays(i - 10)});
    // Exercise 100 + i is called "Oefening i" and sits at index i. A case that sets number 106 can
    // therefore expect "Oefening 6" and change it through exercises[6].
    for (int i = 0; i < 9; ++i)
        p.exercises.append({100 + i, i, 0, 1, 1, QStringLiteral("Oefening %1").arg(i)});
    return p;
}

// The defaults keep special remarks away: a group average of 8 equals the pupil's own 8 turns, and
// thinking time is not adapted.
QString reportOf(const ReportPupil& pupil, int groupAverage = 8, bool adapt = false,
                 int minSpeedCorrect = 1) {
    ReportSnapshot snapshot;
    snapshot.today = kToday;
    snapshot.adaptThinkingTime = adapt;
    snapshot.minSpeedCorrect = minSpeedCorrect;
    TMakeRTF out;
    WritePupilSection(pupil, snapshot, groupAverage, out);
    return out.PlainText();
}

// Sets the oldest turns to good and the others to not good, whatever they were before. With a
// count of 7 only the newest turn fails.
void setOk(ReportPupil& p, int count) {
    for (int i = 0; i < p.results.size(); ++i)
        p.results[i].resultsOk = i < count;
}

} // namespace

// Each row names a situation, the change that causes it and the passage it must give. The text is
// searched for that passage, so a row with only the first line of a section tests just the overall
// judgement.
TEST(TextReport, PupilSituations) {
    struct Case {
        const char* situation;
        std::function<void(ReportPupil&)> change;
        QString expected; // the paragraph, word for word
        // Only "few turns" raises this, to 14. The pupil's 8 turns are then few enough for the
        // remark about the rest of the group.
        int groupAverage = 8;
        bool adapt = false;
        // Only "test advice" sets this to 0; the advice is then given with 7 of 8 turns good.
        int minSpeedCorrect = 1;
    };
    // The judgement follows the share of good turns, with halves rounded to the even number: 1 of
    // 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38, and 7 of 8 is 87.5 and gives 88. Fewer
    // than eight turns, or one turn of repeating among the eight, gives a short remark instead of
    // a judgement.
    const Case cases[] = {
        {"plain", [](ReportPupil&) {},
         "Anouk algemene indruk: matig tot voldoende \n"
         "Anouk heeft nu 8 keer gewerkt in de oefeningenmap \"Groep 4\". De huidige status is "
         "\"Oefenen\". Anouk heeft de laatste 8 beurten 4 oefeningen met voldoende resultaat "
         "gemaakt. \nAnouk heeft het laatst gewerkt op 14-12-2026. "},
        {"locked", [](ReportPupil& p) { p.locked = true; },
         "AnoukAnouk is op het ogenblik aan het oefenen."},
        {"no map", [](ReportPupil& p) { p.mapName.reset(); },
         "Anouk\nIk kan de oefeningenmap van Anouk niet vinden, of er is nog geen niveau voor "
         "Anouk ingesteld."},
        {"no turns", [](ReportPupil& p) { p.results.clear(); },
         "Anouk\nAnouk heeft nog niet met de oefeningenmap \"Groep 4\" gewerkt.\n"},
        {"seven turns", [](ReportPupil& p) { p.results.removeLast(); },
         "Anouk\nAnouk heeft pas 7 keer met de oefeningenmap \"Groep 4\" gewerkt. Daar kan ik "
         "nog niets over zeggen."},
        {"repeating turns", [](ReportPupil& p) { p.results[3].status = "Herhalen"; },
         "Anouk\nAnouk heeft nog geen 8 keer met de instellingen gewerkt. Daar kan ik nog niks "
         "over zeggen.\n"},
        {"3 of 8: 37.5 to the even 38", [](ReportPupil& p) { setOk(p, 3); },
         "Anouk algemene indruk: zwak \n"},
        {"1 of 8 gives 12", [](ReportPupil& p) { setOk(p, 1); },
         "Anouk algemene indruk: zwak tot zeer zwak \n"},
        {"7 of 8 gives 88", [](ReportPupil& p) { setOk(p, 7); },
         "Anouk algemene indruk: goed tot zeer goed \n"},
        {"8 of 8", [](ReportPupil& p) { setOk(p, 8); }, "Anouk algemene indruk: zeer goed \n"},
        {"place in the map",
         [](ReportPupil& p) {
             // Rows with tag 2 and tag 1 are headings of two levels. Both stand before current
             // exercise 108 in the map, so they describe its place, joined by a colon.
             p.exercises[2].tag = 2;
             p.exercises[2].name = "Optellen";
             p.exercises[5].tag = 1;
             p.exercises[5].name = "Tot 20";
         },
         "Plaats binnen de oefeningenmap: Optellen: Tot 20\n"},
        {"finished", [](ReportPupil& p) { p.settings.tag = 1; },
         "Anouk is klaar met de oefeningen van deze oefeningenmap.\n"},
        {"testing",
         [](ReportPupil& p) {
             // The turns get the testing status as well as the settings. The text then gives the
             // number of exercises the pupil moved up, here 3, and has no sentence about good
             // turns between the status and the last date.
             for (ReportResult& r : p.results)
                 r.status = "Toetsen";
             p.settings.status = "Toetsen";
             p.settings.testLevelCount = 3;
         },
         "De huidige status is \"Toetsen\". Anouk is in de toetsstand 3 oefeningen vooruit "
         "gegaan. Anouk heeft het laatst gewerkt op 14-12-2026. "},
        {"repeating",
         [](ReportPupil& p) {
             // Only the settings change to repeating. The turns keep the practising status,
             // because turns of repeating would not count towards the eight.
             p.settings.status = "Herhalen";
             // Number 104 is at index 4, hence "Oefening 4" as the exercise to go on with
             // afterwards.
             p.settings.orgExerciseNo = 104;
             // The closing remark about little trouble with the repetition goes with eight good
             // turns out of eight.
             setOk(p, 8);
         },
         "De huidige status is \"Herhalen\". Na het herhalen ga ik door met de oefening "
         "\"Oefening 4\" Anouk heeft de laatste 8 beurten 8 oefeningen met voldoende resultaat "
         "gemaakt. \nAnouk heeft het laatst gewerkt op 14-12-2026. Anouk heeft weinig moeite met "
         "de herhalingsoefeningen. "},
        {"no turn good enough", [](ReportPupil& p) { setOk(p, 0); },
         "Anouk heeft de laatste 8 beurten geen oefeningen voldoende gemaakt. \n"},
        {"one turn good enough", [](ReportPupil& p) { setOk(p, 1); },
         "Anouk heeft de laatste 8 beurten 1 oefening met voldoende resultaat gemaakt. \n"},
        {"short of time, 4 of 12 late",
         [](ReportPupil& p) {
             // The last turn is moved to a timed screen with 4 of 12 sums late, about 33 percent.
             // Three of 12 is tested further on as not enough.
             p.results[7].exercisePageNo = 2;
             p.results[7].itemCount = 12;
             p.results[7].bt = 4;
         },
         "Anouk komt regelmatig tijd te kort voor de sommen  (Vennolt kan ook zelfstandig de "
         "denktijd aanpassen. Zie lerarenmodule: Instellingen aanpassen > Algemeen > Adaptieve "
         "aanpassing van de denktijd). "},
        {"short of time, thinking time adapted",
         [](ReportPupil& p) {
             // Another timed screen with the same share. Because thinking time is adapted and the
             // pupil already has 2 extra, the text says so instead of explaining the setting.
             p.results[7].exercisePageNo = 44;
             p.results[7].itemCount = 12;
             p.results[7].bt = 4;
             p.settings.deltaThinkingTime = 2;
         },
         "Anouk komt regelmatig tijd te kort voor de sommen . Ik heb Anouk iets meer denktijd "
         "gegegeven. Als het goed gaat zet ik de denktijd weer normaal. ",
         8, true},
        {"set back once",
         [](ReportPupil& p) {
             // Set back once: 106 is the exercise that went badly and 108 the one the pupil does
             // meanwhile. The level of 5 is printed before the name, so "5. Oefening 6" shows that
             // it comes from the row of 106.
             p.settings.teruggezet = 1;
             p.settings.teruggezet1VanExerciseNo = 106;
             p.exercises[6].level = 5;
         },
         "\nOmdat Anouk veel moeite heeft met oefening \"5. Oefening 6\", heb ik hem/haar "
         "tijdelijk naar oefening \"Oefening 8\" gezet. Als dat goed gaat dan probeer ik "
         "oefening \"5. Oefening 6\" opnieuw. "},
        {"set back three times",
         [](ReportPupil& p) {
             // From the count of 3 another sentence is used, which names the number of times and
             // the first exercise. The level was not changed here, so the name begins with 1.
             p.settings.teruggezet = 3;
             p.settings.teruggezet1VanExerciseNo = 106;
         },
         "\nAnouk heb ik nu 3 maal achtereen tijdelijk naar een lagere oefening gezet. De eerste "
         "oefening waar Anouk moeite mee had was oefening \"1. Oefening 6\". "},
        {"much work on an earlier drill",
         [](ReportPupil& p) {
             // Turns 1 to 4 are one exercise on drill screen 39 and the turns after them are
             // different ones, so the text speaks of it as finished.
             for (int i = 1; i <= 4; ++i) {
                 p.results[i].exerciseName = "Tot 10";
                 p.results[i].exercisePageNo = 39;
             }
         },
         "\nAnouk heeft veel gewerkt gehad aan oefening \"Tot 10\" en is daar nu, na 4 "
         "oefenbeurten mee klaar. \n"},
        {"much work on the current drill",
         [](ReportPupil& p) {
             // The same four turns, but now including the newest, so the pupil is still busy with
             // the exercise.
             for (int i = 4; i <= 7; ++i) {
                 p.results[i].exerciseName = "Tot 10";
                 p.results[i].exercisePageNo = 39;
             }
         },
         "\nAnouk heeft veel gewerkt aan oefening \"Tot 10\". Deze oefening is nu 4 gedaan, "
         "Anouk is daar nu nog mee aan het werk. \n"},
        {"much trouble, past",
         [](ReportPupil& p) {
             // Five turns on one exercise with the screen left as it was, so it is no drill and
             // the text speaks of trouble instead of much work. Turns 5 to 7 are other exercises,
             // which puts the trouble in the past.
             for (int i = 0; i <= 4; ++i)
                 p.results[i].exerciseName = "Breuken";
         },
         "\nAnouk heeft erg veel moeite gehad met oefening \"Breuken\", maar is daar nu, na 5 "
         "oefenbeurten, doorheen. \n"},
        {"much trouble, now",
         [](ReportPupil& p) {
             // Turns 3 to 7 reach the newest one, so the trouble is described as still going on.
             for (int i = 3; i <= 7; ++i)
                 p.results[i].exerciseName = "Breuken";
         },
         "\nAnouk heeft erg veel moeite met oefening \"Breuken\". Deze oefening is nu 5 keer "
         "geoefend, maar geeft nog steeds veel problemen. \n"},
        {"test advice", [](ReportPupil& p) { setOk(p, 7); },
         "Anouk heeft het laatste gewerkt met oefening \"Oefening 8\", de resulaten zijn van dien "
         "aard dat Anouk wellicht in de toetsstand kan worden gezet  (Vennolt kan dit ook "
         "zelfstandig beslissen. Zie lerarenmodule: Instellingen aanpassen > Algemeen > "
         "Automatische toetsstand). ",
         8, false, 0},
        {"few turns", [](ReportPupil&) {},
         "\nAnouk heeft erg weinig beurten gehad in vergelijking met de rest van de groep. \n", 14},
        {"aborted twice",
         [](ReportPupil& p) {
             // Any two of the eight turns will do; a single aborted turn is tested below as not
             // worth a remark.
             p.results[2].afgebroken = 1;
             p.results[6].afgebroken = 1;
         },
         "Van de laatste 8 oefeningen, werd 2 keer de beurt voortijdig afgebroken. "},
        {"automation modules",
         [](ReportPupil& p) {
             // Index 1 is the module up to 10 and index 2 the one up to 20. Module 1 has both a
             // pass and a status file and must count as automated only; module 2 has just the
             // file, so the pupil is still working on it.
             p.settings.passed[1] = true;
             p.statusFileExists[1] = true;
             p.statusFileExists[2] = true;
         },
         "\nDe volgende modules zijn geautomatiseerd: sommen tot 10. Anouk is bezig met de "
         "eindautomatisering van de volgende modules: sommen tot 20. \n"},
        {"hardest sums",
         [](ReportPupil& p) {
             // One sum a line, with its fields separated by bars. "2 + 2" is left out because it
             // was wrong once, and "9 + 6" because 1 November is too long before 17 December. "6 +
             // 7" comes before "7 + 8" although it is stored last.
             p.settings.personalSums = "3|7 + 8|10-12-2026|14|3|\r\n"
                                       "1|2 + 2|10-12-2026|5|1|\r\n"
                                       "5|9 + 6|1-11-2026|14|5|\r\n"
                                       "2|6 + 7|16-12-2026|12|2|\r\n";
         },
         "\n\nDe moeilijkste sommen voor Anouk in de afgelopen periode zijn:\n\n6 + 7 (2)\n"
         "7 + 8 (3)\n\nAchter iedere som staat tussen haakjes hoe vaak de som is aangeboden en "
         "foutief is gemaakt.\n"},
    };
    // The pupil is built anew for each row, so a change cannot carry over into the next situation.
    for (const Case& c : cases) {
        ReportPupil pupil = plainPupil();
        c.change(pupil);
        const QString text = reportOf(pupil, c.groupAverage, c.adapt, c.minSpeedCorrect);
        // Both texts are printed on failure, since a difference of one space or line break is hard
        // to find otherwise.
        EXPECT_TRUE(text.contains(c.expected)) << c.situation << "\n--- got:\n"
                                               << text.toStdString() << "\n--- wanted:\n"
                                               << c.expected.toStdString();
    }
}

// The counterpart of the test above: changes that stay just short of a remark, or rule it out, and
// a word from that remark which must then be absent.
TEST(TextReport, RemarksThatDoNotApply) {
    struct Case {
        const char* situation;
        std::function<void(ReportPupil&)> change;
        QString absent;
    };
    const Case cases[] = {
        {"3 of 12 late is 25 %",
         [](ReportPupil& p) {
             // Exactly a quarter late is still acceptable. Together with 4 of 12 in the other test
             // this holds the limit between 25 and 33 percent.
             p.results[7].exercisePageNo = 2;
             p.results[7].itemCount = 12;
             p.results[7].bt = 3;
         },
         "tijd te kort"},
        {"late on an untimed screen",
         [](ReportPupil& p) {
             // Half of the sums are late, far above the limit, but the turn keeps the untimed
             // screen of the plain pupil, so the numbers must not count.
             p.results[7].itemCount = 12;
             p.results[7].bt = 6;
         },
         "tijd te kort"},
        {"aborted once", [](ReportPupil& p) { p.results[2].afgebroken = 1; }, "afgebroken"},
        {"plain pupil", [](ReportPupil&) {}, "Plaats binnen"},
        {"no test advice on a drill",
         [](ReportPupil& p) {
             // All eight turns are good, and index 8 is current exercise 108, which is turned into
             // a drill by its screen.
             setOk(p, 8);
             p.exercises[8].pageNo = 44;
         },
         "toetsstand"},
        {"hardest sums only once wrong",
         [](ReportPupil& p) { p.settings.personalSums = "1|2 + 2|16-12-2026|5|1|\r\n"; },
         "moeilijkste"},
        {"locked says nothing more", [](ReportPupil& p) { p.locked = true; }, "indruk"},
    };
    // These rows use the default group average and settings of reportOf, so what keeps the remark
    // away is in the pupil alone.
    for (const Case& c : cases) {
        ReportPupil pupil = plainPupil();
        c.change(pupil);
        EXPECT_FALSE(reportOf(pupil).contains(c.absent)) << c.situation;
    }
}

// Writes the report of a whole group: a heading with the date, the introduction, the two counts
// and then the pupils in the order of the snapshot.
TEST(TextReport, GroupHeadingAndPupilsWithoutSettings) {
    ReportSnapshot snapshot;
    snapshot.groupName = "Groep 4a";
    snapshot.today = kToday;
    snapshot.pupils = {plainPupil(), plainPupil()};
    snapshot.pupils[1].firstName = "Bram";
    // Zero records means that no level was set, so Bram gets one sentence and no section. He still
    // counts as a pupil: 8 turns and 0 turns over 2 pupils give the average of 4.
    snapshot.pupils[1].settingsRecords = 0;
    snapshot.pupils[1].results.clear();
    TMakeRTF out;
    // Leftover text that must be gone afterwards. As the result has to start with the heading,
    // WriteTextReport must clear its output first.
    out.AddText("oud");
    WriteTextReport(snapshot, out);
    const QString text = out.PlainText();
    EXPECT_TRUE(text.startsWith(
        "Rapportage Vennolt 3. Groep Groep 4a 17-12-2026\n\nDit rapport heeft steeds betrekking "
        "op de resultaten in de huidige sommenlijstmap van de leerling. Het betreft steeds de "
        "laatste 8 beurten van de leerling. Verder gaat de rapportage uit van de huidige "
        "leerlinginstellingen. \nHet aantal leerlingen van deze groep: 2\nHet gemiddelde aantal "
        "beurten per leerling van deze groep: 4\n\nAnouk"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\n\nEr is nog geen niveau ingesteld voor Bram.\n\n"));
    // The plain text cannot show styles, so the bold heading is checked on the runs.
    EXPECT_EQ(out.Runs().first().style, fsBold);
    // A group without pupils has an average of 0; it must not lead to a division by zero.
    EXPECT_EQ(GroupAverage(ReportSnapshot{}), 0);
}
