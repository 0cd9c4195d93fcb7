#pragma once

#include "foundation/ProgramNames.h"

#include <QString>

// Every fixed Dutch text of the database assistant.
namespace vnt::assistant {

// The title the assistant announces while it runs; the pupil and teacher programs refuse
// to work beside it.
using vnt::kMaintenanceTitle;

inline const QString kCaption = QStringLiteral("Vennolt Assistent");
inline const QString kHeading = QStringLiteral("Optimaliseren bestanden Vennolt 3");
inline const QString kIntroLines[] = {
    QStringLiteral("Dit programma is een hulpmiddel voor het herstel van databases "),
    QStringLiteral("gecombineerd met diagnostische en zelfherstellende faciliteiten "),
    QStringLiteral("die het optreden van storingen in de database moeten voorkomen."),
};
inline const QString kKeepBefore = QStringLiteral("De laatste");
inline const QString kKeepAfter = QStringLiteral("beurten van iedere leerling bewaren. ");
// Start always empties every pupil's personal sums, trimming or not; the window says so
// before anything is pressed.
inline const QString kPersonalSumsEmptied =
    QStringLiteral("Let op: Start maakt de lijst \"Moeilijke sommen\" van iedere leerling leeg.");
inline const QString kStartButton = QStringLiteral("Start");
inline const QString kCloseButton = QStringLiteral("Afsluiten");

// Status texts of a run; a table name follows the two per-table texts in double quotes.
inline const QString kBackingUp = QStringLiteral("Ik maak een reservekopie van de database");
// A database file the engine cannot read whole is kept as it is, then remade.
inline const QString kCopyingDamagedFiles =
    QStringLiteral("De database is beschadigd: ik bewaar de bestanden zoals ze zijn");
inline const QString kRemakingDatabase =
    QStringLiteral("Ik herstel de database: ik zet alles wat nog leesbaar is in een nieuw bestand");
inline const QString kOptimisingTables = QStringLiteral("Ik optimaliseer de tabellen");
inline const QString kRepairingTable = QStringLiteral("Ik optimaliseer de tabel ");
// The spelling is the one the school has always seen.
inline const QString kOptimisingTable = QStringLiteral("Ik optmimaliseer de tabel ");
inline const QString kLookingAtResults = QStringLiteral("Ik bekijk de resultaten");
inline const QString kReady = QStringLiteral("Klaar. Kies Afsluiten.");
// Added to a status text that has stood a while: the whole seconds since it was told.
inline const QString kWorkingSeconds = QStringLiteral(" (al %1 s bezig)");

// Start-up refusals.
inline const QString kOtherUsers = QStringLiteral(
    "Er zijn andere gebruikers aan het werk met Vennolt. Sluit deze af en probeer opnieuw.");
inline const QString kEngineErrorPrefix =
    QStringLiteral("Onbekende of onverwachte fout engine error # ");
inline const QString kUnknownErrorPrefix = QStringLiteral("Er is een onbekende fout opgetreden ");

// A run that would delete every result is refused before anything changes.
inline const QString kKeepAtLeastOne = QStringLiteral(
    "Er moet minstens 1 beurt van iedere leerling bewaard blijven. Er is niets veranderd.");
// A table the engine's check finds damaged stops the run before anything is deleted.
inline const QString kDamagedTable =
    QStringLiteral("De tabel \"%1\" is beschadigd. Er zijn geen resultaten verwijderd.");

} // namespace vnt::assistant
