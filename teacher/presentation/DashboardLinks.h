#pragma once

#include <QString>

namespace vnt::teacher {

// The link labels of the dashboard, named as on the form.
enum class DashboardControl {
    HTMLabel1,    // Niveau leerling instellen
    HTMLabel3,    // Leerling laten werken
    htmResults,   // Resultaten bekijken
    htmSheet,     // Werkbladen afdrukken
    htmDisk,      // Huiswerk usb-stick maken
    htmExercises, // Zelf oefeningen samenstellen
    HTMLabel4,    // Instellingen aanpassen
    HTMLabel5,    // Centrale Leerlingendatabase
    HTMLabel6,    // Orvek
    HTMLabel7,    // Instructievideo's
    HTMLabel2,    // Help
};

enum class DashboardAction {
    Nothing,
    BrPupils,
    StartPupil,
    SheetByTeacherOnLevel,
    SheetByTeacher,
    HomeDiskByTeacher,
    HomeDiskReport,
    BrWordListMaps,
    BrExerciseMaps,
    Histogram,
    MakeReport,
    BrPersonalSums,
    BrAutomationLevel,
    SetUp,
    StartCentralTool,
    StartCareOverview,
    InstructionVideos,
    StartAssistant,
    HelpContents,
    Manual,
    UserForum,
    Helpdesk,
    Updates,
    About,
    Log,
    Figures,
    Close,
};

// What a click on an anchor of a link label does; anchor names count without regard to
// case.
DashboardAction ActionForAnchor(DashboardControl control, const QString& anchor);

// The forms of the teacher program that are not there yet; their links say so.
bool IsFormStillMissing(DashboardAction action);
inline const QString kFormMissingText =
    QStringLiteral("Dit onderdeel van Vennolt 3 is nog niet beschikbaar.");

// The web pages the dashboard opens; empty for actions that open none.
QString WebAddressOf(DashboardAction action);

// The manual, which also stands in for the help program; a missing file is said with
// kManualMissingText.
QString ManualFile(const QString& mainDir);
inline const QString kManualMissingText =
    QStringLiteral("De handleiding is niet geïnstalleerd op deze computer.");

// What the teacher reads when the desktop cannot open a web page or a file (no browser or
// no program for that kind of file is set up on this computer).
QString CannotOpenText(const QString& fileOrUrl);

} // namespace vnt::teacher
