#pragma once

#include "engine/core/Colors.h"
#include "foundation/automation/ModuleFacts.h"

#include <QString>
#include <QStringList>

namespace vnt::automation {

// The drawn motif in a corner of a module's screen, so a child sees at a glance which
// drill it is in.
enum class ModuleMotif { Dots, Blocks, Ladder, Bridge, Hundred, Grid };

// What makes one automation module: the facts every program shares (its screen, its set of
// sums, its status list and settings fields), and what only the plug-in needs: its texts,
// the keys it takes, its look and the few places where it behaves differently. One frame
// serves every module; a module is only this description.
struct AutomationModule : ModuleFacts {
    QString title;             // ModuleTitel, used in balloon and report texts
    QString testStartText;     // the start balloon of a test
    QString practiceStartText; // the start balloon of a practice session
    QString helpText;          // HelpStr
    QString allDoneHelpText;   // Help once every item is done
    // The keys a sum takes besides backspace and Enter.
    QString sumKeys;
    // Typed keys reach the sum only while its stopwatch runs (otherwise whenever the sum
    // takes input).
    bool keysOnlyWhileTiming = true;
    int timerInterval = 100; // ms between two ticks of the thinking timer
    // The report line of a right test answer given too late; %1 is the item.
    QString lateTestLine;
    // A missed sum goes to the personal sums with the answer typed (or without it).
    bool personalSumsWithAnswer = true;
    // A click on the balloon also takes the cross off the sum.
    bool balloonClickHidesCross = false;
    // The sum (with its help cells) is disabled while the time-out balloon speaks.
    bool sumDisabledAtTimeOut = false;
    // Where practice is planned, the row is still marked right when the session's own
    // score reaches the norm.
    bool plannedPracticeOkByScore = false;
    // The file in the program folder that seeds an empty status list with every sum of
    // the module; empty when the module has none.
    QString seedFile;
    // The matrix: its columns (the rows follow from the number of sums).
    int matrixColumns = 10;
    // The look: the window's background and the motif drawn on it.
    TColor background = clWhite;
    ModuleMotif motif = ModuleMotif::Dots;
};

// The start balloon of a practice session, the same in every addition module.
extern const QString PracticeStartText;

// The six modules, in the order of their plug-in numbers in the teacher's pickers.
const QList<const AutomationModule*>& automationModules();

// The module of a screen; nullptr for a screen that is no automation module.
const AutomationModule* findAutomationModule(int page);

// The status list file of a pupil: StatusListPath of the module.
QString statusListFileName(const QString& programFolder, const AutomationModule& module,
                           int pupilNo);

// The sums of a module's mastery matrix as sum-list lines ("a + b = [c]", "a x b = [c]"),
// in the order the matrix shows them (row by row). They also seed the module's starter
// sum lists and, for the tables, the seed file. Empty for a screen that is no module.
QStringList defaultSumSet(int page);

} // namespace vnt::automation
