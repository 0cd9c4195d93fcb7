/*
 * Translates a click on a dashboard link into an action, and supplies the web address, manual path
 * or error text that goes with opening something. Nothing is opened here: the functions keep no
 * state and return only values, so the caller carries out the action. An anchor that is not
 * recognised gives either the label's default action or Nothing, depending on the label.
 */
#include "teacher/presentation/DashboardLinks.h"

#include <QUrl>

namespace vnt::teacher {

namespace {
bool is(const QString& anchor, const char* name) {
    return anchor.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}
} // namespace

// The control is decided first and the anchor only within it, so the same anchor name can mean
// something different, or nothing, under another label.
DashboardAction ActionForAnchor(DashboardControl control, const QString& anchor) {
    using A = DashboardAction;
    switch (control) {
    // This label has one action, so the anchor is not looked at; HTMLabel3, HTMLabel4 and
    // HTMLabel5 work the same way.
    case DashboardControl::HTMLabel1:
        return A::BrPupils;
    case DashboardControl::HTMLabel3:
        return A::StartPupil;
    case DashboardControl::htmSheet:
        // Any other anchor, an empty one included, falls back to the plain worksheet. htmDisk and
        // htmExercises have such a default too.
        return is(anchor, "WerkbladBijNiveauNaarkeuze") ? A::SheetByTeacherOnLevel
                                                        : A::SheetByTeacher;
    case DashboardControl::htmDisk:
        return is(anchor, "MaakEenHuiswerkDiskette") ? A::HomeDiskByTeacher : A::HomeDiskReport;
    case DashboardControl::htmExercises:
        return is(anchor, "SommenLijsten") ? A::BrWordListMaps : A::BrExerciseMaps;
    // There is no default action here: an anchor that matches none of the four names does nothing.
    case DashboardControl::htmResults:
        if (is(anchor, "StaafDiagram"))
            return A::Histogram;
        if (is(anchor, "TekstRapport"))
            return A::MakeReport;
        if (is(anchor, "MoeilijkeSommen"))
            return A::BrPersonalSums;
        if (is(anchor, "AutomatiseringsOverzicht"))
            return A::BrAutomationLevel;
        return A::Nothing;
    case DashboardControl::HTMLabel4:
        return A::SetUp;
    case DashboardControl::HTMLabel5:
        return A::StartCentralTool;
    case DashboardControl::HTMLabel6:
        return is(anchor, "resultaten") ? A::StartCareOverview : A::Nothing;
    case DashboardControl::HTMLabel7:
        return is(anchor, "instructievideos") ? A::InstructionVideos : A::Nothing;
    case DashboardControl::HTMLabel2:
        if (is(anchor, "Optimaliseer"))
            return A::StartAssistant;
        if (is(anchor, "InhoudsOpgave"))
            return A::HelpContents;
        if (is(anchor, "Handleiding"))
            return A::Manual;
        if (is(anchor, "Gebruikersplein"))
            return A::UserForum;
        return A::Nothing;
    }
    // Reached only when control holds a value outside the enumerators handled above.
    return A::Nothing;
}

bool IsFormStillMissing(DashboardAction action) {
    Q_UNUSED(action);
    return false;
}

// An empty string means that the action has no web page, so test for it before opening the result.
QString WebAddressOf(DashboardAction action) {
    switch (action) {
    case DashboardAction::InstructionVideos:
        return QStringLiteral("https://www.vennolt.nl/instructievideos");
    case DashboardAction::UserForum:
        return QStringLiteral("https://www.vennolt.nl/gebruikersplein");
    case DashboardAction::Helpdesk:
        return QStringLiteral("https://www.vennolt.nl/ondersteuning");
    case DashboardAction::Updates:
        return QStringLiteral("https://www.vennolt.nl/updates");
    default:
        return {};
    }
}

// The scheme decides the wording: http and https, in upper or lower case, give the text about the
// browser. Everything else, such as a plain file path, gives the text about a program for that
// kind of file.
QString CannotOpenText(const QString& fileOrUrl) {
    const QString scheme = QUrl(fileOrUrl).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return QStringLiteral("De webpagina %1 kan niet worden geopend: er is op deze computer "
                              "geen webbrowser ingesteld.")
            .arg(fileOrUrl);
    return QStringLiteral("%1 kan niet worden geopend: er is op deze computer geen programma "
                          "ingesteld dat dit soort bestanden opent.")
        .arg(fileOrUrl);
}

// Only joins the folder and the file name; whether the file exists is left to the caller to check.
QString ManualFile(const QString& mainDir) {
    return mainDir + QStringLiteral("/Handleiding Vennolt 3.pdf");
}

} // namespace vnt::teacher
