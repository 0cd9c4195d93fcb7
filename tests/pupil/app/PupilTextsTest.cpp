// Every fixed text of the pupil program against the words as they must stand, so a changed
// word, a lost blank or a changed accent fails here.
#include "pupil/presentation/PupilTexts.h"
#include "pupil/core/RunPass.h"
#include "pupil/presentation/PupilProgram.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

// Pairs each text with its words written out a second time, so a change of wording has to be made
// in both places. The tests of the start screen, the pickers and the presence check repeat some of
// these sentences as literals and need the same change. Blanks count: the first balloon text has
// two between "dan" and "op", the shown one has a single blank.
TEST(PupilTexts, StandAsTheChildAndTheTeacherReadThem) {
    const struct {
        // Holds constants and the results of functions alike. NoLevelText, CloseFirstText and
        // ChoicesLeftText are called with a sample value, so the table also proves where the name,
        // the program title or the number lands in the sentence. The program titles are more than
        // reading matter: programs are announced and looked up by them, so a changed title also
        // changes who is found running.
        QString text;
        // Plain bytes in UTF-8, to be decoded before comparing. Words such as "geïnstalleerd" and
        // "één" hold letters of more than one byte, which a Latin-1 conversion would split.
        const char* literal;
    } cases[] = {
        // start screen
        {kStartScreenCaption, "Naar oefenen"},
        {kTitleCellText, "Vennolt leerling"},
        {kTeacherKeyHint, "Lerarenmodule (wachtwoord vereist)"},
        {kPickGroupCellText, "Kies een groep."},
        {kPractiseCellText, "Oefenen."},
        {kHomeWorkCellText, "Maak je usb-stick klaar."},
        {kSheetCellText, "Druk een werkblad af."},
        {kProgressCellText, "Hoe ver ben je al?"},
        {kDiplomasCellText, "Druk je diploma's af."},
        {kStopCellText, "Stop met Vennolt."},
        {kBalloonFirstText, "Klik op je naam en klik dan  op Oefenen."},
        {kBalloonShownText, "Kies je naam en klik dan op Oefenen."},
        {kDemoLabelText, "DEMONSTRATIE"},
        {kNotYetText, "Dit kan nog niet met deze versie van Vennolt."},
        {kPractiseNotYetText, "Oefenen kan nog niet met deze versie van Vennolt."},
        {NoLevelText("Anna"), "Er is nog geen niveau ingesteld voor Anna."},
        // teacher program
        {kPasswordCaption, "Wachtwoord"},
        {kPasswordPrompt, "Vul het wachtwoord in."},
        {kWrongPasswordText, "Het wachtwoord is fout."},
        {kTeacherNotInstalledText, "De lerarenmodule is niet geïnstalleerd op deze computer."},
        {kTeacherNotStartedText, "De lerarenmodule kon niet worden gestart."},
        {CloseFirstText(kMaintenanceTitle),
         "U moet eerst Vennolt onderhoud afsluiten, voordat u dit programma start."},
        // neighbours on this computer
        {kPupilTitle, "Vennolt leerling"},
        {kMaintenanceTitle, "Vennolt onderhoud"},
        {kTeacherTitle, "Vennolt 3 leraar"},
        {kPupilCopyLockName, "VNTNETPupilCopy"},
        // pickers and the wait window
        {kGroupPickerCaption, "Openen groep"},
        {kGroupPickerLabel, "Kies een andere groep."},
        {kOkButtonText, "OK"},
        {kCancelButtonText, "Annuleren"},
        {kExercisePickerCaption, "Oefening kiezen"},
        {kExercisePickerLabel, "Kies een oefening."},
        {ChoicesLeftText(3), "Je mag nog 3 keer kiezen uit deze lijst."},
        {kOepsButtonText, "Oeps"},
        {kWaitTitle, "Vennolt 3"},
        {kWaitText, "Even geduld."},
        // run loop
        {kNoSettingsText, "Jij kan nu niet oefenen, want de meester of juf heeft nog niet "
                          "ingesteld met welke oefening ik moet beginnen."},
        {kAdminLockText, "Een gebruiker werkt aan één van de systeembestanden. De leerlingen "
                         "kunnen nu niet werken. Probeer het later nog eens."},
        {kPupilLockedText, "Jij kan nu niet oefenen, want er wordt aan jouw gegevens gewerkt, "
                           "waarschuw de meester of juf."},
        {kFinishedText, "Je bent klaar met dit programma, waarschuw de meester of juf."},
        {kChoicesUsedUpText,
         "Al je beurten die je zelf mag kiezen zijn op. Waarschuw de juffrouw of meester."},
        {kNotFoundText, "Waarschuw de juffrouw of meester, niet gevonden gegevens!"},
        {kFetchPageText, "Ik haal de pagina op."},
        {kFetchExerciseText, "Ik haal de oefening op."},
        {kPageNotOpenedText,
         "Waarschuw de juffrouw of meester, deze pagina kan niet geopend worden."},
        {NothingHappenedText,
         "De oefening is niet afgemaakt, dus er is niets veranderd. Probeer het nog eens."},
    };
    // An expectation, not an assertion, so one run reports every text that differs, each with both
    // versions.
    for (const auto& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.literal));
}
