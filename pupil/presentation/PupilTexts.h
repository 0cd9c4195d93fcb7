#pragma once

#include <QString>

// Every fixed text the pupil program shows a child or a teacher, in one place, so the
// forms and the run loop say the same words and a test pins each one.
namespace vnt::pupil {

// --- start screen --------------------------------------------------------------------
// The texts of its cells stand as UTF-8, as the screen's table of cells takes them.
inline const QString kStartScreenCaption = QStringLiteral("Naar oefenen");
inline constexpr char kTitleCellText[] = "Vennolt leerling";
inline const QString kTeacherKeyHint = QStringLiteral("Lerarenmodule (wachtwoord vereist)");
inline constexpr char kPickGroupCellText[] = "Kies een groep.";
inline constexpr char kPractiseCellText[] = "Oefenen.";
inline constexpr char kHomeWorkCellText[] = "Maak je usb-stick klaar.";
inline constexpr char kSheetCellText[] = "Druk een werkblad af.";
inline constexpr char kProgressCellText[] = "Hoe ver ben je al?";
inline constexpr char kDiplomasCellText[] = "Druk je diploma's af.";
inline constexpr char kStopCellText[] = "Stop met Vennolt.";
// The balloon as the form is built (two blanks as they stand) and as the window shows.
inline constexpr char kBalloonFirstText[] = "Klik op je naam en klik dan  op Oefenen.";
inline const QString kBalloonShownText = QStringLiteral("Kies je naam en klik dan op Oefenen.");
inline const QString kDemoLabelText = QStringLiteral("DEMONSTRATIE");
// An optional cell whose form this version does not have yet.
inline const QString kNotYetText = QStringLiteral("Dit kan nog niet met deze versie van Vennolt.");
// "Oefenen." without a run loop installed.
inline const QString kPractiseNotYetText =
    QStringLiteral("Oefenen kan nog niet met deze versie van Vennolt.");
inline QString NoLevelText(const QString& firstName) {
    return QStringLiteral("Er is nog geen niveau ingesteld voor ") + firstName + QLatin1Char('.');
}

// --- way to the teacher program ------------------------------------------------------
inline const QString kPasswordCaption = QStringLiteral("Wachtwoord");
inline const QString kPasswordPrompt = QStringLiteral("Vul het wachtwoord in.");
inline const QString kWrongPasswordText = QStringLiteral("Het wachtwoord is fout.");
inline const QString kTeacherNotInstalledText =
    QStringLiteral("De lerarenmodule is niet geïnstalleerd op deze computer.");
inline const QString kTeacherNotStartedText =
    QStringLiteral("De lerarenmodule kon niet worden gestart.");

// --- programs that must not run beside this one --------------------------------------
inline QString CloseFirstText(const QString& title) {
    return QStringLiteral("U moet eerst %1 afsluiten, voordat u dit programma start.").arg(title);
}

// --- group picker ----------------------------------------------------------------------
inline const QString kGroupPickerCaption = QStringLiteral("Openen groep");
inline const QString kGroupPickerLabel = QStringLiteral("Kies een andere groep.");
inline const QString kOkButtonText = QStringLiteral("OK");
inline const QString kCancelButtonText = QStringLiteral("Annuleren");

// --- exercise picker of a free-choice map --------------------------------------------------
inline const QString kExercisePickerCaption = QStringLiteral("Oefening kiezen");
inline const QString kExercisePickerLabel = QStringLiteral("Kies een oefening.");
inline QString ChoicesLeftText(int choicesLeft) {
    return QStringLiteral("Je mag nog %1 keer kiezen uit deze lijst.").arg(choicesLeft);
}
inline const QString kOepsButtonText = QStringLiteral("Oeps");

// --- wait window ---------------------------------------------------------------------------
inline const QString kWaitTitle = QStringLiteral("Vennolt 3");
inline const QString kWaitText = QStringLiteral("Even geduld.");

// --- exercise run loop -----------------------------------------------------------------
inline const QString kNoSettingsText = QStringLiteral(
    "Jij kan nu niet oefenen, want de meester of juf heeft nog niet ingesteld met welke "
    "oefening ik moet beginnen.");
inline const QString kAdminLockText =
    QStringLiteral("Een gebruiker werkt aan één van de systeembestanden. De leerlingen kunnen "
                   "nu niet werken. Probeer het later nog eens.");
inline const QString kPupilLockedText = QStringLiteral(
    "Jij kan nu niet oefenen, want er wordt aan jouw gegevens gewerkt, waarschuw de meester "
    "of juf.");
inline const QString kFinishedText =
    QStringLiteral("Je bent klaar met dit programma, waarschuw de meester of juf.");
inline const QString kChoicesUsedUpText = QStringLiteral(
    "Al je beurten die je zelf mag kiezen zijn op. Waarschuw de juffrouw of meester.");
inline const QString kNotFoundText =
    QStringLiteral("Waarschuw de juffrouw of meester, niet gevonden gegevens!");
inline const QString kFetchPageText = QStringLiteral("Ik haal de pagina op.");
inline const QString kFetchExerciseText = QStringLiteral("Ik haal de oefening op.");
inline const QString kPageNotOpenedText =
    QStringLiteral("Waarschuw de juffrouw of meester, deze pagina kan niet geopend worden.");
// The pupil left the list while its plug-in ran (its group or the pupil was deleted); the
// plug-in kept the turn, or told the child itself that it could not.
inline const QString kPupilGoneText =
    QStringLiteral("Je oefening is bewaard, maar jouw groep of jouw naam is intussen "
                   "verwijderd. Je kunt nu niet verder oefenen. Waarschuw de juffrouw of meester.");

} // namespace vnt::pupil
